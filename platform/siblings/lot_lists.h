#pragma once

#include <string_view>

namespace stock {

/// Picks into INLB one of the lots of an item that a location holds.
void pickLotInStock(std::string_view item, std::string_view location);
/// Picks into INLB any lot that the item has or had, wherever.
void pickKnownLot(std::string_view item);

}  // namespace stock
