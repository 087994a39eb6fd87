#pragma once

#include <string_view>

#include "src/adjustment/header/contra_account.h"
#include "src/adjustment/header/manual_calculation.h"
#include "src/document/extra_fields.h"
#include "src/document/header/header_form.h"

namespace stock {

inline constexpr std::string_view adjustmentHeaderActions =
    "Access|Insert|Change|Delete|ExtraField|Entity ID|Immediate|ChangeTrDate|Price|ExtField1|ExtField2|ExtField3|"
    "ExtField4|ExtField5|Calculation|Insert Remarks|Change Remarks|Delete Remarks|TrTime|ExtField6|Remarks";

/// What the debit and the credit header do differently.
struct AdjustmentRules {
    bool viewOnly = false;
    void (*lineForm)(int UsePriceList, int PriceIDHeld, int PriceVersionNo) = nullptr;
    std::string backdatedKey;
    std::string postdatedKey;
    ExtraFieldRules extraFields;
    ContraRules contra;
    CalculationRules calculation;
    /// Asked of an approval between the quantities and the cost centres.
    Checks toApprove;
    Checks toUnapprove;
    /// Whatever the user does in the approvers list fetches the rights again.
    bool approversFetchRights = false;
};

void addAdjustmentRules(HeaderForm& form, AdjustmentShown& shown, const AdjustmentRules& rules);

}  // namespace stock
