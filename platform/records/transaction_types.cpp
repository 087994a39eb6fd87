/*
 * Maps transaction types, their users and the approval sets to tables. A type names its set by
 * ApprovalSetID, a set's details carry the same ID, and the approvers hang on a detail by
 * ApprovalDtlID, so the path from a type to its approvers runs through all of these.
 */
#include "platform/records/transaction_types.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKTRTYPE::table() {
    using Record = ZKTRTYPE;
    static const Table table{
        "ZKTrType",
        KEY1,
        {COLUMN(TrType, 5), COLUMN(SiteID, 10), COLUMN(Description, 40), COLUMN(ManualNumbering, 1),
         COLUMN(TransCode, Short), COLUMN(ApprovalSetID, 10), COLUMN(XRType, 5), COLUMN(PriceListType, Short),
         COLUMN(SalesOrderLink, Short), COLUMN(UseProject, Short), COLUMN(EntityID, 10), COLUMN(RO_, Short),
         COLUMN(WorkOrderLink, Short), COLUMN(UseMF)},
        TableUse::Reference};
    return table;
}
thread_local File<ZKTRTYPE> ZKT{"ZKT"};

const Table& ZKTRTYPEUSERS::table() {
    using Record = ZKTRTYPEUSERS;
    // Both columns form the key, so a grant is a row that exists, and a login can hold a type only
    // once.
    static const Table table{"ZKTrTypeUsers", PK, {COLUMN(TrType, 5), COLUMN(LoginID, 12)}};
    return table;
}
thread_local File<ZKTRTYPEUSERS> ZKTU{"ZKTU"};

const Table& ZKAPPROVALSET::table() {
    using Record = ZKAPPROVALSET;
    static const Table table{"ZKApprovalSet", KEY1, {COLUMN(ApprovalSetID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<ZKAPPROVALSET> ZKA{"ZKA"};

const Table& ZKAPPROVALSETDTL::table() {
    using Record = ZKAPPROVALSETDTL;
    // A detail is identified by its own number; the set it belongs to is an ordinary column, so a
    // set can have several details with different FromAmount.
    static const Table table{"ZKApprovalSetDtl",
                             PK_,
                             {COLUMN(ApprovalDtlID), COLUMN(ApprovalSetID, 10), COLUMN(FromAmount), COLUMN(Sequential_),
                              COLUMN(Partial_), COLUMN(Minimal), COLUMN(Group_)}};
    return table;
}
thread_local File<ZKAPPROVALSETDTL> ZKA2{"ZKA2"};

const Table& ZKAPPROVALSETUSERS::table() {
    using Record = ZKAPPROVALSETUSERS;
    // ApproverNo, not the login, completes the key and gives the order. Nothing in the key stops a
    // login from standing twice under one detail.
    static const Table table{"ZKApprovalSetUsers",
                             KEY1,
                             {COLUMN(ApprovalDtlID), COLUMN(ApproverNo), COLUMN(ApproverID, 12), COLUMN(GroupNo)}};
    return table;
}

}  // namespace stock
