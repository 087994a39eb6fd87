#pragma once

#include "src/document/header/header_form.h"

namespace stock {

/// Priming, the guard of a delete, the settings that shape the window, the document context, the totals, and the forms
/// in which nothing can be edited. `viewOnly` makes a change one of those.
void addOpening(HeaderForm& form, bool viewOnly);

}  // namespace stock
