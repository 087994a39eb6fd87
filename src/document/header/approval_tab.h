#pragma once

#include <functional>
#include <string_view>

#include "src/document/header/header_form.h"

namespace stock {

struct ApprovalRules {
    /// Of the Approve button, of "Immediate Approve" and of the Unapprove button.
    Checks inForm;
    Checks immediate;
    Checks toUnapprove;
    /// While it holds, an approved document cannot be unapproved and the button is disabled.
    std::function<bool()> isHeld = [] { return false; };
    std::string_view logCategory;

    /// The characteristics of a sequential set say whether it has groups.
    bool namesGroups = false;
    /// "Immediate Approve" is disabled for a login that does not start with it ticked.
    bool immediateNeedsDefault = false;
    bool datesImmediateApproval = true;
    /// Whatever the user does in the approvers list, the rights are fetched again, so that a right given or taken
    /// meanwhile shows.
    bool listFetchesRights = false;
};

/// The approvers, who approve and unapprove on their tab and so lock and unlock the form. Their rows are built anew at
/// each save and after each line of a stored document, and a new document may be approved as it is saved.
void addApproval(HeaderForm& form, ApprovalRules rules);

}  // namespace stock
