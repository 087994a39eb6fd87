/*
 * Defines the line windows of debit and credit adjustments, each as a constant that pairs a layout
 * function with the names of the controls in that layout. Both layouts go through adjustmentLine,
 * which takes their differences as arguments. A name in a constant has to match the control that
 * the layout creates, so the two are changed together.
 */
#include <utility>

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "src/windows/line_pieces.h"

namespace stock {
namespace {

// clang-format off
Element priceRows(const char* amountPicture) {
    // amountPicture formats the unit price and the gross amount; the second unit cost keeps its
    // own picture and starts hidden with its currency. The unit price has a group within the price
    // groups, so it can be addressed without touching the gross amount, which is read-only and
    // skipped by Tab.
    return group("?GROUPPRICE", {group("?SUBPRICEGROUP", {
        Field{"Unit Price:",
              group("?GROUPUNITPRICE", {entry("?INT2:UNITPRICE", INT2.UnitPrice, amountPicture).width(numberWidth)}),
              display("?INT4:CURRENCYID:2", INT4.CurrencyID, "@s3"),
              entry("?INT2:COGSUNIT2", INT2.COGSUnit2, "@n-25.2").width(numberWidth).hidden(),
              display("?GLO:CCY2", GLO.CCY2, "@s3").hidden()},
        Field{"Gross Amount:",
              entry("?INT2:GROSSAMT", INT2.GrossAmt, amountPicture).width(numberWidth).readOnly().skipped(),
              display("?INT4:CURRENCYID", INT4.CurrencyID, "@s3")},
    })});
}
// clang-format on

WindowDefinition adjustmentLine(const LineWindow& names, LineVariables& shown, const char* amountPicture,
                                Element besideLocation, Element besideLotCaption, Elements lotTabs = {}) {
    std::vector<Element> general = Elements{
        Form{
            itemRows(names),
            Field{"Location ID:", entry("?INT2:LOCATIONID", INT2.LocationID, "@s10"), lookupButton("?CALLLOOKUP:2"),
                  display("?INL:DESCRIPTION", shown.LOCDESC1, "@s50").width(36), std::move(besideLocation)},
            descriptionRows(shown),
            quantityRows(shown),
            priceRows(amountPicture),
            remarksRow(),
        },
        Row{lotCaption(), std::move(besideLotCaption), stretch()},
    };
    // Lot groups follow the caption row in the order of names.lots: two for a debit line, one for
    // a credit line.
    for (const LotControls& lots : names.lots) general.push_back(lotGroup(lots));
    const Element priceNote =
        label("?PLERROR", "Automatic price lookup unavailable when price calculation is based on secondary unit")
            .hidden();
    return {"Update Adjustment Detail", lineSheet(names, std::move(general), std::move(lotTabs), priceNote)};
}

WindowDefinition debitLine(const LineWindow& names, LineVariables& shown) {
    return adjustmentLine(
        names, shown, "@n-21.2", {},
        check("?INT2:NEWLOT_", "New Lot ", INT2.NEWLOT_)
            .tip("Create new lot numbers, instead\r\nof using existing lot numbers")
            .hidden(),
        // The lots are listed on the General tab; these two stay empty and hidden.
        {tab("?TAB:3", "Lot/Serialization", {}).hidden(), tab("?TAB:4", "Lot/Serialization", {}).hidden()});
}

WindowDefinition creditLine(const LineWindow& names, LineVariables& shown) {
    // One lot area, on the General tab; this tab stays empty and hidden.
    return adjustmentLine(names, shown, "@n-25.2", allowMinusLabel(), {},
                          {tab("?TAB:3", "Lot/Serialization", {}).hidden()});
}

// Control names must not clash within the credit window. There ?LIST:2 belongs to the layers and
// ?LIST:4 to the remarks, so the lot details take ?LIST:3.
LotControls creditLots() {
    LotControls names = firstLots("?GROUPLOT");
    names.details = {"?LIST:3", "?INSERT:2", "?CHANGE:2", "?DELETE:2"};
    return names;
}

}  // namespace

// The placeholder tabs ?TAB:3 and ?TAB:4 come first, so the extra fields are on ?TAB5 and the
// layers on ?TAB6.
const LineWindow debitLineWindow{
    .define = debitLine,
    .barcodeLookup = "?CALLLOOKUP:BARCODE",
    .neededEntries = {"?INT2:LOCATIONID", "?INT2:UNITID"},
    .lots = {firstLots("?GROUPLOT"), secondLots("?GROUPLOT2")},
    .extraTab = "?TAB5",
    .extraGroup = "?GROUP4",
    .extraLookups = {"?CALLLOOKUP:3", "?CALLLOOKUP:4", "?CALLLOOKUP:5", "?CALLLOOKUP:6"},
    .layersTab = "?TAB6",
    .layersList = "?LIST:3",
    .remarks = lineRemarksControls(),
};

// With a single placeholder tab, the numbers start one lower than for a debit: ?TAB4, ?TAB5, then
// ?TAB6 for remarks. Several members are copied from debitLineWindow, which must stay defined
// above this constant in the same file so that it is initialized first.
const LineWindow creditLineWindow{
    .define = creditLine,
    .barcodeLookup = debitLineWindow.barcodeLookup,
    .showsDiameter = true,
    .neededEntries = debitLineWindow.neededEntries,
    .lots = {creditLots()},
    .extraTab = "?TAB4",
    .extraGroup = "?GROUP3",
    .extraLookups = debitLineWindow.extraLookups,
    .layersTab = "?TAB5",
    .layersList = "?LIST:2",
    .remarks = {"?TAB6", "?LIST:4", ":3"},
};

}  // namespace stock
