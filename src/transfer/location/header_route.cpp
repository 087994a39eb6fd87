/*
 * Wires the From and To entries of a location transfer's header to the rules that accept, clear
 * and price them. addRoute() registers the handlers; layOut() then decides which side the header
 * shows, empties a side that may not stay, and ends by refreshing the credit figures. Typed and
 * looked-up ids take the same path through the take functions, which run the checks and hand the
 * outcome to the lines gate. The handlers share INT4 and the fields of `shown`, and they hold
 * `form` and `shown` by reference, so both must outlive the window's events.
 */
#include "src/transfer/location/header_route.h"

#include "platform/host/globals.h"
#include "platform/runtime/text.h"
#include "src/document/header/field_rule.h"
#include "src/document/header/lines_list.h"
#include "src/document/state.h"
#include "src/transfer/header/locations.h"
#include "src/transfer/location/consignment.h"
#include "src/transfer/location/pick_lists.h"

namespace stock {
namespace {

constexpr const char* optionControl = "?LOC:MULTILOCATION";
constexpr const char* manyDestinations = "Multiple Destination";
constexpr const char* manySources = "Multiple Source";

// The unit price column follows the consignment location alone, while the credit and total fields
// also need an exchange rate period. A consignment To with XRPeriod 0 therefore shows the column
// but none of the four credit controls.
void showCreditLimit(HeaderForm& form, TransferShown& shown) {
    const std::optional<INLOCATION> consignee =
        INT4.LocationID2.empty() ? std::nullopt : consignmentLocation(INT4.LocationID2);
    const bool valued = consignee && INT4.XRPeriod != 0;
    form.window["?LIST"].column(INT2.UnitPrice).hidden = !consignee;
    form.window.setVisible({"?CLREMAIN:PROMPT", "?LOC:CLREMAIN", "?TOTALPRICE:PROMPT", "?LOC:TOTALPRICE"}, valued);
    if (!valued) return;

    form.window["?CLREMAIN:PROMPT"].setCaption("Credit Limit Remain (" + GLO.CCY1 + "):");
    form.window["?TOTALPRICE:PROMPT"].setCaption("Total Price (" + GLO.CCY1 + ")");
    shown.CLREMAIN = orReport(creditRemaining(*consignee, INT4.XRPeriod));
    // Each line is priced by the quantity that its item calculates with. At price 5, Qty 10 and
    // Qty2 3, a line adds 50 when useQty2Calc_ is 0 and 15 otherwise.
    shown.TOTALPRICE = orReport(db().scalar<Decimal>(
        sql("select sum(a.UnitPrice * (if b.useQty2Calc_=0 then a.Qty else a.Qty2 endif)) "
            "from DBA.INTransDtl a join DBA.INItem b on b.ItemID=a.ItemID where a.SiteID=? and a.Sys=?",
            INT4.SiteID, INT4.Sys)));
}

void layOut(HeaderForm& form, TransferShown& shown) {
    const bool multiple = form.type.isMultiLocation();
    // Many destinations share one source, so the header keeps From and the lines give To. With
    // "Multiple Source" hasFrom becomes false and hasTo true; a multi-location type never has
    // both.
    const bool hasFrom = !multiple || shown.MULTILOCATION == manyDestinations;
    const bool hasTo = multiple ? !hasFrom : !form.type.isOrderLinked();
    form.window.setVisible({"?PROMPT27", optionControl}, multiple);
    form.window.setVisible({"?INT4:LOCATIONID:PROMPT", "?GROUPFROMLOC"}, hasFrom);
    form.window.setVisible({"?INT4:LOCATIONID2:PROMPT", "?GROUPTOLOC"}, hasTo);
    // A document of several locations takes no consignment location, whichever was chosen first.
    const auto keeps = [multiple](const std::string& location) {
        return !multiple || location.empty() || !consignmentLocation(location);
    };
    if (!hasFrom || !keeps(INT4.LocationID)) fromLocation(shown).clear();
    if (!hasTo || !keeps(INT4.LocationID2)) toLocation(shown).clear();
    // Must follow the clearing above, because the consignee is looked up from INT4.LocationID2.
    showCreditLimit(form, shown);
}

// The checks that both sides share. A location in transit is refused without a message, and a
// consignment warehouse is refused here only for a multi-location type. `fits` refers to `form`,
// so the checks must not outlive it.
std::vector<LocationCheck> checksOfLocation(const HeaderForm& form) {
    const auto needsFixedPlace = [](const INLOCATION& location) { return location.isInTransit() ? silently() : none; };
    const auto fits = [&form](const INWAREHOUSE& warehouse) {
        return textBetween(warehouse.SiteID, GLO.SITEID1, GLO.SITEID2) &&
               textBetween(warehouse.EntityID, GLO.ENTITY1, GLO.ENTITY2) &&
               !(form.type.isMultiLocation() && warehouse.isConsignment());
    };
    return {needsFixedPlace, needsUsersWarehouse(fits), needsNoLines};
}

Refusal takeToLocation(HeaderForm& form, TransferShown& shown, const std::string& wanted) {
    std::vector<LocationCheck> checks = checksOfLocation(form);
    checks.push_back(differsFrom(INT4.LocationID));
    const Refusal outcome = toLocation(shown).take(wanted, checks);
    // Only To decides the credit shown, and a refused location leaves the figures as they are.
    if (!outcome) showCreditLimit(form, shown);
    return thenGate(form, outcome);
}

/// A From location that is a project's has no substitute: the former one does not come back, and To gives way to it.
Refusal takeProjectsLocation(HeaderForm& form, TransferShown& shown, const std::string& wanted) {
    const HeaderLocation from = fromLocation(shown);
    const HeaderLocation to = toLocation(shown);
    // The other side is not among these checks: a clash with To does not stop From here but is
    // settled below by emptying To.
    if (const Refusal refusal = from.take(wanted, checksOfLocation(form))) {
        // A refusal without a message empties From while the document has no lines. With a
        // message, or with lines, nothing more is cleared here.
        if (!refusal.message() && !hasLines()) from.clear();
        return thenGate(form, refusal);
    }
    // Compares after the take, so from.id is the accepted location; the check gets a record that
    // holds nothing but that id.
    const Refusal clash = differsFrom(to.id)({.LocationID = from.id});
    if (clash) {
        to.clear();
        showCreditLimit(form, shown);
    }
    form.announce(Moment::HeaderChanged);
    // From stays accepted even when this returns a refusal, which only sends the user to To. The
    // message is dereferenced, so differsFrom() has to refuse with one.
    return clash ? Refusal(*clash.message(), to.control) : none;
}

void addMultipleOption(HeaderForm& form, TransferShown& shown) {
    Control& option = form.window[optionControl];
    option.choices = {manyDestinations, manySources};
    shown.MULTILOCATION = manyDestinations;
    form.on(Moment::StoredDocument, [&option, &shown] {
        // The choice is worked out from the side that is filled: an empty From means that the
        // lines hold the sources.
        if (INT4.LocationID.empty()) shown.MULTILOCATION = manySources;
        option.setEnabled(!hasLines());
    });
    form.on(Moment::LinesChanged, [&form, &option] { option.setEnabled(!listsLines(form)); });
    form.on(Moment::Locked, [&option] { option.disable(); });
    // The option empties the side that the header gives up to its lines. Only the line buttons follow, waiting for a
    // location on either side; OK and the list of lines keep their state.
    form.window.onAccept(optionControl, [&form, &shown] {
        layOut(form, shown);
        form.window.setEnabled({"?INSERT", "?CHANGE", "?DELETE"},
                               !INT4.LocationID.empty() || !INT4.LocationID2.empty());
    });
}

}  // namespace

Refusal takeFromLocation(HeaderForm& form, TransferShown& shown, const std::string& wanted) {
    // Under this setting a From equal to To wins and To gives way; on the ordinary path below the
    // same clash refuses From.
    if (GLO.LOCATIONID_IS_PROJECTID == 1 && !INT4.ProjectID.empty()) return takeProjectsLocation(form, shown, wanted);
    std::vector<LocationCheck> checks = checksOfLocation(form);
    checks.push_back(differsFrom(INT4.LocationID2));
    return thenGate(form, fromLocation(shown).take(wanted, checks));
}

// One filled side is enough for a multi-location type, From alone for an order-linked type, and
// any other type needs both.
bool hasRoute(const HeaderForm& form) {
    const bool hasFrom = !INT4.LocationID.empty();
    const bool hasTo = !INT4.LocationID2.empty();
    return form.type.isMultiLocation() ? hasFrom || hasTo : hasFrom && (hasTo || form.type.isOrderLinked());
}

void addRoute(HeaderForm& form, TransferShown& shown) {
    WINDOWMANAGER& window = form.window;
    // Comes before layOut() is registered, since layOut() reads the option that the StoredDocument
    // handler in here sets.
    addMultipleOption(form, shown);
    for (Moment moment : {Moment::NewDocument, Moment::StoredDocument, Moment::TypeChosen})
        form.on(moment, [&form, &shown] { layOut(form, shown); });
    // The remaining credit depends on the rate period and the total on the lines, so either change
    // makes the figures stale.
    for (Moment moment : {Moment::RatePeriodChanged, Moment::LinesChanged})
        form.on(moment, [&form, &shown] { showCreditLimit(form, shown); });

    // The type is asked when the list opens, so a type chosen later still gets the right list.
    const auto pickLocation = [&form] { SELECTLOCATION_TRF(form.type.isMultiLocation()); };
    const auto from = [&form, &shown](const std::string& wanted) { return takeFromLocation(form, shown, wanted); };
    onChange(window, "?INT4:LOCATIONID", INT4.LocationID, from);
    onLookUp(window, "?CALLLOOKUP", INT4.LocationID, INL.LocationID, pickLocation, from);
    const auto to = [&form, &shown](const std::string& wanted) { return takeToLocation(form, shown, wanted); };
    onChange(window, "?INT4:LOCATIONID2", INT4.LocationID2, to);
    onLookUp(window, "?CALLLOOKUP:2", INT4.LocationID2, INL.LocationID, pickLocation, to);

    form.locks({"?INT4:LOCATIONID", "?CALLLOOKUP", "?INT4:LOCATIONID2", "?CALLLOOKUP:2"});
    form.rights.without("From Location", {.disables = {"?GROUPFROMLOC"}});
    form.rights.without("To Location", {.disables = {"?GROUPTOLOC"}});
}

}  // namespace stock
