/*
 * Checks what stock costs when it is received, issued, moved, corrected or removed, under average,
 * FIFO, LIFO and standard cost. Tests build documents through the fixture's helpers, then compare
 * line amounts, the quantity and value held, and the variances. These hang together: value held is
 * value in, less value out, plus variances, so a cost already given to an issue can stay while the
 * difference is booked. In receive() the last number is a price per unit, whereas putStock() takes
 * the value of the whole quantity.
 */
#include "tests/ledger/ledger_test.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

class Costing : public LedgerTest {
protected:
    /// Quantity and unit cost.
    static auto layersOf(const INTRANSHDR& document, int lineNo = 1) {
        return pairs<Decimal, Decimal>(
            sql("select QT, COGSUnit from DBA.INTransFIFODtl where SiteID=? and Sys=? and LineNo=? order by FIFO_ID",
                document.SiteID, document.Sys, lineNo));
    }
};
ON_BOTH_ENGINES(Costing);

TEST_P(Costing, EachMethodCostsAnIssueItsOwnWay) {
    const struct {
        const char* item;
        int cost, left;
    } methods[] = {{"BOLT", 22500, 7500}, {"FIFO", 20000, 10000}, {"LIFO", 25000, 5000}};
    // The 20 pieces are worth 30000. BOLT goes at the average of 1500, so 15 cost 22500; FIFO
    // takes 10 at 1000 and 5 at 2000, LIFO 10 at 2000 and 5 at 1000.
    for (const auto& [item, cost, left] : methods) {
        SCOPED_TRACE(item);
        receive(item, 10, 1000);
        receive(item, 10, 2000);
        const auto credit = issue(item, 15);
        const Line line(credit);
        EXPECT_EQ(line.GrossAmt, cost);
        EXPECT_EQ(line.Taxable, cost);
        EXPECT_EQ(line.TransferAmt, cost);
        EXPECT_EQ(line.UnitPrice, (Decimal(cost) / 15).rounded(4));
        // The second currency is worth 10000 of the first here.
        EXPECT_EQ(line.COGS2, Decimal(cost) / 10000);
        EXPECT_EQ(credit.NetAmt, cost);
        EXPECT_THAT(held(item), Pair(5, left));

        EXPECT_TRUE(succeeded(Header(credit).remove()));
        EXPECT_THAT(held(item), Pair(20, 30000));
    }
    EXPECT_EQ(rowsIn("INVariance"), 0);
}

TEST_P(Costing, ThreePiecesWorthTenGoDownToExactlyNothing) {
    for (const char* item : {"BOLT", "FIFO", "LIFO"}) {
        putStock(item, "MAIN-A", 3, 10);
        // 10 / 3 gives 3.3333 and leaves 6.6667; half of that rounds up to 3.3334, and the last
        // piece takes the remaining 3.3333. Costing each piece at a fixed 3.3333 would strand
        // 0.0001 on an empty location.
        EXPECT_EQ(issue(item, 1).NetAmt, 3.3333_d);
        EXPECT_EQ(issue(item, 1).NetAmt, 3.3334_d);
        EXPECT_EQ(issue(item, 1).NetAmt, 3.3333_d);
        EXPECT_THAT(held(item), Pair(0, 0));
    }
    EXPECT_EQ(rowsIn("INVariance"), 0);
}

TEST_P(Costing, AChangedIssueGivesItsLayersBackAndDrawsAgain) {
    for (int price = 1; price <= 6; ++price) receive("FIFO", 2, price);
    const auto credit = issue("FIFO", 11);
    // Five layers of 2 at prices 1 to 5 make 30, and one piece at 6 makes 36.
    EXPECT_EQ(credit.NetAmt, 36);
    EXPECT_TRUE(succeeded(Line(credit).change(3)));
    EXPECT_THAT(layersOf(credit), ElementsAre(Pair(2, 1), Pair(1, 2)));
    // The reduced issue kept 2 at 1 and 1 at 2, so the next one starts with the other piece at 2.
    EXPECT_THAT(layersOf(issue("FIFO", 2)), ElementsAre(Pair(1, 2), Pair(1, 3)));
}

