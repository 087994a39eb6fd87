#include "platform/records/orders.h"

#include "platform/records/column.h"

namespace stock {

const Table& PSTRANSHDR::table() {
    using Record = PSTRANSHDR;
    static const Table table{"PSTransHdr",
                             KEY1,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(EntityID, 10), COLUMN(TrNo, 15),
                              COLUMN(TrManualRef, 25), COLUMN(TrManualRef2, 25), COLUMN(TrDate), COLUMN(TransCode),
                              COLUMN(OrderToSiteID, 10), COLUMN(IntransitLocID, 10), COLUMN(DestinationLocID, 10),
                              COLUMN(ProjectID, 10), COLUMN(CustID, 10), COLUMN(CurrencyID, 3), COLUMN(PO_)}};
    return table;
}
thread_local File<PSTRANSHDR> PST2{"PST2"};

const Table& PSTRANSDTL::table() {
    using Record = PSTRANSDTL;
    static const Table table{
        "PSTransDtl",
        KEY1,
        {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(ItemID, 30), COLUMN(Description, 250),
         COLUMN(Remarks, 100), COLUMN(Length_), COLUMN(Width_), COLUMN(Height), COLUMN(UnitID, 5), COLUMN(QT),
         COLUMN(Qty), COLUMN(UnitPrice), COLUMN(LocationID, 10), COLUMN(UseDropshipment)}};
    return table;
}

}  // namespace stock
