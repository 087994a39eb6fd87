/*
 * Builds the lists from which a transfer's user picks locations, items and order lines. The SELECT
 * functions assemble a PickList from the helpers at the top and from the shared location lists,
 * then hand it to pick or pickWithLots. Their filters bind the values that stand in INT4, INT2 and
 * the globals while the list is being built, so those records must be filled before the call. Two
 * functions only switch between lists: IN_CHOOSE_LOCATIONTRF goes by the net stock setting,
 * IN_CHOOSE_ITEMTRF by the entry mode.
 */
#include "src/transfer/location/pick_lists.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "platform/records/orders.h"
#include "platform/records/outstanding.h"
#include "platform/records/stock_views.h"
#include "platform/records/transaction_types.h"
#include "src/document/location_lists.h"

namespace stock {
namespace {

/// Order quantities follow the format of this transaction code, not that of transfers.
constexpr int orderQuantityFormat = 3;

// The condition names the alias INW, so it fits only a list whose query has the warehouse under
// that alias. SQL's between includes both ends: with SITEID1 2 and SITEID2 4, sites 2, 3 and 4
// pass, while a start above the end lets nothing through.
Sql inUsersRanges(int NonConsignment) {
    return sql("INW.SiteID between ? and ? and INW.EntityID between ? and ?", GLO.SITEID1, GLO.SITEID2, GLO.ENTITY1,
               GLO.ENTITY2) &&
           switchedBy(NonConsignment, sql("INW.Consignment=0"));
}

PickList sourceLocations(const char* name) {
    PickList list = locationsHoldingItem(name, {});
    list.joins.push_back(stockOfLineItem(VST1));
    list.columns.push_back(shownIf(configText("IN_ShowExpiredLocation", "0") != "0",
                                   column("Earliest Expired", VST1.EarliestExpired, "@d6-")));
    // This column reads VSOA, which is not joined here. Whoever completes the list has to bring
    // that join before the list is opened.
    addSortable(list, column("Unit ID", VSOA.QtyUnit, "@s10"));
    return list;
}

Sql itemIsOffered(int StockOnly) {
    // A location that allows minus offers whatever has a balance row there: with a stock of 0 or
    // -3 the item still shows. Without AllowMinus the same item shows only from a stock above 0.
    // The location is bound here, so the line needs its From location first.
    const Sql inStock = sql("VST1.StockInHand>0 or exists (select 1 from DBA.INLocation source"
                            " where source.LocationID=? and source.AllowMinus=1)",
                            INT2.LocationID);
    const Sql ofLoginsEntities = sql("exists (select 1 from DBA.INGLGroupDtl held join DBA.LoginEntities granted"
                                     " on granted.EntityID=held.EntityID where held.ID=ING.ID and granted.LoginID=?)",
                                     GLO.CURRENTLOGIN);
    // Only a StockOnly of exactly 1 adds the stock condition; any other value adds an empty
    // fragment. The item group range and the Blocked test hold in both cases.
    return sql("INI26.Blocked=0 and INI26.ItemGroupID between ? and ?", GLO.RANGE1, GLO.RANGE2) &&
           switchedBy(configNumber("ZRV_Item_UserLimited"), ofLoginsEntities) && (StockOnly == 1 ? inStock : Sql());
}

PickList itemsAtSource(const char* name, const char* title, int StockOnly, Picture quantity) {
    const bool showsSupplier = configText("IN_ShowCustSuppItemID", "0") == "1";
    // The join is marked required, and it asks for a balance row of this location in the current
    // period. An item that has stock only at another location, or a row only in another period, is
    // therefore not listed, whatever StockOnly says.
    const Sql atSource =
        sql("VST1.ItemID=INI26.ItemID and VST1.LocationID=? and VST1.PeriodID=?", INT2.LocationID, GLO.CURRENTPERIOD);
    return {
        .name = name,
        .title = title,
        .file = INI26,
        .joins = {{ING, sql("ING.ID=INI26.GL_GroupID")}, {.file = VST1, .on = atSource, .required = true}},
        .columns = {column("Item ID", INI26.ItemID, "@s30", 20), column("Description", INI26.Description, "@s250", 35),
                    shownIf(showsSupplier, column("Supplier Item ID", INI26.Supp_ItemID, "@s30", 18)),
                    shownIf(showsSupplier, column("Supplier Desc", INI26.Supp_Desc, "@s50", 22)),
                    headerAligned(HeaderAlignment::Left, column("On Hand Qty", VST1.StockInHand, quantity, 14)),
                    column("Unit ID", INI26.Inventory_Unit, "@s10")},
        .sorts = {{"Item ID", INI26.ItemID},
                  {"Description", INI26.Description},
                  {"On Hand Qty", VST1.StockInHand},
                  {"Unit ID", INI26.Inventory_Unit}},
        .filter = itemIsOffered(StockOnly),
        .sortedBy = INI26.ItemID,
        .search = INT2.ItemID,
        .startsInLocator = true};
}

/// A quantity still to transfer, as wide as its figures.
ListColumn outstandingColumn(std::string header, FieldRef quantity, Picture picture) {
    return notResizable(headerAligned(HeaderAlignment::Centre, column(std::move(header), quantity, picture, 14)));
}

/// A type that is linked to both serves work orders.
int linkedOrderCode() {
    // Reads the document's type into ZKT on each call, so a type changed since the last list
    // counts at once. With neither link the result is 0; the order list then filters on TransCode
    // 0 and carries the sales title.
    ZKT.find(INT4.TrType);
    if (ZKT.WorkOrderLink == 1) return OrderCode::Work;
    return ZKT.SalesOrderLink == 1 ? OrderCode::Sales : 0;
}

}  // namespace

// Locations of type 2 are left out here and the warehouse range is applied as well; the line's own
// To list, SELECTLOCATION_TRF2, has neither condition.
void SELECTLOCATION_TRF(int NonConsignment) {
    pick(detailedLocations("SelectLocation_Trf",
                           inUsersRanges(NonConsignment) && sql("INL.LocationType<>2") && inWarehouseRange()));
}

void SELECTLOCATION_TRF2(int NonConsignment) {
    // Whether there is a Lot button is decided from INI26 as the list is built. The line's item
    // must stand there beforehand, because nothing here reads it.
    pickWithLots(detailedLocations("SelectLocation_Trf2", inUsersRanges(NonConsignment)), !INI26.ItemID.empty(),
                 LotButton::AfterExit);
}

void IN_CHOOSE_LOCATIONTRF() {
    INI26.find(INT2.ItemID);
    if (GLO.CALCULATENETSTOCK != 0) return SELECTLOCATION_ITEMBALTRF();
    SELECTLOCATION_ITEMBALTRF_NC();
}

void SELECTLOCATION_ITEMBALTRF() {
    PickList list = sourceLocations("SelectLocation_ItemBalTrf");
    addNetStock(list, TransCode::Transfer);
    pickWithLots(list);
}

void SELECTLOCATION_ITEMBALTRF_NC() {
    PickList list = sourceLocations("SelectLocation_ItemBalTrf_NC");
    // The Unit ID column from sourceLocations needs this join.
    list.joins.push_back(stockOfLineItem(VSOA));
    addQuantityOnHand(list, TransCode::Transfer);
    pickWithLots(list);
}

void IN_CHOOSE_ITEMTRF(int StockOnly) {
    if (GLO.TRANSFERLOCBC == EntryBy::Barcode) return SELECTITEM_ITEMBALBC(StockOnly);
    SELECTITEM_ITEMBAL(StockOnly);
}

void SELECTITEM_ITEMBAL(int StockOnly) {
    pick(itemsAtSource("SelectItem_ItemBal", "Select ItemID", StockOnly, listQuantityPicture(TransCode::Transfer)));
}

void SELECTITEM_ITEMBALBC(int StockOnly) {
    // Only the setting 4 gives four decimals. Any other value, 3 included, shows two, and so does
    // the default of 2.
    const Picture quantity = configNumber("IN_QtyFormat20", 2) == 4 ? "@n-25.4" : "@n-21.2";
    PickList list = itemsAtSource("SelectItem_ItemBalBc", "Select Barcode", StockOnly, quantity);
    // Barcode goes to the front of both the columns and the sorts, but sortedBy stays on the item
    // ID that itemsAtSource set.
    list.columns.insert(list.columns.begin(), column("Barcode", INI26.Barcode, "@s30", 16));
    list.sorts.insert(list.sorts.begin(), {"Barcode", INI26.Barcode});
    pick(list);
}

// The order's date may not lie after the document's: a transfer of 10 March lists orders up to and
// including 10 March, not one of 11 March. Orders of another entity, dropshipment lines and lines
// with a PO_ of 3 are left out too. The order code is worked out first because both the title and
// the filter depend on it.
void SELECTNO_OUTSTANDSO20() {
    const int orderCode = linkedOrderCode();
    const Picture quantity = listQuantityPicture(orderQuantityFormat);
    pick(
        {.name = "SelectNo_OutStandSO20",
         .title = orderCode == OrderCode::Work ? "Select Work Order" : "Select Sales Order",
         .file = VSO20,
         .columns = {column("Manual Ref", VSO20.TrManualRef, "@s25", 12),
                     column("Manual Ref 2", VSO20.TrManualRef2, "@s25", 12), column("Date", VSO20.TRDate, "@d6-"),
                     column("No", VSO20.TRNo, "@s15"),
                     headerAligned(HeaderAlignment::Left, column("Line No", VSO20.LineNo, "@n-14", 6)),
                     column("Item ID", VSO20.ItemID, "@s30", 16), column("Description", VSO20.Description, "@s255", 22),
                     outstandingColumn("OutStanding QT", VSO20.QTOutStanding, quantity),
                     column("", VSO20.UnitID, "@s5"),
                     outstandingColumn("OutStanding Qty", VSO20.QtyOutStanding, quantity),
                     column("", VSO20.QtyUnit, "@s10", 5), column("Remarks", VSO20.Remarks, "@s100", 20)},
         .sorts = {{"Manual Ref", VSO20.TrManualRef},
                   {"Manual Ref 2", VSO20.TrManualRef2},
                   {"Date", VSO20.TRDate},
                   {"No", VSO20.TRNo},
                   {"Line No", VSO20.LineNo},
                   {"Item ID", VSO20.ItemID},
                   {"Description", VSO20.Description},
                   {"Outstanding QT", VSO20.QTOutStanding},
                   {"Outstanding Qty", VSO20.QtyOutStanding},
                   {"Remarks", VSO20.Remarks}},
         .filter = sql("VSO20.TransCode=? and VSO20.UseDropshipment=0 and VSO20.TRDate<=? and VSO20.EntityID=?"
                       " and VSO20.PO_<>3",
                       orderCode, INT4.TrDate, INT4.EntityID),
         .sortedBy = VSO20.TRNo,
         .startsAt = VSO20.TRNo,
         .locatorPicture = "@s40",
         .exit = exitButton("?CANCELBUTTON", "&Exit")});
}

}  // namespace stock
