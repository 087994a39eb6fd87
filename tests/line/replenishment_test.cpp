// The lines of inter-site transfers and receipts.
#include "platform/records/lots.h"
#include "platform/routines/document_entry.h"
#include "platform/routines/rows.h"
#include "tests/line/line_test.h"

namespace stock {
namespace {

// A shipment serves an order line and moves goods from a location into transit; a receipt serves a
// shipped line and moves them on. What a line may take is therefore limited by the order or
// shipment first, then by the stock.
class ReplenishmentLine : public LineTest {
protected:
    static INTRANSHDR emptyShipment(const PSTRANSHDR& order, const std::string& from = "MAIN-A") {
        return putShipment(order, from, {}, DocumentState::Saved);
    }
    // The cell may be an item or a line number. Receipts are picked by number, since two shipped
    // lines can carry the same item.
    Clerk& pick(std::string_view cell) { return clerk.press("?CALLLOOKUP:3").highlight(cell).press("?SELECT"); }
    // Line number and item are read together, as they must change as a pair. A line that serves
    // nothing yet gives "0 ".
    std::string served() const { return clerk.text("?INT2:ORDERLINENO") + " " + clerk.text("?INT2:ITEMID"); }
};
ON_BOTH_ENGINES(ReplenishmentLine);

TEST_P(ReplenishmentLine, ProposesWhatIsOutstandingAsFarAsTheStockGoes) {
    putStock("BOLT", "MAIN-A", 50);
    putStock("FIFO", "MAIN-A", 8);
    putStock("VOLUME", "MAIN-A", 0.5_d);
    putStock("FIFO", "MAIN-MINUS", 8);
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 2, "BOX"}, {"FIFO", 2, "BOX"}, {"VOLUME", 4}}});
    struct Case {
        const char* from;
        const char* item;
        Decimal QT;
        Decimal Qty;
        int Minus_;
    };
    // The cases run in order and each saves its shipment, so later ones see less outstanding. FIFO
    // is ordered as 24 pieces: MAIN-A ships its 8, or 0.6667 box, and MAIN-MINUS is offered the
    // other 16, or 1.3333. It holds only 8, but may go below zero, which sets Minus_. VOLUME stops
    // at 2 units because they use up the 0.5 in stock.
    for (const Case& each : std::vector<Case>{{"MAIN-A", "BOLT", 2, 24, 0},
                                              {"MAIN-A", "FIFO", 0.6667_d, 8, 0},
                                              {"MAIN-A", "VOLUME", 2, 0.5_d, 0},
                                              {"MAIN-MINUS", "FIFO", 1.3333_d, 16, 1}}) {
        SCOPED_TRACE(each.item);
        const INTRANSHDR document = emptyShipment(order, each.from);
        insertLine(document);
        pick(each.item);
        save();
        const INTRANSDTL line = storedLine(document);
        EXPECT_EQ(line.QT, each.QT);
        EXPECT_EQ(line.Qty, each.Qty);
        EXPECT_EQ(line.Minus_, each.Minus_);
    }
}

TEST_P(ReplenishmentLine, NothingIsShippedOfWhatTheLocationDoesNotHoldEvenWhereMinusIsAllowed) {
    putStock("BOLT", "MAIN-MINUS", 0);
    putStock("FIFO", "MAIN-MINUS", 3);
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 2}, {"FIFO", 5}}});
    const INTRANSHDR document = emptyShipment(order, "MAIN-MINUS");
    insertLine(document);
    // A location that may go below zero still has to hold something. BOLT at 0 is refused and the
    // line serves nothing, whereas FIFO with 3 in stock is offered all 5 and ends at -2.
    EXPECT_EQ(pick("BOLT").message(), "Item's quantity in this location is empty.");
    EXPECT_EQ(served(), "0 ");
    EXPECT_EQ(pick("FIFO").text("?INT2:QT"), "5.00");
    save();
    EXPECT_EQ(storedLine(document).Minus_, 1);
}

