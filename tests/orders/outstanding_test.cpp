/*
 * Tests what is still outstanding on orders, shipments, sales orders and cost simulations, and the
 * limits that follow from it. The first tests move documents through their states and watch the
 * views that list open lines. The later ones store lines and lots up to a limit and just past it,
 * and then let several users do so at the same moment on separate connections. The fixture's order
 * for 24 bolts is the source in many of them, so most expected numbers are what is left of those
 * 24.
 */
#include <latch>
#include <thread>

#include "platform/routines/rows.h"
#include "tests/orders/order_test.h"

namespace stock {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Outstanding : public OrderTest {
protected:
    // Two boxes of 12 make the 24 pieces that the tests count down from.
    void SetUp() override {
        putStock("BOLT", "MAIN-A", 100, 1000);
        order = putOrder({.lines = {{"BOLT", 2, "BOX"}}});
    }

    // Line number, then the open quantity in the order's unit and in the inventory unit.
    static Rows orderLines() {
        return rowsOf<int, Decimal, Decimal>(
            sql("select LineNo, QTOutStanding, QtyOutStanding from DBA.vRO_Outstanding order by 1"));
    }
    static Rows orders() { return rowsOf<std::string>(sql("select TRNo from DBA.vSO_Batch_Outstanding")); }
    static Rows shipments() { return rowsOf<std::string>(sql("select ROTNo from DBA.vRO_Trf2Rcp order by 1")); }
    static Rows shippedLines() {
        return rowsOf<int, Decimal>(
            sql("select ROTLineNo, QtyOutStanding from DBA.vROT_Outstanding order by ROTNo, 1"));
    }

    // Clears the first approval of the document. The answer is the status of the store, so a test
    // can check for a refusal as well as for success.
    static Status unapprove(const INTRANSHDR& document) {
        File<INTRANSHDRAPPROVAL> approver;
        EXPECT_TRUE(approver.find(document.SiteID, document.Sys, 1));
        approver.Approved = 0;
        return approver.store();
    }

    static INTRANSDTL shipmentLine(const INTRANSHDR& shipment, std::string_view item, const Decimal& qty) {
        INTRANSDTL line = *lineFor(shipment, item, "", qty, 0);
        line.OrderNo = shipment.OrderNo;
        line.OrderLineNo = 1;
        return line;
    }

    /// Stores each line on a connection of its own, all at the same moment, and answers the refusals.
    Rows race(const std::vector<INTRANSDTL>& lines) {
        Rows errors(lines.size());
        // The latch opens only when one thread per line has arrived, by which time every
        // connection is already made.
        std::latch start(std::ssize(lines));
        {
            // The threads are joined at the end of this block, before errors is read. Each writes
            // only its own element, so no lock is needed.
            std::vector<std::jthread> users;
            for (std::size_t user = 0; user < lines.size(); ++user)
                users.emplace_back([&, user] {
                    const ThreadConnection connection(company.connect());
                    start.arrive_and_wait();
                    errors[user] = errorOf(enter(lines[user]));
                });
        }
        // Accepted lines leave an empty text, so only the refusals remain, in no way tied to a
        // user.
        std::erase(errors, "");
        return errors;
    }

