/*
 * Accepts or refuses what the user enters at either end of a transfer. A HeaderLocation holds
 * references into INT4 and the shown fields, so taking or clearing one changes the header and the
 * window's text together. The checks are small functions that a caller puts in a list for `take`;
 * the factories here wrap one in another, so that `needsUsersWarehouse` is `needsWarehouseInRange`
 * with one more question.
 */
#include "src/transfer/header/locations.h"

#include <utility>

#include "platform/database/reference_rows.h"
#include "platform/host/globals.h"
#include "platform/runtime/text.h"
#include "src/document/preserved.h"
#include "src/document/state.h"

namespace stock {

Refusal HeaderLocation::take(const std::string& wanted, const std::vector<LocationCheck>& checks) const {
    File<INLOCATION> location;
    if (!location.find(wanted) || location.Blocked != 0) return silently(control);
    // The checks run in list order and the first refusal ends the taking. A check does not know
    // which end it serves, so its refusal is rebuilt with this end's control.
    for (const LocationCheck& check : checks)
        if (const Refusal refusal = check(location))
            return refusal.message() ? Refusal(*refusal.message(), control) : silently(control);
    // Written only after the last check, so a refused location leaves the earlier id and
    // description in place.
    id = location.LocationID;
    description = location.Description;
    return none;
}

void HeaderLocation::clear() const {
    id.clear();
    description.clear();
}

HeaderLocation fromLocation(TransferShown& shown) { return {"?INT4:LOCATIONID", INT4.LocationID, shown.LOCDESC1}; }

HeaderLocation toLocation(TransferShown& shown) { return {"?INT4:LOCATIONID2", INT4.LocationID2, shown.LOCDESC2}; }

void describeLocations(HeaderForm& form, TransferShown& shown) {
    form.onDocument([&shown] {
        for (const HeaderLocation& end : {fromLocation(shown), toLocation(shown)}) {
            INL.find(end.id);
            end.description = INL.Description;
        }
    });
}

LocationCheck needsWarehouseInRange(std::function<bool(const INWAREHOUSE&)> fits) {
    return [fits = std::move(fits)](const INLOCATION& location) {
        // Read when the check runs, not when it is built.
        const WarehouseRange range = preservedWarehouseRange();
        File<INWAREHOUSE> warehouse;
        // `fits` comes last because it may only look at a warehouse that was found.
        return warehouse.find(location.WarehouseID) && textBetween(warehouse.ID, range.low, range.high) &&
                       fits(warehouse)
                   ? none
                   : silently();
    };
}

LocationCheck needsUsersWarehouse(std::function<bool(const INWAREHOUSE&)> fits) {
    return needsWarehouseInRange([fits = std::move(fits)](const INWAREHOUSE& warehouse) {
        const Sql mayUse =
            sql("select DBA.IN_CheckSiteEntity(?, ?, ?)", warehouse.SiteID, warehouse.EntityID, GLO.CURRENTLOGIN);
        // Asked before the query is run, so a warehouse that does not fit costs no call to the
        // database.
        if (!fits(warehouse)) return false;
        const Value answer = orRefuse(firstReference(mayUse, Type::Integer));
        // A null answer counts as no.
        return !answer.isNull() && answer.as<int>() == 1;
    });
}

bool isOfDocumentsSiteAndEntity(const INWAREHOUSE& warehouse) {
    return sameText(warehouse.SiteID, INT4.SiteID) && sameText(warehouse.EntityID, INT4.EntityID);
}

Refusal needsNoLines(const INLOCATION&) {
    if (hasLines()) return stop("It cannot be changed");
    return none;
}

LocationCheck differsFrom(const std::string& otherEnd) {
    // Holds a reference, so it compares with the other end as it is when the check runs. The
    // string must outlive the check; a temporary will not do.
    return [&otherEnd](const INLOCATION& location) -> Refusal {
        if (sameText(location.LocationID, otherEnd)) return stop("Items cannot be transfered onto itself");
        return none;
    };
}

Refusal thenGate(HeaderForm& form, Refusal outcome) {
    // A silent refusal carries no message and therefore announces too, as an acceptance does.
    if (!outcome.message()) form.announce(Moment::HeaderChanged);
    return outcome;
}

}  // namespace stock
