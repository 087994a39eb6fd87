/*
 * Builds pick lists for a replenishment header and its lines out of records that are already
 * loaded. pickHeaderLocation and pickOrder open a window themselves, while orderColumns,
 * lineNumberColumn and outstandingLines only return parts that a caller completes. Columns and
 * filters draw on shared records such as INT4, INT2 and PST2, so the current header and line must
 * be in them before a list is put together.
 */
#include "src/transfer/replenishment_lists.h"

#include <utility>

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/orders.h"
#include "src/document/location_lists.h"
#include "src/document/window_rights.h"

namespace stock {
namespace {

/// The NetAmt right guards the seventh column, whatever a list shows there.
constexpr std::size_t guardedColumn = 6;

}  // namespace

// The caller's filter is joined with "and", so it can narrow the header's locations but never
// widen them.
void pickHeaderLocation(std::string name, const Sql& filter) {
    const Sql ofHeader = sql("INW.SiteID=? and INW.EntityID=?", INT4.SiteID, INT4.EntityID);
    pick(detailedLocations(std::move(name), ofHeader && inWarehouseRange() && filter));
}

std::vector<ListColumn> orderColumns(FieldRef orderToSite, FieldRef inTransit, FieldRef destination) {
    return {column("Order To Site ID", orderToSite, "@s10"), column("Intransit Location", inTransit, "@s10"),
            column("Destination Location", destination, "@s10"), column("Manual Ref", PST2.TrManualRef, "@s25", 15),
            column("Manual Ref 2", PST2.TrManualRef2, "@s25", 15)};
}

// A list needs at least seven columns, because at() throws on a shorter one. With the five of
// orderColumns at its end, two columns in front are enough, and the guarded one is then Manual Ref
// 2.
void pickOrder(PickList list) {
    list.title = "Select Replenishment Order No";
    PickWindow window(list);
    WindowRights rights(window, "Access|NetAmt", "SelectPONoP");
    // Once hidden, the column stays so while the window is open.
    bool hidden = false;
    // The assignment inside the condition makes hiding permanent: once hidden is true, || stops
    // before the right is asked again. The lambda holds hidden by reference, so the variable has
    // to stay in scope until Run returns.
    rights.restrictWhile([&] { return hidden = hidden || !rights.granted("NetAmt"); },
                         {.hidesColumns = {{"?LIST", list.columns.at(guardedColumn).field}}});
    window.Run();
}

ListColumn lineNumberColumn(std::string header, FieldRef lineNo) {
    return headerAligned(HeaderAlignment::Left, column(std::move(header), lineNo, "@n-7"));
}

PickList outstandingLines(std::string name, FILEMANAGER& view, OutstandingGoods& goods, int& lineNo,
                          const std::string& outstanding, const Sql& filter) {
    const Picture quantity = listQuantityPicture(TransCode::Transfer);
    const bool byItem = GLO.TRANSFERLOCBC != 0 && !INT2.ItemID.empty();
    // The prefix comes from the view that was passed in, so the same condition works for order
    // lines and shipment lines alike.
    const Sql ofItem = sql("?.ItemID=?", Sql::trusted(std::string(view.prefix())), INT2.ItemID);
    // The line, its goods and what is still to come of them stay in sight whatever the user scrolls to.
    const std::vector<ListColumn> goodsColumns{
        lineNumberColumn("Line No", lineNo),
        column("Item ID", goods.ItemID, "@s30", 16),
        column("Description", goods.Description, "@s250", 25),
        notResizable(column(outstanding + " QT", goods.QTOutStanding, quantity, 14)),
        column("", goods.UnitID, "@s5"),
        notResizable(column(outstanding + " Qty", goods.QtyOutStanding, quantity, 14)),
        column("", goods.QtyUnit, "@s5")};
    // frozenColumns is counted here, while the list holds just the seven goods columns. Columns
    // that a caller appends afterwards fall outside that count and scroll.
    return {.name = std::move(name),
            .title = "Select Line No from Replenishment Order",
            .file = view,
            .columns = goodsColumns,
            .frozenColumns = static_cast<int>(goodsColumns.size()),
            .sorts = {{"Line No", lineNo},
                      {"Item ID", goods.ItemID},
                      {"Description", goods.Description},
                      {"OutStanding QT", goods.QTOutStanding},
                      {"OutStanding Qty", goods.QtyOutStanding}},
            .filter = filter && (byItem ? ofItem : Sql()),
            .startsAt = lineNo,
            .sortButton = SortButton::BeforeChoices};
}

}  // namespace stock
