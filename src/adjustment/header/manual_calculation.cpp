/*
 * Keeps INT4.MANUALCALC_ and its box in step with the document's type, lock and lines. The type
 * can force the manual mode, while a change by the user goes through takeMode(), which puts
 * different conditions to each direction.
 */
#include "src/adjustment/header/manual_calculation.h"

#include <utility>

#include "src/document/header/field_rule.h"
#include "src/document/header/lines_gate.h"
#include "src/document/state.h"

namespace stock {
namespace {

constexpr const char* manualBox = "?INT4:MANUALCALC_";

bool hasLineWith(const Sql& condition) {
    return orHalt(db().exists(sql("select 1 from DBA.INTransDtl where ? and ?", ofDocument(), condition)));
}

void enableIfFree(HeaderForm& form) {
    form.window[manualBox].setEnabled(!form.isLocked() && !form.type.usesPriceList() &&
                                      !hasLineWith(sql("TrailerType=9")));
}

void followType(HeaderForm& form) {
    // Only sets the mode, never clears it: after a change to a type without a price list, the 1
    // stays until the user unticks the box.
    if (form.type.usesPriceList()) INT4.MANUALCALC_ = 1;
    enableIfFree(form);
}

Refusal takeMode(HeaderForm& form, const Checks& toManual, int manual) {
    if (manual == 1) {
        if (Refusal refusal = firstRefusal(toManual)) return refusal;
    } else {
        if (hasLineWith(sql("Qty=0")))
            return warning("Cannot change to automatic calculation because some details have no quantity");
        // Existing lines were valued by hand, so they are suspended when the mode turns automatic.
        if (hasLines()) suspendLines(form);
    }
    INT4.MANUALCALC_ = manual;
    return none;
}

}  // namespace

void addManualCalculation(HeaderForm& form, CalculationRules rules) {
    form.on(Moment::NewDocument, [&form, manual = rules.startsManual] {
        // The default comes first, because followType() may overrule it: a start value of 0
        // becomes 1 for a price-list type.
        INT4.MANUALCALC_ = manual;
        followType(form);
    });
    form.on(Moment::TypeChosen, [&form] { followType(form); });
    for (Moment moment : {Moment::StoredDocument, Moment::Locked, Moment::Unlocked})
        form.on(moment, [&form] { enableIfFree(form); });
    // The locked line may have been deleted.
    form.on(Moment::LinesChanged, [&form] {
        if (form.window[manualBox].disabled()) enableIfFree(form);
    });
    form.rights.without("Calculation", {.disables = {"?GROUPCALC"}});
    onChange(form.window, manualBox, INT4.MANUALCALC_,
             [&form, checks = std::move(rules.toManual)](int wanted) { return takeMode(form, checks, wanted); });
}

// The condition has to name its columns by `a` and `b`. The document's key is read when the check
// runs, not when it is built, so one check serves whichever document INT4 then holds.
Check needsNoItem(Sql condition, std::string what) {
    return [condition = std::move(condition), what = std::move(what)]() -> Refusal {
        const Sql ofLines = sql("a.SiteID=? and a.Sys=?", INT4.SiteID, INT4.Sys);
        if (orHalt(db().exists(sql("select 1 from DBA.INTransDtl a join DBA.INItem b on b.ItemID=a.ItemID where ?",
                                   ofLines && condition))))
            return warning("Cannot change to manual calculation because some details have " + what);
        return none;
    };
}

}  // namespace stock
