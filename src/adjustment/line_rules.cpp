/*
 * Joins one adjustment line's form to its rules for item, location, unit, quantity and price.
 * Building the rules object registers handlers on the form and its window, and from then on
 * control arrives through those callbacks. They share the INT2 line buffer, the INT4 header buffer
 * and the item and location records that the form holds. Accepting an item may set the location,
 * accepting a location settles the lot panel and the cost, and accepting a quantity values the
 * line.
 */
#include "src/adjustment/line_rules.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "src/adjustment/costing.h"
#include "src/adjustment/line_checks.h"
#include "src/adjustment/pick_lists.h"
#include "src/document/line/lock.h"
#include "src/document/line/lot_panel.h"
#include "src/document/line/quantity.h"
#include "src/document/line/side_tabs.h"

namespace stock {
namespace {

/// The values of the setting that gives a line its location.
enum class LocationDefault { None = 0, OfItem = 1, LastUsed = 2 };

// Its handlers capture this, so the object must stay at one address for as long as the form can
// call them.
class AdjustmentRules {
public:
    AdjustmentRules(LineForm& form, AdjustmentLine line);

private:
    void addEntries();
    void addRights();
    void setPictures();
    void primeNewLine();
    void loadStoredLine();
    LocationDefault locationDefault() const;
    LotPanel* lotsOfLine() const;
    void itemAccepted();
    Refusal locationAccepted();
    Refusal quantityAccepted();
    Refusal needsQuantity() const;

