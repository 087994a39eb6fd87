/*
 * Maps the balance, holding, layer and variance records to their tables. The keys given here
 * decide how finely each is kept: a balance per period, a holding over all periods, a layer by its
 * number, and the other two by document line.
 */
#include "platform/records/stock.h"

#include "platform/records/column.h"

namespace stock {

const Table& INITEMBALANCE::table() {
    using Record = INITEMBALANCE;
    static const Table table{
        "INItemBalance", KEY1, {COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(PeriodID), COLUMN(EndQty)}};
    return table;
}
thread_local File<INITEMBALANCE> INI27{"INI27"};

const Table& INHOLDING::table() {
    using Record = INHOLDING;
    static const Table table{
        "INHolding",
        KEY1,
        {COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(Qty), COLUMN(Value1), COLUMN(Value2), COLUMN(LastQty),
         COLUMN(LastValue1), COLUMN(LastValue2), COLUMN(Issued), COLUMN(LastLayer), COLUMN(FirstPeriod)}};
    return table;
}

// The period is left out of PK, so a FIFO_ID may occur only once for an item at a location,
// whatever the period. KEY1 in the struct is a second order that includes it.
const Table& INFIFOBALANCE::table() {
    using Record = INFIFOBALANCE;
    static const Table table{"INFIFOBalance",
                             PK,
                             {COLUMN(ItemID, 30), COLUMN(PeriodID), COLUMN(LocationID, 10), COLUMN(FIFO_ID),
                              COLUMN(FIFO_Date), COLUMN(Qty), COLUMN(Value1), COLUMN(Value2)}};
    return table;
}
thread_local File<INFIFOBALANCE> INF{"INF"};

const Table& INTRANSFIFODTL::table() {
    using Record = INTRANSFIFODTL;
    // With FIFO_ID in the key, a line that draws on layers 3 and 4 has two rows, and a line has at
    // most one shortfall row, under 0.
    static const Table table{
        "INTransFIFODtl",
        INTransFIFODtl,
        {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(FIFO_ID), COLUMN(QT), COLUMN(LocationID, 10),
         COLUMN(PeriodID), COLUMN(ItemID, 30), COLUMN(COGSUnit), COLUMN(COGSUnit2), COLUMN(Value1), COLUMN(Value2)}};
    return table;
}
thread_local File<INTRANSFIFODTL> INT8{"INT8"};

const Table& INVARIANCE::table() {
    using Record = INVARIANCE;
    // Item and location are part of the key, so one line can leave a variance on more than one
    // holding.
    static const Table table{"INVariance",
                             KEY1,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(ItemID, 30),
                              COLUMN(LocationID, 10), COLUMN(Amount1), COLUMN(Amount2)}};
    return table;
}

}  // namespace stock
