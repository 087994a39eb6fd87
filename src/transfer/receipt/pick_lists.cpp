/*
 * Builds the lists of an inter-site receipt: orders with their shipments, the receiving location
 * and the shipped lines. The filters read the receipt in INT4 as the list is built.
 * SELECTLINE_OUTSTANDROT also needs the order and shipment that were taken from SELECT_ROT.
 */
#include "src/transfer/receipt/pick_lists.h"

#include "platform/records/documents.h"
#include "platform/records/orders.h"
#include "src/document/location_lists.h"
#include "src/transfer/replenishment_lists.h"

namespace stock {

void SELECT_ROT() {
    pickOrder({.name = "Select_ROT",
               .file = VRO2,
               .joins = {{PST2, sql("PST2.SiteID=VRO2.SiteID and PST2.Sys=VRO2.Sys")}},
               .columns =
                   std::vector{column("Order No", VRO2.OrderNo, "@s15"), column("Date", VRO2.TRDate, "@d6-"),
                               column("RO Transfer No", VRO2.ROTNo, "@s15"), column("ROT Date", VRO2.ROTDate, "@d6-")} +
                   orderColumns(VRO2.OrderToSiteID, VRO2.IntransitLocID, VRO2.DestinationLocID),
               .filter = sql("VRO2.ROTDate<=? and VRO2.SiteID=? and PST2.EntityID=?", INT4.TrDate, INT4.SiteID,
                             INT4.EntityID),
               .startsAt = VRO2.OrderNo});
}

void SELECT_ROT2() {
    // "First" goes by transfer number, not by date. With ROT-1 dated after the receipt and ROT-2
    // and ROT-3 before it, the subquery gives ROT-2. If none is early enough it gives null,
    // nothing matches, and the required join drops the order.
    const Sql firstShipment =
        sql("VRO2.OrderNo=VRO3.OrderNo and VRO2.ROTNo=(select min(shipped.ROTNo) from DBA.vRO_Trf2Rcp shipped"
            " where shipped.OrderNo=VRO3.OrderNo and shipped.ROTDate<=?)",
            INT4.TrDate);
    pickOrder({.name = "Select_ROT2",
               .file = VRO3,
               .joins = {{PST2, sql("PST2.SiteID=VRO3.SiteID and PST2.Sys=VRO3.Sys")},
                         {.file = VRO2, .on = firstShipment, .required = true}},
               .columns = std::vector{column("Order No", VRO3.OrderNo, "@s15"), column("Date", VRO3.TRDate, "@d6-")} +
                          orderColumns(VRO3.OrderToSiteID, VRO3.IntransitLocID, VRO3.DestinationLocID)});
}

void SELECTLOCATION_TROR() { pickHeaderLocation("SelectLocation_TROR", sql("INL.LocationType=1")); }

void SELECTLINE_OUTSTANDROT() {
    PickList list = outstandingLines("SelectLine_OutStandROT", VROT, VROT, VROT.ROLineNo, "OutStanding",
                                     sql("VROT.OrderNo=? and VROT.ROTNo=?", INT4.OrderNo, INT4.TrManualRef2));
    // These three have to be added before the frozen columns are counted, or they would stay
    // outside the frozen part.
    addSortable(list, column("Destination Location", VROT.DestinationLocID, "@s10"));
    addSortable(list, column("Intransit Location", VROT.IntransitLocID, "@s10"));
    addSortable(list, lineNumberColumn("ROT Line No", VROT.ROTLineNo));
    // A receipt keeps the shipment's locations and line in place too.
    list.frozenColumns = static_cast<int>(list.columns.size());
    pick(list);
}

}  // namespace stock
