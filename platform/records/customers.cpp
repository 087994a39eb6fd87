/*
 * Maps the customer record types, and the small tables that classify customers, to database
 * columns, and defines the file objects over them. Each table() builds its description once, on
 * the first call, and from then on gives all threads the same constant object. The file objects
 * are thread_local instead, so a row held in ARC7 on one thread is not seen through ARC7 on
 * another.
 */
#include "platform/records/customers.h"

#include "platform/records/column.h"

namespace stock {

// COLUMN finds the members through the local alias Record, so a table() must set it to its own
// type. The ID widths match those of the tables they refer to: GroupA_ID is 10 wide here and in
// ARCustomerGroupA, and has to be widened in both together.
const Table& ARCUSTOMER::table() {
    using Record = ARCUSTOMER;
    static const Table table{
        "ARCustomer",
        KEY1,
        {COLUMN(CustID, 10),     COLUMN(CustName, 200),    COLUMN(Address, 500),         COLUMN(Phones, 25),
         COLUMN(City, 25),       COLUMN(State, 25),        COLUMN(CountryID, 10),        COLUMN(AreaID, 10),
         COLUMN(SalesRepID, 10), COLUMN(GL_GroupID, 10),   COLUMN(GroupA_ID, 10),        COLUMN(GroupB_ID, 10),
         COLUMN(GroupC_ID, 10),  COLUMN(GroupD_ID, 10),    COLUMN(BlockAR_, Short),      COLUMN(BlockSO_),
         COLUMN(CustGroupID),    COLUMN(CurrencyID, 3),    COLUMN(PriceID, 10),          COLUMN(CreditStatus, Short),
         COLUMN(CreditLimit),    COLUMN(IgnoreCL_, Short), COLUMN(TaxTransactionCode, 2)}};
    return table;
}
thread_local File<ARCUSTOMER> ARC7{"ARC7"};

// ARCUSTOMER3 is an alias and not a type of its own, so this object also uses ARCUSTOMER::table(),
// and a change to the columns there reaches both.
thread_local File<ARCUSTOMER3> ARC2{"ARC2"};

// The key covers both columns, so a customer can have several rows, and the presence of a row is
// all that it tells.
const Table& ARCUSTTOPID::table() {
    using Record = ARCUSTTOPID;
    static const Table table{"ARCustTOPID", CUST, {COLUMN(CustID, 10), COLUMN(TOP_ID, 10)}};
    return table;
}
thread_local File<ARCUSTTOPID> ARC17{"ARC17"};

const Table& ARTABLENAMES::table() {
    using Record = ARTABLENAMES;
    static const Table table{"ARTableNames",
                             KEY1,
                             {COLUMN(ID), COLUMN(GroupA_Caption, 25), COLUMN(GroupB_Caption, 25),
                              COLUMN(GroupC_Caption, 25), COLUMN(GroupD_Caption, 25)}};
    return table;
}
thread_local File<ARTABLENAMES> ART{"ART"};

// The object numbers do not follow the letters of the groups: A is ARC11, B is ARC8, C is ARC9 and
// D is ARC10.
const Table& ARCUSTOMERGROUPA::table() {
    using Record = ARCUSTOMERGROUPA;
    static const Table table{"ARCustomerGroupA", KEY1, {COLUMN(GroupA_ID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<ARCUSTOMERGROUPA> ARC11{"ARC11"};

const Table& ARCUSTOMERGROUPB::table() {
    using Record = ARCUSTOMERGROUPB;
    static const Table table{"ARCustomerGroupB", KEY1, {COLUMN(GroupB_ID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<ARCUSTOMERGROUPB> ARC8{"ARC8"};

const Table& ARCUSTOMERGROUPC::table() {
    using Record = ARCUSTOMERGROUPC;
    static const Table table{"ARCustomerGroupC", KEY1, {COLUMN(GroupC_ID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<ARCUSTOMERGROUPC> ARC9{"ARC9"};

const Table& ARCUSTOMERGROUPD::table() {
    using Record = ARCUSTOMERGROUPD;
    static const Table table{"ARCustomerGroupD", KEY1, {COLUMN(GroupD_ID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<ARCUSTOMERGROUPD> ARC10{"ARC10"};

const Table& ARGLGROUP::table() {
    using Record = ARGLGROUP;
    static const Table table{"ARGLGroup", KEY1, {COLUMN(ID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<ARGLGROUP> ARG{"ARG"};

// A customer's SalesRepID holds this key, just as its AreaID and CountryID hold the keys of the
// two tables below.
const Table& ARSALESREP::table() {
    using Record = ARSALESREP;
    static const Table table{"ARSalesRep", KEY1, {COLUMN(SalesRepID, 10), COLUMN(Name_, 25)}};
    return table;
}
thread_local File<ARSALESREP> ARS5{"ARS5"};

const Table& ARAREAE::table() {
    using Record = ARAREAE;
    static const Table table{"ARAreaE", KEY1, {COLUMN(AreaID, 10), COLUMN(Description, 25)}};
    return table;
}
thread_local File<ARAREAE> ARA5{"ARA5"};

const Table& ZKCOUNTRY::table() {
    using Record = ZKCOUNTRY;
    static const Table table{"ZKCountry", KEY1, {COLUMN(CountryID, 10), COLUMN(Name_, 25)}};
    return table;
}
thread_local File<ZKCOUNTRY> ZKC2{"ZKC2"};

}  // namespace stock
