#pragma once

#include <functional>

#include "src/document/header/header_form.h"

namespace stock {

struct LineListRules {
    std::function<void()> lineForm;
    /// Before a line is deleted every line is stamped with the login.
    bool stampsOnDelete = true;
};

/// The list of the lines, with its rights and guards. The header is stored before the line form opens and read again,
/// with its totals, when that has closed. Add it before any mechanism that acts on LinesChanged.
void addLinesList(HeaderForm& form, const LineListRules& rules);

/// Whether the list shows a line. Unlike hasLines() it asks nothing of the database.
bool listsLines(const HeaderForm& form);
/// Writes the login into every line. A failure is shown and passed over.
void stampLines();

}  // namespace stock
