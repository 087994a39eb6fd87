#pragma once

#include <functional>

#include "src/document/header/header_form.h"

namespace stock {

struct GateRules {
    /// Whether the header holds all that the kind's lines need, besides a type.
    std::function<bool()> isComplete;
    /// Whether a complete header opens the gate, or leaves it as it is.
    std::function<bool()> mayOpen = [] { return true; };
};

/// Keeps the lines and OK disabled until the header is complete. It never opens in a closed period.
void addLinesGate(HeaderForm& form, GateRules rules);

/// Disables the lines list and its buttons.
void closeLines(HeaderForm& form);
/// Disables OK as well.
void closeGate(HeaderForm& form);
/// Closes the lines, whose values no longer fit the header, and tells the user to reopen the window.
void suspendLines(HeaderForm& form);

}  // namespace stock
