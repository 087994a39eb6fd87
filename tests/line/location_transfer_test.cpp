/*
 * Tests the line form of a transfer between two locations of one site: what the From location can
 * give, how lots travel, what a consignment location may still take on credit, and how order and
 * simulation lines steer the entry. A typical test stocks the locations, stores a header without
 * lines through transfer(), opens the form on it and reads back the line or the stock. Settings of
 * the transaction type live in one shared row and are changed before the form opens.
 */
#include "tests/line/line_test.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

class TransferLine : public LineTest {
protected:
    // Each test starts with 100 BOLT worth 500 in MAIN-A, so 5 a piece. Quantities and values
    // further down build on this.
    TransferLine() { putStock("BOLT", "MAIN-A", 100, 500); }

    // Stores a header without lines. An empty `from` or `to` leaves that side for the line to
    // choose.
    static INTRANSHDR transfer(std::string from, std::string to, std::function<void(INTRANSHDR&)> with = {}) {
        return putDocument({.type = "LT", .from = std::move(from), .to = std::move(to), .with = std::move(with)});
    }
    // Takes a whole assignment such as "RO_=3", not just a column name.
    void setType(std::string_view column) {
        company.run("update DBA.ZKTrType set " + std::string(column) + " where TrType='LT';");
    }
    Clerk& pickOrderLine(std::string_view item) {
        return clerk.press("?CALLLOOKUP:5").highlight(item).press("?SELECT");
    }
};
ON_BOTH_ENGINES(TransferLine);

TEST_P(TransferLine, MovesWhatTheFromLocationHolds) {
    const INTRANSHDR document = transfer("MAIN-A", "MAIN-B");
    // The header names both locations, so the line has no side left to choose.
    EXPECT_FALSE(insertLine(document).canUse("?INT2:LOCATIONID2"));
    EXPECT_FALSE(clerk.visible("?INT2:ORDERNO"));
    EXPECT_FALSE(clerk.visible("?INT2:UNITPRICE"));
    EXPECT_EQ(clerk.text("?LOCDESC2"), "Rack B");
    // Nothing has put FIFO into MAIN-A, so the item is refused before a quantity can be typed.
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "FIFO").message(), "Item's quantity in this location is empty.");
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "BOLT").press("?OK").focus(), "?INT2:QT");
    EXPECT_EQ(clerk.type("?INT2:QT", "101").message(),
              "Item's quantity in this location is not enough.|Maximum available quantity = 100 PCS");
    clerk.type("?INT2:QT", "60");
    save();
    // The stored line already took 60 and left 40. The 100 passes because the line's own 60 counts
    // as available again.
    changeLine(document).type("?INT2:QT", "100");
    save();
    // All 100 pieces have moved and took their whole value along.
    EXPECT_EQ(stockValueOf("BOLT", "MAIN-B"), 500);
}

TEST_P(TransferLine, TheStockLimitsServiceItemsTooAndAnAllowMinusLocationMarksTheLine) {
    putStock("SERVICE", "MAIN-A", 5);
    putStock("SERVICE", "MAIN-MINUS", 5);
    putStock("FIFO", "MAIN-MINUS", 2);
    // Takes the 2 FIFO out again, so MAIN-MINUS knows the item with a stock of 0. BOLT has never
    // been there, and the last case shows that this is refused even where the stock may go below
    // zero.
    putDocument({.type = "CR", .lines = {{"FIFO", "MAIN-MINUS", 2}}});
    struct Case {
        const char* item;
        const char* from;
        const char* quantity;
        std::string refusal;
        int Minus_;
    };
    for (const Case& each :
         std::vector<Case>{{"SERVICE", "MAIN-A", "6",
                            "Item's quantity in this location is not enough.|Maximum available quantity = 5 HOUR"},
                           {"SERVICE", "MAIN-MINUS", "6", "", 1},
                           {"FIFO", "MAIN-MINUS", "2", "", 1},
                           {"BOLT", "MAIN-MINUS", "", "Item's quantity in this location is empty."}}) {
        SCOPED_TRACE(std::string(each.item) + " from " + each.from);
        const INTRANSHDR document = transfer(each.from, "MAIN-B");
        const std::string itemRefusal = insertLine(document).type("?INT2:ITEMID", each.item).message();
        // An empty quantity marks a case whose refusal is due at the item already.
        if (*each.quantity == 0) {
            EXPECT_EQ(itemRefusal, each.refusal);
            cancel();
            continue;
        }
        EXPECT_EQ(itemRefusal, "");
        EXPECT_EQ(clerk.type("?INT2:QT", each.quantity).message(), each.refusal);
        if (each.refusal.empty()) {
            save();
            EXPECT_EQ(storedLine(document).Minus_, each.Minus_);
        } else {
            // A refused quantity is set back to zero, not to what was typed.
            EXPECT_EQ(clerk.text("?INT2:QT"), "0.00");
            cancel();
        }
    }
}

