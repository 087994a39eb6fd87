#pragma once

#include <string_view>

#include "platform/runtime/date.h"

namespace stock {

// Each picks the location of the credit line in INTRANSDTL into INLOCATION. None refuses one for lack of stock.

/// Reads the line's item into INITEM and opens the list that suits it and the user.
void IN_CHOOSE_LOCATIONCRADJ();
/// Where the item has a balance, with its orders and net stock.
void SELECTLOCATION_ITEMBALCRADJ();
/// The same with the quantity on hand alone.
void SELECTLOCATION_ITEMBALCRADJ_NC();
/// For a service, which has no balance anywhere.
void SELECTLOCATION_SERVICESCRADJ();

/// Picks an approved debit adjustment of that site, entity and date into COSTSIMULATION.
void SELECT_ADJIN(std::string_view SiteID, std::string_view EntityID, Date TrDate);

}  // namespace stock
