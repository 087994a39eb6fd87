/*
 * Runs the window for one line of a location transfer. FLOCTRANSFERDTL() builds the line form,
 * attaches LocationTransferRules and runs the window; from then on the work is done in the
 * registered handlers. An accepted item or From location renews the limit and posts the quantity
 * entry again, whose handler values the line, checks the limit and then the consignment credit.
 * The limit, the consignment part and the order part each keep state for the line on show, while
 * INT2 holds the line itself and INT4 its header.
 */
#include "src/transfer/location/line_form.h"

#include "platform/host/globals.h"
#include "src/document/line/completion.h"
#include "src/document/line/item.h"
#include "src/document/line/last_used.h"
#include "src/document/line/location.h"
#include "src/document/line/lots.h"
#include "src/document/line/quantity.h"
#include "src/document/line/stock_out.h"
#include "src/frame/outside_procedures.h"
#include "src/transfer/line_rules.h"
#include "src/transfer/location/kind.h"
#include "src/transfer/location/line_consignment.h"
#include "src/transfer/location/line_limit.h"
#include "src/transfer/location/line_order.h"
#include "src/transfer/location/pick_lists.h"

namespace stock {
namespace {

constexpr const char* fromLookup = "?CALLLOOKUP:3";
constexpr const char* toLookup = "?CALLLOOKUP:4";

// Lives outside the form, so what was used last carries over from one opening of the window to the
// next.
LastUsed lastUsed;

// Looks at the To side, under the companion's line number, because a new item would take away the
// lots that the line has already brought there.
Refusal itemKeepsLotsPositive(LineForm& form, const INITEM&) {
    if (!lotsWouldGoNegative(form, form.location2, INT2.companionNo())) return none;
    return {causesNegativeStock("item"), form.itemEntry()};
}

Refusal needsUsableItem(LineForm& form, const INITEM& chosen) {
    return isUsable(chosen) ? none : Refusal(warning(itemNotUsable), form.itemEntry());
}

// The question concerns form.location2, not the location just chosen, so the parameter stays
// unused.
Refusal toKeepsLotsPositive(LineForm& form, const INLOCATION&) {
    if (!lotsWouldGoNegative(form, form.location2, INT2.companionNo())) return none;
    return {causesNegativeStock("location"), toLocation.entry};
}

// The check keeps a reference to `other`, which must outlive it, and reads that side's field from
// INT2 when it runs. An empty id never clashes, so two blank sides pass.
LocationCheck differsFrom(const LocationSide& other) {
    return [&other](LineForm&, const INLOCATION& chosen) {
        const bool same = !chosen.LocationID.empty() && sameText(chosen.LocationID, INT2.*other.field);
        return same ? warning("Items cannot be transfered onto itself") : none;
    };
}

// Stricter than the header, which accepts a consignment location for types with a single route. A
// consignment To can reach the line from the header or from an order, but not by being chosen
// here.
bool isOwnWarehouse(const INWAREHOUSE& warehouse) {
    return textBetween(warehouse.SiteID, GLO.SITEID1, GLO.SITEID2) &&
           textBetween(warehouse.EntityID, GLO.ENTITY1, GLO.ENTITY2) && !warehouse.isConsignment();
}

// From is judged for an item: while no item is loaded, even a suitable location is refused.
const LocationCheck needsFromLocation{[](LineForm& form, const INLOCATION& chosen) -> Refusal {
                                          if (!form.item.ItemID.empty() && qualifies(chosen, isOwnWarehouse))
                                              return none;
                                          return {unqualified(chosen), ownLocation.entry};
                                      },
                                      qualifyingReads};

const LocationCheck needsToLocation{
    [](LineForm&, const INLOCATION& chosen) {
        return qualifies(chosen, isOwnWarehouse) ? none : Refusal(unqualified(chosen), toLocation.entry);
    },
    qualifyingReads};

// Never refuses; it stands among the OK checks to finish a conversion. QT 5 with Qty 0 is
// converted, while a Qty that is already filled is left alone.
Refusal convertIfPending(LineForm& form) {
    if (!INT2.QT.isZero() && INT2.Qty.isZero()) computeQuantities(form);
    return none;
}

// The handlers capture `this`, and `ordered_` refers to `type_`, so the object must neither move
// nor end before the window has finished running.
class LocationTransferRules {
public:
    explicit LocationTransferRules(LineForm& form);

private:
    void addEntries();
    void addLocation(const LocationEntry& entry);
    void layOutLocations();
    void primeNextLine();
    void loadStoredLine();
    /// Whether the From location is yet to be chosen, or to be judged again, for the line's item.
    bool awaitsFrom() const;
    Refusal needsStock(const INITEM& chosen) const;
    /// What the checks of an item with this id and itemAccepted() ask.
    std::vector<Database::Query> itemReads(const std::string& itemId) const;
    void itemAccepted();
    Refusal fromAccepted();
    void toAccepted();
    Refusal quantityAccepted();
    /// What a lot form, or the database choosing the lots of an order line, may bring the line to: the lots are stored
    /// before the quantity's checks run.
    Decimal4 lotMaximum() { return consigned_.cappedByCredit(limit_.maximum()); }
    void startLots();

