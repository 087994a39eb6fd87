#pragma once

#include <string_view>

#include "platform/records/documents.h"

// A document is approved when all its approvers have marked their rows or, in a partial set, the minimum of them. One
// without approver rows is not.
namespace stock {

/// Every write of an approver row brings the header's flags up to date; those of a posted or void document are final.
void registerApprovalRules();

/// An adjustment is approved by its amount, a transfer by its cost.
Decimal approvalAmountOf(const INTRANSHDR& document);

/// Replaces the approver rows by those that the type's set names for the amount, whatever its sign. It does nothing
/// once approval has begun, nor on a void document.
Status buildApprovers(std::string_view site, int sys, std::string_view trType, const Decimal& amount);

}  // namespace stock
