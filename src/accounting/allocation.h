#pragma once

#include "platform/database/sql.h"
#include "platform/runtime/message.h"
#include "platform/runtime/window.h"

// What the windows of the cost-centre allocation share. They work on the document in INT4.
namespace stock::allocation {

inline constexpr int wholePercent = 100;

inline Decimal percentOf(const Decimal& amount, const Decimal& percent) { return amount * percent / wholePercent; }

/// A share of the net amount, in the document's currency and in the two home currencies.
struct Amounts {
    Decimal4 amount;
    Decimal4 amount1;
    Decimal4 amount2;

    friend Amounts operator+(const Amounts& one, const Amounts& other) {
        return {one.amount + other.amount, one.amount1 + other.amount1, one.amount2 + other.amount2};
    }
    friend Amounts operator-(const Amounts& one, const Amounts& other) {
        return {one.amount - other.amount, one.amount1 - other.amount1, one.amount2 - other.amount2};
    }
};

/// The shares of a dimension besides the one that is being entered.
struct OtherShares {
    int count = 0;
    /// Unrounded: a template's percentages are finer than those that lines keep.
    Decimal pct;
    Amounts amounts;
};

/// The shares of `rows`, such as "DBA.INTRCCDtl where …".
OtherShares sharesOf(const Sql& rows);

/// The amount in the three currencies, converted at the document's rate period. A conversion that fails abandons the
/// event, so that a share keeps what it had in every currency.
Amounts converted(const Decimal& amount);

/// Each share's amount is rounded, so shares that add up to 100 percent may miss the net amount by a little, which
/// no closing check would let pass. The share that brings its dimension to 100 percent therefore takes, in each
/// currency, what the other shares leave of the net amount `net`; but only while they stand at their percentages of
/// it: after the net amount has changed, what they leave is no rounding, and the share keeps its own percentage.
bool completes(const Decimal& pct, const Decimal& net, const OtherShares& others);
Amounts leftOf(const Amounts& net, const OtherShares& others);
/// A share typed by hand, of `pct` percent or `amount` in the document's currency: the amount is converted into the
/// home currencies, and so is the net amount `net` for the share that completes its dimension.
Amounts typedShare(const Decimal& pct, const Decimal& amount, const Decimal& net, const OtherShares& others);

/// Posted, void, or in a closed period.
bool isLocked();
/// The refusal of shares that do not add up.
Message unbalanced();
/// Where the two home currencies are one, the second amount would only repeat the first.
void hideRepeatedCurrency(Window& window, std::string secondAmount);
/// Deletes the chooser's work rows. A failure is shown, and work goes on.
void deleteWorkRows();

}  // namespace stock::allocation
