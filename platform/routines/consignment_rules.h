#pragma once

#include "platform/records/documents.h"

// A location of a consignment warehouse takes stock only as far as its credit limit goes, at its own prices: no line of
// a location transfer brings it more than the credit that is left, whoever writes the line or its lots. A line may
// always shrink. Each rule takes a locked document, and must come before the stock is locked.
namespace stock {

/// What a transfer line brings to its To location: its price there times its inventory quantity, as a line stores it.
Decimal4 consignedValue(const INTRANSDTL& line);

/// What the To location of a location transfer may still take, rounded as the credit is shown: its credit limit less
/// the value of what it holds. Nothing when it is not a consignment location, or its limit is off. It waits for the
/// other writers to the location, and is to be asked once the document is locked.
Result<std::optional<Decimal>> creditLeft(const INTRANSHDR& document, const std::string& locationId);

/// Refuses to let a location transfer line grow beyond the credit that its To location has left.
Status needsCredit(const INTRANSHDR& document, const INTRANSDTL& stored, const INTRANSDTL& wanted);
/// The same for the lots of one side of a stored line, whose quantity follows them, when `growth` is added to those at
/// `lineNo`.
Status needsCreditForLots(const INTRANSHDR& document, const INTRANSDTL& line, int lineNo, const Decimal& growth);

}  // namespace stock