TEST_P(TransferLine, AMultiLocationLineChoosesTheSideThatTheHeaderLeavesOpen) {
    // With this setting the line offers the side that the header left empty.
    setType("RO_=3");
    company.run(
        "insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values "
        "('DEALER', 'MAIN', 'E1', 1), ('OTHER', 'MAIN', 'E2', 0);"
        "insert into DBA.INLocation (LocationID, WarehouseID) values ('DEALER', 'DEALER'), ('NOT-MINE', 'OTHER');");
    clerk.onThread([] { GLO.ENTITY2 = "E2"; });

    for (const bool choosesTo : {true, false}) {
        const char* entry = choosesTo ? "?INT2:LOCATIONID2" : "?INT2:LOCATIONID";
        // Each pass leaves the opposite side open, so the same checks run once on the To entry and
        // once on the From entry.
        insertLine(choosesTo ? transfer("MAIN-A", "") : transfer("", "MAIN-B")).type("?INT2:ITEMID", "BOLT");
        EXPECT_FALSE(clerk.canUse(choosesTo ? "?INT2:LOCATIONID" : "?INT2:LOCATIONID2"));
        // The location typed here is the one the header gives for the other side.
        EXPECT_EQ(clerk.type(entry, choosesTo ? "MAIN-A" : "MAIN-B").message(),
                  "Items cannot be transfered onto itself");
        for (const std::string location : {"NONE", "EAST-A", "DEALER", "NOT-MINE"})
            EXPECT_EQ(clerk.type(entry, location).message(), "Location ID \"" + location + "\" unqualified");
        clerk.type(entry, choosesTo ? "MAIN-B" : "MAIN-A").type("?INT2:QT", "7");
        save();
    }
    // Both passes end as MAIN-A to MAIN-B with 7 pieces each.
    EXPECT_EQ(stockOf("BOLT", "MAIN-B"), 14);
}

TEST_P(TransferLine, LotsAreEnteredWhereTheyLeaveOrElseWhereTheyArrive) {
    putStock("LOT", "MAIN-LOT", 10, 0, {{"A", 10}});
    // This stock carries no lots, which is what sends the third case to the arriving side.
    putStock("LOT", "MAIN-A", 10);
    struct Case {
        const char* from;
        const char* to;
        const char* list;
        const char* button;
    };
    // The From location decides first: if it keeps lots they are entered in ?LIST, even when the
    // To location keeps them too. ?LIST:2 is used when lots begin at the To location.
    for (const Case& each : std::vector<Case>{{"MAIN-LOT", "MAIN-B", "?LIST", "?INSERT"},
                                              {"MAIN-LOT", "MAIN-LOT2", "?LIST", "?INSERT"},
                                              {"MAIN-A", "MAIN-LOT2", "?LIST:2", "?INSERT:2"}}) {
        SCOPED_TRACE(std::string(each.from) + each.to);
        const INTRANSHDR document = transfer(each.from, each.to);
        // OK does not close the form while quantity and lots are missing; depth 1 is the line form
        // itself.
        EXPECT_EQ(insertLine(document).type("?INT2:ITEMID", "LOT").press("?OK").depth(), 1);
        EXPECT_THAT(addLot("A", "3", each.button).column("Lot ID", each.list), ElementsAre("A"));
        save();
        EXPECT_EQ(storedLine(document).Qty2, 3);
    }
    // Cases two and three brought 3 each; the first went to MAIN-B.
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT2", "A"), 6);
}