TEST_P(Costing, LayersAreDrawnInTheOrderOfTheirDocumentsDates) {
    receive("FIFO", 1, 10);
    Header earlier(receive("FIFO", 1, 20));
    // Entered second but dated a day earlier, so its piece at 20 is drawn first.
    earlier.TrDate = earlier.TrDate - 1;
    EXPECT_TRUE(succeeded(earlier.store()));
    EXPECT_EQ(issue("FIFO", 1).NetAmt, 20);
}

TEST_P(Costing, StandardCostRulesAndAChangeOfItIsAVariance) {
    EXPECT_EQ(putDocument({.lines = {{"STD", "MAIN-A", 10}}}).NetAmt, 500);
    EXPECT_EQ(issue("STD", 4).NetAmt, 200);
    company.run(sql("insert into DBA.INStdCost (ItemID, FromDate, StdCost) values ('STD', ?, 60.0)", Date::today()));
    EXPECT_EQ(issue("STD", 5).NetAmt, 300);
    // 500 in less 200 and 300 out leaves 0, but the last piece must be worth the new 60, hence a
    // variance of 60.
    EXPECT_THAT(held("STD"), Pair(1, 60));
    EXPECT_EQ(variances(), 60);
    EXPECT_EQ(issue("STD", 2, "MAIN-MINUS").NetAmt, 120);
}

TEST_P(Costing, AnAutomaticReceiptTakesTheBestKnownCost) {
    // The typed price of 999 must be ignored, because these receipts are not manual.
    const auto debit = [](const char* location) { return putDocument({.lines = {{"BOLT", location, 2, 999}}}).NetAmt; };
    EXPECT_EQ(putDocument({.lines = {{"FIFO", "MAIN-A", 2, 999}}}).NetAmt, 0);
    receive("BOLT", 4, 25);
    EXPECT_EQ(debit("MAIN-A"), 50);
    // Empties MAIN-A, so the cost of 25 must now come from what was last known there; MAIN-B has
    // had no stock of its own at all.
    issue("BOLT", 6);
    EXPECT_EQ(debit("MAIN-A"), 50);
    EXPECT_EQ(debit("MAIN-B"), 50);
}

TEST_P(Costing, ThePriceOfAnAutomaticLineIsPerUnitEntered) {
    putStock("BOLT", "MAIN-A", 100, 250);
    const auto inBoxes = [](INTRANSDTL& line) {
        line.QT = 2;
        line.UnitID = "BOX";
        line.Qty2 = 8;
    };
    const auto credit = putDocument({.type = "CR"});
    // 24 pieces at 2.5 are worth 60, which is 30 for each of the 2 boxes. With useQty2Calc_ the
    // same 60 is divided by the 8 of Qty2. ControlTotal adds up the quantities entered, 2 and 2.
    EXPECT_EQ(putLine(credit, {.item = "BOLT", .location = "MAIN-A", .qty = 24, .with = inBoxes}).UnitPrice, 30);
    company.run("update DBA.INItem set useQty2Calc_ = 1;");
    EXPECT_EQ(putLine(credit, {.item = "BOLT", .location = "MAIN-A", .qty = 24, .with = inBoxes}).UnitPrice, 7.5_d);
    EXPECT_EQ(Header(credit).ControlTotal, 4);
}

TEST_P(Costing, AWriteThatMovesNothingKeepsTheCost) {
    receive("BOLT", 10, 10);
    const auto credit = issue("BOLT", 5);
    receive("BOLT", 5, 40);
    Line line(credit);
    line.Description = "Rusty";
    // These amounts must not be stored, nor may the issue be costed again: the later receipt at 40
    // has raised the average, but the line stays at 5 times 10.
    line.GrossAmt = line.COGSUnit = 1;
    EXPECT_TRUE(succeeded(line.store()));
    EXPECT_EQ(Line(credit).GrossAmt, 50);
    EXPECT_EQ(Line(credit).COGSUnit, 10);
}

