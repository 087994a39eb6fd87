/*
 * Tests the database procedures that fill a document from another one: an order into a shipment, a
 * shipment into a receipt, a cost simulation into a location transfer, and stock lots into a
 * transfer line. Each test puts stock and a source document in place, runs the copy through a
 * fixture helper or a direct call, and compares the resulting lines, lots, details or remarks as
 * text rows. The expected numbers depend on what earlier documents in the same test have already
 * taken, so the order of the steps matters.
 */
#include "platform/records/lots.h"
#include "platform/routines/rows.h"
#include "tests/orders/order_test.h"

namespace stock {
namespace {

using testing::IsEmpty;

class Copying : public OrderTest {
protected:
    // Hands back the status instead of insisting on success, since some tests expect the copy to
    // be refused.
    static Status copyOrder(const INTRANSHDR& shipment) {
        return db().execute(
            sql("NoResultCall DBA.IN_CopyRO2ROT(?, ?, ?)", shipment.SiteID, shipment.Sys, shipment.OrderNo));
    }

    // Every call makes a new receipt, so a second call for the same shipment shows only what the
    // earlier receipts left.
    INTRANSHDR copiedShipment(const PSTRANSHDR& order, const INTRANSHDR& shipment) {
        const INTRANSHDR receipt = putReceipt(order, shipment);
        company.run(
            sql("NoResultCall DBA.IN_CopyROT2ROR(?, ?, ?, ?)", receipt.SiteID, receipt.Sys, order.TrNo, shipment.TrNo));
        return receipt;
    }

    // The simulation's number is fixed, so a test must put an order CS1 in place first.
    INTRANSHDR copiedSimulation(const std::string& from, const std::string& to) {
        const INTRANSHDR transfer = putDocument({.type = "LT", .from = from, .to = to});
        company.run(sql("NoResultCall DBA.IN_CopyCS2Trf(?, ?, 'CS1')", transfer.SiteID, transfer.Sys));
        return transfer;
    }

    static Rows detailsOf(const INTRANSHDR& document) {
        return rowsOf<int, std::string, Decimal>(
            sql("select LineNo, DtlID, Qty from DBA.INTransLotDtl where ? order by 1, 2", ofDocument(document)));
    }

    static Rows remarksOf(const INTRANSHDR& document) {
        return rowsOf<int, std::string>(sql(
            "select LineNo, Remarks from DBA.ZK_AdditionalRemarksDetail where ? and App='IN' order by LineNo, Number",
            ofDocument(document)));
    }

    const Date today = Date::today();
};
ON_BOTH_ENGINES(Copying);

TEST_P(Copying, AnOrderIsCopiedAsFarAsTheStockGoes) {
    putStock("BOLT", "MAIN-A", 50, 500);
    putStock("FIFO", "MAIN-A", 12, 120);
    putStock("VOLUME", "MAIN-A", 1.5_d, 300);
    // The lot item is in stock, but its copied line starts at 0 because the lots are still to be
    // named.
    putStock("LOT", "MAIN-A", 9, 90);
    putDocument({.type = "CR",
                 .lines = {{"FIFO", "MAIN-A", 4}},
                 .date = company.value<Date>("select max(EndDate) from DBA.ZKPeriod")});
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 3, "BOX"},
                                                 {"BOLT", 2, "BOX"},
                                                 {"BOLT", 1},
                                                 {"FIFO", 1, "BOX"},
                                                 {"LIFO", 1},
                                                 {"VOLUME", 8},
                                                 {"LOT", 1, "BOX"}}});
    putShipment(order, "MAIN-A", {{1, 6}, {3, 1}}, DocumentState::Saved);

    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {}, DocumentState::Saved);
    {
        // The failure strikes while the copy is under way, and the shipment must then be left
        // without lines. The inner scope ends the injection before the copy is tried again.
        const FailingStatements remarksFail("ZK_AdditionalRemarksDetail", 4);
        EXPECT_EQ(errorOf(copyOrder(shipment)), "Injected failure");
    }
    EXPECT_THAT(linesOf(shipment), IsEmpty());
    ASSERT_TRUE(succeeded(copyOrder(shipment)));
    // Neither 13 nor 8 pieces are an exact number of boxes, and next month's issue needs four of the nuts.
    EXPECT_EQ(linesOf(shipment),
              (Rows{"BOLT 2.5 BOX 30 1", "BOLT 13 PCS 13 2", "FIFO 8 PCS 8 4", "VOLUME 6 M3 1.5 6", "LOT 0 BOX 0 7"}));
    // All 50 bolts, 7 + 30 + 13, are now in transit at 10 apiece.
    EXPECT_EQ(stockValueOf("BOLT", "TRANSIT"), 500);
}