TEST_P(ReplenishmentLine, TheOrderLimitsBeforeTheStock) {
    putStock("BOLT", "MAIN-A", 6);
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 10}}});
    changeLine(putShipment(order, "MAIN-A", {{1, 4}}, DocumentState::Saved));
    // Four of the six pieces are already shipped by this line, so 2 remain on hand. The
    // outstanding 10 includes the line's own 4, which it may use again: 6 + 4.
    EXPECT_EQ(clerk.text("?VIN:ENDQTY"), "2.00");
    EXPECT_EQ(clerk.text("?RO:STOCK"), "10.00");
    EXPECT_FALSE(clerk.canUse("?INT2:ORDERLINENO"));
    // Eleven breaks both limits, and the order's message comes first. Seven is within the order's
    // 10 but over the 2 + 4 = 6 pieces that the location can give.
    EXPECT_EQ(clerk.type("?INT2:QT", "11").message(), "Maximum outstanding order quantity = 10 PCS");
    EXPECT_EQ(clerk.type("?INT2:QT", "7").message(),
              "Item's quantity in this location is not enough.|Maximum available quantity = 6 PCS");
    clerk.type("?INT2:QT", "6");
    save();
}

TEST_P(ReplenishmentLine, TwoClerksShippingOneOrderLineAtOnceCannotTogetherExceedIt) {
    putStock("BOLT", "MAIN-A", 30);
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 10}}});
    const INTRANSHDR first = emptyShipment(order);
    const INTRANSHDR second = emptyShipment(order);
    Clerk other(company);
    insertLine(first);
    // The second clerk is offered the full 10 too, since the first has not saved yet. A limit
    // worked out when the line was chosen is stale by the time of OK and has to be worked out
    // again.
    openLine(other, second, Request::Insert, 0).press("?CALLLOOKUP:3").highlight("BOLT").press("?SELECT");
    EXPECT_EQ(pick("BOLT").text("?INT2:QT"), "10.00");
    EXPECT_EQ(other.text("?INT2:QT"), "10.00");
    save();
    EXPECT_EQ(other.press("?OK").message(), "Maximum outstanding order quantity = 0 PCS");
    EXPECT_EQ(other.depth(), 1);
    // The inserted line is already stored, without a quantity. The refused save must leave it so,
    // and Cancel then removes the row.
    EXPECT_EQ(storedLine(second).Qty, 0);
    EXPECT_EQ(other.press("?CANCEL").yes().response(), Response::Cancelled);
    EXPECT_EQ(rowsOf("INTransDtl", second), 0);
    EXPECT_EQ(storedLine(first).Qty, 10);
    EXPECT_EQ(stockOf("BOLT", "TRANSIT"), 10);
}

TEST_P(ReplenishmentLine, ShowsFourPlacesOnlyWhereTheKindIsSetToFour) {
    putStock("BOLT", "MAIN-A", 6);
    const INTRANSHDR document =
        putShipment(putOrder({.lines = {{"BOLT", 10}}}), "MAIN-A", {{1, 4}}, DocumentState::Saved);
    // A setting of 3 still shows two places: only 4 changes the format. All three quantities on
    // the form have to follow it.
    for (const auto& [setting, places] : {std::pair{"4", ".0000"}, {"3", ".00"}}) {
        SCOPED_TRACE(setting);
        company.configure("IN_QtyFormat20", setting);
        changeLine(document);
        EXPECT_EQ(clerk.text("?INT2:QT") + " " + clerk.text("?VIN:ENDQTY") + " " + clerk.text("?RO:STOCK"),
                  std::string("4") + places + " 2" + places + " 10" + places);
        cancel();
    }
}