    PSTRANSHDR order;
};
ON_BOTH_ENGINES(Outstanding);

TEST_P(Outstanding, AnOrderLineIsListedUntilApprovedTransfersUseItUp) {
    // The void shipment would use up the whole order if it counted. Only the next one does: 24 - 6
    // = 18, or 1.5 boxes.
    putShipment(order, "MAIN-A", {{1, 24}}, DocumentState::Void);
    putShipment(order, "MAIN-A", {{1, 6}});
    EXPECT_EQ(orderLines(), Rows{"1 1.5 18"});

    const INTRANSHDR rest = putShipment(order, "MAIN-A", {{1, 18}}, DocumentState::Saved);
    // A saved transfer already takes its quantity, but the line stays listed at zero until the
    // transfer is approved.
    EXPECT_EQ(orderLines(), Rows{"1 0 0"});
    EXPECT_EQ(orders(), Rows{"RO1"});

    putInState(rest, DocumentState::Approved);
    EXPECT_THAT(orderLines(), IsEmpty());
    EXPECT_THAT(orders(), IsEmpty());
    EXPECT_EQ(company.value<int>("select Fulfilled from DBA.PSTransHdr"), 1);

    // Taking back the approval reopens the line, again at zero.
    ASSERT_TRUE(succeeded(unapprove(rest)));
    EXPECT_EQ(orderLines(), Rows{"1 0 0"});

    putInState(rest, DocumentState::Approved);
    // Enlarging the order to 36 reopens a line that was used up: 36 - 24 = 12, one box.
    company.run("update DBA.PSTransDtl set QT = 3.0, Qty = 36.0;");
    EXPECT_EQ(orderLines(), Rows{"1 1 12"});
}

TEST_P(Outstanding, AnApprovedShipmentIsListedUntilApprovedReceiptsUseItUp) {
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {{1, 10}}, DocumentState::Saved);
    // Receipts can be made only from an approved shipment, so a saved one is not listed.
    EXPECT_THAT(shipments(), IsEmpty());
    EXPECT_THAT(shippedLines(), IsEmpty());
    putInState(shipment, DocumentState::Approved);
    EXPECT_EQ(shippedLines(), Rows{"1 10"});

    const INTRANSHDR receipt = putReceipt(order, shipment);
    ASSERT_TRUE(succeeded(enter(receivedLine(receipt, "BOLT", 10))));
    // The receipt is not approved yet, so the shipped line stays listed with nothing left.
    EXPECT_EQ(shippedLines(), Rows{"1 0"});
    EXPECT_EQ(shipments(), Rows{shipment.TrNo});
    EXPECT_EQ(rowsOf<std::string>(sql("select OrderNo from DBA.vRO_Trf2Rcp2")), Rows{"RO1"});
    // The receipt does not change what the order has open: 24 - 10 = 14 pieces, or 1.1667 boxes.
    EXPECT_EQ(orderLines(), Rows{"1 1.1667 14"});

    putInState(receipt, DocumentState::Approved);
    EXPECT_THAT(shipments(), IsEmpty());
    EXPECT_THAT(shippedLines(), IsEmpty());
    // Of the two transfer headers, exactly one is marked as received.
    EXPECT_EQ(company.value<int>("select sum(Received) from DBA.INTransHdr"), 1);
    // A shipment cannot be unapproved while a receipt takes from it; once that receipt is void, it
    // can.
    EXPECT_THAT(errorOf(unapprove(shipment)), HasSubstr("receipt " + receipt.TrNo + " takes from it"));

    ASSERT_TRUE(succeeded(unapprove(receipt)));
    putInState(receipt, DocumentState::Void);
    EXPECT_EQ(shippedLines(), Rows{"1 10"});
    EXPECT_TRUE(succeeded(unapprove(shipment)));
    // The shipment is no longer approved, so it has nothing to offer a receipt.
    EXPECT_THAT(errorOf(enter(receivedLine(putReceipt(order, shipment), "BOLT", 1))), HasSubstr("quantity = 0 PCS"));
}

TEST_P(Outstanding, AShipmentCountsOnlyTheLinesOfReceipts) {
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {{1, 10}});
    // Gives a location transfer line the same reference to the shipment that a receipt line would
    // have.
    const auto naming = [&](INTRANSDTL& line) {
        line.ROTNo = shipment.TrNo;
        line.ROTLineNo = 1;
    };
    putDocument({.type = "LT",
                 .from = "MAIN-A",
                 .to = "MAIN-B",
                 .lines = {{.item = "BOLT", .qty = 3, .with = naming}},
                 .state = DocumentState::Approved});
    // The location transfer's 3 pieces are not counted. The receipt's 4 are, which leaves 6.
    EXPECT_EQ(shippedLines(), Rows{"1 10"});
    ASSERT_TRUE(succeeded(enter(receivedLine(putReceipt(order, shipment), "BOLT", 4))));
    EXPECT_EQ(shippedLines(), Rows{"1 6"});
}

