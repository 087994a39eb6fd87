#pragma once

#include "platform/runtime/message.h"

// What an adjustment in the header buffer must meet to be approved, besides the checks of every document.
namespace stock {

/// A manual adjustment may move value without quantity, unless its type takes its prices from a price list.
Refusal needsQuantitiesUnlessManual();
/// Every dimension of the contra account adds up to the net amount.
Refusal needsBalancedCostCentres();
/// The cost centres are balanced and none is the default "0". Not asked of an approved document or outside an open
/// period.
Refusal needsFinalCostCentres();

}  // namespace stock
