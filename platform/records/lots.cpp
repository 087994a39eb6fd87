#include "platform/records/lots.h"

#include "platform/records/column.h"

namespace stock {

const Table& INTRANSLOT::table() {
    using Record = INTRANSLOT;
    static const Table table{"INTransLot",
                             INTransLot,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(LotID, 30), COLUMN(QT),
                              COLUMN(Expired), COLUMN(UnitID, 5), COLUMN(Qty), COLUMN(ManualRef, 25),
                              COLUMN(Remarks, 80), COLUMN(TransCode), COLUMN(Mirrored)}};
    return table;
}
thread_local File<INTRANSLOT> INTL{"INTL"};

const Table& INTRANSLOTDTL::table() {
    using Record = INTRANSLOTDTL;
    static const Table table{
        "INTransLotDtl",
        INTransLotDtl,
        {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(LotID, 30), COLUMN(DtlID, 30), COLUMN(Qty)}};
    return table;
}
thread_local File<INTRANSLOTDTL> INTLD{"INTLD"};

const Table& VSUMINTRANSLOT::table() {
    using Record = VSUMINTRANSLOT;
    static const Table table{
        "vSumINTransLot", PK, {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(TotalQT), COLUMN(TotalQty)}};
    return table;
}
thread_local File<VSUMINTRANSLOT> VSML{"VSML"};

const Table& INLOTBALANCE::table() {
    using Record = INLOTBALANCE;
    static const Table table{
        "INLotBalance",
        KEY1,
        {COLUMN(ItemID, 30), COLUMN(LocationID, 10), COLUMN(LotID, 30), COLUMN(Qty), COLUMN(Expired), COLUMN(Entries)}};
    return table;
}
thread_local File<INLOTBALANCE> INLB{"INLB"};

}  // namespace stock
