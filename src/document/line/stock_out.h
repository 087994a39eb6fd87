#pragma once

#include <string>
#include <vector>

#include "platform/database/database.h"
#include "src/document/line/form.h"

// A line takes no more than its location holds. Where the location allows minus it may, and is marked with Minus_,
// which keeps its document from being posted.
namespace stock {

/// The closing quantity of the line's item at its location in its period; nothing when there is no balance row.
std::optional<Decimal4> endQuantity();
/// What endQuantity() asks once the line stands at this location.
std::vector<Database::Query> endQuantityReads(const std::string& locationId);
/// Shows "( Allow Minus )" beside a location that does.
void showAllowMinus(LineForm& form);

/// What endQuantity() asks once the line holds this item.
std::vector<Database::Query> endQuantityReadsOf(const std::string& itemId);
/// Refuses an item of which the line's location has no balance or, unless `mayBeEmpty`, holds nothing.
Refusal needsStockInHand(const LineForm& form, const INITEM& item, bool mayBeEmpty);
/// What needsStockInHand() asks of an item with this id.
std::vector<Database::Query> stockInHandReads(const std::string& itemId);

/// The check of an accepted quantity, from which services and a quantity of 0 are exempt.
Refusal checkQuantity(LineForm& form, const Decimal& available);
/// The check of a location that has just been accepted, while the quantity is 0: it must not be overdrawn already.
Refusal checkNewLocation(LineForm& form, const Decimal& available, MessageIcon icon);
/// For a quantity above the available one: marks the line where the location allows minus, and refuses elsewhere.
Refusal overdraw(LineForm& form, const Decimal& available);
/// Clears the quantity and its amount, and refuses with `text`, the limit and the item's unit.
Refusal refuseQuantity(LineForm& form, std::string_view text, const Decimal& limit,
                       MessageIcon icon = MessageIcon::Information);

}  // namespace stock
