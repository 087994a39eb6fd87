/*
 * Lists the locations of the line's site and entity within the warehouse range. A nonzero
 * GLO.CALCULATENETSTOCK chooses the list that adds net stock for a debit and a sortable unit
 * column, and 0 the list without figures.
 */
#include "src/adjustment/debit/pick_lists.h"

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/stock_views.h"
#include "src/document/location_lists.h"

namespace stock {

void CHOOSESELECTLOCATION_DBADJ() {
    if (GLO.CALCULATENETSTOCK != 0) return SELECTLOCATION_DBADJ();
    SELECTLOCATION_DBADJ_NC();
}

void SELECTLOCATION_DBADJ() {
    PickList list = briefLocations("SelectLocation_DBAdj", ofLineSiteAndEntity() && inWarehouseRange());
    list.formatFile.clear();
    addNetStock(list, TransCode::Debit);
    addSortable(list, column("Unit", VSOA.QtyUnit, "@s10"));
    pick(list);
}

void SELECTLOCATION_DBADJ_NC() {
    pick(briefLocations("SelectLocation_DBAdj_NC", ofLineSiteAndEntity() && inWarehouseRange()));
}

}  // namespace stock