TEST_P(ReplenishmentLine, ItemOrderLineAndRemarksChangeTogetherOrNotAtAll) {
    putStock("BOLT", "MAIN-A", 6);
    putStock("LIFO", "MAIN-A", 6);
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 3}, {"FIFO", 4}, {"LIFO", 5}}});
    // Each order line gets its own remark, so a line that took over the item but not the remarks
    // would show.
    for (const int lineNo : {1, 2, 3})
        company.run(sql("insert into DBA.ZK_AdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) "
                        "values (?, ?, ?, 'PS', 1, ?)",
                        order.SiteID, order.Sys, lineNo, "Of line " + std::to_string(lineNo)));
    company.configure("IN_QuickForm20", "1");
    insertLine(emptyShipment(order));
    pick("BOLT");
    EXPECT_EQ(pick("FIFO").message(), "Item's quantity in this location is empty.");
    clerk.type("?INT2:ORDERLINENO", "9").key(Key::Esc);
    EXPECT_EQ(served(), "1 BOLT");
    EXPECT_EQ(clerk.focus(), "?INT2:ORDERLINENO");
    EXPECT_EQ(clerk.press("?CALLLOOKUP:3").key(Key::Esc).focus(), "?CALLLOOKUP:3");
    EXPECT_EQ(served(), "1 BOLT");
    EXPECT_THAT(clerk.column("Remarks", "?LIST:6"), ElementsAre("Of line 1"));
    EXPECT_EQ(clerk.type("?INT2:ORDERLINENO", "3").text("?INT2:QT"), "5.00");
    EXPECT_EQ(served(), "3 LIFO");
    EXPECT_THAT(clerk.column("Remarks", "?LIST:6"), ElementsAre("Of line 3"));

    // With the quick form set, OK stores the line and leaves the form open for the next one. The
    // old stock figure has to be cleared, and LIFO is then offered 5 - 1 = 4.
    clerk.type("?INT2:QT", "1").press("?OK");
    EXPECT_EQ(clerk.text("?VIN:ENDQTY"), "0.00");
    EXPECT_EQ(pick("LIFO").text("?INT2:QT"), "4.00");
    cancel();
}

TEST_P(ReplenishmentLine, ServingAnotherOrderLineKeepsSerialNumbersThatTransitHasPassedOn) {
    putStock("SERIAL", "MAIN-A", 1);
    putStock("BOLT", "MAIN-A", 5);
    const PSTRANSHDR order = putOrder({.lines = {{"SERIAL", 1}, {"BOLT", 2}}});
    const INTRANSHDR document = emptyShipment(order);
    insertLine(document);
    pick("SERIAL");
    addLot("S1", "1", "?INSERT:2");
    // The shipment put S1 into TRANSIT, and this document draws it from there. Serving another
    // order line would take S1 back out of transit and leave it at -1.
    const INTRANSHDR issue = putDocument({.type = "CR", .lines = {{"SERIAL", "TRANSIT", 1, 0, {{"S1", 1}}}}});
    EXPECT_EQ(pick("BOLT").message(), "Access Denied | Change order causes negative stock.");
    EXPECT_EQ(served(), "1 SERIAL");
    // The refusal has to come before anything is removed, so item, order line and lot are all
    // still there.
    EXPECT_THAT(clerk.column("Lot ID", "?LIST:2"), ElementsAre("S1"));

    putInState(issue, DocumentState::Void);
    EXPECT_EQ(pick("BOLT").text("?INT2:QT"), "2.00");
    EXPECT_EQ(served(), "2 BOLT");
    EXPECT_EQ(lotStockOf("SERIAL", "TRANSIT", "S1"), 0);
    save();
}

TEST_P(ReplenishmentLine, LotsHaveATabOnTheSideThatKeepsThem) {
    // MAIN-LOT keeps lots and MAIN-A does not. From the first the lots are chosen on the issuing
    // side, from the second they are entered on the arriving side.
    putStock("LOT", "MAIN-LOT", 9, 0, {{"A", 9}});
    putStock("LOT", "MAIN-A", 9);
    const PSTRANSHDR order = putOrder({.lines = {{"LOT", 12}}});
    setEntryMode(1);
    for (const std::string from : {"MAIN-LOT", "MAIN-A"}) {
        const INTRANSHDR document = emptyShipment(order, from);
        insertLine(document);
        EXPECT_EQ(pick("LOT").depth(), 2);
        addLot("A", "5", "");
        // After the lot form the focus goes to the list of the side that keeps the lots, so the
        // clerk lands on the row just added.
        EXPECT_EQ(clerk.focus(), from == "MAIN-LOT" ? "?LIST" : "?LIST:2");
        save();
        EXPECT_EQ(storedLine(document).QT, 5);
    }
    // Both shipments end in the same lot in transit, 5 + 5, whichever side the lots were entered
    // on. The order of 12 is large enough for both.
    EXPECT_EQ(lotStockOf("LOT", "TRANSIT", "A"), 10);
}

