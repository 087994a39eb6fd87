#include "src/accounting/allocation.h"

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/runtime/text.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock::allocation {

OtherShares sharesOf(const Sql& query) {
    const auto [pct, amount, amount1, amount2] = orRefuse(db().rows<Decimal, Decimal, Decimal, Decimal>(query)).front();
    return {pct, {amount, amount1, amount2}};
}

Amounts converted(const Decimal& amount) {
    const Decimal4 rounded = amount;
    const Decimal first = INGETCONVCURR(INT4.XRPeriod, INT4.CurrencyID, GLO.CCY1, rounded);
    return {rounded, first, INGETCONVCURR(INT4.XRPeriod, INT4.CurrencyID, GLO.CCY2, rounded)};
}

bool completes(const Decimal& pct, const OtherShares& others) {
    return !pct.isZero() && others.pct + pct == wholePercent;
}

Amounts leftOf(const Amounts& net, const OtherShares& others) { return net - others.amounts; }

Amounts typedShare(const Decimal& pct, const Decimal& amount, const Decimal& net, const OtherShares& others) {
    return completes(pct, others) ? leftOf(converted(net), others) : converted(amount);
}

bool isLocked() { return isPosted() || periodClosed() || isVoid(); }

Message unbalanced() { return warning("Cost Center total must be same with header Net Amount"); }

void hideRepeatedCurrency(Window& window, std::string secondAmount) {
    if (sameText(GLO.CCY1, GLO.CCY2)) window.hide({std::move(secondAmount), "?GLO:CCY2"});
}

void deleteWorkRows() {
    const Status deleted = db().execute(sql("Delete from DBA.ZKTempCCID where ? and Module='IN'", ofDocument()));
    if (!deleted) show(stepError("Delete ZKTempCCID", deleted.error()));
}

}  // namespace stock::allocation