TEST_P(Costing, AManualLineMovesItsOwnValue) {
    receive("BOLT", 5, 10);
    const auto valueOnly = receive("BOLT", 0, 7.5_d);
    EXPECT_THAT(held("BOLT"), Pair(5, 57.5_d));
    EXPECT_TRUE(succeeded(Header(valueOnly).remove()));

    const auto credit = putDocument({.type = "CR", .manual = true, .lines = {{"BOLT", "MAIN-A", 2, 6}}});
    EXPECT_THAT(held("BOLT"), Pair(3, 38));
    EXPECT_TRUE(succeeded(Line(credit).change(5, 6)));
    // The issue now takes 30 of the 50. No stock may keep a value, so the remaining 20 goes to
    // variances, as does the 4 received next without any quantity.
    EXPECT_THAT(held("BOLT"), Pair(0, 0));
    EXPECT_EQ(variances(), -20);
    receive("BOLT", 0, 4);
    EXPECT_EQ(variances(), -24);

    EXPECT_TRUE(succeeded(Header(credit).remove()));
    EXPECT_THAT(held("BOLT"), Pair(5, 50));
    // Removing the issue takes back its own -20, while the -4 of the receipt without stock
    // remains.
    EXPECT_EQ(variances(), -4);
}

TEST_P(Costing, AValueAloneIsSharedAmongTheLayers) {
    receive("FIFO", 1, 10);
    receive("FIFO", 1, 30);
    receive("FIFO", 0, 20);
    // The 20 is shared by value and not by quantity: the layer of 10 gets 5, the layer of 30 gets
    // 15.
    EXPECT_EQ(issue("FIFO", 1).NetAmt, 15);
}

TEST_P(Costing, ChangingAReceiptThatOthersDrewOnLeavesTheirCostAndBooksTheDifference) {
    int expected = 0;
    for (const char* item : {"BOLT", "FIFO"}) {
        const auto debit = receive(item, 10, 10);
        const auto credit = issue(item, 6);
        EXPECT_TRUE(succeeded(Line(debit).change(11, 10)));
        EXPECT_EQ(variances(), expected);
        EXPECT_TRUE(succeeded(Line(debit).change(10, 12)));
        // 120 in less the 60 already issued would leave 60, but 4 pieces at 12 are worth 48, so
        // -12 is booked. The total runs on from one item to the next.
        EXPECT_THAT(held(item), Pair(4, 48));
        EXPECT_EQ(variances(), expected -= 12);
        EXPECT_EQ(Line(credit).GrossAmt, 60);
    }
}

TEST_P(Costing, MendingAMistypedPriceMendsTheAverageOfWhatIsLeft) {
    receive("BOLT", 90, 10);
    const auto mistyped = receive("BOLT", 10, 1000);
    // 900 and 10000 over 100 pieces average 109. With the price mended to 100 the average is 19,
    // as though it had been right from the start, though the issue of 20 happened in between.
    EXPECT_EQ(issue("BOLT", 20).NetAmt, 2180);
    EXPECT_TRUE(succeeded(Line(mistyped).change(10, 100)));
    EXPECT_THAT(held("BOLT"), Pair(80, 80 * 19));
    issue("BOLT", 40);
    EXPECT_TRUE(succeeded(Header(mistyped).remove()));
    EXPECT_THAT(held("BOLT"), Pair(30, 30 * 10));
}

TEST_P(Costing, RemovingAReceiptThatOthersDrewOnTakesTheirShareFromTheRest) {
    const auto first = receive("FIFO", 10, 10);
    receive("FIFO", 10, 20);
    issue("FIFO", 6);
    putInState(first, DocumentState::Void);
    // The 6 issued pieces now count against the second receipt, leaving 4 at 20. They keep their
    // cost of 60 where 120 left the stock, so the variance is -60.
    EXPECT_THAT(held("FIFO"), Pair(4, 80));
    EXPECT_EQ(variances(), -60);
}

TEST_P(Costing, AShortfallGoesAtTheLastKnownCostUntilAReceiptCoversIt) {
    int expected = 0;
    for (const char* item : {"BOLT", "FIFO"}) {
        receive(item, 2, 10, "MAIN-MINUS");
        EXPECT_EQ(issue(item, 5, "MAIN-MINUS").NetAmt, 50);
        EXPECT_THAT(held(item, "MAIN-MINUS"), Pair(-3, -30));
        receive(item, 10, 12, "MAIN-MINUS");
        EXPECT_THAT(held(item, "MAIN-MINUS"), Pair(7, 84));
        // The 3 missing pieces went out at 10 and were covered at 12: -30 plus 120 is 90, but 7 at
        // 12 are 84, which leaves -6.
        EXPECT_EQ(variances(), expected -= 6);
    }
}

