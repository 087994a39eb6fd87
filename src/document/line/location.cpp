/*
 * Runs the entry of either location of a line, with LocationSide's member pointers choosing which.
 * changeLocation() puts the accepted location back, reads ahead what the checks will ask, and on
 * success removes the lots, moves the line and restarts its quantity. Picking and rechecking only
 * post an accept of the entry, so they take the same path. The helpers at the end supply the usual
 * checks and the queries they need.
 */
#include "src/document/line/location.h"

#include <algorithm>
#include <iterator>

#include "platform/database/reference_rows.h"
#include "platform/host/globals.h"
#include "src/document/line/lots.h"
#include "src/document/line/quantity.h"
#include "src/document/state.h"

namespace stock {
namespace {

void acceptLocation(LineForm& form, const LocationSide& side, const INLOCATION& location) {
    form.*side.accepted = location;
    form.shown.*side.description = location.Description;
}

Refusal changeLocation(LineForm& form, const LocationEntry& entry) {
    std::string& field = INT2.*entry.side.field;
    const INLOCATION& accepted = form.*entry.side.accepted;
    // The line holds the accepted id while the typed one is judged, so each early return below
    // leaves it valid. The description goes back with it.
    const std::string typed = std::exchange(field, accepted.LocationID);
    form.shown.*entry.side.description = accepted.Description;
    if (sameText(typed, accepted.LocationID)) return none;

    std::vector<Database::Query> reads;
    for (const LocationCheck& check : entry.checks)
        if (check.reads) std::ranges::move(check.reads(typed), std::back_inserter(reads));
    if (entry.acceptedReads) std::ranges::move(entry.acceptedReads(typed), std::back_inserter(reads));
    // Collects the queries of all the checks and of `accepted` before the first check runs; it has
    // to stay in scope until the return, as they use its answers.
    const ReadAhead asked(reads);
    const INLOCATION chosen = INL.find(typed) ? INL.record() : INLOCATION{.LocationID = typed};
    if (Refusal refusal = firstRefusal(entry.checks, form, chosen)) return refusal;
    // Handed to removeLots() and also called after it. Setting the same id twice does no harm, so
    // it does not matter whether removeLots() has run it.
    const auto move = [&] { field = chosen.LocationID; };
    removeLots(form, move);
    move();
    acceptLocation(form, entry.side, chosen);
    restartQuantity(form);
    return entry.accepted();
}

/// Whether the login may use the location's warehouse, by its site and entity.
Database::Query siteEntityCheck(const std::string& locationId) {
    // Read as the set-up is read, every row, so that an answer read ahead serves it.
    static constexpr Type answer[] = {Type::Integer};
    // The location id is the last parameter and the login the first, following the order of the
    // question marks in the statement.
    return Database::Query{
        sql("select DBA.IN_CheckSiteEntity(w.SiteID, w.EntityID, ?) from DBA.INLocation l join DBA.INWarehouse w on "
            "w.ID=l.WarehouseID where l.LocationID=?",
            GLO.CURRENTLOGIN, locationId),
        answer};
}

/// It reads only the set-up.
bool loginMayUse(const INLOCATION& location) {
    // A null answer counts as no; only 1 lets the login use the location.
    const Value mayUse = orRefuse(firstReference(siteEntityCheck(location.LocationID).statement, Type::Integer));
    return !mayUse.isNull() && mayUse.as<int>() == 1;
}

Refusal refuseWhileApprovalBegun(LineForm& form, const INLOCATION&) {
    if (!approvalBegun()) return none;
    form.leaveOnlyCancel();
    return warning("It cannot be changed.");
}

}  // namespace

void addLocationEntry(LineForm& form, const LocationEntry& entry) {
    form.window.onAccept(entry.side.entry, [&form, entry] { return changeLocation(form, entry); });
    form.window.onAccept(entry.lookupButton, [&form, entry] { pickLocation(form, entry); });
}

void pickLocation(LineForm& form, const LocationEntry& entry) {
    // A view has accepted no location, so it would take its own for a new one.
    if (form.window.openRequest() == Request::View) return;
    std::string& field = INT2.*entry.side.field;
    INL.LocationID = field;
    if (form.window.lookUp(entry.pickList)) field = INL.LocationID;
    // Posted even when nothing was picked: the field then still equals the accepted id, and
    // changeLocation() returns without running a check.
    form.window.postAccept(entry.side.entry);
}

void loadLocation(LineForm& form, const LocationSide& side) {
    const std::string& id = INT2.*side.field;
    acceptLocation(form, side, !id.empty() && INL.find(id) ? INL.record() : INLOCATION{});
}

void recheckLocation(LineForm& form) {
    // Without this the id in the line would equal the accepted one and changeLocation() would stop
    // before its checks. It also means that a refusal leaves the line with no location.
    form.location = {};
    form.window.postAccept(ownLocation.entry);
}

bool qualifies(const INLOCATION& location, const std::function<bool(const INWAREHOUSE&)>& suits) {
    // A location that does not exist has only its id, so the empty warehouse turns it down here.
    // INW.find() must succeed before `suits` is asked, as it is given the INW buffer.
    if (location.WarehouseID.empty() || location.Blocked != 0 || !INW.find(location.WarehouseID)) return false;
    // For a location in transit the login is not checked at all, so that query's answer goes
    // unused.
    return suits(INW) && (location.isInTransit() || loginMayUse(location));
}

std::vector<Database::Query> qualifyingReads(const std::string& id) {
    const Database::Query check = siteEntityCheck(id);
    // Rows already kept can answer loginMayUse() without the database, so there is nothing to read
    // ahead.
    if (referenceRowsKept(check.statement, check.columns)) return {};
    return {check};
}

Message unqualified(const INLOCATION& location) {
    return warning("Location ID \"" + clipped(location.LocationID) + "\" unqualified");
}

// Pairs the check with its query, so that changeLocation() can ask it together with those of the
// other checks.
const LocationCheck needsApprovalNotBegun{refuseWhileApprovalBegun,
                                          [](const std::string&) { return std::vector{approvalBegunQuery()}; }};

}  // namespace stock