TEST_P(TransferLine, ArrivingLotsGiveTheQuantityAndAScanOpensTheirFormAtOnce) {
    putStock("LOT", "MAIN-A", 10, 50);
    // In this mode the lot form opens as soon as the item is typed, hence depth 2 below and the
    // empty button in the first addLot().
    setEntryMode(1);
    const INTRANSHDR document = transfer("MAIN-A", "MAIN-LOT2");
    EXPECT_EQ(insertLine(document).type("?INT2:ITEMID", "LOT").depth(), 2);
    EXPECT_EQ(addLot("N", "4", "").text("?INT2:QT"), "4.00");
    // The quantity follows the list of lots in both directions: 4 with the lot, 0 once it is
    // deleted, 3 with the next.
    EXPECT_EQ(clerk.press("?DELETE:2").yes().text("?INT2:QT"), "0.00");
    EXPECT_EQ(addLot("N", "3", "?INSERT:2").text("?INT2:QT"), "3.00");
    save();
    EXPECT_EQ(storedLine(document).Qty, 3);
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT2", "N"), 3);
    // The 10 pieces cost 50, so the 3 that moved are worth 15.
    EXPECT_EQ(stockValueOf("LOT", "MAIN-LOT2"), 15);
}

TEST_P(TransferLine, ArrivedLotsThatWereDrawnOnKeepTheLineWhereItGoes) {
    setType("RO_=3");
    for (const std::string item : {"SERIAL", "LOT"}) {
        SCOPED_TRACE(item);
        putStock(item, "MAIN-A", 1);
        const INTRANSHDR document = transfer("MAIN-A", "");
        putLine(document, {item, "MAIN-LOT2", 1, 0, {{"N", 1}}});
        // Takes the arrived piece out of MAIN-LOT2 again. Moving the line's destination away would
        // leave that location with -1.
        putDocument({.type = "CR", .lines = {{item, "MAIN-LOT2", 1, 0, {{"N", 1}}}}});
        // The form tests serial numbers that arrived itself; of other lots the database has the last word.
        const std::string refusal = changeLine(document).type("?INT2:LOCATIONID2", "MAIN-B").message();
        // Both items must be refused, but the form's own text is expected for the serial number
        // alone.
        EXPECT_EQ(refusal == "Access Denied | Change location causes negative stock.", item == "SERIAL") << refusal;
        EXPECT_NE(refusal, "");
        // The refusal must restore everything the change touched: the location, the quantity and
        // the stored lot.
        EXPECT_EQ(clerk.text("?INT2:LOCATIONID2"), "MAIN-LOT2");
        EXPECT_EQ(clerk.text("?INT2:QT"), "1.00");
        EXPECT_EQ(rowsOf("INTransLot", document), 1);
        cancel();
    }
}

TEST_P(TransferLine, ANewFromLocationRemovesTheLotsEvenWhenItIsOverdrawn) {
    setType("RO_=3");
    putStock("LOT", "MAIN-LOT", 5, 0, {{"A", 5}});
    // MAIN-MINUS holds no LOT, so this brings it to -3, the figure in the message below.
    putDocument({.type = "CR", .lines = {{"LOT", "MAIN-MINUS", 3}}});
    const INTRANSHDR document = transfer("", "MAIN-LOT2");
    putLine(document, {"LOT", "MAIN-LOT", 5, 0, {{"A", 5}}});
    EXPECT_THAT(changeLine(document).type("?INT2:LOCATIONID", "MAIN-MINUS").message(), testing::EndsWith("= -3 PCS"));
    // The lots of MAIN-LOT mean nothing at the new location. Their rows go at once, before any OK
    // and in spite of the message.
    EXPECT_EQ(rowsOf("INTransLot", document), 0);
    // MAIN-MINUS keeps no lots but MAIN-LOT2 does, so they are now to be entered on arrival.
    EXPECT_TRUE(clerk.visible("?LIST:2"));
}