TEST_P(Outstanding, ASalesOrderLineGoesWhenUsedUpAndASimulationLineStays) {
    putOrder({"SO1", OrderCode::Sales, {{"BOLT", 5, "", "MAIN-B"}, {"BOLT", 7, "", "MAIN-B"}}});
    putOrder({"CS1", OrderCode::Simulation, {{"BOLT", 4, "", "MAIN-A"}}});
    // The caller picks the field that holds the link: sales orders go through OrderNo, simulations
    // through InvoiceNo. The inner function copies both arguments because it is used after this
    // one has returned.
    const auto serving = [](std::string INTRANSDTL::*link, const char* number) {
        return [=](INTRANSDTL& line) {
            line.*link = number;
            line.OrderLineNo = 1;
        };
    };
    putDocument({.type = "LT",
                 .from = "MAIN-A",
                 .to = "MAIN-B",
                 .lines = {{.item = "BOLT", .qty = 5, .with = serving(&INTRANSDTL::OrderNo, "SO1")},
                           {.item = "BOLT", .qty = 4, .with = serving(&INTRANSDTL::InvoiceNo, "CS1")}},
                 .state = DocumentState::Approved});
    EXPECT_EQ((rowsOf<int, Decimal>(sql("select LineNo, QtyOutstanding from DBA.vSO_Outstanding20"))), Rows{"2 7"});
    EXPECT_EQ((rowsOf<int, Decimal>(sql("select LineNo, QtyOutstanding from DBA.vCS2LocTrf"))), Rows{"1 0"});
    EXPECT_EQ(rowsOf<std::string>(sql("select TRNo from DBA.vBatchCS2LocTrf")), Rows{"CS1"});
}

TEST_P(Outstanding, ALineAndItsLotsCannotOutgrowTheirOrderLine) {
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {{1, 20}}, DocumentState::Saved);
    File<INTRANSDTL> line;
    ASSERT_TRUE(line.find(shipment.SiteID, shipment.Sys, 1));
    // The line's own 20 pieces are not held against it, so it may grow to the full 24 but not a
    // fraction beyond.
    line.QT = line.Qty = 24.0001_d;
    EXPECT_EQ(errorOf(line.store()), "Maximum outstanding order quantity = 24 PCS");
    line.QT = line.Qty = 24;
    EXPECT_TRUE(succeeded(line.store()));

    putStock("LOT", "MAIN-A", 10, 100);
    line.ItemID = "LOT";
    line.QT = line.Qty = 1;
    EXPECT_EQ(errorOf(line.store()), "Maximum outstanding order quantity = 0 PCS");

    // The line starts at 0 with 3 pieces of L1, so the limit has to be checked against the lots
    // and not just the line's quantity.
    const INTRANSHDR paint = putShipment(putOrder({.number = "RO2", .lines = {{"LOT", 5}}}), "MAIN-A",
                                         {{1, 0, {{"L1", 3}}}}, DocumentState::Saved);
    ASSERT_TRUE(line.find(paint.SiteID, paint.Sys, 1));
    // 3 + 3 would pass the 5 ordered; 3 + 2 meets it exactly.
    EXPECT_EQ(errorOf(addLotTo(line, "L2", 3, {})), "Maximum outstanding order quantity = 5 PCS");
    EXPECT_TRUE(succeeded(addLotTo(line, "L2", 2, {})));
    line.QT = line.Qty = 5;
    EXPECT_TRUE(succeeded(line.store()));
}

