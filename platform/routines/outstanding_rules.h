#pragma once

#include <optional>
#include <string_view>

#include "platform/records/documents.h"

// Transfers together never move more than the order or cost-simulation line that they serve asks for, and receipts
// never take more than their shipped line brought, whatever the stock of the location allows. Each rule takes a locked
// document, and must come before the stock is locked.
namespace stock {

/// Waits for the other writers against the order or simulation.
Status lockOrder(std::string_view orderNo);
/// Waits for the shipment's other receivers and for its approvers, and reads it.
Result<INTRANSHDR> lockShipment(std::string_view shipmentNo);

/// Refuses to let a line grow beyond what is outstanding. It may always shrink.
Status needsOutstanding(const INTRANSHDR& document, const INTRANSDTL& stored, const INTRANSDTL& wanted);
/// The same for the lots of one side of a stored line, when `growth` is added to those at `lineNo`.
Status needsOutstandingForLots(const INTRANSHDR& document, const INTRANSDTL& line, int lineNo, const Decimal& growth);
/// What is left of the order, simulation or shipment line that a stored line serves, with what the line itself takes
/// of it; the least where it serves two. Nothing when it serves none. A form asks it before it stores, so it waits for
/// no lock.
Result<std::optional<Decimal>> outstandingForLine(const INTRANSHDR& document, const INTRANSDTL& line);
/// Refuses an inter-site transfer that a receipt takes from.
Status needsNoReceipt(const INTRANSHDR& document);

}  // namespace stock
