/*
 * Maps the tax invoice series and the transaction types that draw on them. The two records meet in
 * EntityID and BranchCode, which are the whole key of a series.
 */
#include "platform/records/tax_series.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKTAXINVOICENO::table() {
    using Record = ZKTAXINVOICENO;
    // SiteID is an ordinary column, so a branch of an entity has one series, not one for each
    // site.
    static const Table table{
        "ZKTaxInvoiceNo",
        KEY1,
        {COLUMN(EntityID, 10), COLUMN(SiteID, 10), COLUMN(PrefixStr, 15), COLUMN(LastNo), COLUMN(AuthorLine1, 40),
         COLUMN(AuthorLine2, 40), COLUMN(TaxRegNo, 40), COLUMN(TaxRegDate), COLUMN(TaxID, 40), COLUMN(CompanyName, 100),
         COLUMN(CompanyAddress, 499), COLUMN(SimpleLastNo), COLUMN(BranchCode, 3)}};
    return table;
}
thread_local File<ZKTAXINVOICENO> ZKT4{"ZKT4"};

const Table& ZK_INTAXINVOICESET::table() {
    using Record = ZK_INTAXINVOICESET;
    // The key covers all the columns: the row's existence is the information, and a type can be
    // listed once per series.
    static const Table table{
        "ZK_INTaxInvoiceSet", KEY1, {COLUMN(EntityID, 10), COLUMN(BranchCode, 3), COLUMN(TrType, 5)}};
    return table;
}
thread_local File<ZK_INTAXINVOICESET> ZKINTS{"ZKINTS"};

}  // namespace stock
