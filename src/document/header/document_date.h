#pragma once

#include <string>

#include "src/document/header/header_form.h"

namespace stock {

/// A new document starts with the server's date and time. A date lies in the current period, meets the form's
/// dateChecks, and brings its exchange-rate period.
void addDocumentDate(HeaderForm& form);

/// The settings that say how many days a new document may lie before and after the server's date, and the right that
/// frees a user of them.
struct DateWindow {
    std::string backdatedKey;
    std::string postdatedKey;
    std::string right;
};

/// While server dates are enforced, a user who is no supervisor and lacks the right is held to the window in a new
/// document, and cannot change the date of a stored one.
void addDateWindow(HeaderForm& form, const DateWindow& window);

}  // namespace stock
