#pragma once

#include <functional>

#include "src/document/header/approval_tab.h"
#include "src/document/header/extra_tab.h"
#include "src/document/header/header_form.h"
#include "src/document/header/lines_gate.h"
#include "src/document/header/lines_list.h"
#include "src/document/header/transaction_type.h"
#include "src/document/state.h"

namespace stock {

/// How a kind tunes the mechanisms that every header form has.
struct CommonRules {
    bool viewOnly = false;
    ExtraTabRules extraFields;
    TypeRules type;
    LineListRules lines;
    GateRules gate;
    /// Whether picking another exchange-rate period closes the lines until the window is reopened.
    std::function<bool()> ratePeriodSuspendsLines = hasLines;
    ApprovalRules approval;
};

/// A kind's own mechanisms follow, and so do their checks of OK: those of the extra fields and the number come first.
void addCommonRules(HeaderForm& form, const CommonRules& rules);

}  // namespace stock
