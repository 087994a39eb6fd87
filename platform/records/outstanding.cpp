#include "platform/records/outstanding.h"

#include "platform/records/column.h"

namespace stock {

static std::vector<TableColumn> withGoods(std::vector<TableColumn> columns) {
    using Record = OutstandingGoods;
    columns.insert(columns.end(),
                   {COLUMN(ItemID, 30), COLUMN(Description, 250), COLUMN(Length_), COLUMN(Width_), COLUMN(Height),
                    COLUMN(UnitID, 5), COLUMN(QTOutStanding), COLUMN(QtyUnit, 10), COLUMN(QtyOutStanding)});
    return columns;
}

const Table& VSO_BATCH_OUTSTANDING::table() {
    using Record = VSO_BATCH_OUTSTANDING;
    static const Table table{"vSO_Batch_Outstanding",
                             KEY1,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(TRNo, 15), COLUMN(TransCode), COLUMN(TRDate),
                              COLUMN(OrderToSiteID, 10)}};
    return table;
}
thread_local File<VSO_BATCH_OUTSTANDING> VSOB{"VSOB"};

const Table& VRO_OUTSTANDING::table() {
    using Record = VRO_OUTSTANDING;
    static const Table table{"vRO_Outstanding", PK,
                             withGoods({COLUMN(TRNo, 15), COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo),
                                        COLUMN(IntransitLocID, 10), COLUMN(DestinationLocID, 10)})};
    return table;
}
thread_local File<VRO_OUTSTANDING> VRO{"VRO"};

const Table& VSO_OUTSTANDING20::table() {
    using Record = VSO_OUTSTANDING20;
    static const Table table{
        "vSO_Outstanding20", KEY1,
        withGoods({COLUMN(TRNo, 15), COLUMN(TRDate), COLUMN(TrManualRef, 25), COLUMN(TrManualRef2, 25), COLUMN(LineNo),
                   COLUMN(TransCode), COLUMN(EntityID, 10), COLUMN(CustID, 10), COLUMN(PO_), COLUMN(Remarks, 100),
                   COLUMN(LocationID, 10), COLUMN(UseDropshipment)})};
    return table;
}
thread_local File<VSO_OUTSTANDING20> VSO20{"VSO20"};

const Table& VSO_HISTORY::table() {
    using Record = VSO_HISTORY;
    static const Table table{
        "vSO_History", KEY1,
        withGoods({COLUMN(TRNo, 15), COLUMN(TRDate), COLUMN(TrManualRef, 25), COLUMN(LineNo), COLUMN(EntityID, 10),
                   COLUMN(CustID, 10), COLUMN(QT), COLUMN(UnitPrice), COLUMN(CurrencyID, 3)})};
    return table;
}
thread_local File<VSO_HISTORY> VSOH{"VSOH"};

const Table& VBATCHCS2LOCTRF::table() {
    using Record = VBATCHCS2LOCTRF;
    static const Table table{
        "vBatchCS2LocTrf",
        PK,
        {COLUMN(ProjectID, 10), COLUMN(EntityID, 10), COLUMN(TRNo, 15), COLUMN(TRDate), COLUMN(TRManualRef, 25)}};
    return table;
}
thread_local File<VBATCHCS2LOCTRF> VBCS{"VBCS"};

const Table& VCS2LOCTRF::table() {
    using Record = VCS2LOCTRF;
    static const Table table{"vCS2LocTrf", PK, withGoods({COLUMN(TRNo, 15), COLUMN(LineNo), COLUMN(LocationID, 10)})};
    return table;
}

const Table& VROT_OUTSTANDING::table() {
    using Record = VROT_OUTSTANDING;
    static const Table table{
        "vROT_Outstanding", PK_,
        withGoods({COLUMN(OrderNo, 15), COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(ROLineNo), COLUMN(IntransitLocID, 10),
                   COLUMN(DestinationLocID, 10), COLUMN(ROTNo, 15), COLUMN(ROTLineNo)})};
    return table;
}
thread_local File<VROT_OUTSTANDING> VROT{"VROT"};

const Table& VRO_TRF2RCP::table() {
    using Record = VRO_TRF2RCP;
    static const Table table{
        "vRO_Trf2Rcp",
        ROTNO_,
        {COLUMN(OrderNo, 15), COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(TRDate), COLUMN(OrderToSiteID, 10),
         COLUMN(IntransitLocID, 10), COLUMN(DestinationLocID, 10), COLUMN(ROTNo, 15), COLUMN(ROTDate)}};
    return table;
}
thread_local File<VRO_TRF2RCP> VRO2{"VRO2"};

const Table& VRO_TRF2RCP2::table() {
    using Record = VRO_TRF2RCP2;
    static const Table table{"vRO_Trf2Rcp2",
                             KEY_ORDERNO,
                             {COLUMN(OrderNo, 15), COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(TRDate),
                              COLUMN(OrderToSiteID, 10), COLUMN(IntransitLocID, 10), COLUMN(DestinationLocID, 10)}};
    return table;
}
thread_local File<VRO_TRF2RCP2> VRO3{"VRO3"};

}  // namespace stock
