/*
 * Supplies the pieces of the line forms' windows: rows for a form, lot lists, and the sheet that
 * holds the tabs. lineSheet takes the general rows and the lot tabs from its caller and adds the
 * volume, extra-field, layer and remarks tabs itself, with the control names from LineWindow. Line
 * entries are bound to INT2, lots to INTL and their details to INTLD. Several pieces start hidden,
 * and rules reach them by the names given here.
 */
#include "src/windows/line_pieces.h"

#include <utility>

#include "platform/host/list_layout.h"
#include "platform/records/documents.h"
#include "platform/records/lots.h"
#include "platform/records/stock.h"

namespace stock {
namespace {

constexpr int descriptionLength = 1000;
constexpr int lotRows = 4;

Element quantityEntry(std::string name, Decimal4& field) {
    return entry(std::move(name), field, "@n25.4").width(numberWidth);
}

// clang-format off
Element volumeTab(const LineWindow& names) {
    // The diameter's caption and entry are made in either case and hidden together: showsDiameter
    // false gives both hidden(true). The whole tab starts hidden as well.
    return tab("?TAB:2", "Volume",
               {Form{
                    Field{"Length :", quantityEntry("?INT2:LENGTH_", INT2.Length_)},
                    Field{"Width :", quantityEntry("?INT2:WIDTH_", INT2.Width_)},
                    Field{"Height:", quantityEntry("?INT2:HEIGHT", INT2.Height)},
                    Field{label("?INT2:DIAMETER:PROMPT", "Diameter:").hidden(!names.showsDiameter),
                          quantityEntry("?INT2:DIAMETER", INT2.Diameter).hidden(!names.showsDiameter)},
                },
                stretch()})
        .hidden();
}

Element layersTab(const LineWindow& names) {
    // Quantity and costs come from INT8 but the date from INF, so the two records must belong
    // together when a row is filled.
    return tab(names.layersTab, "FIFO/LIFO Details",
               {list(names.layersList, {column("FIFO ID", INT8.FIFO_ID, "@n-14", 9),
                                        column("FIFO Date", INF.FIFO_Date, "@d6-"),
                                        column("Inv Quantity", INT8.QT, "@n-25.4", numberWidth),
                                        column("COGS Unit", INT8.COGSUnit, "@n-21.2", numberWidth),
                                        column("COGS Unit2", INT8.COGSUnit2, "@n-21.2", numberWidth)})})
        .hidden();
}
// clang-format on

}  // namespace

ExtraFieldTable LineWindow::extraFields() const {
    // Builds a new table on each call. extraLookups needs four names, or lineExtraFields throws;
    // extraTab and extraGroup must not be null, since strings are made from them.
    ExtraFieldTable table = lineExtraFields(extraLookups, extraGroup);
    // Replaces the ?TAB5 that lineExtraFields puts in, as the tab's name differs between windows.
    table.tab = extraTab;
    return table;
}

// clang-format off
Element itemRows(const LineWindow& names) {
    // ItemID is shown by two controls, so the second needs a name of its own, ?INT2:ITEMID:2. It
    // is a display, which keeps the ID from being typed when the barcode is what the user enters.
    return group("", {
        Field{"Item ID:", entry("?INT2:ITEMID", INT2.ItemID, "@s30"), lookupButton("?CALLLOOKUP")},
        Field{label("?INT2:BARCODE:PROMPT", "Barcode:").hidden(),
              entry("?INT2:BARCODE", INT2.Barcode, "@s30").hidden(), lookupButton(names.barcodeLookup).hidden()},
        Field{label("?INT2:ITEMID:PROMPT:2", "Item ID:").hidden(),
              display("?INT2:ITEMID:2", INT2.ItemID, "@s30").hidden()},
    });
}

Element descriptionRows(LineVariables& shown) {
    // The caption of the second row is itself a variable, so its wording comes from LineVariables
    // and not from this code.
    return group("", {
        Field{"Description:",
              group("?GROUPDESC", {textBox("?INT2:DESCRIPTION", INT2.Description, descriptionLength).height(2)})},
        Field{display("?LOC:USERDEFINEDLABEL", shown.USERDEFINEDLABEL, "@s50").width(16),
              display("?LOC:USERDEFINEDDESC", shown.USERDEFINEDDESC, "@s255").width(60)},
    });
}

Element quantityRows(LineVariables& shown) {
    // QT is typed in the unit chosen beside it. Qty is read-only and skipped, so the user cannot
    // correct it and code has to set it whenever QT or the unit changes.
    return group("", {
        Field{"Quantity:", group("?GROUPQUANTITY", {quantityEntry("?INT2:QT", INT2.QT)}),
              label("?INT2:UNITID:PROMPT", "Unit ID:"),
              group("?GROUPUNIT", {drop("?INT2:UNITID", INT2.UnitID, "@s5").width(8)})},
        Field{"Qty:", quantityEntry("?INT2:QTY", INT2.Qty).readOnly().skipped(),
              display("?QTY_UNIT", shown.QTY_UNIT, "@s10")},
        Field{"Secondary Qty:", quantityEntry("?INT2:QTY2", INT2.Qty2), display("?INI26:UNIT2", shown.Unit2, "@s10")},
    });
}

Element remarksRow() { return Field{"Remarks:", entry("?INT2:REMARKS", INT2.Remarks, "@s100").width(60)}; }

Element allowMinusLabel() { return label("?STRING6", "( Allow Minus )").hidden(); }

Element lotLists(const LotControls& names) {
    // Each of the three lot buttons has a group of its own, so one can be withheld while the
    // others stay. The columns "Qty" and "Inventory Qty" are different fields, INTL.QT and
    // INTL.Qty.
    const Element lots = Column{
        list(names.lots.list, {column("Lot ID", INTL.LotID, "@s30", 16),
                               column("Manual Ref", INTL.ManualRef, "@s25", 11),
                               column("Qty", INTL.QT, "@n-25.4", 11),
                               column("Unit ID", INTL.UnitID, "@s5"),
                               column("Inventory Qty", INTL.Qty, "@n-25.4", 12),
                               column("Expired", INTL.Expired, "@d6-"),
                               column("Remarks", INTL.Remarks, "@s80", 14)})
            .height(lotRows),
        Buttons{group(names.insertGroup, {addButton(names.lots.insert)}),
                group(names.changeGroup, {editButton(names.lots.change)}),
                group(names.deleteGroup, {deleteButton(names.lots.remove)}), stretch()},
    };
    // These buttons have no groups of their own; they are hidden and shown with the whole detail
    // group.
    const Element details = Column{
        list(names.details.list, {column("Detail ID", INTLD.DtlID, "@s30", 16),
                                  column("Inventory Qty", INTLD.Qty, "@n-25.4", 12)})
            .height(lotRows),
        Buttons{addButton(names.details.insert), editButton(names.details.change),
                deleteButton(names.details.remove), stretch()},
    };
    return Row{lots, group(names.detailGroup, {details}).hidden()};
}
// clang-format on

Element lotGroup(const LotControls& names) { return group(names.holder, {lotLists(names)}).hidden(); }

Element lotCaption() { return label("?PROMPTLOT", "Lot/Serialization").hidden(); }

Element lineSheet(const LineWindow& names, Elements general, Elements lotTabs, Element note) {
    std::vector<Element> tabs = Elements{tab("?TAB:1", "General", std::move(general)), volumeTab(names)};
    // The temporary vector lives as long as the loop, so its tabs can be moved out one by one.
    // Without lot tabs nothing is added, and the extra fields follow the Volume tab.
    for (Element& lots : std::vector<Element>(std::move(lotTabs))) tabs.push_back(std::move(lots));
    tabs.push_back(extraFieldsTab(names.extraFields()));
    tabs.push_back(layersTab(names));
    tabs.push_back(lineRemarksTab(names.remarks));
    return Column{
        sheet("?CURRENTTAB", std::move(tabs)),
        Buttons{editExtraFieldsButton(), std::move(note), stretch(), okButton(), cancelButton()},
    };
}

// The holder is kept as a bare pointer, so it must be a literal or other text that outlives the
// result.
LotControls firstLots(const char* holder) {
    return {.holder = holder,
            .lots = {"?LIST", "?INSERT", "?CHANGE", "?DELETE"},
            .insertGroup = "?GROUPINSLOT",
            .changeGroup = "?GROUPCHGLOT",
            .deleteGroup = "?GROUPDELLOT",
            .detailGroup = "?GROUPLOTDTL",
            .details = {"?LIST:4", "?INSERT:3", "?CHANGE:3", "?DELETE:3"}};
}

// Names here must differ from those of firstLots, as both may stand in one window: the lists are
// ?LIST and ?LIST:4 there, ?LIST:2 and ?LIST:5 here. Button suffix :5 and, by default, ?LIST:6
// belong to the line remarks tab.
LotControls secondLots(const char* holder) {
    return {.holder = holder,
            .lots = {"?LIST:2", "?INSERT:2", "?CHANGE:2", "?DELETE:2"},
            .insertGroup = "?GROUPINSLOT1",
            .changeGroup = "?GROUPCHGLOT1",
            .deleteGroup = "?GROUPDELLOT1",
            .detailGroup = "?GROUPLOTDTL2",
            .details = {"?LIST:5", "?INSERT:4", "?CHANGE:4", "?DELETE:4"}};
}

}  // namespace stock