TEST_P(TransferLine, AConsignmentIsValuedPerPieceAndHeldToTheCreditLimit) {
    // A box holds 12 pieces, so a price of 1200 a box becomes the 100 a piece that the form shows.
    company.run("insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
                "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit) values ('DEALER', 'DEALER', 3000.0);"
                "update DBA.INItem set sales_unit='BOX', sales_price=1200.0 where ItemID='BOLT';");
    // These 6 pieces use 600 of the limit of 3000 and leave 2400.
    putStock("BOLT", "DEALER", 6);
    const INTRANSHDR document = transfer("MAIN-A", "DEALER");
    EXPECT_EQ(insertLine(document).type("?INT2:ITEMID", "BOLT").text("?INT2:UNITPRICE"), "100.00");
    EXPECT_EQ(clerk.text("?INT2:UNITPRICE:PROMPT"), "Unit Price (IDR):");
    // 3 boxes are 3600 and too much; 2 boxes are exactly 2400 and pass below.
    EXPECT_EQ(clerk.choose("?INT2:UNITID", "BOX").type("?INT2:QT", "3").message(), "Credit Limit Exceeded");
    EXPECT_FALSE(clerk.canUse("?OK"));
    clerk.type("?INT2:QT", "2");
    save();
    EXPECT_EQ(storedLine(document).GrossAmt, 2400);

    // The line's own 2400 is given back before the check, so the room is still 2400: 2.5 boxes
    // (3000) are refused and 1.5 (1800) fit.
    EXPECT_EQ(changeLine(document).type("?INT2:QT", "2.5").message(), "Credit Limit Exceeded");
    clerk.type("?INT2:QT", "1.5");
    save();

    // A line may always shrink, also at a location that is already past its limit; it may not grow there.
    company.run("update DBA.INLocation set CreditLimit=1000.0 where LocationID='DEALER';");
    EXPECT_EQ(changeLine(document).type("?INT2:QT", "2").message(), "Credit Limit Exceeded");
    // The 600 already there and 1200 for the box make 1800, still above the new limit of 1000. It
    // passes because the line came down from 1.5 boxes.
    EXPECT_EQ(clerk.type("?INT2:QT", "1").message(), "");
    EXPECT_TRUE(clerk.canUse("?OK"));
    save();
    EXPECT_EQ(storedLine(document).GrossAmt, 1200);
}

TEST_P(TransferLine, ALineWhoseToLocationIsGoneKeepsItsPriceInSight) {
    company.run(
        "insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
        "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit) values ('DEALER', 'DEALER', 3000.0);");
    const INTRANSHDR document = transfer("MAIN-A", "DEALER");
    putLine(document, {"BOLT", "", 2, 100});
    // Has to follow putLine(), as the line is stored while its destination still exists. The form
    // then opens with a To location that it cannot find.
    company.run("delete from DBA.INLocation where LocationID='DEALER';");
    EXPECT_TRUE(changeLine(document).visible("?INT2:UNITPRICE"));
    EXPECT_EQ(clerk.text("?INT2:UNITPRICE"), "100.00");
    cancel();
}

// Once the Price right was missing, the costs of the layers stay out of sight until the form opens again.
TEST_P(TransferLine, TheCostsOfTheLayersComeBackOnlyWithTheNextOpening) {
    // The slot of the Price right in fLocTransferDtl.
    constexpr int price = 1;
    const std::vector<std::string> everyColumn{"FIFO ID", "FIFO Date", "Inv Quantity", "COGS Unit", "COGS Unit2"};
    // The price is shown for a consignment, so the destination has to be one for the right to have
    // something to hide.
    company.run(
        "insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
        "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit) values ('DEALER', 'DEALER', 3000.0);");
    putStock("FIFO", "MAIN-A", 10, 100);
    const INTRANSHDR document = transfer("MAIN-A", "DEALER");
    putLine(document, {"FIFO", "", 1, 100});
    grantAllBut("CLERK", "fLocTransferDtl", {price});
    EXPECT_FALSE(changeLine(document).visible("?INT2:UNITPRICE"));
    EXPECT_THAT(clerk.click("?TAB6").headers("?LIST:3"), ElementsAre("FIFO ID", "FIFO Date", "Inv Quantity"));

    grantAllBut("CLERK", "fLocTransferDtl", {});
    // The price entry comes back with the right at once; the list checked next does not.
    EXPECT_TRUE(clerk.activate().visible("?INT2:UNITPRICE"));
    EXPECT_THAT(clerk.headers("?LIST:3"), ElementsAre("FIFO ID", "FIFO Date", "Inv Quantity"));
    cancel();
    EXPECT_EQ(changeLine(document).click("?TAB6").headers("?LIST:3"), everyColumn);
    cancel();
}

