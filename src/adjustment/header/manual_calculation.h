#pragma once

#include <string>

#include "platform/database/sql.h"
#include "src/document/header/header_form.h"

namespace stock {

struct CalculationRules {
    /// 1: a new document starts with manual calculation.
    int startsManual = 0;
    /// What the lines must meet for the box to be ticked.
    Checks toManual;
};

/// "Manual Calculation": whether the lines' values are typed. A price-list type is always manual, and a locked line
/// fixes the mode.
void addManualCalculation(HeaderForm& form, CalculationRules rules);

/// Refuses the manual mode because "some details have" `what`: a line `a` whose item `b` meets the condition.
Check needsNoItem(Sql condition, std::string what);

}  // namespace stock