// Whoever stores them, and whatever the stock allows, a location transfer line and its lots take no more than the
// cost-simulation or sales order line that they serve has left.
TEST_P(Outstanding, ALocationTransferLineAndItsLotsCannotOutgrowWhatTheyServe) {
    // Stock may go below zero here, so only the served order line can refuse a quantity.
    company.run("update DBA.INLocation set AllowMinus=1 where LocationID in ('MAIN-A', 'MAIN-LOT');");
    putStock("LOT", "MAIN-LOT", 2, 0, {{"A", 1}, {"B", 1}});
    putOrder({"SO1", OrderCode::Sales, {{"BOLT", 5, "", "MAIN-B"}, {"LOT", 5, "", "MAIN-B"}}});
    putOrder({"CS1", OrderCode::Simulation, {{"BOLT", 4, "", "MAIN-A"}, {"LOT", 4, "", "MAIN-LOT"}}});
    struct Served {
        std::string INTRANSDTL::*link;
        const char* number;
        Decimal left;
        const char* refusal;
    };
    for (const Served& served :
         {Served{&INTRANSDTL::InvoiceNo, "CS1", 4, "Maximum cost simulation quantity = 4 PCS"},
          Served{&INTRANSDTL::OrderNo, "SO1", 5, "Maximum outstanding order quantity = 5 PCS"}}) {
        SCOPED_TRACE(served.number);
        const auto serving = [&](int lineNo) {
            // The line number is captured by value because the returned function outlives the call
            // that received it.
            return [&, lineNo](INTRANSDTL& line) {
                line.*served.link = served.number;
                line.OrderLineNo = lineNo;
            };
        };
        const INTRANSDTL bolts =
            putLine(putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-B"}), {"BOLT", "", 1, 0, {}, serving(1)});
        File<INTRANSDTL> line;
        ASSERT_TRUE(line.find(bolts.SiteID, bolts.Sys, bolts.LineNo));
        // The smallest step past the limit must be refused, and the limit itself accepted.
        line.QT = line.Qty = served.left + 0.0001_d;
        EXPECT_EQ(errorOf(line.store()), served.refusal);
        line.QT = line.Qty = served.left;
        EXPECT_TRUE(succeeded(line.store()));

        const INTRANSDTL lots = putLine(putDocument({.type = "LT", .from = "MAIN-LOT", .to = "MAIN-B"}),
                                        {"LOT", "", 1, 0, {{"A", 1}}, serving(2)});
        // Lot A already holds 1, so adding the full quantity in B goes one too far, and one less
        // fits.
        EXPECT_EQ(errorOf(addLotTo(lots, "B", served.left, {})), served.refusal);
        EXPECT_TRUE(succeeded(addLotTo(lots, "B", served.left - 1, {})));
        ASSERT_TRUE(line.find(lots.SiteID, lots.Sys, lots.LineNo));
        line.QT = line.Qty = served.left;
        EXPECT_TRUE(succeeded(line.store()));
    }
    // 100 less the 4 and 5 pieces of the two rounds.
    EXPECT_EQ(stockOf("BOLT", "MAIN-A"), 91);
    // 2 less the same 9 pieces.
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), -7);
}

TEST_P(Outstanding, SimultaneousUsersCannotTogetherExceedAnOrderLine) {
    std::vector<INTRANSDTL> lines;
    // Only MAIN-A comes twice; otherwise the users share no stock, and what they compete for is
    // the order line.
    for (const char* from : {"MAIN-A", "MAIN-B", "MAIN-LOT", "MAIN-LOT2", "MAIN-MINUS", "MAIN-A"}) {
        putStock("BOLT", from, 10, 100);
        lines.push_back(shipmentLine(putShipment(order, from, {}, DocumentState::Saved), "BOLT", 10));
    }
    // Two lines of 10 fit into 24. The other four must all see both of them and be told that 4 are
    // left.
    EXPECT_EQ(race(lines), Rows(4, "Maximum outstanding order quantity = 4 PCS"));
    EXPECT_EQ(stockOf("BOLT", "TRANSIT"), 20);
}

TEST_P(Outstanding, SimultaneousUsersCannotTogetherExceedAShippedLine) {
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {{1, 5}, {1, 19}});
    std::vector<INTRANSDTL> lines;
    for (int user = 0; user < 6; ++user) lines.push_back(receivedLine(putReceipt(order, shipment), "BOLT", 2));
    // Two receipts of 2 fit into 5, and the rest are told that 1 is left.
    EXPECT_EQ(race(lines), Rows(4, "Maximum outstanding order quantity = 1 PCS"));
    EXPECT_EQ(stockOf("BOLT", "EAST-A"), 4);
}