TEST_P(ReplenishmentLine, LotsEnteredOnArrivalGiveTheLineItsQuantityAndTakeItAllAwayAgain) {
    putStock("LOT", "MAIN-A", 9);
    const INTRANSHDR document = emptyShipment(putOrder({.lines = {{"LOT", 8}}}));
    insertLine(document);
    pick("LOT");
    addLot("A", "3", "?INSERT:2");
    addLot("B", "2", "?INSERT:2");
    // The lots replace the proposed 8 by their own total, 3 + 2, and the issuing side follows at
    // once: 9 - 5 = 4.
    EXPECT_EQ(clerk.text("?INT2:QT"), "5.00");
    EXPECT_EQ(storedLine(document).Qty, 5);
    EXPECT_EQ(stockOf("LOT", "MAIN-A"), 4);
    for (const char* lot : {"A", "B"}) clerk.highlight(lot, "?LIST:2").press("?DELETE:2").yes();
    EXPECT_EQ(clerk.text("?INT2:QT") + " " + clerk.text("?INT2:QTY"), "0.00 0.00");
    EXPECT_EQ(storedLine(document).Qty, 0);
    // The stock is checked before Cancel, so it is the deletion of the lots, and not the cancelled
    // line, that gave the five pieces back.
    EXPECT_EQ(stockOf("LOT", "MAIN-A"), 9);
    cancel();
}

TEST_P(ReplenishmentLine, ATypedTaxableStaysWhenTheLastArrivingLotGoesOrAnotherLineIsServed) {
    putStock("LOT", "MAIN-A", 9);
    putStock("BOLT", "MAIN-A", 9);
    const PSTRANSHDR order = putOrder({.lines = {{"LOT", 8}, {"BOLT", 2}}});
    // This order travels through MAIN-B and ends in EAST-LOT. Its goods are shipped without lots,
    // so the receipt has to enter them on arrival, just as the shipment does.
    const PSTRANSHDR received =
        putOrder({.number = "RO2", .lines = {{"LOT", 5}}, .destination = "EAST-LOT", .with = [](PSTRANSHDR& header) {
                      header.IntransitLocID = "MAIN-B";
                  }});
    const struct {
        INTRANSHDR document;
        // The two kinds choose their line differently. The shipment picks items, whereas both
        // shipped lines of the receipt hold LOT, so it types the order line and later picks the
        // second by its number, 3.
        std::function<void()> serveFirst, serveSecond;
    } kinds[] = {
        {emptyShipment(order), [&] { pick("LOT"); }, [&] { pick("BOLT"); }},
        {putReceipt(received, putShipment(received, "MAIN-A", {{1, 2}, {1, 3}})),
         [&] { clerk.type("?INT2:ORDERLINENO", "1"); }, [&] { pick("3"); }},
    };
    company.run("update DBA.INTransHdr set CustTaxTo='C1' where TransCode=20;");
    for (const auto& [document, serveFirst, serveSecond] : kinds) {
        SCOPED_TRACE(document.TrType);
        insertLine(document);
        serveFirst();
        // The amount is typed by hand, so a change of quantity must not work it out again, not
        // even a fall to zero.
        clerk.type("?INT2:TAXABLE", "70");
        addLot("A", "2", "?INSERT:2");
        clerk.highlight("A", "?LIST:2").press("?DELETE:2").yes();
        EXPECT_EQ(clerk.text("?INT2:QT") + " " + clerk.text("?INT2:TAXABLE"), "0.00 70.00");
        EXPECT_EQ(storedLine(document).Taxable, 70);

        // A different amount is typed for the second step, so that a leftover 70 cannot pass for
        // the kept value.
        clerk.type("?INT2:TAXABLE", "80");
        addLot("B", "2", "?INSERT:2");
        serveSecond();
        EXPECT_THAT(clerk.column("Lot ID", "?LIST:2"), IsEmpty());
        EXPECT_EQ(clerk.text("?INT2:TAXABLE"), "80.00");
        EXPECT_EQ(storedLine(document).Taxable, 80);
        cancel();
    }
}

