#pragma once

#include "platform/runtime/message.h"
#include "platform/runtime/window.h"

// What the windows of the cost-centre allocation share. They work on the document in INT4.
namespace stock::allocation {

inline constexpr int wholePercent = 100;

inline Decimal percentOf(const Decimal& amount, const Decimal& percent) { return amount * percent / wholePercent; }

/// Posted, void, or in a closed period.
bool isLocked();
/// The refusal of shares that do not add up.
Message unbalanced();
/// Where the two home currencies are one, the second amount would only repeat the first.
void hideRepeatedCurrency(Window& window, std::string secondAmount);
/// Deletes the chooser's work rows. A failure is shown, and work goes on.
void deleteWorkRows();

}  // namespace stock::allocation
