/*
 * Sets and checks the transaction date of a header form. A new document starts with the database's
 * date and time, and a typed date takes the same path through takeDate, which checks it, stores it
 * and then tells the other mechanisms. A kind can add a window of days around the server date,
 * which is tested on entry, on inserting a line and on OK.
 */
#include "src/document/header/document_date.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/records/setup.h"
#include "src/document/header/field_rule.h"
#include "src/document/header/lines_gate.h"
#include "src/document/header/rate_period.h"
#include "src/document/state.h"

namespace stock {
namespace {

constexpr const char* dateControl = "?INT4:TRDATE";

std::string mustLieBetween(Date first, Date last) {
    return "Transaction Date must be between " + shownDate(first) + " and " + shownDate(last);
}

Refusal checkDate(const HeaderForm& form, const ZKPERIOD& period, Date date) {
    if (!period.contains(date))
        return {stop(mustLieBetween(period.StartDate, period.EndDate) + " for this period" + form.traits.sentenceEnd),
                dateControl};
    for (const auto& check : form.dateChecks)
        if (Refusal refusal = check(date)) return {*refusal.message(), dateControl};
    return none;
}

Refusal takeDate(HeaderForm& form, Date date) {
    if (ZKP.find(GLO.CURRENTPERIOD)) {
        // A refusal leaves before INT4 is touched, so the former date stays.
        if (Refusal refusal = checkDate(form, ZKP, date)) return refusal;
        INT4.TrDate2 = INT4.TrDate3 = date;
    }
    INT4.TrDate = date;
    // Without a transaction type the date is stored, but nothing is announced and no rate period
    // is chosen.
    if (INT4.TrType.empty()) return none;
    form.announce(Moment::DateAccepted);
    // A rate period is chosen only when the present one does not cover the date. If one is chosen
    // and there are lines, the lines are suspended; in the other cases the change of the header is
    // announced.
    if (!ratePeriodCoversDate(INT4.XRPeriod) && chooseRatePeriod(form) && hasLines())
        suspendLines(form);
    else
        form.announce(Moment::HeaderChanged);
    return none;
}

void takeServerDate(HeaderForm& form) {
    if (!form.isNew()) return;
    // The database's clock is used, not the workstation's. The date is kept in the form because
    // the date window is measured from it.
    form.serverDate = orReport(db().scalar<Date>(sql("select current date")));
    const std::string time = orReport(db().scalar<std::string>(sql("select dateformat(now(*),'hh:nn:ss')")));
    INT4.TrTime = Time::parse(time).value_or(Time());
    // Set here as well, because takeDate leaves these two alone when it refuses the date or finds
    // no period.
    INT4.TrDate2 = INT4.TrDate3 = form.serverDate;
    form.window.passes(takeDate(form, form.serverDate));
}

}  // namespace

void addDocumentDate(HeaderForm& form) {
    // After NewDocument, when every mechanism has its defaults.
    form.window.on(Stage::Open, [&form] { takeServerDate(form); });
    form.window.on(Stage::NextRecord, [&form] { takeServerDate(form); });
    onEntry(form.window, dateControl, INT4.TrDate, [&form](Date wanted) { return takeDate(form, wanted); });
    form.locks({dateControl, "?INT4:TRTIME"});
    form.rights.without("TrTime", {.makesReadOnly = {"?INT4:TRTIME"}});
}

void addDateWindow(HeaderForm& form, const DateWindow& window) {
    const auto binds = [&form, right = window.right] {
        return form.enforceServerDate == 1 && !form.rights.granted(right) && !isSupervisor();
    };
    // The window's settings are copied into the check, which is used long after this call.
    const auto check = [&form, binds, window](Date date) -> Refusal {
        if (!form.isNew() || !binds()) return none;
        // With a server date of 10 March, 3 days back and 2 days ahead, the dates from 7 to 12
        // March are accepted, both ends included.
        const Date first = form.serverDate - configNumber(window.backdatedKey);
        const Date last = form.serverDate + configNumber(window.postdatedKey);
        if (first <= date && date <= last) return none;
        return {warning(mustLieBetween(first, last) + " for this transaction"), dateControl};
    };
    form.dateChecks.push_back(check);
    form.lineInsertChecks.push_back([check] { return check(INT4.TrDate); });
    // Entry alone is not enough: the date may stand unchanged since the form opened, so it is
    // tested again before a line and on OK.
    form.onOk([check] { return check(INT4.TrDate); });
    // The check passes a stored document, so there the date field is made read-only instead.
    form.rights.restrictWhile([&form, binds] { return !form.isNew() && binds(); }, {.makesReadOnly = {dateControl}});
}

}  // namespace stock