// The lots are stored at once: a lot form may not bring a line past the credit, even where the From location may go
// below zero, and the database refuses what the form lets through.
TEST_P(TransferLine, TheLotFormsOfAStoredConsignmentLineRefuseALotBeyondTheCreditLimit) {
    // Four destinations with the same limit of 300, one for each case, so no case uses up the
    // credit of another.
    company.run("insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
                "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit, UseLot_) values "
                "('DEALER', 'DEALER', 300.0, 1), ('DEALER2', 'DEALER', 300.0, 1), ('DEALER3', 'DEALER', 300.0, 1),"
                " ('DEALER4', 'DEALER', 300.0, 1);"
                "insert into DBA.INLocation (LocationID, WarehouseID, UseLot_, AllowMinus) values "
                "('MINUS-LOT', 'MAIN', 1, 1);");
    putStock("LOT", "MAIN-LOT", 10, 0, {{"A", 5}, {"B", 5}});
    putStock("LOT", "MINUS-LOT", 10, 0, {{"A", 5}, {"B", 5}});
    putStock("LOT", "MAIN-A", 10);
    putStock("LOT", "MAIN-MINUS", 10);
    const std::string beyondStock = "The lots exceed the stock of the location.|Maximum quantity for this lot = 1 PCS";
    struct Case {
        const char* from;
        const char* to;
        const char* button;
        std::string refusal;
    };
    // The From location decides the wording. Where stock may not go below zero, the credit left is
    // told as a maximum for the lot; where it may, the credit limit itself is named.
    for (const Case& each : std::vector<Case>{{"MAIN-LOT", "DEALER", "?INSERT", beyondStock},
                                              {"MAIN-A", "DEALER2", "?INSERT:2", beyondStock},
                                              {"MINUS-LOT", "DEALER3", "?INSERT", "Credit Limit Exceeded"},
                                              {"MAIN-MINUS", "DEALER4", "?INSERT:2", "Credit Limit Exceeded"}}) {
        SCOPED_TRACE(std::string(each.from) + " to " + each.to);
        const INTRANSHDR document = transfer(each.from, each.to);
        insertLine(document).type("?INT2:ITEMID", "LOT").press("?OK");
        // Stores 2 pieces at 100 each, which leaves 100 of the 300, room for one more piece.
        addLot("A", "2", each.button);
        save();

        changeLine(document);
        // Lot B has 5 in stock, so it is the credit and not the lot that stands in the way: 7
        // pieces would be 700.
        addLot("B", "5", each.button);
        EXPECT_EQ(clerk.message(), each.refusal);
        // Closes the lot form and confirms; the line form beneath stays open for the next try.
        clerk.press("?CANCEL").yes();
        // Lots of a stored line are written before its OK, so the table is read here to show that
        // the refused lot left no trace.
        EXPECT_EQ(storedLine(document).Qty, 2);
        EXPECT_EQ(addLot("B", "1", each.button).text("?INT2:QT"), "3.00");
        save();
        EXPECT_EQ(storedLine(document).TransferAmt, 300);
    }
}

