#pragma once

#include <string>

#include "platform/runtime/layout.h"

namespace stock {

/// What the allocation shows besides its records.
struct AllocationValues {
    int usesTemplate = 0;
    std::string templateId;
    // Of the highlighted dimension.
    Decimal totalPct;
    Decimal totalAmount;
};
WindowDefinition allocationWindow(AllocationValues& values);

WindowDefinition allocationLineByDescriptionWindow(std::string& description);
WindowDefinition allocationLineByIdWindow();

/// What the chooser shows besides its work rows.
struct ChooserValues {
    // Of the highlighted row.
    Fixed<3> pct;
    Decimal4 amount;
    // Of the selected rows.
    Fixed<3> totalPct;
    Decimal4 totalAmount;
};
WindowDefinition costCentreChooserWindow(ChooserValues& values);

WindowDefinition allocationTemplatesWindow();

}  // namespace stock