TEST_P(Copying, OrderRemarksFollowTheGoodsAndAreNeverDoubled) {
    putStock("BOLT", "MAIN-A", 5, 50);
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 5}}});
    company.run(
        "insert into DBA.ZK_AdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) values ('EAST', 1, 1, 'PS', 1, 'Dry'), ('EAST', 1, 1, 'PS', 2, 'Upright');");
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {}, DocumentState::Saved);
    ASSERT_TRUE(succeeded(copyOrder(shipment)));
    // Copies the same remarks a second time; the two rows must stay two.
    company.run(sql("NoResultCall \"DBA\".CopyAdditionalRemarksDtl('PS', 'EAST', 1, 1, 'IN', ?, ?, 1)", shipment.SiteID,
                    shipment.Sys));
    EXPECT_EQ(remarksOf(shipment), (Rows{"1 Dry", "1 Upright"}));

    putInState(shipment, DocumentState::Approved);
    EXPECT_THAT(errorOf(copyOrder(shipment)), testing::HasSubstr("is approved"));
    EXPECT_EQ(remarksOf(copiedShipment(order, shipment)), (Rows{"1 Dry", "1 Upright"}));
}

TEST_P(Copying, EachReceiptTakesItsOwnShipmentAndEmptiesTransit) {
    // Neither 10 over 3 bolts nor 100 over 9 pieces divides evenly. That makes the later check on
    // transit sharp, because a rounding remainder would stay behind as value without quantity.
    putStock("BOLT", "MAIN-A", 3, 10);
    putStock("LOT", "MAIN-LOT", 9, 100, {{"L1", 4, today + 30}, {"L2", 5}});
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 3}, {"LOT", 9}}, .destination = "EAST-LOT"});
    const INTRANSHDR bolts = putShipment(order, "MAIN-A", {{1, 3}});
    // Both lot shipments draw on L2, 2 here and 3 in the next one, so a receipt that ignored which
    // shipment it belongs to would show the wrong quantity.
    const INTRANSHDR first = putShipment(order, "MAIN-LOT", {{2, 2, {{"L2", 2}}}});
    const INTRANSHDR second = putShipment(order, "MAIN-LOT", {{2, 7, {{"L1", 4}, {"L2", 3}}}});

    const INTRANSHDR receipt = copiedShipment(order, second);
    EXPECT_EQ(linesOf(receipt), Rows{"LOT 7 PCS 7 2"});
    EXPECT_EQ(lotsOf(receipt), (Rows{"1 L1 4", "1 L2 3", "2 L1 4", "2 L2 3"}));
    EXPECT_EQ(company.value<Date>("select Expired from DBA.INLotBalance where LocationID='EAST-LOT' and LotID='L1'"),
              today + 30);
    // The shipment has been received in full, so a further receipt gets nothing.
    EXPECT_THAT(linesOf(copiedShipment(order, second)), IsEmpty());

    copiedShipment(order, first);
    EXPECT_EQ(linesOf(copiedShipment(order, bolts)), Rows{"BOLT 3 PCS 3 1"});
    // Counts holdings with either a quantity or a value left, so a stray cent fails the test as
    // well.
    EXPECT_EQ(
        company.value<int>("select count(*) from DBA.INHolding where LocationID='TRANSIT' and (Qty<>0 or Value1<>0)"),
        0);
    EXPECT_EQ(stockValueOf("LOT", "EAST-LOT"), 100);
}

