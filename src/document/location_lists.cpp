/*
 * Builds the pick lists from which a location is chosen and runs them with an optional button for
 * lots. Each list starts from one base that joins the warehouse and leaves out blocked locations
 * and those outside the user's sites and entities; the builders then add columns, sort orders and
 * stock figures. Stock figures come from views joined on the location and on the item and period
 * of the line in INT2, so that line must be filled in before such a list is built.
 */
#include "src/document/location_lists.h"

#include <utility>

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/stock.h"
#include "platform/records/stock_views.h"
#include "src/document/preserved.h"
#include "src/frame/module.h"

namespace stock {
namespace {

constexpr int quantityWidth = 14;

// The caller's filter is added to the fixed conditions and cannot loosen them. The warehouse join
// belongs to the base because the check of site and entity, and the filters made by
// inWarehouseRange() and ofLineSiteAndEntity(), refer to INW.
PickList locations(std::string name, std::string title, const Sql& filter) {
    return {.name = std::move(name),
            .title = std::move(title),
            .file = INL,
            .joins = {{INW, sql("INW.ID=INL.WarehouseID")}},
            .columns = {column("Location ID", INL.LocationID, "@s10")},
            .filter = filter &&
                      sql("INL.Blocked=0 and DBA.IN_CheckSiteEntity(INW.SiteID, INW.EntityID, ?)=1", GLO.CURRENTLOGIN),
            .startsAt = INL.LocationID};
}

ListColumn description() { return column("Description", INL.Description, "@s50", 30); }

}  // namespace

Picture listQuantityPicture(int transCode) {
    // The setting is kept per transaction code: for code 3 the key is IN_QtyFormat3. Only the
    // value 4 gives four places; a missing setting or any other value gives two.
    return configText("IN_QtyFormat" + std::to_string(transCode), "2") == "4" ? "@n-25.4" : "@n-21.2";
}

Sql inWarehouseRange() {
    const WarehouseRange range = preservedWarehouseRange();
    return sql("INW.ID between ? and ?", range.low, range.high);
}

Sql ofLineSiteAndEntity() {
    // Where locations may span entities, the range in GLO applies; otherwise the warehouse must
    // belong to the entity in INT4.
    const Sql entity = locationsSpanEntities() ? sql("INW.EntityID between ? and ?", GLO.ENTITY1, GLO.ENTITY2)
                                               : sql("INW.EntityID=?", INT4.EntityID);
    return sql("INW.SiteID=?", INT2.SiteID) && entity;
}

PickList briefLocations(std::string name, const Sql& filter) {
    PickList list = locations(std::move(name), "Location", filter);
    list.columns.push_back(column("Warehouse ID", INL.WarehouseID, "@s10"));
    // This assignment replaces the sort orders, so anything added with addSortable() has to come
    // after it.
    list.sorts = {{"ID", INL.LocationID}, {"Warehouse", INL.WarehouseID}};
    list.formatFile = moduleSettingsFile().fileName();
    addSortable(list, description());
    return list;
}

PickList detailedLocations(std::string name, const Sql& filter) {
    PickList list = briefLocations(std::move(name), filter);
    for (const ListColumn& each :
         {column("Location Type", INL.LocationType, "@n-7"), column("Building", INL.Building, "@s10", 8),
          column("Hall", INL.Hall, "@s10", 6), column("Aisle", INL.Aisle, "@s10", 6),
          column("Column ID", INL.Column_ID, "@s10", 6), column("Row ID", INL.Row_ID, "@s10", 6),
          column("Bin ID", INL.Bin_ID, "@s10", 6), column("Capacity M3", INL.CapacityM3, "@n10.2")})
        addSortable(list, each);
    // Added directly rather than through addSortable(), so the list shows this column but offers
    // no sorting by it.
    list.columns.push_back(column("Blocked", INL.Blocked, "@n-7"));
    return list;
}

PickList locationsHoldingItem(std::string name, const Sql& filter) {
    PickList list = locations(std::move(name), "Select LocationID", ofLineSiteAndEntity() && filter);
    // The join is required, which limits the list to locations that have a row for the line's item
    // in its period.
    list.joins.push_back(stockOfLineItem(INI27));
    list.sorts = {{"LocationID", INL.LocationID}};
    addSortable(list, description());
    return list;
}

Relation stockOfLineItem(FILEMANAGER& stock) {
    // Column names cannot be passed as values, so they enter the statement as text behind the
    // view's prefix; the item and period are passed as values.
    const auto its = [&](const char* name) { return Sql::trusted(std::string(stock.prefix()) + "." + name); };
    return {.file = stock,
            .on = sql("?=INL.LocationID and ?=? and ?=?", its("LocationID"), its("ItemID"), INT2.ItemID,
                      its("PeriodID"), INT2.PeriodID),
            .required = true};
}

void addQuantityOnHand(PickList& list, int transCode) {
    // The column reads from this view, so the join and the column have to be added together.
    list.joins.push_back(stockOfLineItem(VIN));
    addSortable(list, headerAligned(HeaderAlignment::Left,
                                    column("Qty On Hand", VIN.EndQty, listQuantityPicture(transCode), quantityWidth)));
}

void addNetStock(PickList& list, int transCode) {
    struct Figure {
        const char* header;
        // Sort orders are listed without the shared heading, so "On Hand" needs the fuller "Qty On
        // Hand" there. This is why the loop below fills the sorts itself instead of calling
        // addSortable().
        const char* sortText;
        FieldRef field;
    };
    const Figure figures[] = {{"On Hand", "Qty On Hand", VSOA.QtyOnHand},
                              {"In SO", "Qty In SO", VSOA.QtyInOrder},
                              {"Available", "Qty Available", VSOA.QtyAvailable},
                              {"In PO", "Qty In PO", VPO.QtyInOrder},
                              {"Net Stock", "Net Stock", VST.NetStock}};
    // Five figures come from three views, and each view is joined once, however many columns read
    // from it.
    list.joins.insert(list.joins.end(), {stockOfLineItem(VSOA), stockOfLineItem(VPO), stockOfLineItem(VST)});
    const Picture picture = listQuantityPicture(transCode);
    for (const Figure& figure : figures) {
        // Their headers are centred, as is the heading that they share.
        list.columns = list.columns +
                       headed("Quantity", {headerAligned(HeaderAlignment::Centre,
                                                         column(figure.header, figure.field, picture, quantityWidth))});
        list.sorts.push_back({figure.sortText, figure.field});
    }
}

void addSortable(PickList& list, const ListColumn& column) {
    list.columns.push_back(column);
    // The header doubles as the name of the sort order, so it should make sense on its own.
    list.sorts.push_back({column.header, column.field});
}

void pickWithLots(PickList list, bool showsButton, LotButton place) {
    // The button is created even when it is not to be shown, because the handlers below address it
    // by name. It starts disabled and waits for the first row. It must be in the list before the
    // window is made from it.
    Element lots = button("?LOT", "&Lot").disabled().hidden(!showsButton);
    (place == LotButton::AfterExit ? list.lastButtons : list.buttons).push_back(std::move(lots));
    PickWindow window(list);
    // Lots can be opened only if there is a row and both the item and the highlighted location
    // keep lots.
    window.onRow([&] { window["?LOT"].setEnabled(!window.rows.empty() && INI26.hasLots() && INL.keepsLots()); });
    window.opensOnRow("?LOT", [] { TINLOT2(); });
    window.Run();
}

}  // namespace stock