    LineForm& form_;
    AdjustmentLine line_;
    Costing costing_;
};

// The members are initialised in the order of their declaration: line_ takes over the argument
// before costing_ reads line_.priceList. Declaring costing_ above line_ would make it read terms
// that do not exist yet.
AdjustmentRules::AdjustmentRules(LineForm& form, AdjustmentLine line)
    : form_(form), line_(std::move(line)), costing_(form, line_.priceList) {
    form.onNewLine([this] { primeNewLine(); });
    form.onStoredLine([this] { loadStoredLine(); });
    addLastItemDefault(form, line_.lastUsed);
    addEntries();
    form.window.on(Stage::Init, [this] { setPictures(); });
    addSideTabs(form);
    addRights();
    addOkChecks(form, {needsItemAndPlace, [this](LineForm&) { return needsQuantity(); }, needsFittingItem});
    addLock(form, {.fixes = {"?INT2:LOCATIONID"},
                   .disables = {"?CALLLOOKUP:2", "?INT2:UNITPRICE", "?INT2:COGSUNIT2", "?SUBPRICEGROUP"},
                   .alsoWhen = [] { return INT2.isLocked(); }});
}

void AdjustmentRules::addEntries() {
    addItemEntry(form_,
                 {.pickList = IN_CHOOSE_ITEM3, .checks = line_.itemChecks, .accepted = [this] { itemAccepted(); }});
    addLocationEntry(form_, {.side = ownLocation,
                             .lookupButton = "?CALLLOOKUP:2",
                             .pickList = line_.locationList,
                             .checks = line_.locationChecks,
                             .accepted = [this] { return locationAccepted(); },
                             .acceptedReads = line_.locationAcceptedReads});
    // The next entry is asked for at each accept, not once at set-up, so it can depend on what the
    // line holds by then.
    form_.window.onAccept(ownLocation.entry, [this] { form_.window.select(entryAfterLocation()); });
    addQuantities(form_, {.quantityAccepted = [this] { return quantityAccepted(); },
                          .unitChosen = [this] { return costing_.unitChosen(); }});
    form_.valueQuantity = [this] { costing_.valueQuantity(); };
}

// Without ChgPrice the price stays in view but cannot be edited, while without Price its whole
// group disappears.
void AdjustmentRules::addRights() {
    form_.rights.without("ChgPrice", {.disables = {"?GROUPUNITPRICE"}});
    form_.rights.without("Price", {.hides = {"?GROUPPRICE"}});
    form_.rights.without("UnitID", {.disables = {"?GROUPUNIT", "?INT2:UNITID"}});
}

void AdjustmentRules::setPictures() {
    // A stock-take may find less than the books have.
    const bool isStockTake = INT4.TrManualRef2.starts_with("*StockTake");
    // With PICTUREPRICE at 4 and a finePriceLength of 19 this gives "19.4", so a stock-take shows
    // its unit price as "@n-19.4" and another document as "@n19.4". With a different PICTUREPRICE
    // the length is ignored and "25.2" is used. The cost picture has the minus sign in both cases.
    const std::string price = GLO.PICTUREPRICE == 4 ? std::to_string(line_.finePriceLength) + ".4" : "25.2";
    form_.window["?INT2:UNITPRICE"].setPicture(Picture((isStockTake ? "@n-" : "@n") + price));
    form_.window["?INT2:COGSUNIT2"].setPicture(Picture("@n-" + price));
    form_.window["?INT2:QTY2"].setPicture(quantityPicture(form_, isStockTake));
}

// A default taken from the item has to wait for itemAccepted, as a new line has no item yet. The
// location is loaded last, after LocationID may have been set.
void AdjustmentRules::primeNewLine() {
    INT2.ProjectID = INT4.ProjectID;
    if (locationDefault() == LocationDefault::LastUsed) INT2.LocationID = line_.lastUsed.location();
    loadLocation(form_, ownLocation);
}

void AdjustmentRules::loadStoredLine() {
    if (INT2.isLocked() && !sameText(GLO.CCY1, GLO.CCY2)) form_.window.show({"?GLO:CCY2", "?INT2:COGSUNIT2"});
    loadLocation(form_, ownLocation);
    // Comes after loadLocation, because lotsOfLine reads the location record held by the form.
    LotPanel::use(form_, lotsOfLine());
}

// A setting outside 0 to 2, such as 3, equals no named value and so works like None: the callers
// leave LocationID as it is.
LocationDefault AdjustmentRules::locationDefault() const {
    return static_cast<LocationDefault>(configNumber(form_.kind.key("IN_Default_LocID_")));
}

// Null means that the line takes no lots. Both the item and the location must call for them, and
// line_.lots() runs only then, so load both records before asking.
LotPanel* AdjustmentRules::lotsOfLine() const {
    return form_.item.hasLots() && form_.location.keepsLots() ? &line_.lots() : nullptr;
}

void AdjustmentRules::itemAccepted() {
    // Posted first, so that the new item never stands at a location that was not checked for it.
    recheckLocation(form_);
    // An item with a standard cost is entered in its inventory unit. This is set before
    // costing_.itemAccepted, so that costing starts from that unit.
    if (form_.item.hasStandardCost()) INT2.UnitID = form_.item.Inventory_Unit;
    costing_.itemAccepted();

    // The project's location goes before the default setting. When INL has no row for the project,
    // LocationID keeps its value and the setting is still not consulted. A document without a
    // project falls through to the setting.
    if (GLO.LOCATIONID_IS_PROJECTID == 1 && !INT4.ProjectID.empty()) {
        if (INL.find(INT4.ProjectID)) INT2.LocationID = INL.LocationID;
        return;
    }
    const LocationDefault source = locationDefault();
    if (source == LocationDefault::OfItem) INT2.LocationID = form_.item.DefaultLocationID;
    if (source == LocationDefault::LastUsed) INT2.LocationID = line_.lastUsed.location();
}

Refusal AdjustmentRules::locationAccepted() {
    LotPanel* const lots = lotsOfLine();
    // inLotMode is asked before LotPanel::use changes the panel, so a line that moves from a
    // location with lots to one without them also passes through here.
    if (lots || form_.inLotMode()) form_.leaveOnlyOk();
    LotPanel::use(form_, lots);
    // A refusal here leaves the line unvalued and opens no lot entry, though the panel has already
    // been switched.
    if (Refusal refusal = line_.locationAccepted()) return refusal;
    costing_.locationAccepted();
    // Lot entry starts last, once the line has been costed at its new location.
    if (lots && form_.opensLotsAtOnce()) lots->startEntry();
    return none;
}

// Costing goes first, so the form's own rule sees a valued line and does not run when costing
// refuses.
Refusal AdjustmentRules::quantityAccepted() {
    if (Refusal refusal = costing_.quantityAccepted()) return refusal;
    return line_.quantityAccepted();
}

// Any quantity other than zero passes, negative ones included. A zero quantity passes on to
// valueOnlyCheck only if the line is calculated by hand and UsePriceList is not 1; with a price
// list in use, Qty 0 gives the warning even when calculated by hand.
Refusal AdjustmentRules::needsQuantity() const {
    if (!INT2.Qty.isZero()) return none;
    if (!isCalculatedByHand() || line_.priceList.UsePriceList == 1) return {warning("Qty must be filled."), "?INT2:QT"};
    return line_.valueOnlyCheck();
}

}  // namespace

// addItem comes before the rules, whose handlers read form.item.
void addAdjustmentRules(LineForm& form, AdjustmentLine line) {
    addItem(form);
    form.keep<AdjustmentRules>(form, std::move(line));
}

}  // namespace stock
