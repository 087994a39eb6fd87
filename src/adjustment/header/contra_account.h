#pragma once

#include <functional>

#include "src/document/header/header_form.h"
#include "src/windows/adjustment_header.h"

namespace stock {

struct ContraRules {
    /// The one class of system account that is accepted besides ordinary accounts; 0 for none.
    int systemAccount = 0;
    /// The account's list says whether the stock becomes a fixed asset.
    bool feedsFixedAssets = false;
    /// What an approved document must still meet once the new account is stored in it. An error undoes the change.
    std::function<Status()> keepsApproval;
};

/// The contra account and its list. It can be replaced until the document is posted; a new one is stored at once and
/// takes the old one's cost centres away.
void addContraAccount(HeaderForm& form, AdjustmentShown& shown, ContraRules rules);

}  // namespace stock
