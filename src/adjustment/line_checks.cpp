/*
 * Supplies the item and location checks for adjustment lines, reading the line from INT2 and the
 * document from INT4. A check returns none to pass, or a refusal with the control where the user
 * goes on. The location checks also carry the queries that they will need.
 */
#include "src/adjustment/line_checks.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/records/setup.h"
#include "platform/records/stock.h"
#include "src/adjustment/costing.h"
#include "src/document/preserved.h"

namespace stock {
namespace {

// Only lines of kind "N" in a document with a project are limited, and only if that project has
// ProjectItemsOnly at 1; the item must then be listed for it in VPRITEM.
bool projectAllows(const INITEM& item) {
    if (INT2.LineItemKind != "N" || INT4.ProjectID.empty()) return true;
    return !ZKP2.find(INT4.ProjectID) || ZKP2.ProjectItemsOnly != 1 || VPRITEM.find(INT4.ProjectID, item.ItemID);
}

// Scope 0, the default, asks for the header's entity and 1 for the range of entities. Any other
// value lets no warehouse through.
bool inEntityScope(const INWAREHOUSE& warehouse) {
    const int scope = numberIn(preservedValue("SO_Lookup_Tervaxo", "0"));
    if (scope == 0) return sameText(warehouse.EntityID, INT4.EntityID);
    return scope == 1 && textBetween(warehouse.EntityID, GLO.ENTITY1, GLO.ENTITY2);
}

bool isOwnWarehouse(const INWAREHOUSE& warehouse) {
    const WarehouseRange range = preservedWarehouseRange();
    return sameText(warehouse.SiteID, INT2.SiteID) && inEntityScope(warehouse) &&
           textBetween(warehouse.ID, range.low, range.high);
}

Refusal itemError(std::string text) { return {Message{std::move(text), "Error", MessageIcon::Stop}, "?INT2:ITEMID"}; }

}  // namespace

const char* entryAfterLocation() { return INT2.LocationID.empty() ? "?CALLLOOKUP:2" : "?INT2:QT"; }

ItemCheck needsUsableItem(const char* refusal) {
    // Keeps the pointer, not a copy of the text, so the text must outlive the check, as a literal
    // does.
    return [refusal](LineForm&, const INITEM& chosen) {
        return isUsable(chosen) ? none : Refusal(warning(refusal), entryAfterLocation());
    };
}

Refusal needsProjectItem(LineForm&, const INITEM& chosen) {
    return projectAllows(chosen) ? none : silently(entryAfterLocation());
}

Refusal needsStandardCost(LineForm& form, const INITEM& chosen) {
    // Values typed by hand need no standard cost, so the cost is looked up only in automatic mode
    // and for items that have one.
    if (isCalculatedByHand() || !chosen.hasStandardCost() || !standardCost(chosen).isZero()) return none;
    return {warning("Cannot choose unvalued standard cost item"), form.itemEntry()};
}

const LocationCheck needsOwnLocation{
    [](LineForm&, const INLOCATION& chosen) {
        return qualifies(chosen, isOwnWarehouse) ? none : Refusal(unqualified(chosen), entryAfterLocation());
    },
    qualifyingReads};

const LocationCheck announceNewBalance{
    [](LineForm&, const INLOCATION& chosen) {
        if (INT2.ItemID.empty() || hasBalanceAt(chosen)) return none;
        show(information("Item Balance for ItemID=" + INT2.ItemID + " LocationID=" + chosen.LocationID +
                         " PeriodID=" + std::to_string(INT2.PeriodID) + " does not exist|it will be created now."));
        // The message only informs; the choice stands.
        return none;
    },
    [](const std::string& id) { return INT2.ItemID.empty() ? std::vector<Database::Query>() : balanceReads(id); }};

bool hasBalanceAt(const INLOCATION& location) { return INI27.find(INT2.ItemID, location.LocationID, INT2.PeriodID); }

// Must use the same three keys as hasBalanceAt(), or the wrong balance would be read. It is empty
// when findQuery() gives no query.
std::vector<Database::Query> balanceReads(const std::string& locationId) {
    std::vector<Database::Query> reads;
    if (auto read = INI27.findQuery(INT2.ItemID, locationId, INT2.PeriodID)) reads.push_back(std::move(*read));
    return reads;
}

bool isSpeciallyIdentified(const INITEM& item) {
    return isCalculatedByHand() && item.UseSpecialIdentItem_ == 1 && configNumber("IN_UseSpecialIdentItem") == 1;
}

Refusal needsFittingItem(LineForm& form) {
    if (INT2.LineItemKind == "T" && !form.item.isService())
        return itemError("Item ID is not available for Trailer Type.");
    // projectAllows() passes every kind but "N", so a "T" line is held only to the service test
    // above.
    if (!projectAllows(form.item)) return itemError("Item ID is not available for Project = " + INT4.ProjectID);
    return none;
}

}  // namespace stock