TEST_P(ReplenishmentLine, EachSideWordsItsOwnRefusalToDeleteALotDetail) {
    company.configure("IN_INTransLotDtl", "1");
    putStock("LOT", "MAIN-LOT", 9, 0, {{"A", 9}});
    putStock("LOT", "MAIN-A", 9);
    const PSTRANSHDR order = putOrder({.lines = {{"LOT", 8}}});
    // The two messages differ in a single word, "from" or "to", according to the side whose detail
    // is deleted, so they are compared in full.
    const struct {
        const char *from, *detailInsert, *detailDelete, *refusal;
    } sides[] = {
        {"MAIN-LOT", "?INSERT:3", "?DELETE:3", "Cannot delete lot detail from voided transaction detail"},
        {"MAIN-A", "?INSERT:4", "?DELETE:4", "Cannot delete lot detail to voided transaction detail"},
    };
    for (const auto& side : sides) {
        SCOPED_TRACE(side.from);
        const INTRANSHDR document = putShipment(order, side.from, {{1, 2, {{"A", 2}}}}, DocumentState::Saved);
        changeLine(document).press(side.detailInsert).type("?INTLD:DTLID", "A-1").type("?INTLD:QTY", "1").press("?OK");
        // The number of rows is taken as found, since only two things matter: there is something
        // to delete, and the refusal leaves it alone.
        const int details = rowsOf("INTransLotDtl", document);
        EXPECT_NE(details, 0);
        putInState(document, DocumentState::Void);
        EXPECT_EQ(clerk.press(side.detailDelete).message(), side.refusal);
        EXPECT_EQ(rowsOf("INTransLotDtl", document), details);
        cancel();
    }
}

TEST_P(ReplenishmentLine, AReceiptTellsTwoShippedLinesOfOneOrderLineApart) {
    putStock("LOT", "MAIN-LOT", 9, 90, {{"A", 4}, {"B", 5}});
    const PSTRANSHDR order = putOrder({.lines = {{"LOT", 9}}, .destination = "EAST-LOT"});
    // One order line is shipped as two lines, so the order line number no longer tells what is
    // received. Lot and quantity do: A with 4 and B with 5.
    const INTRANSHDR shipment = putShipment(order, "MAIN-LOT", {{1, 4, {{"A", 4}}}, {1, 5, {{"B", 5}}}});
    const INTRANSHDR receipt = putReceipt(order, shipment);
    // Typing the order line number takes the first shipped line. The second can be reached only by
    // picking it from the list, where its number is 3.
    EXPECT_THAT(insertLine(receipt).type("?INT2:ORDERLINENO", "1").column("Lot ID"), ElementsAre("A"));
    EXPECT_THAT(pick("3").column("Lot ID"), ElementsAre("B"));
    EXPECT_EQ(clerk.text("?RO:STOCK"), "5.00");
    save();
    // The receipt stores which shipped line it serves. B's 5 pieces thus leave transit at 10 each,
    // worth 50, and A's 4 stay there.
    EXPECT_EQ(storedLine(receipt).ROTLineNo, 3);
    EXPECT_EQ(lotStockOf("LOT", "EAST-LOT", "B"), 5);
    EXPECT_EQ(stockValueOf("LOT", "EAST-LOT"), 50);
    EXPECT_EQ(lotStockOf("LOT", "TRANSIT", "A"), 4);
}

TEST_P(ReplenishmentLine, AReceiptLineKeepsItsShippedLineWhenNoOtherIsTaken) {
    putStock("LOT", "MAIN-LOT", 9, 90, {{"A", 4}, {"B", 5}});
    const PSTRANSHDR order = putOrder({.lines = {{"LOT", 9}}, .destination = "EAST-LOT"});
    const INTRANSHDR shipment = putShipment(order, "MAIN-LOT", {{1, 4, {{"A", 4}}}, {1, 5, {{"B", 5}}}});
    const INTRANSHDR receipt = putReceipt(order, shipment);
    insertLine(receipt).type("?INT2:ORDERLINENO", "1");
    clerk.type("?INT2:ORDERLINENO", "7").key(Key::Esc);
    EXPECT_EQ(clerk.focus(), "?INT2:ORDERLINENO");
    clerk.press("?CALLLOOKUP:3").key(Key::Esc);
    EXPECT_EQ(clerk.focus(), "?CALLLOOKUP:3");
    EXPECT_EQ(served(), "1 LOT");
    EXPECT_THAT(clerk.column("Lot ID"), ElementsAre("A"));
    save();
    EXPECT_EQ(storedLine(receipt).ROTLineNo, 1);
    EXPECT_EQ(lotStockOf("LOT", "EAST-LOT", "A"), 4);
}