// The order line gives the line its To location, and with it the credit that is left there.
TEST_P(TransferLine, AnOrderLineIntoAConsignmentLocationIsHeldToTheCreditLeftThere) {
    setType("WorkOrderLink=1");
    company.run("insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
                "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit, UseLot_) values "
                "('DEALER', 'DEALER', 300.0, 1), ('DEALER2', 'DEALER', 300.0, 0);");
    putStock("LOT", "MAIN-LOT", 5, 0, {{"A", 2}, {"B", 3}});
    putStock("FIFO", "MAIN-A", 10);
    // The last value of each line is the destination that the transfer line takes over, since the
    // headers below leave theirs empty.
    putOrder({.number = "WO1",
              .code = OrderCode::Work,
              .lines = {{"LOT", 9, "", "DEALER"}, {"BOLT", 5, "", "DEALER2"}, {"FIFO", 5, "", "MAIN-B"}}});

    const INTRANSHDR lots = transfer("MAIN-LOT", "");
    insertLine(lots);
    EXPECT_THAT(pickOrderLine("LOT").column("Lot ID"), ElementsAre("A", "B"));
    // The order asks for 9 and the stock has 5, but a credit of 300 covers 3 pieces at 100. Lot A
    // gives its 2 and lot B the 1 that remains.
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("2.00", "1.00"));
    save();
    EXPECT_EQ(storedLine(lots).TransferAmt, 300);

    const INTRANSHDR pieces = transfer("MAIN-A", "");
    insertLine(pieces);
    EXPECT_EQ(pickOrderLine("BOLT").message(), "Credit Limit Exceeded");
    // Another To location has no limit.
    EXPECT_EQ(pickOrderLine("FIFO").text("?INT2:QT"), "5.00");
    // A refused pick does not block the form; the next order line clears the way.
    EXPECT_TRUE(clerk.canUse("?OK"));
    cancel();
}

TEST_P(TransferLine, TheSimulationLinkFollowsTheItem) {
    putStock("FIFO", "MAIN-A", 50);
    // The project has to exist before a header can name it.
    company.run("insert into DBA.ZKProjects (ProjectID) values ('P1');");
    putOrder({.number = "CS1", .code = OrderCode::Simulation, .lines = {{"LIFO", 1}, {"BOLT", 8, "", "MAIN-A"}}});
    const INTRANSHDR document = transfer("MAIN-A", "MAIN-B", [](INTRANSHDR& header) {
        header.InvoiceNo = "CS1";
        header.ProjectID = "P1";
    });
    // LIFO is on the simulation but not in MAIN-A, so it is refused. The limit of 8 that follows
    // is that of BOLT, the item typed before.
    EXPECT_NE(insertLine(document).type("?INT2:ITEMID", "BOLT").type("?INT2:ITEMID", "LIFO").message(), "");
    EXPECT_EQ(clerk.type("?INT2:QT", "9").message(), "Maximum cost simulation quantity = 8 PCS");
    // FIFO is not on the simulation, so 9 pieces pass.
    clerk.type("?INT2:ITEMID", "FIFO").type("?INT2:QT", "9");
    save();
    // The link to the simulation line of BOLT must be gone from the line, or it would count
    // against an order that it does not serve.
    EXPECT_EQ(storedLine(document).InvoiceNo, "");
    EXPECT_EQ(storedLine(document).OrderLineNo, 0);
}

TEST_P(TransferLine, ANewItemTakesTheFirstSimulationLineWithSomethingLeftOrElseItsFirstLine) {
    company.run("insert into DBA.ZKProjects (ProjectID) values ('P1');");
    putOrder({.number = "CS1",
              .code = OrderCode::Simulation,
              .lines = {{"BOLT", 3, "", "MAIN-A"}, {"BOLT", 8, "", "MAIN-A"}}});
    const auto simulated = [](INTRANSHDR& header) {
        header.InvoiceNo = "CS1";
        header.ProjectID = "P1";
    };
    // Gives back a function that ties a stored line to one line of the simulation, for use as the
    // last argument of putLine().
    const auto serving = [](int lineNo) {
        return [lineNo](INTRANSDTL& line) {
            line.InvoiceNo = "CS1";
            line.OrderLineNo = lineNo;
        };
    };
    const INTRANSHDR used = transfer("MAIN-A", "MAIN-B", simulated);
    // Uses up the 3 pieces of the first simulation line. The new line therefore moves on to the
    // second, and the limit is 8.
    putLine(used, {"BOLT", "", 3, 0, {}, serving(1)});
    const INTRANSHDR document = transfer("MAIN-A", "MAIN-B", simulated);
    EXPECT_EQ(insertLine(document).type("?INT2:ITEMID", "BOLT").type("?INT2:QT", "9").message(),
              "Maximum cost simulation quantity = 8 PCS");
    cancel();

    // Now the second line is used up as well. With nothing left anywhere the form falls back to
    // the first line and its remainder of 0.
    putLine(used, {"BOLT", "", 8, 0, {}, serving(2)});
    EXPECT_EQ(insertLine(document).type("?INT2:ITEMID", "BOLT").type("?INT2:QT", "1").message(),
              "Maximum cost simulation quantity = 0 PCS");
    int served = 0;
    // The line is not stored yet, so its link is read from the record in memory, on the thread
    // where the form works.
    clerk.onThread([&] { served = INT2.OrderLineNo; });
    EXPECT_EQ(served, 1);
    cancel();
}