TEST_P(Copying, AReceiptLineGetsTheLotsAndDetailsNotYetReceived) {
    // Runs the same story twice, with SERIAL passing through MAIN-B and with LOT passing through
    // TRANSIT. The items differ, so the second round does not see the first one's stock.
    for (const int transitKeepsLots : {0, 1}) {
        SCOPED_TRACE(transitKeepsLots);
        const std::string item = transitKeepsLots ? "LOT" : "SERIAL";
        const std::string transit = transitKeepsLots ? "TRANSIT" : "MAIN-B";
        putStock(item, "MAIN-LOT", 6, 60, {{"L1", 2}, {"L2", 4}});
        const PSTRANSHDR order =
            putOrder({.number = item, .lines = {{item, 6}}, .destination = "EAST-LOT", .with = [&](PSTRANSHDR& header) {
                          header.IntransitLocID = transit;
                      }});
        const INTRANSHDR shipment =
            putShipment(order, "MAIN-LOT", {{1, 6, {{"L1", 2}, {"L2", 4}}}}, DocumentState::Saved);
        // The 4 pieces of L2 are split into two details of 2, so a part receipt can take one and
        // leave the other.
        for (const char* detail : {"D1", "D2"})
            ASSERT_TRUE(succeeded(enter(INTRANSLOTDTL{shipment.SiteID, shipment.Sys, 1, "L2", detail, 2})));
        putInState(shipment, DocumentState::Approved);

        // The first receipt takes 4 of the 6 pieces by hand: all of L1, half of L2, and detail D1.
        // That leaves 2 of L2 with detail D2.
        const INTRANSHDR partial = putReceipt(order, shipment);
        INTRANSDTL line = receivedLine(partial, item, 4);
        ASSERT_TRUE(succeeded(enter(line)));
        line.LineNo = 1;
        line.TransCode = TransCode::TransferOut;
        for (const char* lot : {"L1", "L2"}) ASSERT_TRUE(succeeded(addLotTo(line, lot, 2, {})));
        ASSERT_TRUE(
            succeeded(enter(INTRANSLOTDTL{partial.SiteID, partial.Sys, transitKeepsLots ? 1 : 2, "L2", "D1", 2})));

        const INTRANSHDR rest = putReceipt(order, shipment);
        ASSERT_TRUE(succeeded(enter(receivedLine(rest, item, 0))));
        // The second pick finds nothing left to receive and must not add the same lots again.
        for (int pick = 0; pick < 2; ++pick)
            company.run(sql("NoResultCall DBA.IN_CopyROT2RORLot(?, ?, 1, ?, 1)", rest.SiteID, rest.Sys, shipment.TrNo));
        EXPECT_EQ(linesOf(rest), Rows{item + " 2 PCS 2 1"});
        EXPECT_EQ(lotsOf(rest), (Rows{"1 L2 2", "2 L2 2"}));
        EXPECT_EQ(detailsOf(rest), (Rows{"1 D2 2", "2 D2 2"}));
        // The 2 from the first receipt and the 2 from this one.
        EXPECT_EQ(lotStockOf(item, "EAST-LOT", "L2"), 4);
    }
}

TEST_P(Copying, ASimulationGivesTheLinesOfTheFromLocation) {
    putStock("BOLT", "MAIN-A", 5, 50);
    putStock("SERIAL", "MAIN-A", 1, 50);
    putStock("LOT", "MAIN-LOT", 9, 90, {{"LATE", 5, today + 90}, {"SOON", 4, today + 9}});
    putOrder({"CS1",
              OrderCode::Simulation,
              {{"BOLT", 8, "", "MAIN-A"},
               {"FIFO", 1, "", "MAIN-A"},
               {"SERIAL", 1, "", "MAIN-A"},
               {"LOT", 6, "", "MAIN-LOT"}}});

    // BOLT is cut from 8 to the 5 in stock, FIFO has no stock and is left out, and SERIAL comes in
    // at 0 without a serial number.
    EXPECT_EQ(linesOf(copiedSimulation("MAIN-A", "MAIN-LOT2")), (Rows{"BOLT 5 PCS 5 1", "SERIAL 0 PCS 0 3"}));
    const INTRANSHDR paint = copiedSimulation("MAIN-LOT", "MAIN-B");
    EXPECT_EQ(linesOf(paint), Rows{"LOT 6 PCS 6 4"});
    // SOON expires first and gives all its 4, then LATE gives the other 2. The rows are sorted by
    // lot name, not by the order of picking.
    EXPECT_EQ(lotsOf(paint), (Rows{"1 LATE 2", "1 SOON 4"}));
    // What the two copies left: 8 - 5 bolts, the FIFO, the SERIAL that was copied at 0, and
    // nothing of LOT.
    EXPECT_EQ(rowsOf<Decimal>(sql("select QtyOutstanding from DBA.vCS2LocTrf order by LineNo")),
              (Rows{"3", "1", "1", "0"}));
}

