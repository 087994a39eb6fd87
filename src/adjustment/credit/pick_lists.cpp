/*
 * Offers the lists from which a credit line takes its location, and the list of debit adjustments
 * that a credit header may refer to. IN_CHOOSE_LOCATIONCRADJ is the entry for locations and sends
 * control to one of three lists, by the kind of item and the user's net stock setting. The choice
 * is left in a record buffer, where the calling form reads it.
 */
#include "src/adjustment/credit/pick_lists.h"

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "platform/records/stock_views.h"
#include "src/document/location_lists.h"

namespace stock {

void IN_CHOOSE_LOCATIONCRADJ() {
    // Must come before isService, which would otherwise answer for whatever item the buffer held
    // last.
    INI26.find(INT2.ItemID);
    if (INI26.isService()) return SELECTLOCATION_SERVICESCRADJ();
    // Net stock is shown only where the setting asks for it; otherwise the list gives the quantity
    // on hand alone.
    if (GLO.CALCULATENETSTOCK != 0) return SELECTLOCATION_ITEMBALCRADJ();
    SELECTLOCATION_ITEMBALCRADJ_NC();
}

void SELECTLOCATION_ITEMBALCRADJ() {
    PickList list = locationsHoldingItem("SelectLocation_ItemBalCRAdj", inWarehouseRange());
    // The transaction code tells the shared column builder that the list serves a credit line.
    addNetStock(list, TransCode::Credit);
    addSortable(list, column("Unit", VSOA.QtyUnit, "@s10"));
    list.sortButton = SortButton::BeforePrompt;
    pickWithLots(list);
}

void SELECTLOCATION_ITEMBALCRADJ_NC() {
    PickList list = locationsHoldingItem("SelectLocation_ItemBalCRAdj_NC", inWarehouseRange());
    addQuantityOnHand(list, TransCode::Credit);
    list.sortButton = SortButton::BeforePrompt;
    pickWithLots(list, true, LotButton::AfterExit);
}

void SELECTLOCATION_SERVICESCRADJ() {
    PickList list = briefLocations("SelectLocation_ServicesCRAdj", ofLineSiteAndEntity() && inWarehouseRange());
    // Removes the sort orders that briefLocations set up, so this list offers none of them.
    list.sorts.clear();
    pickWithLots(list);
}

void SELECT_ADJIN(std::string_view SiteID, std::string_view EntityID, Date TrDate) {
    // The code is spelt out so that the index of approved debit adjustments applies.
    static_assert(TransCode::Debit == 5);
    // The exists clause limits the list to transaction types granted to the current login and not
    // marked UseMF. Site, entity and date must all equal those given, so a debit adjustment of the
    // day before is not listed.
    pick(
        {.name = "Select_AdjIN",
         .title = "Select Debit Adjustment",
         .file = COS,
         .columns = {column("No", COS.TrNo, "@s15"), column("Tr Manual Ref", COS.TrManualRef, "@s25"),
                     column("Other Ref", COS.TrManualRef2, "@s25"),
                     headerAligned(HeaderAlignment::Left, column("Qty Control Total", COS.ControlTotal, "@n-25.4", 16)),
                     column("Project ID", COS.ProjectID, "@s10")},
         .filter = sql("COS.TransCode=? and COS.Approved=1 and COS.SiteID=? and COS.EntityID=? and COS.TrDate=?"
                       " and COS.MF=0 and COS.MFRet=0"
                       " and exists (select 1 from DBA.ZKTrTypeUsers t join DBA.ZKTrType z on z.TrType=t.TrType"
                       " where t.TrType=COS.TrType and t.LoginID=? and z.UseMF=0)",
                       TransCode::Debit, SiteID, EntityID, TrDate, GLO.CURRENTLOGIN),
         .startsAt = COS.TrNo});
}

}  // namespace stock