    LineForm& form_;
    // Empty until the Admit stage finds it by INT4.TrType, so nothing in the constructor may
    // decide by it.
    File<ZKTRTYPE> type_;
    QuantityLimit limit_;
    ConsignedLine consigned_;
    OrderedLine ordered_;
    // The first side is the line's own lots, the second those of its companion. Their lambdas work
    // out the maximum when a lot form opens, not when the sides are built.
    LotSides sides_;
};

LocationTransferRules::LocationTransferRules(LineForm& form)
    : form_(form),
      consigned_(form),
      ordered_(form, type_),
      sides_{{form,
              {.names = form.names.lots[0],
               .form = [this] { FINTRANSLOT_OUT(0, 0, ordered_.isLinked(), lotMaximum(), 0); },
               .total = LotTotal::WrittenByForm,
               .lockDisablesOk = true}},
             {form,
              {.names = form.names.lots[1],
               .atCompanion = true,
               .form = [this] { FINTRANSLOT2(0, 0, ordered_.isLinked(), lotMaximum()); },
               .lockDisablesOk = true}}} {
    WINDOWMANAGER& window = form.window;
    // The Init handlers here and in OrderedLine lay out the window by this record, so it has to be
    // read before them.
    window.on(Stage::Admit, [this] { type_.find(INT4.TrType); });
    addTransferBasics(form);
    if (window.openRequest() != Request::View) window.on(Stage::Init, [this] { layOutLocations(); });
    window.on(Stage::NextRecord, [this] { primeNextLine(); });
    form.onStoredLine([this] { loadStoredLine(); });
    addLastItemDefault(form, lastUsed);
    addEntries();
    form.rights.without("UnitID", {.disables = {"?GROUPUNIT", "?INT2:UNITID"}});
    addOkChecks(form, {needsItemAndPlace, convertIfPending});
    addTransferLock(form, {ownLocation.entry, toLocation.entry}, {fromLookup, toLookup});
}

void LocationTransferRules::addEntries() {
    WINDOWMANAGER& window = form_.window;
    window.onAccept("?INT2:ITEMID", [&window] { window["?INT2:UNITID"].enable(); });
    addItemEntry(form_, {.pickList = [] { IN_CHOOSE_ITEMTRF(1); },
                         .checks = {itemKeepsLotsPositive, needsUsableItem,
                                    [this](LineForm&, const INITEM& chosen) { return needsStock(chosen); }},
                         .accepted = [this] { itemAccepted(); },
                         .reads = [this](const std::string& itemId) { return itemReads(itemId); }});
    // Registered after the item entry's own handling: an emptied item is refused without a message
    // and the user stays at the entry.
    window.onAccept("?INT2:ITEMID", [this] { return INT2.ItemID.empty() ? silently(form_.itemEntry()) : none; });

    // From alone also requires that approval has not begun; the To checks below do not ask it.
    addLocation({.side = ownLocation,
                 .lookupButton = fromLookup,
                 .pickList = IN_CHOOSE_LOCATIONTRF,
                 .checks = {needsApprovalNotBegun, differsFrom(toLocation), needsFromLocation},
                 .accepted = [this] { return fromAccepted(); }});
    addLocation({.side = toLocation,
                 .lookupButton = toLookup,
                 .pickList = [] { SELECTLOCATION_TRF2(1); },
                 .checks = {differsFrom(ownLocation), toKeepsLotsPositive, needsToLocation},
                 .accepted = [this] { toAccepted(); }});

    // Registered before addQuantities(), so that an order's proposed quantity is in place when the
    // quantity is converted and checked.
    window.onAccept("?INT2:QT", [this] { ordered_.proposeQuantity(); });
    addQuantities(form_, {.quantityAccepted = [this] { return quantityAccepted(); }});
}

void LocationTransferRules::addLocation(const LocationEntry& entry) {
    addLocationEntry(form_, entry);
    // A location that came from the header and no longer exists has to be replaced.
    form_.window.on(Stage::AcceptAll, [this, entry]() -> Refusal {
        // An empty id in the accepted record means that no row was loaded. The acceptance stops
        // whatever the pick list gave, so the user has to confirm again.
        if (!(form_.*entry.side.accepted).LocationID.empty()) return none;
        pickLocation(form_, entry);
        return silently(entry.side.entry);
    });
}

void LocationTransferRules::layOutLocations() {
    WINDOWMANAGER& window = form_.window;
    loadLocations(form_);
    // With From in the header, the line's From is disabled and its To enabled; with an empty
    // header From it is the other way round.
    if (type_.isMultiLocation()) {
        // The header holds one side, and the line chooses the other.
        window.setEnabled({ownLocation.entry, fromLookup}, INT4.LocationID.empty());
        window.setEnabled({toLocation.entry, toLookup}, !INT4.LocationID.empty());
        return;
    }
    window.hide({fromLookup, toLookup});
    window.disable({fromLookup, toLookup});
    // For the other types neither side is the line's to choose, so both can be read but not typed.
    window[ownLocation.entry].setReadOnly(true);
    window[toLocation.entry].setReadOnly(true);
}

void LocationTransferRules::primeNextLine() {
    // Without this, the maximum of the previous line would still stand for the next one.
    limit_.clear();
    showAllowMinus(form_);
    form_.shown.LOCDESC1.clear();
    form_.shown.LOCDESC2.clear();
}

void LocationTransferRules::loadStoredLine() {
    LotPanel::use(form_, sides_.of(form_));
    limit_.read(INT2.Qty);
}

bool LocationTransferRules::awaitsFrom() const {
    // When the lines hold the sources, this is true even with From filled, because that location
    // was accepted for the item before.
    return INT2.LocationID.empty() || (type_.isMultiLocation() && INT4.LocationID.empty());
}

Refusal LocationTransferRules::needsStock(const INITEM& chosen) const {
    return awaitsFrom() ? none : needsStockInHand(form_, chosen, form_.location.allowsMinus());
}

std::vector<Database::Query> LocationTransferRules::itemReads(const std::string& itemId) const {
    // The same condition guards needsStock() and itemAccepted(), so no stock is read ahead that
    // they would not ask for. Keep the three in step.
    if (awaitsFrom()) return {};
    std::vector<Database::Query> reads = stockInHandReads(itemId);
    for (Database::Query& read : endQuantityReadsOf(itemId)) reads.push_back(std::move(read));
    return reads;
}

// The order matters. The simulation link comes before the limit, which it can lower, and both
// limit and price come before lotMaximum(), which combines them.
void LocationTransferRules::itemAccepted() {
    limit_.clear();
    linkToSimulation();
    // Without a settled From there is no stock to measure against; fromAccepted() reads the limit
    // once the location passes.
    if (awaitsFrom()) return recheckLocation(form_);

    restartQuantity(form_);
    // Posted, not called: the limit and the price set below must be in place when
    // quantityAccepted() judges the quantity.
    form_.window.postAccept("?INT2:QT");
    LotPanel::use(form_, sides_.of(form_));
    // The lots will supply the quantity, so an empty entry must not hold the user here.
    if (form_.inLotMode() && form_.opensLotsAtOnce()) form_.window["?INT2:QT"].setRequired(false);
    limit_.read();
    consigned_.priceItem();
    ordered_.downloadLots(lotMaximum());
    startLots();
}

Refusal LocationTransferRules::fromAccepted() {
    showAllowMinus(form_);
    LotPanel::use(form_, sides_.of(form_));
    limit_.read();
    // A refusal leaves before the quantity is posted or a lot form opens for a location that was
    // not accepted.
    if (Refusal refusal = checkNewLocation(form_, limit_.maximum(), MessageIcon::Exclamation)) return refusal;
    form_.window.postAccept("?INT2:QT");
    startLots();
    return none;
}

// The limit is not read again, because it depends on the stock of From and not on To.
void LocationTransferRules::toAccepted() {
    LotPanel::use(form_, sides_.of(form_));
    startLots();
}

// The line is valued first because checkCredit() compares its transfer amount. The credit comes
// last, as it also decides on OK, which a refusal by the limit leaves untouched.
Refusal LocationTransferRules::quantityAccepted() {
    valueTransferLine();
    if (Refusal refusal = limit_.check(form_)) return refusal;
    alignSecondaryQuantity(form_);
    return consigned_.checkCredit();
}

// Callers put the lot panel in use first, since entry starts through form_.lots.
void LocationTransferRules::startLots() {
    if (form_.inLotMode() && form_.opensLotsAtOnce()) form_.lots->startEntry();
}

}  // namespace

void FLOCTRANSFERDTL() {
    LineForm form({.kind = locationTransfer,
                   .names = locationTransferLineWindow,
                   .accessName = "fLocTransferDtl",
                   .actions = "Access|Price|ExtraField|UnitID|Insert Lot|Change Lot|Delete Lot|Description|"
                              "Insert Remarks|Change Remarks|Delete Remarks|Additional Remarks",
                   .entryMode = GLO.TRANSFERLOCBC,
                   .costColumnsStayWithheld = true});
    LocationTransferRules rules(form);
    form.window.Run();
}

}  // namespace stock