TEST_P(Costing, ANewRatePeriodOrCalculationModeValuesTheLinesAgain) {
    company.run(
        R"(insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2) values (2, 'TAX', current date, current date);
                   insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) values (2, 'IDR', 'USD', 8000);)");
    putStock("BOLT", "MAIN-A", 10, 10000);
    Header debit(receive("BOLT", 10, 4000));
    EXPECT_EQ(debit.COGS2, 4);
    debit.XRPeriod = 2;
    EXPECT_TRUE(succeeded(debit.store()));
    // 40000 at the new rate of 8000 is 5, where 10000 gave 4.
    EXPECT_EQ(Header(debit.record()).COGS2, 5);

    debit.MANUALCALC_ = 0;
    EXPECT_TRUE(succeeded(debit.store()));
    // No longer manual, the receipt gives up its own price of 4000 for the 1000 that the other
    // stock costs.
    EXPECT_EQ(Header(debit.record()).NetAmt, 10000);
    EXPECT_EQ(Line(debit).UnitPrice, 1000);

    putInState(debit, DocumentState::Approved);
    debit.XRPeriod = 1;
    EXPECT_THAT(errorOf(debit.store()), HasSubstr("is approved"));
}

TEST_P(Costing, ATransferCarriesItsLayersUnchanged) {
    receive("LIFO", 10, 10);
    receive("LIFO", 10, 20);
    const auto transfer =
        putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-B", .lines = {{"LIFO", "", 15, 99}}});
    EXPECT_THAT(layersOf(transfer, 2), ElementsAre(Pair(5, 10), Pair(10, 20)));
    EXPECT_THAT(held("LIFO", "MAIN-B"), Pair(15, 250));
    EXPECT_EQ(transfer.COGS1, 250);
    EXPECT_EQ(transfer.NetAmt, 1485);
    // LIFO still works after the move: 10 at 20, then 1 at 10.
    EXPECT_EQ(issue("LIFO", 11, "MAIN-B").NetAmt, 210);
    EXPECT_EQ(rowsIn("INVariance"), 0);
}

TEST_P(Costing, EachShipmentArrivesAtItsOwnCostThoughTheyShareTheRoad) {
    for (const char* item : {"BOLT", "FIFO", "LIFO"}) {
        SCOPED_TRACE(item);
        putStock(item, "MAIN-A", 3, 10);
        putStock(item, "MAIN-B", 2, 100);
        const auto order = putOrder({.number = item, .lines = {{item, 5}}});
        const auto cheap = putShipment(order, "MAIN-A", {{1, 3}});
        const auto dear = putShipment(order, "MAIN-B", {{1, 2}});
        // Every call makes a new receipt for one piece of the given shipment, so the two shipments
        // can arrive in turns.
        const auto costOfOne = [&](const INTRANSHDR& shipment) {
            const auto receipt = putReceipt(order, shipment);
            company.run(sql("NoResultCall DBA.IN_AddServingLine(?, 1, 1.0)", receipt.TrNo));
            return Header(receipt).COGS1;
        };
        // Both shipments lie in TRANSIT together, 5 pieces worth 110. An average would give 22 for
        // each piece, but a receipt takes the cost of its own shipment, 100 / 2 or 10 / 3.
        EXPECT_EQ(costOfOne(dear), 50);
        EXPECT_EQ(costOfOne(cheap), 3.3333_d);
        EXPECT_EQ(costOfOne(cheap), 3.3334_d);
        EXPECT_EQ(costOfOne(cheap), 3.3333_d);
        EXPECT_EQ(costOfOne(dear), 50);
        EXPECT_THAT(held(item, "TRANSIT"), Pair(0, 0));
    }
    EXPECT_EQ(rowsIn("INVariance"), 0);
}

}  // namespace
}  // namespace stock
