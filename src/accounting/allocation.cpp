/*
 * Does the arithmetic that the allocation windows share: it sums the shares already stored,
 * converts an amount into both home currencies and decides whether a share closes its dimension. A
 * caller gathers the other shares, with sharesOf or by adding them up itself, and passes them to
 * typedShare or completes. The rate period and currency come from INT4, which must hold the
 * document first.
 */
#include "src/accounting/allocation.h"

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/runtime/text.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock::allocation {

OtherShares sharesOf(const Sql& rows) {
    // An aggregate without grouping gives one row even when no share matches, so there is a front
    // to read.
    const auto [count, pct, amount, amount1, amount2] =
        orRefuse(db().rows<int, Decimal, Decimal, Decimal, Decimal>(
                     sql("select count(*), sum(Pct), sum(Amount), sum(Amount1), sum(Amount2) from ?", rows)))
            .front();
    return {count, pct, {amount, amount1, amount2}};
}

Amounts converted(const Decimal& amount) {
    const Decimal4 rounded = amount;
    const Decimal first = INGETCONVCURR(INT4.XRPeriod, INT4.CurrencyID, GLO.CCY1, rounded);
    return {rounded, first, INGETCONVCURR(INT4.XRPeriod, INT4.CurrencyID, GLO.CCY2, rounded)};
}

/// Rounding may set each share apart from its percentage of the net amount by a unit of its amount's last place,
/// and by its percentage's last place of the net amount when the percentage was worked out from the amount.
bool atTheirPercentages(const Decimal& net, const OtherShares& others) {
    // With a net amount of 1000 each share may be off by 0.0001 + 0.01 = 0.0101, so two other
    // shares may miss by 0.0202 together.
    const Decimal roundingOfEach = 0.0001_d + percentOf(net.abs(), 0.001_d);
    return (others.amounts.amount - percentOf(net, others.pct)).abs() <= others.count * roundingOfEach;
}

bool completes(const Decimal& pct, const Decimal& net, const OtherShares& others) {
    return !pct.isZero() && others.pct + pct == wholePercent && atTheirPercentages(net, others);
}

Amounts leftOf(const Amounts& net, const OtherShares& others) { return net - others.amounts; }

// When the share completes its dimension, `amount` is ignored. If 50 percent of 10.0001 was stored
// as 5.0001, the second 50 percent gets 5.0000.
Amounts typedShare(const Decimal& pct, const Decimal& amount, const Decimal& net, const OtherShares& others) {
    return completes(pct, net, others) ? leftOf(converted(net), others) : converted(amount);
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
