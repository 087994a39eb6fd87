#pragma once

#include "src/document/line/form.h"

// What OK asks of a line.
namespace stock {

using LineCheck = std::function<Refusal(LineForm& form)>;

/// OK refuses on a document that is approved, in approval or void, then runs the checks and stamps the line.
void addOkChecks(LineForm& form, std::vector<LineCheck> checks);

/// Returns silently to the item, a location or the unit, whichever is empty first.
Refusal needsItemAndPlace(LineForm& form);

}  // namespace stock
