#pragma once

#include "src/document/line/form.h"

namespace stock {

/// What a form closes on a locked line besides the entries, lot buttons and extra fields that all forms close.
struct LineLock {
    ControlNames fixes;
    ControlNames disables;
    /// A reason to lock that lies in the line itself.
    bool (*alsoWhen)() = [] { return false; };
};

/// A stored line can only be looked at when its document is approved, in approval or void, or the period is closed.
/// Add it after the mechanisms that set up a stored line.
void addLock(LineForm& form, LineLock lock);

}  // namespace stock