TEST_P(ReplenishmentLine, AReceiptLineWhoseShippedLineIsUsedUpOffersOnlyItsOwnQuantity) {
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 4}}});
    putStock("BOLT", "MAIN-A", 4, 40);
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {{1, 4}});
    const INTRANSHDR saved = putReceipt(order, shipment);
    INTRANSDTL line = receivedLine(saved, "BOLT", 2);
    // The namespace is named because the fixture has its own enter, which types into the form and
    // would hide this one.
    ASSERT_TRUE(succeeded(stock::enter(line)));
    changeLine(saved);
    // The shipped line had 4 and this receipt took 2, so 2 are free; with its own 2 it may go up
    // to 4.
    EXPECT_EQ(clerk.text("?RO:STOCK"), "4.00");
    EXPECT_EQ(clerk.type("?INT2:QT", "5").message(), "Maximum outstanding order quantity = 4 PCS");
    cancel();

    const INTRANSHDR other = putReceipt(order, shipment);
    // The same line is entered again under the second receipt and takes the last two pieces.
    // Nothing is free now, so the first can offer only its own: 0 + 2 = 2.
    line.SiteID = other.SiteID;
    line.Sys = other.Sys;
    ASSERT_TRUE(succeeded(stock::enter(line)));
    for (const INTRANSHDR& receipt : {saved, other}) putInState(receipt, DocumentState::Approved);
    changeLine(saved);
    EXPECT_EQ(clerk.text("?RO:STOCK"), "2.00");
    cancel();
}

TEST_P(ReplenishmentLine, EachKindWordsTheRefusedDeletionOfAnArrivingLotDetailItsOwnWay) {
    company.configure("IN_INTransLotDtl", "1");
    putStock("LOT", "MAIN-A", 4, 40);
    const PSTRANSHDR viaTransit = putOrder({.lines = {{"LOT", 2}}});
    const PSTRANSHDR viaRack =
        putOrder({.number = "RO2", .lines = {{"LOT", 2}}, .destination = "EAST-LOT", .with = [](PSTRANSHDR& order) {
                      order.IntransitLocID = "MAIN-B";
                  }});
    const INTRANSHDR shipment = putShipment(viaTransit, "MAIN-A", {{1, 2, {{"A", 2}}}}, DocumentState::Saved);
    const INTRANSHDR receipt = putReceipt(viaRack, putShipment(viaRack, "MAIN-A", {{1, 2}}));
    INTRANSDTL received = receivedLine(receipt, "LOT", 2);
    ASSERT_TRUE(succeeded(stock::enter(received)));
    received.LineNo = 1;
    received.TransCode = TransCode::TransferOut;
    ASSERT_TRUE(succeeded(addLotTo(received, "A", 2, {})));

    // Both documents have their lots on the arriving side, yet the wording follows the kind of
    // document: "to" for the shipment, "from" for the receipt.
    for (const auto& [document, wording] :
         {std::pair{shipment, "Cannot delete lot detail to voided transaction detail"},
          {receipt, "Cannot delete lot detail from voided transaction detail"}}) {
        SCOPED_TRACE(document.TrType);
        ASSERT_TRUE(succeeded(stock::enter(INTRANSLOTDTL{document.SiteID, document.Sys, 2, "A", "D1", 2})));
        changeLine(document);
        putInState(document, DocumentState::Void);
        EXPECT_EQ(clerk.highlight("D1", "?LIST:5").press("?DELETE:4").message(), wording);
        cancel();
        EXPECT_EQ(rowsOf("INTransLotDtl", document), 1);
    }
}

