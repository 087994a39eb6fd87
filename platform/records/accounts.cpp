/*
 * Ties the account structs to their database tables by name, key and columns, and defines the File
 * objects through which each thread reaches three of them. The descriptions are built on first use
 * and shared by all threads, while each thread has its own File objects.
 */
#include "platform/records/accounts.h"

#include "platform/records/column.h"

namespace stock {

// COLUMN needs the alias Record: COLUMN(Code, 100) becomes TableColumn("Code", &Record::Code,
// 100). Renaming a field therefore also renames its column.
const Table& GLCOA::table() {
    using Record = GLCOA;
    static const Table table{"GLCOA",
                             KEY1,
                             {COLUMN(COAID), COLUMN(Code, 100), COLUMN(EntityID, 10), COLUMN(CashAccountID, 10),
                              COLUMN(Blocked, Short), COLUMN(LongDesc, 100), COLUMN(SystemAcc_, Short)}};
    return table;
}
thread_local File<GLCOA> GLC7{"GLC7"};

const Table& INRP_CONTRAACCLIST::table() {
    using Record = INRP_CONTRAACCLIST;
    static const Table table{"INRP_ContraAccList",
                             KEY1,
                             {COLUMN(ListID, 10), COLUMN(COAID), COLUMN(Description, 50), COLUMN(Code, 100),
                              COLUMN(Module_, 50), COLUMN(TransferToFA)}};
    return table;
}
thread_local File<INRP_CONTRAACCLIST> INRP{"INRP"};

const Table& INRP_CONTRAACCLISTUSERS::table() {
    using Record = INRP_CONTRAACCLISTUSERS;
    static const Table table{"INRP_ContraAccListUsers", KEY1, {COLUMN(ListID, 10), COLUMN(LoginID, 12)}};
    return table;
}
thread_local File<INRP_CONTRAACCLISTUSERS> INRU{"INRU"};

const Table& FA_TRANS::table() {
    using Record = FA_TRANS;
    static const Table table{"FA_Trans", KEY1, {COLUMN(TRNo, 15), COLUMN(Transcode), COLUMN(Approved), COLUMN(Posted)}};
    return table;
}

}  // namespace stock
