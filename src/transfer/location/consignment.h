#pragma once

#include <optional>
#include <string_view>

#include "platform/records/locations.h"

// A location of a consignment warehouse may hold stock up to its credit limit, valued at its own price list. All
// amounts are in the first home currency, at the rates of `xrPeriod`.
namespace stock {

/// A location as far as the price of what it takes goes.
struct Destination {
    /// Whether the location has a row.
    bool exists = false;
    /// The location, if it lies in a consignment warehouse.
    std::optional<INLOCATION> dealer;
};

/// No shared buffer is disturbed.
Destination destinationOf(std::string_view locationId);
/// The location, if it exists and lies in a consignment warehouse. No shared buffer is disturbed.
std::optional<INLOCATION> consignmentLocation(std::string_view locationId);

/// What an inventory unit of the item is worth there: its highest price in the location's price list and terms, else
/// its sales price, else 0.
Result<Decimal> consignmentPrice(const INLOCATION& location, std::string_view itemId, int xrPeriod);

/// The credit limit less the value of what the location holds in the current period.
Result<Fixed<2>> creditRemaining(const INLOCATION& location, int xrPeriod);

}  // namespace stock
