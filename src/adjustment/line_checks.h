#pragma once

#include "src/document/line/item.h"
#include "src/document/line/location.h"

// The checks of an item and of a location that debit and credit lines share. Each kind lists them among its own.
namespace stock {

/// Where the user goes on from the item or the location: the quantity, once the line has a location.
const char* entryAfterLocation();

ItemCheck needsUsableItem(const char* refusal);
/// Refuses without a word.
Refusal needsProjectItem(LineForm& form, const INITEM& chosen);
Refusal needsStandardCost(LineForm& form, const INITEM& chosen);

/// It lies in the line's site, and in the entities and warehouses that the user works with.
extern const LocationCheck needsOwnLocation;
/// Never refuses.
extern const LocationCheck announceNewBalance;
bool hasBalanceAt(const INLOCATION& location);
/// What hasBalanceAt() asks of the location with this id.
std::vector<Database::Query> balanceReads(const std::string& locationId);

/// Whether the document is calculated by hand and the item's pieces are valued one by one.
bool isSpeciallyIdentified(const INITEM& item);

/// For OK: a service line has a service, and a stock line an item that the project allows.
Refusal needsFittingItem(LineForm& form);

}  // namespace stock
