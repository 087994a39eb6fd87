/*
 * Keeps the document's exchange-rate period, the shown rate and the lines in step. A period comes
 * either from chooseRatePeriod(), by type and date, or from the user's pick list, and both routes
 * end in setRatePeriod(). That announces RatePeriodChanged; the pick then either suspends the
 * lines or announces HeaderChanged, while chooseRatePeriod() leaves further steps to its caller.
 */
#include "src/document/header/rate_period.h"

#include <utility>

#include "platform/host/globals.h"
#include "platform/records/currencies.h"
#include "src/document/header/field_rule.h"
#include "src/document/header/lines_gate.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr const char* periodControl = "?INT4:XRPERIOD";
constexpr const char* periodLookup = "?CALLLOOKUP:7";

void notice(std::string text) { show({std::move(text), "Warning", MessageIcon::Information}); }

bool readRate(HeaderForm& form, int period) {
    const bool found = ZKX4.find(period, GLO.CCY1, GLO.CCY2);
    form.shown.STDRATECOM = ZKX4.Rate;
    return found;
}

void setRatePeriod(HeaderForm& form, int period) {
    const bool hasRate = readRate(form, period);
    // The period is taken even when it is 0 or has no rate: the notices inform and refuse nothing.
    INT4.XRPeriod = period;
    ZKX3.find(period);
    if (period == 0) {
        closeLines(form);
        notice("There is no appropriate Exchange Rate ID for this type.");
    } else if (!hasRate) {
        notice("Commercial Standard Rate for Exchange Rate Period = " + std::to_string(period) + " had not been set" +
               form.traits.missingRateEnd);
    }
    form.announce(Moment::RatePeriodChanged);
}

}  // namespace

bool ratePeriodCoversDate(int xrPeriod) {
    // A buffer of its own, so that the check does not move ZKX3, on which the window and the pick
    // list work. Both end dates belong to the period.
    File<ZKXRPERIOD> period;
    return period.find(xrPeriod) && period.Date1 <= INT4.TrDate && INT4.TrDate <= period.Date2;
}

bool chooseRatePeriod(HeaderForm& form) {
    const int period = orRefuse(db().scalar<int>(
        sql("select first XRPeriod from DBA.ZKXRPeriod where XRType=? and Date1<=? and Date2>=? order by XRPeriod",
            form.type.XRType, INT4.TrDate, INT4.TrDate)));
    // If periods 12 and 15 both cover the date, 12 is found. A document on 12 stays untouched, and
    // one on 15 moves to 12. With none found the result is 0, which passes this test even when the
    // document already has 0, so the notice appears again.
    if (period != 0 && period == INT4.XRPeriod) return false;
    setRatePeriod(form, period);
    return period != 0;
}

void addRatePeriod(HeaderForm& form, std::function<bool()> suspendsLines) {
    WINDOWMANAGER& window = form.window;
    form.onDocument([&form] { readRate(form, INT4.XRPeriod); });
    window.on(Stage::Init, [&form] { form.shown.CURRRATECOM = 1; });
    window.on(Stage::NextRecord, [&form] { form.shown.CURRRATECOM = 0; });
    window.on(Stage::Reset, [] { ZKX3.find(INT4.XRPeriod); });
    // A document whose period is not on file cannot be saved; the user is returned to the field
    // without a message.
    window.on(Stage::AcceptAll, [] { return ZKX3.find(INT4.XRPeriod) ? none : silently(periodControl); });
    // A locked document keeps its rate period: its approved lines keep the values of the period that they were
    // approved in, and a posted document those that went to the ledger, so another period would leave the header at
    // odds with them.
    form.locks({periodLookup});

    const auto take = [&form, suspendsLines = std::move(suspendsLines)](int wanted) {
        if (!ratePeriodCoversDate(wanted)) return silently(periodControl);
        setRatePeriod(form, wanted);
        // HeaderChanged is left out after a suspension, because a complete header would let the
        // gate enable the lines again.
        if (suspendsLines())
            suspendLines(form);
        else
            form.announce(Moment::HeaderChanged);
        return none;
    };
    onLookUp(
        window, periodLookup, INT4.XRPeriod, ZKX3.XRPeriod, [] { SELECTVIEWXRRATE(INT4.XRPeriod); }, take);
}

}  // namespace stock