TEST_P(ReplenishmentLine, AStockBelowZeroShowsItsSign) {
    company.run("update DBA.INLocation set AllowMinus=1 where LocationID='TRANSIT';");
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 10}}});
    const INTRANSHDR shipment = putShipment(order, "MAIN-MINUS", {{1, 4}});
    // The shipment brought 4 into TRANSIT and this takes 6, which leaves -2; the location was
    // allowed to go below zero for that. The receipt entered next takes one more.
    putDocument({.type = "CR", .lines = {{"BOLT", "TRANSIT", 6}}});
    const INTRANSHDR receipt = putReceipt(order, shipment);
    ASSERT_TRUE(succeeded(stock::enter(*lineFor(receipt, "BOLT", "", 1, 0))));
    // Each form shows the stock of the location it takes from: MAIN-MINUS after shipping 4 out of
    // nothing, and TRANSIT at 4 - 6 - 1 = -3.
    for (const auto& [document, shown] : {std::pair{shipment, "-4.00"}, {receipt, "-3.00"}}) {
        SCOPED_TRACE(document.TrType);
        EXPECT_EQ(changeLine(document).text("?VIN:ENDQTY"), shown);
        cancel();
    }
}

TEST_P(ReplenishmentLine, AShippedLineWithoutLotsLeavesALotLineNothingToReceiveUntilLotsAreEntered) {
    putStock("LOT", "MAIN-A", 5, 50);
    const PSTRANSHDR order =
        putOrder({.lines = {{"LOT", 5}}, .destination = "EAST-LOT", .with = [](PSTRANSHDR& header) {
                      header.IntransitLocID = "MAIN-B";
                  }});
    const INTRANSHDR receipt = putReceipt(order, putShipment(order, "MAIN-A", {{1, 2}, {1, 3}}));
    // Two pieces are outstanding, but EAST-LOT keeps lots and the shipped line has none to offer.
    // The quantity therefore starts at zero and grows with the lots entered.
    EXPECT_EQ(insertLine(receipt).type("?INT2:ORDERLINENO", "1").text("?INT2:QT"), "0.00");
    EXPECT_EQ(addLot("A", "2", "?INSERT:2").text("?INT2:QT"), "2.00");
    // The lots go with the shipped line that they were entered for, and so does their quantity.
    EXPECT_EQ(pick("3").text("?INT2:QT"), "0.00");
    EXPECT_THAT(clerk.column("Lot ID", "?LIST:2"), IsEmpty());
    // The outstanding quantity is the second shipped line's own 3, even though none of it is
    // proposed yet.
    EXPECT_EQ(clerk.text("?RO:STOCK"), "3.00");
    cancel();
}

TEST_P(ReplenishmentLine, ALineLeftWithoutQuantityAfterItsLotsCanStillBeLeft) {
    putStock("LOT", "MAIN-LOT", 5, 50, {{"A", 1}, {"B", 4}});
    const PSTRANSHDR order = putOrder({.lines = {{"LOT", 3}}});
    // As copying leaves a line whose lots are still to be entered.
    const INTRANSHDR document = putShipment(order, "MAIN-LOT", {{1, 0}}, DocumentState::Saved);
    // A holds one piece and two are asked for. The refusal comes at the lot form's OK and leaves
    // that form open with what was typed.
    changeLine(document).press("?INSERT").type("?INTL:LOTID", "A").type("?INTL:QT", "2").press("?OK");
    EXPECT_EQ(clerk.message(),
              "There is not enough of lot A of item LOT in location MAIN-LOT.|The stock would fall to -1 PCS.");
    clerk.press("?CANCEL").yes();
    // A line without a quantity is not accepted, so OK leaves the form open. As no lot was ever
    // stored, Cancel must still be open, or there would be no way out.
    EXPECT_EQ(clerk.press("?OK").depth(), 1);
    EXPECT_TRUE(clerk.canUse("?CANCEL"));
    cancel();
    EXPECT_EQ(storedLine(document).Qty, 0);
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 1);
}

}  // namespace
}  // namespace stock
