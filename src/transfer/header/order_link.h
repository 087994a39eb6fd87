#pragma once

#include <optional>
#include <string>

#include "platform/records/orders.h"
#include "src/transfer/header/transfer_rules.h"

// What the headers of the inter-site transfer and its receipt have in common: both serve one replenishment order.
namespace stock {

inline constexpr const char* orderControl = "?INT4:ORDERNO";
inline constexpr const char* orderLookup = "?CALLLOOKUP:10";

/// The rules of a transfer with the types, the gate, the date's right and the locks of an inter-site document.
void addInterSiteRules(HeaderForm& form, TransferShown& shown, CommonRules rules);

/// The replenishment order of that number, unless it is dated after the document.
std::optional<PSTRANSHDR> replenishmentOrder(const std::string& number);
/// An order is fixed once the document has lines.
Refusal needsOrderUnserved();
/// Refuses a date before the earliest. `document` is "IS Transfer" or "IS Receipt".
Refusal needsDateFrom(Date earliest, Date date, const std::string& document);

/// How many of the order's outstanding lines in the view are of lot or serial items that the From location holds. Ask
/// before the copy, which takes that stock away.
int lotLinesOnHand(const Sql& view, const Sql& ofOrder);
bool keepsLots(const std::string& locationId);

}  // namespace stock