TEST_P(TransferLine, AnOrderLineGivesItemDestinationAndQuantity) {
    setType("SalesOrderLink=1");
    putStock("LOT", "MAIN-A", 1);
    putOrder(
        {.number = "SO1", .code = OrderCode::Sales, .lines = {{"LOT", 1, "", "MAIN-A"}, {"BOLT", 5, "BOX", "MAIN-B"}}});
    const INTRANSHDR document = transfer("MAIN-A", "");
    EXPECT_EQ(insertLine(document).text("?INT2:ORDERNO:PROMPT"), "Sales Order No:");
    // With the order link on, the item comes from the order line and cannot be typed.
    EXPECT_FALSE(clerk.canUse("?INT2:ITEMID"));
    // This order line is bound for MAIN-A, which is also where the transfer starts.
    EXPECT_EQ(pickOrderLine("LOT").message(), "Items cannot be transferred onto itself.");
    // The order counts in boxes and the line in pieces: 5 boxes of 12 are 60.
    EXPECT_EQ(pickOrderLine("BOLT").text("?INT2:QT"), "60.00");
    // Leaving the lookup with Esc keeps the line as it was, although another row was highlighted.
    EXPECT_EQ(clerk.press("?CALLLOOKUP:5").highlight("LOT").key(Key::Esc).text("?INT2:ITEMID"), "BOLT");
    EXPECT_EQ(clerk.type("?INT2:QT", "61").message(), "Maximum outstanding order quantity = 60 PCS");
    clerk.type("?INT2:QT", "50");
    save();
    EXPECT_EQ(storedLine(document).OrderLineNo, 2);
    EXPECT_EQ(stockOf("BOLT", "MAIN-B"), 50);
    // The 50 already stored are the line's own and do not reduce what the order has left: the
    // maximum is 60, not 10.
    EXPECT_EQ(changeLine(document).type("?INT2:QT", "61").message(), "Maximum outstanding order quantity = 60 PCS");
}

TEST_P(TransferLine, TheLotsOfAnOrderLineAreChosenByTheDatabase) {
    setType("WorkOrderLink=1");
    putStock("LOT", "MAIN-LOT", 5, 0, {{"A", 2}, {"B", 3}});
    putOrder({.number = "WO1", .code = OrderCode::Work, .lines = {{"LOT", 9, "", "MAIN-B"}}});
    const INTRANSHDR document = transfer("MAIN-LOT", "");
    insertLine(document);
    pickOrderLine("LOT");
    // Picking the same order line again must replace the lots, not add them a second time.
    EXPECT_THAT(pickOrderLine("LOT").column("Lot ID"), ElementsAre("A", "B"));
    save();
    // The order asks for 9, but lots A and B together have 5.
    EXPECT_EQ(storedLine(document).Qty, 5);
}

TEST_P(TransferLine, TheQuickFormRepeatsTheLastItem) {
    company.configure("IN_QuickForm20", "1");
    insertLine(transfer("MAIN-A", "MAIN-B")).type("?INT2:ITEMID", "BOLT");
    // Switched on while the form is already open; it takes effect when the next line begins.
    company.configure("IN_Default_ItemID_20", "1");
    // Enter in the quantity stores the line and starts a new one, which already carries the last
    // item.
    EXPECT_EQ(clerk.type("?INT2:QT", "70", Key::Enter).text("?INT2:ITEMID"), "BOLT");
    // The 70 just stored have left MAIN-A, so 30 of the 100 remain.
    EXPECT_THAT(clerk.type("?INT2:QT", "31").message(), testing::EndsWith("= 30 PCS"));
    cancel();
}

}  // namespace
}  // namespace stock
