/*
 * Maps the stock views to structs in the same way as tables, with a per-thread File for each. They
 * share the item, location and period columns but differ in key order and in what their quantities
 * mean, so a struct cannot stand in for another.
 */
#include "platform/records/stock_views.h"

#include "platform/records/column.h"

namespace stock {

const Table& VINITEMBALANCE::table() {
    using Record = VINITEMBALANCE;
    // The key starts with the item here, whereas the other views of this group start with the
    // period.
    static const Table table{
        "vINItemBalance", PK, {COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(PeriodID), COLUMN(EndQty)}};
    return table;
}
thread_local File<VINITEMBALANCE> VIN{"VIN"};

const Table& VSTOCKINHAND::table() {
    using Record = VSTOCKINHAND;
    static const Table table{
        "vStockInHand",
        KEY1,
        {COLUMN(PeriodID), COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(StockInHand), COLUMN(EarliestExpired)}};
    return table;
}
thread_local File<VSTOCKINHAND> VST1{"VST1"};

const Table& VSO_AVAILABLE::table() {
    using Record = VSO_AVAILABLE;
    // QtyInOrder counts sales orders here, but purchase orders in VPO_AVAILABLE. Among these views
    // this one alone carries the unit of its quantities.
    static const Table table{"vSO_Available",
                             KEY1,
                             {COLUMN(PeriodID), COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(QtyOnHand),
                              COLUMN(QtyInOrder), COLUMN(QtyAvailable), COLUMN(QtyUnit, 10)}};
    return table;
}
thread_local File<VSO_AVAILABLE> VSOA{"VSOA"};

const Table& VPO_AVAILABLE::table() {
    using Record = VPO_AVAILABLE;
    static const Table table{
        "vPO_Available", KEY1, {COLUMN(PeriodID), COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(QtyInOrder)}};
    return table;
}
thread_local File<VPO_AVAILABLE> VPO{"VPO"};

const Table& VSTOCKNET::table() {
    using Record = VSTOCKNET;
    static const Table table{
        "vStockNet", KEY1, {COLUMN(PeriodID), COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(NetStock)}};
    return table;
}
thread_local File<VSTOCKNET> VST{"VST"};

}  // namespace stock
