/*
 * Defines the pick lists for the order, the From location and the order line. The order and line
 * lists filter on the header in INT4, so its date, site and order number must be set before they
 * open.
 */
#include "src/transfer/intersite/pick_lists.h"

#include "platform/records/documents.h"
#include "platform/records/orders.h"
#include "src/document/location_lists.h"
#include "src/transfer/replenishment_lists.h"

namespace stock {

void SELECT_RO() {
    // An order dated on the transfer's own day is still offered: a transfer of 10 May lists orders
    // up to and including 10 May. PST2 is joined on site and Sys because the location columns come
    // from it.
    pickOrder({.name = "Select_RO",
               .file = VSOB,
               .joins = {{PST2, sql("PST2.SiteID=VSOB.SiteID and PST2.Sys=VSOB.Sys")}},
               .columns = std::vector{column("Order No", VSOB.TRNo, "@s15"), column("Date", VSOB.TRDate, "@d6-")} +
                          orderColumns(PST2.OrderToSiteID, PST2.IntransitLocID, PST2.DestinationLocID),
               .filter = sql("VSOB.TransCode=? and VSOB.TRDate<=? and VSOB.OrderToSiteID=?", OrderCode::Replenishment,
                             INT4.TrDate, INT4.SiteID),
               .startsAt = VSOB.TRNo});
}

// Leaves out locations whose QA_ is 1.
void SELECTLOCATION_TRO() { pickHeaderLocation("SelectLocation_TRO", sql("INL.QA_<>1")); }

void SELECTLINE_OUTSTANDRO() {
    PickList list =
        outstandingLines("SelectLine_OutStandRO", VRO, VRO, VRO.LineNo, "Outstanding", sql("VRO.TRNo=?", INT4.OrderNo));
    addSortable(list, column("Intransit Location", VRO.IntransitLocID, "@s10"));
    addSortable(list, column("Destination Location", VRO.DestinationLocID, "@s10"));
    pick(list);
}

}  // namespace stock
