/*
 * Adds to the transfer rules what an inter-site document needs, and answers questions about the
 * order it serves. `addInterSiteRules` fills in the types and the gate, hands the rules on, and
 * then adds its own locks and the date's restriction. The other functions read the header in INT4
 * and are meant for a kind's own entry checks. Some of them search PST2 or INL and so move those
 * shared buffers.
 */
#include "src/transfer/header/order_link.h"

#include <utility>

#include "platform/records/locations.h"

namespace stock {
namespace {

void addLocks(HeaderForm& form) {
    const ControlNames locations{"?INT4:LOCATIONID", "?INT4:LOCATIONID2", "?CALLLOOKUP"};
    form.on(Moment::Locked, [&form, locations] {
        // The order controls are only disabled here; the unlocking below gives back the locations
        // alone, and those only while there are no lines.
        form.window.disable({orderControl, orderLookup});
        form.window.disable(locations);
    });
    form.on(Moment::Unlocked, [&form, locations] {
        if (!hasLines()) form.window.enable(locations);
    });
}

}  // namespace

void addInterSiteRules(HeaderForm& form, TransferShown& shown, CommonRules rules) {
    rules.type.offered = rules.type.stored =
        "ZKT:TransCode=" + std::to_string(TransCode::Transfer) + " and ZKT:RO_=" + std::to_string(form.kind.RO_);
    rules.type.offersGrantedEntities = true;
    rules.gate.isComplete = [&shown] {
        // The gate needs a rate other than 0 and both ends filled in.
        return shown.STDRATECOM != 0 && !INT4.LocationID.empty() && !INT4.LocationID2.empty();
    };
    // The rules are moved away here, so the types and the gate must be set before this call.
    addTransferRules(form, shown, std::move(rules));
    addLocks(form);
    if (form.window.request() == Request::Delete) form.window.setTitle("");
    form.rights.restrictWhile(
        [&form] { return !form.rights.granted("Trdate") && !(form.isNew() && form.enforceServerDate == 0); },
        {.makesReadOnly = {"?INT4:TRDATE"}});
}

std::optional<PSTRANSHDR> replenishmentOrder(const std::string& number) {
    // An order of the document's own date is accepted. The caller gets its own record, which a
    // later search in PST2 does not change.
    if (!PST2.findBy(PST2.TRNO_, number) || !PST2.isReplenishment() || PST2.TrDate > INT4.TrDate) return std::nullopt;
    return PST2.record();
}

Refusal needsOrderUnserved() {
    if (hasLines()) return warning("It cannot be changed");
    return none;
}

Refusal needsDateFrom(Date earliest, Date date, const std::string& document) {
    // The earliest date itself passes: with 5 March as the earliest, 5 March is accepted and 4
    // March gets the warning.
    if (date >= earliest) return none;
    return warning(document + " date must be later than or equal with order date (" + shownDate(earliest) + ")");
}

int lotLinesOnHand(const Sql& view, const Sql& ofOrder) {
    // The view and the order's condition are put in as SQL, the location and period as values.
    // `exists` counts a line once, however many balance rows its item has.
    return orReport(db().scalar<int>(sql(
        "select count(*) from ? a join DBA.INItem b on b.ItemID=a.ItemID where ? and a.QtyOutStanding>0 and b.Lot_ in (1, 2) "
        "and exists (select 1 from DBA.vINItemBalance c where c.ItemID=a.ItemID and c.LocationID=? and c.PeriodID=? and c.EndQty>0)",
        view, ofOrder, INT4.LocationID, INT4.PeriodID)));
}

// False for a location that is not found.
bool keepsLots(const std::string& locationId) { return INL.find(locationId) && INL.keepsLots(); }

}  // namespace stock
