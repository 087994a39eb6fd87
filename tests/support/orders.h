#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/records/orders.h"
#include "tests/support/books.h"

// Orders and cost simulations as other modules leave them, and shipments against them. Whatever goes wrong fails the
// test.
namespace stock {

struct TestOrderLine {
    std::string item;
    /// In `unit`; of a volume item, in pieces of 2 x 0.5 x 0.25.
    Decimal quantity;
    /// The inventory unit when empty.
    std::string unit;
    /// Where a simulation takes the goods from; where a sales or work order wants them.
    std::string location;
};

/// A replenishment order is EAST's, placed on MAIN, by way of TRANSIT. Any other is MAIN's own. Lines count from 1.
struct TestOrder {
    std::string number = "RO1";
    int code = OrderCode::Replenishment;
    std::vector<TestOrderLine> lines;
    std::string destination = "EAST-A";
    /// Sets further fields. The date is that of the first day of the earliest period.
    std::function<void(PSTRANSHDR&)> with;
};

PSTRANSHDR putOrder(const TestOrder& wanted);

struct TestShippedLine {
    int orderLine = 0;
    /// In the inventory unit.
    Decimal qty;
    std::vector<TestLot> lots;
};

/// An inter-site transfer against the order. Its lines get the numbers 1, 3, 5 and so on.
INTRANSHDR putShipment(const PSTRANSHDR& order, const std::string& from, const std::vector<TestShippedLine>& lines,
                       DocumentState state = DocumentState::Approved);
/// A receipt of the shipment without lines.
INTRANSHDR putReceipt(const PSTRANSHDR& order, const INTRANSHDR& shipment);
/// A line of the receipt, not yet stored, that receives `qty` of the item from the first line of the receipt's order
/// and of its shipment.
INTRANSDTL receivedLine(const INTRANSHDR& receipt, const std::string& item, const Decimal& qty);

}  // namespace stock
