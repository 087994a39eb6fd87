/*
 * Lays out the windows in which one line of a stock transfer is edited: one between locations, and
 * two between sites that share a sheet and differ in title. Each exported LineWindow holds its
 * control names together with the function that builds its layout. That function gets the names
 * back as an argument, so fields, lot lists and tabs are built from the same set. Entries are tied
 * to the INT2 record, while descriptions and stock figures come from LineVariables.
 */
#include <utility>

#include "platform/records/documents.h"
#include "src/windows/line_pieces.h"

namespace stock {
namespace {

Element taxableRow(Picture picture) {
    return Field{"Taxable:", entry("?INT2:TAXABLE", INT2.Taxable, picture).width(numberWidth),
                 display("?INT4:CURRENCYID", INT4.CurrencyID, "@s3")};
}

WindowDefinition locationTransferLine(const LineWindow& names, LineVariables& shown) {
    Element fields = Form{
        Field{"Order No:", entry("?INT2:ORDERNO", INT2.OrderNo, "@s15"), lookupButton("?CALLLOOKUP:5"),
              label("?INT2:ORDERLINENO:PROMPT", "Order Line No:"),
              entry("?INT2:ORDERLINENO", INT2.OrderLineNo, "@n-14").width(7).disabled()},
        itemRows(names),
        Field{"From Location:", entry("?INT2:LOCATIONID", INT2.LocationID, "@s10"), lookupButton("?CALLLOOKUP:3"),
              display("?LOCDESC1", shown.LOCDESC1, "@s50").width(36), allowMinusLabel()},
        Field{"To Location:", entry("?INT2:LOCATIONID2", INT2.LocationID2, "@s10"), lookupButton("?CALLLOOKUP:4"),
              display("?LOCDESC2", shown.LOCDESC2, "@s50").width(36)},
        descriptionRows(shown),
        quantityRows(shown),
        Field{"Unit Price:", display("?INT2:UNITPRICE", INT2.UnitPrice, "@n25.4").width(numberWidth)},
        taxableRow("@n-25.2"),
        remarksRow(),
    };
    // Both lot groups stand on the same page as the fields here, whereas interSiteSheet gives each
    // side a tab of its own.
    return {"Update Location Transfer Detail",
            lineSheet(names, {std::move(fields), lotCaption(), lotGroup(names.lots[0]), lotGroup(names.lots[1])})};
}

// Both locations and the order number are read-only here, unlike in locationTransferLine, and the
// lookup belongs to the order line instead of the order.
Element interSiteSheet(const LineWindow& names, LineVariables& shown) {
    Element fields = Form{
        Field{"Order No:", entry("?INT2:ORDERNO", INT2.OrderNo, "@s15").readOnly()},
        Field{"Order Line No:", entry("?INT2:ORDERLINENO", INT2.OrderLineNo, "@n-7"), lookupButton("?CALLLOOKUP:3")},
        itemRows(names),
        Field{"Stock On Hand:", display("?VIN:ENDQTY", shown.stockOnHand, "@n25.4").width(numberWidth),
              display("?QTY_UNIT:2", shown.QTY_UNIT, "@s10")},
        Field{"Outstanding Order:", display("?RO:STOCK", shown.RO_STOCK, "@n25.4").width(numberWidth)},
        Field{"Location ID:", entry("?INT2:LOCATIONID", INT2.LocationID, "@s10").readOnly().skipped(),
              allowMinusLabel()},
        Field{"Location ID 2:", entry("?INT2:LOCATIONID2", INT2.LocationID2, "@s10").readOnly().skipped()},
        descriptionRows(shown),
        quantityRows(shown),
        taxableRow("@n-21.2"),
        remarksRow(),
    };
    // One tab for each side, in the order of names.lots, each under its holder's name and hidden
    // at first.
    std::vector<Element> lotTabs;
    for (const LotControls& side : names.lots)
        lotTabs.push_back(tab(side.holder, "Lot/Serialization", {lotLists(side)}).hidden());
    return lineSheet(names, {std::move(fields)}, std::move(lotTabs));
}

WindowDefinition interSiteTransferLine(const LineWindow& names, LineVariables& shown) {
    return {"Update RO Transfer Detail", interSiteSheet(names, shown)};
}

WindowDefinition interSiteReceiptLine(const LineWindow& names, LineVariables& shown) {
    return {"Update RO Receipt Detail", interSiteSheet(names, shown)};
}

// Holds what the transfer windows have in common. The leaving lots go first and the arriving lots
// second, and locationTransferLine picks them by that index.
LineWindow transferWindow(decltype(LineWindow::define) define, const char* leavingLots, const char* arrivingLots,
                          std::vector<std::string> extraLookups) {
    // Designated initializers have to follow the order in which LineWindow declares its members.
    return {.define = define,
            .barcodeLookup = "?LOOKUP:BARCODE",
            .neededEntries = {"?INT2:LOCATIONID", "?INT2:LOCATIONID2", "?INT2:UNITID"},
            .lots = {firstLots(leavingLots), secondLots(arrivingLots)},
            .extraTab = "?TAB5",
            .extraGroup = "?GROUP3",
            .extraLookups = std::move(extraLookups),
            .layersTab = "?TAB6",
            .layersList = "?LIST:3",
            .remarks = lineRemarksControls()};
}

LineWindow interSiteWindow(decltype(LineWindow::define) define) {
    return transferWindow(define, "?TAB:3", "?TAB:4",
                          {"?CALLLOOKUP:2", "?CALLLOOKUP:4", "?CALLLOOKUP:5", "?CALLLOOKUP:6"});
}

}  // namespace

// The extra lookups leave out 3, 4 and 5, which locationTransferLine places itself beside the two
// locations and the order. The inter-site sheet places 3 alone, so interSiteWindow lists 4 and 5
// as extras.
const LineWindow locationTransferLineWindow =
    transferWindow(locationTransferLine, "?GROUPLOT1", "?GROUPLOT2",
                   {"?CALLLOOKUP:2", "?CALLLOOKUP:6", "?CALLLOOKUP:7", "?CALLLOOKUP:8"});
const LineWindow interSiteTransferLineWindow = interSiteWindow(interSiteTransferLine);
const LineWindow interSiteReceiptLineWindow = interSiteWindow(interSiteReceiptLine);

}  // namespace stock
