#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/message.h"
#include "src/document/kind.h"

// Approving the document in the header buffer, from its form, at its first save or from its browse. Each place has its
// own list of checks. The database derives the header's Approved from the approver rows; read the header again to see
// it. No shared buffer is disturbed.
namespace stock {

using Check = std::function<Refusal()>;
using Checks = std::vector<Check>;

/// Runs the checks in order until one refuses.
Refusal firstRefusal(const Checks& checks);

Refusal needsFinalNumber();
Refusal needsLines();
/// No line that the user entered has a quantity of 0 or less.
Refusal needsQuantities();

/// An approver row, as the user last saw it.
struct Approver {
    int number = 0;
    int group = 0;
};

/// The login's own row, if it has one.
std::optional<Approver> ownApprover();
/// Whether the row is still there, in that group, and the login's.
bool isOwnRow(Approver approver);

/// The detail of the approval set from which the document's rows came; 0 while it has none.
int approvalDetailId();

/// Runs the checks, sees that it is the approver's turn, stores the header and marks the row. It refuses silently when
/// the document is void or posted, in the buffer or in the database, and when the row is not the login's.
Refusal approve(Approver approver, const Checks& checks, Date approvedOn = Date::today());
/// Runs the checks, sees that the later approvers have withdrawn, clears the row and writes the exception log. It
/// refuses silently when the document is void or posted.
Refusal unapprove(Approver approver, const Checks& checks, std::string_view logCategory);

/// Has the approver rows built anew for the total in VSU, unless approval has begun or the period is not open.
void rebuildApproverRows(const DocumentKind& kind);

}  // namespace stock
