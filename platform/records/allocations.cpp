/*
 * Describes the cost-centre shares of a document and their totals to the database layer, with one
 * File of each for every thread.
 */
#include "platform/records/allocations.h"

#include "platform/records/column.h"

namespace stock {

const Table& INTRCCDTL::table() {
    using Record = INTRCCDTL;
    // INTRCCDtl is the key declared in the struct and differs from the struct's own name in case
    // alone.
    static const Table table{"INTRCCDtl",
                             INTRCCDtl,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(CC_No), COLUMN(CC_ID, 10), COLUMN(Pct_, Short),
                              COLUMN(Pct), COLUMN(Amount), COLUMN(Amount1), COLUMN(Amount2)}};
    return table;
}
thread_local File<INTRCCDTL> INT7{"INT7"};

const Table& VSUMINTRCCDTL::table() {
    using Record = VSUMINTRCCDTL;
    static const Table table{
        "vSumINTRCCDtl", PK_, {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(CC_No), COLUMN(SumPct), COLUMN(SumAmount)}};
    return table;
}
thread_local File<VSUMINTRCCDTL> VSUM6{"VSUM6"};

}  // namespace stock
