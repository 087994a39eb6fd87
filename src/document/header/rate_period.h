#pragma once

#include <functional>

#include "src/document/header/header_form.h"

namespace stock {

/// The exchange-rate period and its standard rate. The user may pick another period that covers the date; when
/// `suspendsLines` then holds, the lines wait for the window to be reopened.
void addRatePeriod(HeaderForm& form, std::function<bool()> suspendsLines);

bool ratePeriodCoversDate(int xrPeriod);
/// Takes the first period of the type's rate type that covers the document's date, and says so when there is none or
/// it has no rate. True when the document has moved to another period.
bool chooseRatePeriod(HeaderForm& form);

}  // namespace stock