TEST_P(Copying, ASimulationStopsAtAConsignmentCreditLimit) {
    company.run(
        "insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
        "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit) values ('DEALER', 'DEALER', 2000.0);");
    // Goods already at the dealer count against the limit. The result below holds only if these 3
    // pieces use more than 200 and at most 300 of the 2000.
    putStock("FIFO", "DEALER", 3, 30);
    putStock("BOLT", "MAIN-A", 100, 1000);
    putOrder({"CS1",
              OrderCode::Simulation,
              {{"BOLT", 1, "BOX", "MAIN-A"}, {"BOLT", 6, "", "MAIN-A"}, {"BOLT", 5, "", "MAIN-A"}}});

    const INTRANSHDR transfer = copiedSimulation("MAIN-A", "DEALER");
    EXPECT_EQ(linesOf(transfer), (Rows{"BOLT 1 BOX 12 1", "BOLT 5 PCS 5 3"}));
    EXPECT_EQ(company.value<Decimal>(sql("select NetAmt from DBA.INTransHdr where ?", ofDocument(transfer))), 1700);

    // With the limit ignored, the line passed over before is the only one left to copy.
    company.run("update DBA.INLocation set IgnoreCL_ = 1;");
    EXPECT_EQ(linesOf(copiedSimulation("MAIN-A", "DEALER")), Rows{"BOLT 6 PCS 6 2"});
}

TEST_P(Copying, LotsAreDownloadedFirstToExpireFirstAndNeverExpired) {
    // A never expires, B expires in 50 days, C today and D yesterday. C may still be used, D may
    // not.
    putStock("LOT", "MAIN-LOT", 40, 400, {{"A", 10}, {"B", 10, today + 50}, {"C", 10, today}, {"D", 10, today - 1}});
    putOrder({"SO1", OrderCode::Sales, {{"LOT", 5, "BOX", "MAIN-LOT2"}}});
    // The line has to name the same order line and unit as the call below passes.
    const auto link = [](INTRANSDTL& line) {
        line.OrderNo = "SO1";
        line.OrderLineNo = 1;
        line.UnitID = "BOX";
    };
    const INTRANSHDR transfer =
        putDocument({.type = "LT", .from = "MAIN-LOT", .to = "MAIN-LOT2", .lines = {{.item = "LOT", .with = link}}});
    const auto download = [&](const Decimal& maximum) {
        return company.value<Decimal>(
            sql("Select DBA.IN_AutoDownloadLot(?, ?, 1, 'SO1', 1, 'LOT', 'MAIN-LOT', ?, 'BOX', 'CLERK')",
                transfer.SiteID, transfer.Sys, maximum));
    };
    // The maximum is in pieces and the answer in boxes of 12: only 30 of the 40 can be had, from
    // A, B and C, which is 2.5 boxes.
    EXPECT_EQ(download(40), 2.5_d);
    // The second download replaces the first one's lots. It takes C's 10, then 8 of B, and never
    // reaches A, which has no expiry date.
    EXPECT_EQ(download(18), 1.5_d);
    EXPECT_EQ(lotsOf(transfer), (Rows{"1 B 8", "1 C 10", "2 B 8", "2 C 10"}));
    EXPECT_EQ(linesOf(transfer), Rows{"LOT 1.5 BOX 18 1"});
}

}  // namespace
}  // namespace stock
