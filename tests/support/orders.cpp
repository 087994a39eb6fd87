/*
 * Writes orders with their lines straight into the order tables, and hands transfers and receipts
 * that refer to them to putDocument. A test calls these in the order of the goods: putOrder,
 * putShipment, putReceipt, then receivedLine. Each step takes the record that an earlier one
 * returned: SiteID and Sys find the ordered lines again, and TrNo ties a shipment to its order. A
 * receipt names its shipment in TrManualRef2, from which receivedLine fills the line's ROTNo.
 */
#include "tests/support/orders.h"

#include "platform/records/items.h"
#include "tests/support/company.h"

namespace stock {
namespace {

void putOrderLine(const PSTRANSHDR& order, int lineNo, const TestOrderLine& wanted) {
    File<INITEM> item;
    EXPECT_TRUE(item.find(wanted.item));
    File<PSTRANSDTL> line;
    // These values go by position, so they depend on the order of the record's first members.
    line.record() = {order.SiteID, order.Sys, lineNo, item.ItemID, "Ordered " + item.Description};
    line.UnitID = wanted.unit.empty() ? item.Inventory_Unit : wanted.unit;
    line.LocationID = wanted.location;
    line.QT = wanted.quantity;
    line.Qty = *db().scalar<Decimal>(
        sql("select DBA.unit_conv(?, ?, ?, ?)", item.UnitSetID, line.UnitID, item.Inventory_Unit, line.QT));
    // The volume replaces the converted quantity: 4 pieces give 4 x 2 x 0.5 x 0.25 = 1.
    if (item.isVolumeItem()) {
        line.Length_ = 2;
        line.Width_ = 0.5_d;
        line.Height = 0.25_d;
        line.Qty = line.QT * line.Length_ * line.Width_ * line.Height;
    }
    EXPECT_TRUE(succeeded(line.insert()));
}

}  // namespace

PSTRANSHDR putOrder(const TestOrder& wanted) {
    File<PSTRANSHDR> order;
    order.record() = {.SiteID = "MAIN",
                      .Sys = *db().scalar<int>(sql("select max(Sys) from DBA.PSTransHdr")) + 1,
                      .EntityID = "E1",
                      .TrNo = wanted.number,
                      .TrDate = *db().scalar<Date>(sql("select min(StartDate) from DBA.ZKPeriod")),
                      .TransCode = wanted.code};
    // The answer depends on the record as filled above, so TransCode must be set before this.
    if (order.isReplenishment()) {
        order.SiteID = "EAST";
        order.EntityID = "E2";
        order.OrderToSiteID = "MAIN";
        order.IntransitLocID = "TRANSIT";
        order.DestinationLocID = wanted.destination;
    }
    // Runs after the defaults and before the insert, so it can override any of them. The lines
    // take SiteID and Sys from the result.
    if (wanted.with) wanted.with(order);
    EXPECT_TRUE(succeeded(order.insert()));
    int lineNo = 0;
    for (const TestOrderLine& line : wanted.lines) putOrderLine(order, ++lineNo, line);
    return order.record();
}

INTRANSHDR putShipment(const PSTRANSHDR& order, const std::string& from, const std::vector<TestShippedLine>& lines,
                       DocumentState state) {
    TestDocument shipment{
        .type = "IT", .from = from, .to = order.IntransitLocID, .state = state, .with = [&](INTRANSHDR& header) {
            header.OrderNo = order.TrNo;
        }};
    for (const TestShippedLine& shipped : lines) {
        File<PSTRANSDTL> ordered;
        EXPECT_TRUE(ordered.find(order.SiteID, order.Sys, shipped.orderLine));
        // The line keeps a copy of this lambda beyond the iteration. It refers to the order and to
        // an element of the caller's `lines`, which both outlive the shipment; a use of `ordered`
        // in it would dangle.
        const auto link = [&](INTRANSDTL& line) {
            line.OrderNo = order.TrNo;
            line.OrderLineNo = shipped.orderLine;
        };
        shipment.lines.push_back({.item = ordered.ItemID, .qty = shipped.qty, .lots = shipped.lots, .with = link});
    }
    return putDocument(shipment);
}

INTRANSDTL receivedLine(const INTRANSHDR& receipt, const std::string& item, const Decimal& qty) {
    INTRANSDTL line = *lineFor(receipt, item, "", qty, 0);
    line.OrderNo = receipt.OrderNo;
    // Both line numbers are fixed at 1, so `item` has to be the item of the order's first line.
    line.OrderLineNo = 1;
    line.ROTNo = receipt.TrManualRef2;
    line.ROTLineNo = 1;
    return line;
}

INTRANSHDR putReceipt(const PSTRANSHDR& order, const INTRANSHDR& shipment) {
    return putDocument(
        {.type = "IR", .from = order.IntransitLocID, .to = order.DestinationLocID, .with = [&](INTRANSHDR& header) {
             header.OrderNo = order.TrNo;
             header.TrManualRef2 = shipment.TrNo;
         }});
}

}  // namespace stock