// Whoever stores a line or its lots, a consignment location takes goods only as far as its credit limit goes.
TEST_P(Outstanding, NoLineOrLotTakesAConsigneePastItsCreditLimit) {
    company.run("insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
                "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit, UseLot_) values "
                "('DEALER', 'DEALER', 1000.0, 1);");
    const auto toDealer = [](std::string_view from) {
        return putDocument({.type = "LT", .from = std::string(from), .to = "DEALER"});
    };
    // Other items wait for each other only through the credit.
    std::vector<INTRANSDTL> lines;
    for (const char* item : {"BOLT", "FIFO", "LIFO", "STD"}) {
        putStock(item, "MAIN-B", 10, 100);
        lines.push_back(*lineFor(toDealer("MAIN-B"), item, "", 3, 100));
    }
    // Each line is worth 3 at 100. Three lines make 900 of the 1000, and the fourth would make
    // 1200, whichever user comes last.
    EXPECT_EQ(race(lines), Rows(1, "Credit Limit Exceeded"));
    Decimal sent;
    for (const char* item : {"BOLT", "FIFO", "LIFO", "STD"}) sent += stockOf(item, "DEALER");
    EXPECT_EQ(sent, 9);

    // A lot that the line has yet to follow counts as the line's.
    putStock("LOT", "MAIN-LOT", 5, 0, {{"A", 1}, {"B", 4}});
    // This line uses the last 100 of the credit, so the limit is met exactly.
    const INTRANSDTL lots = putLine(toDealer("MAIN-LOT"), {"LOT", "", 1, 100, {{"A", 1}}});
    // The line's quantity is still 1, but the second lot would bring the goods to 1100.
    EXPECT_EQ(errorOf(addLotTo(lots, "B", 1, {})), "Credit Limit Exceeded");

    company.run("update DBA.INLocation set IgnoreCL_=1 where LocationID='DEALER';");
    EXPECT_TRUE(succeeded(enter(*lineFor(toDealer("MAIN-B"), "BOLT", "", 3, 100))));
}

TEST_P(Outstanding, SimultaneousReceiversShareTheShippedLotsWithoutTakingAnyTwice) {
    putStock("LOT", "MAIN-LOT", 6, 60, {{"L1", 2}, {"L2", 4}});
    const PSTRANSHDR lotOrder = putOrder({.number = "RO2", .lines = {{"LOT", 6}}, .destination = "EAST-LOT"});
    const INTRANSHDR shipment = putShipment(lotOrder, "MAIN-LOT", {{1, 6, {{"L1", 2}, {"L2", 4}}}});
    std::vector<INTRANSHDR> receipts;
    for (int user = 0; user < 4; ++user) {
        receipts.push_back(putReceipt(lotOrder, shipment));
        // Each receipt gets a line of 0, which the simultaneous calls below then fill with lots.
        ASSERT_TRUE(succeeded(enter(receivedLine(receipts.back(), "LOT", 0))));
    }
    Rows errors(receipts.size());
    std::latch start(std::ssize(receipts));
    {
        std::vector<std::jthread> users;
        for (std::size_t user = 0; user < receipts.size(); ++user)
            users.emplace_back([&, user] {
                const ThreadConnection connection(company.connect());
                start.arrive_and_wait();
                // Every user asks for the same shipment's lots, so they compete for the same 6
                // pieces.
                errors[user] = errorOf(db().execute(sql("NoResultCall DBA.IN_CopyROT2RORLot(?, ?, 1, ?, 1)",
                                                        receipts[user].SiteID, receipts[user].Sys, shipment.TrNo)));
            });
    }
    // Coming too late is no error: a user who finds nothing left still succeeds.
    EXPECT_THAT(errors, testing::Each(""));
    // However the users share them, the receipts together hold the 6 pieces shipped. Lots taken
    // twice would raise this sum.
    EXPECT_EQ(company.value<Decimal>("select sum(Qty) from DBA.INTransDtl where TransCode=21 and ROTLineNo=1"), 6);
    EXPECT_EQ(lotStockOf("LOT", "EAST-LOT", "L1"), 2);
    EXPECT_EQ(lotStockOf("LOT", "EAST-LOT", "L2"), 4);
    EXPECT_EQ(stockOf("LOT", "TRANSIT"), 0);
}

}  // namespace
}  // namespace stock
