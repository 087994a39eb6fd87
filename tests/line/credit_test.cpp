/*
 * Checks lines that take stock out: what may leave a location, how lots take part, and what the
 * issue costs. Most tests put stock in place, type a line on the credit form, then read the form,
 * the stored line or the stock tables. The form refuses what it can see is too much when it is
 * typed, and the database checks again when the line is saved. The last tests cover costing by
 * valuation method, rounding, clerks on parallel threads and the limits of manual documents.
 */
#include <latch>
#include <thread>

#include "src/adjustment/credit/line_form.h"
#include "src/adjustment/debit/line_form.h"
#include "tests/line/line_test.h"

namespace stock {
namespace {

// The quantity is shown without padding, as 20.5, and it can be negative for an overdrawn
// location, as -3.
std::string notEnough(const std::string& available) {
    return "Item's quantity in this location is not enough.|Maximum available quantity = " + available + " PCS";
}

class CreditLine : public LineTest {
protected:
    /// Typed into a debit line, on a manual document unless the item has a standard cost.
    void receive(const char* item, const char* location, const char* quantity, const char* unit, const char* price) {
        // A manual document refuses a standard cost item, so that one goes on an automatic
        // document and gets no typed price.
        const bool byHand = std::string_view(item) != "STD";
        insertLine(putDocument({.manual = byHand}));
        enter(item, location).choose("?INT2:UNITID", unit).type("?INT2:QT", quantity);
        if (byHand) clerk.type("?INT2:UNITPRICE", price);
        save();
    }
    // Quantity and value are compared together, so that a test notices when one of them moves
    // without the other.
    static std::pair<Decimal, Decimal> held(const char* item, const char* location = "MAIN-A") {
        return {stockOf(item, location), stockValueOf(item, location)};
    }

    // Created while the fixture is constructed, after its LineTest base, so each test starts with
    // its own empty credit document.
    INTRANSHDR document = putDocument({.type = "CR"});
};
ON_BOTH_ENGINES(CreditLine);

TEST_P(CreditLine, RefusesMoreThanTheLocationHolds) {
    putStock("BOLT", "MAIN-A", 20.5_d, 41);
    insertLine(document);
    // Two boxes are 24 pieces, more than the 20.5 held, although the quantity is typed in boxes
    // and the message counts pieces.
    const Message box = enter("BOLT", "MAIN-A").choose("?INT2:UNITID", "BOX").type("?INT2:QT", "2").box();
    EXPECT_EQ(box.text, notEnough("20.5"));
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(clerk.focus(), "?INT2:QT");
    EXPECT_EQ(clerk.text("?INT2:QTY2"), "0.00");
    // MAIN-B has no balance of BOLT. A debit line would create one there, but a credit line has
    // nothing to take and refuses the location.
    EXPECT_EQ(clerk.type("?INT2:LOCATIONID", "MAIN-B").message(), "Location ID \"MAIN-B\" unqualified");
    // One box is 12 pieces at 41 / 20.5 = 2 each, hence the amount of 24.
    clerk.type("?INT2:QT", "1");
    save();
    EXPECT_EQ(storedLine(document).GrossAmt, 24);
}

TEST_P(CreditLine, MarksWhatOverdrawsALocationThatAllowsMinus) {
    putStock("BOLT", "MAIN-MINUS", 5);
    insertLine(document);
    // 8 out of 5 is let through here, because the location allows a negative stock, but the form
    // shows a warning and the line is stored with its mark.
    EXPECT_TRUE(enter("BOLT", "MAIN-MINUS").type("?INT2:QT", "8").visible("?STRING6"));
    save();
    EXPECT_EQ(storedLine(document).Minus_, 1);
    // The line's own 8 count as available again, so 5 out of 5 overdraws nothing and the mark
    // goes.
    changeLine(document).type("?INT2:QT", "5");
    save();
    EXPECT_EQ(storedLine(document).Minus_, 0);
}

TEST_P(CreditLine, AServiceNeedsNoStock) {
    insertLine(document);
    enter("SERVICE", "MAIN-A").type("?INT2:QT", "8");
    save();
    EXPECT_EQ(storedLine(document).Minus_, 0);
}

TEST_P(CreditLine, ItsOwnQuantityIsAvailableAtItsOwnLocationOnly) {
    putStock("BOLT", "MAIN-A", 10);
    putStock("BOLT", "MAIN-B", 3);
    putLine(document, {"BOLT", "MAIN-A", 10});
    // The 10 that the line already took are at MAIN-A and do not help at MAIN-B, where only 3 can
    // be taken.
    EXPECT_EQ(changeLine(document).type("?INT2:LOCATIONID", "MAIN-B").type("?INT2:QT", "4").message(), notEnough("3"));
    // Back at its own location the stock is 0, but the line's own 10 are added back, so 10 is the
    // limit and 11 is refused.
    EXPECT_EQ(clerk.type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "11").message(), notEnough("10"));
    clerk.type("?INT2:QT", "10");
    save();
}

TEST_P(CreditLine, TheDatabaseHasTheLastWordOnStockTakenMeanwhile) {
    putStock("BOLT", "MAIN-A", 5);
    insertLine(document);
    enter("BOLT", "MAIN-A").type("?INT2:QT", "5");
    // Another document takes a piece after the form has accepted 5. The form's own check is now
    // out of date, so OK has to fail on the 4 that are left, and the form stays open for a
    // correction.
    putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 1}}});
    EXPECT_NE(clerk.press("?OK").message(), "");
    clerk.type("?INT2:QT", "4");
    save();
}

TEST_P(CreditLine, LeavingLotsGiveTheQuantityAndGoEvenWhenTheNewLocationIsOverdrawn) {
    putStock("LOT", "MAIN-LOT", 7, 70, {{"A", 7}});
    // This leaves -3 in MAIN-MINUS, so the line moved there later meets a location that is already
    // overdrawn.
    putDocument({.type = "CR", .lines = {{"LOT", "MAIN-MINUS", 3}}});
    insertLine(document);
    enter("LOT", "MAIN-LOT");
    // The lots give the line its quantity: 4 pieces at 70 / 7 = 10 each.
    EXPECT_EQ(addLot("A", "4").text("?INT2:GROSSAMT"), "40.00");
    save();

    // The new location is kept in spite of the message, and the lots of the old one are given back
    // at once. The 4 pieces are in MAIN-LOT again before the line is saved.
    EXPECT_EQ(changeLine(document).type("?INT2:LOCATIONID", "MAIN-MINUS").message(), notEnough("-3"));
    EXPECT_EQ(clerk.text("?INT2:LOCATIONID"), "MAIN-MINUS");
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 7);
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 7);
}

TEST_P(CreditLine, ItsLotsAreCappedByWhatTheLineMayTakeItsOwnIncluded) {
    putStock("LOT", "MAIN-LOT", 7, 70, {{"A", 7}});
    putLine(document, {"LOT", "MAIN-LOT", 3, 0, {{"A", 3}}});
    // 4 pieces remain in the lot and the line holds 3 itself, so up to 7 are allowed and 8 is not.
    changeLine(document).highlight("A").press("?CHANGE").type("?INTL:QT", "8").press("?OK");
    EXPECT_EQ(clerk.message(), "The lots exceed the stock of the location.|Maximum quantity for this lot = 7 PCS");
    EXPECT_EQ(clerk.type("?INTL:QT", "7").press("?OK").text("?INT2:QT"), "7.00");
    save();
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 0);
}

TEST_P(CreditLine, ScanningOpensTheLeavingLotFormAtOnceCappedByTheNewLocation) {
    putStock("LOT", "MAIN-LOT", 7, 70, {{"A", 7}});
    setEntryMode(1);
    // Depth 2 means that the lot form has opened on top of the line form without a button being
    // pressed.
    EXPECT_EQ(insertLine(document).type("?INT2:ITEMID", "LOT").type("?INT2:LOCATIONID", "MAIN-LOT").depth(), 2);
    clerk.type("?INTL:LOTID", "A").type("?INTL:QT", "8").press("?OK");
    EXPECT_EQ(clerk.message(), "The lots exceed the stock of the location.|Maximum quantity for this lot = 7 PCS");
    EXPECT_EQ(clerk.type("?INTL:QT", "7").press("?OK").text("?INT2:QT"), "7.00");
    save();
}

TEST_P(CreditLine, DeletingItsLastLotEmptiesTheLineAndOffersNoNewLots) {
    putStock("LOT", "MAIN-LOT", 7, 70, {{"A", 7}});
    putLine(document, {"LOT", "MAIN-LOT", 3, 0, {{"A", 3}}});
    EXPECT_EQ(changeLine(document).window().find("?INT2:NEWLOT_"), nullptr);
    // Deleting the lot returns its 3 pieces to stock and takes quantity and amount down to zero,
    // since both come from the lots. The next lot starts from there: 2 at 10 is 20.
    EXPECT_EQ(clerk.press("?DELETE").yes().text("?INT2:QT"), "0.00");
    EXPECT_EQ(clerk.text("?INT2:GROSSAMT"), "0.00");
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 7);
    EXPECT_EQ(addLot("A", "2").text("?INT2:GROSSAMT"), "20.00");
    save();
}

TEST_P(CreditLine, ALockedLineShowsItsLotsAndTheirDetailsForEditingOnly) {
    company.configure("IN_INTransLotDtl", "1");
    putStock("LOT", "MAIN-LOT", 7, 70, {{"A", 7}});
    const INTRANSHDR approved = putDocument({.type = "CR", .lines = {{"LOT", "MAIN-LOT", 3, 0, {{"A", 3}}}}});
    // The approval comes after the line and its lots are stored, because from then on nothing can
    // be added or deleted.
    putInState(approved, DocumentState::Approved);
    changeLine(approved);
    for (const char* button : {"?INSERT", "?DELETE", "?INSERT:2", "?DELETE:2"})
        EXPECT_FALSE(clerk.canUse(button)) << button;
    EXPECT_TRUE(clerk.visible("?LIST:3"));
    // Change still works on a locked line, as it is the way to open a lot and see its details, but
    // the lot's quantity is disabled.
    EXPECT_TRUE(clerk.canUse("?CHANGE"));
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?INTL:QT"));
    clerk.press("?CANCEL");
    cancel();
}

TEST_P(CreditLine, ANewItemIsWeighedAgainstWhatTheLocationHoldsOfIt) {
    putStock("BOLT", "MAIN-A", 5);
    putStock("FIFO", "MAIN-A", 2);
    insertLine(document);
    enter("BOLT", "MAIN-A").type("?INT2:QT", "3");
    // The location survives the change of item, but the quantity is emptied because it was checked
    // against BOLT. The limit is now the 2 pieces of FIFO.
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "FIFO").text("?INT2:LOCATIONID"), "MAIN-A");
    EXPECT_EQ(clerk.text("?INT2:QT"), "0.00");
    EXPECT_EQ(clerk.type("?INT2:QT", "3").message(), notEnough("2"));
}

TEST_P(CreditLine, StartsAtTheLocationOfTheLastCreditLineNotOfTheLastDebitLine) {
    putStock("BOLT", "MAIN-A", 5);
    insertLine(document);
    enter("BOLT", "MAIN-A").type("?INT2:QT", "1");
    save();
    // Settings ending in 6 belong to credit lines and those ending in 5 to debit lines. The value
    // 2 starts a line at the last location used.
    company.configure("IN_Default_LocID_6", "2");
    insertLine(putDocument({}));
    enter("BOLT", "MAIN-B").type("?INT2:QT", "1");
    save();
    // The debit line saved last was at MAIN-B, so MAIN-A can only come from the credit line before
    // it.
    EXPECT_EQ(insertLine(document).text("?INT2:LOCATIONID"), "MAIN-A");
    cancel();
}

TEST_P(CreditLine, ItsLocationListShowsWhatSavedLinesHaveLeft) {
    putStock("BOLT", "MAIN-A", 20);
    putStock("BOLT", "MAIN-B", 4);
    putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 5}}});
    insertLine(document).type("?INT2:ITEMID", "BOLT").press("?CALLLOOKUP:2");
    // The saved issue of 5 has already lowered the 20 at MAIN-A to 15.
    EXPECT_THAT(clerk.column("Qty On Hand"), ElementsAre("15.00", "4.00"));
    // The switch is set on the clerk's thread, where the form runs. The list then heads its column
    // differently, with the same figures.
    clerk.key(Key::Esc).onThread([] { GLO.CALCULATENETSTOCK = 1; });
    EXPECT_THAT(clerk.press("?CALLLOOKUP:2").column("Available"), ElementsAre("15.00", "4.00"));
    EXPECT_EQ(clerk.highlight("MAIN-B").key(Key::Enter).text("?INT2:LOCATIONID"), "MAIN-B");
    EXPECT_EQ(clerk.type("?INT2:QT", "5").message(), notEnough("4"));
}

TEST_P(CreditLine, MovingThroughItsLocationListAsksTheDatabaseNothing) {
    putStock("LOT", "MAIN-A", 1);
    putStock("LOT", "MAIN-LOT", 2, 0, {{"A", 2}});
    putStock("LOT", "MAIN-LOT2", 3, 0, {{"B", 3}});
    insertLine(document).type("?INT2:ITEMID", "LOT").press("?CALLLOOKUP:2");
    EXPECT_FALSE(clerk.canUse("?LOT"));
    // Created only after the list has been opened, since filling it may need the database. From
    // here on a statement would be counted as a failure, so zero shows that moving used the rows
    // already loaded.
    const FailingStatements none("");
    EXPECT_TRUE(clerk.key(Key::Down).canUse("?LOT"));
    EXPECT_EQ(clerk.key(Key::Down).cell("Qty On Hand"), "3.00");
    EXPECT_FALSE(clerk.key(Key::Up).key(Key::Up).canUse("?LOT"));
    EXPECT_EQ(none.failures(), 0);
}

TEST_P(CreditLine, ShowsTheLayersThatItDrew) {
    putStock("FIFO", "MAIN-A", 2, 20);
    putStock("FIFO", "MAIN-A", 2, 30);
    // The issue of 3 empties the older layer, 2 at 20 / 2 = 10, and takes 1 from the next at 30 /
    // 2 = 15.
    putLine(document, {"FIFO", "MAIN-A", 3});
    EXPECT_EQ(changeLine(document).click("?TAB5").focus(), "?LIST:2");
    EXPECT_THAT(clerk.column("Inv Quantity", "?LIST:2"), ElementsAre("2.00", "1.00"));
    EXPECT_THAT(clerk.column("COGS Unit", "?LIST:2"), ElementsAre("10.00", "15.00"));
}

TEST_P(CreditLine, CostsAnIssueByItsItemsMethodAndGivesItBackWhenChangedDeletedOrVoided) {
    // Received: 10 at 100, then 10 at 200; worth 3,000, or 1,000 at the standard cost of 50. The layers are listed in
    // the order in which they were received.
    const struct {
        const char* item;
        // The value after both receipts, the cost of issuing 15, and the value left once that
        // issue is cut to 5. For FIFO the last is 3,000 - 5 * 100 = 2,500, for LIFO 3,000 - 5 *
        // 200 = 2,000.
        Decimal received, fifteen, leftByFive;
        // Empty for the methods that keep no layers, and then the layer list is not looked at.
        std::vector<std::string> quantities, costs;
    } methods[] = {
        {"BOLT", 3000, 2250, 2250, {}, {}},                                   // at the average of 150
        {"FIFO", 3000, 2000, 2500, {"10.00", "5.00"}, {"100.00", "200.00"}},  // the first 10, then 5 of the second
        {"LIFO", 3000, 2500, 2000, {"5.00", "10.00"}, {"100.00", "200.00"}},  // 5 of the first, and the last 10
        {"STD", 1000, 750, 750, {}, {}},                                      // at 50, whatever was paid
    };
    for (const auto& [item, received, fifteen, leftByFive, quantities, costs] : methods) {
        SCOPED_TRACE(item);
        receive(item, "MAIN-A", "10", "PCS", "100");
        receive(item, "MAIN-A", "10", "PCS", "200");
        EXPECT_EQ(held(item), std::pair(Decimal(20), received));
        const INTRANSHDR issue = putDocument({.type = "CR"});
        insertLine(issue);
        enter(item, "MAIN-A").type("?INT2:QT", "15");
        save();
        EXPECT_EQ(storedLine(issue).GrossAmt, fifteen);
        EXPECT_EQ(held(item), std::pair(Decimal(5), received - fifteen));

        changeLine(issue);
        if (!quantities.empty()) {
            clerk.click("?TAB5");
            EXPECT_EQ(clerk.column("Inv Quantity", "?LIST:2"), quantities);
            EXPECT_EQ(clerk.column("COGS Unit", "?LIST:2"), costs);
        }
        // The change has to give back all 15 and draw 5 afresh. Returning 10 at an average would
        // leave FIFO and LIFO with a wrong value.
        clerk.type("?INT2:QT", "5");
        save();
        EXPECT_EQ(held(item), std::pair(Decimal(15), leftByFive));
        EXPECT_EQ(openLine(issue, Request::Delete).yes().response(), Response::Completed);
        EXPECT_EQ(held(item), std::pair(Decimal(20), received));

        const INTRANSHDR voided = putDocument({.type = "CR"});
        insertLine(voided);
        enter(item, "MAIN-A").type("?INT2:QT", "15");
        save();
        // Voiding must put back the layers as well as the totals. The same issue afterwards shows
        // it: it costs exactly as much as the first one did.
        putInState(voided, DocumentState::Void);
        EXPECT_EQ(held(item), std::pair(Decimal(20), received));
        EXPECT_EQ(putDocument({.type = "CR", .lines = {{item, "MAIN-A", 15}}}).NetAmt, fifteen);
    }
}

TEST_P(CreditLine, ThreePiecesWorthTenGoOneByOneDownToExactlyNothing) {
    // The quick form stays open after OK and begins another line, so the loop types three lines
    // into one form and closes it with a cancel.
    company.configure("IN_QuickForm6", "1");
    for (const char* item : {"BOLT", "FIFO", "LIFO"}) {
        SCOPED_TRACE(item);
        // A quarter of a box of 12, at 40 a box.
        receive(item, "MAIN-B", "0.25", "BOX", "40");
        EXPECT_EQ(held(item, "MAIN-B"), std::pair(Decimal(3), Decimal(10)));
        const INTRANSHDR issues = putDocument({.type = "CR"});
        insertLine(issues);
        for (int piece = 1; piece <= 3; ++piece) {
            enter(item, "MAIN-B").type("?INT2:QT", "1").press("?OK");
            EXPECT_EQ(clerk.focus(), "?INT2:ITEMID");
        }
        cancel();
        // The cost is the remaining value over the remaining pieces, to four decimals: 10 / 3 =
        // 3.3333, then 6.6667 / 2 = 3.3334, and the last piece takes the 3.3333 left. Rounding
        // therefore leaves no value on an empty stock.
        EXPECT_EQ(storedLine(issues, 1).GrossAmt, 3.3333_d);
        EXPECT_EQ(storedLine(issues, 2).GrossAmt, 3.3334_d);
        EXPECT_EQ(storedLine(issues, 3).GrossAmt, 3.3333_d);
        EXPECT_EQ(held(item, "MAIN-B"), std::pair(Decimal(0), Decimal(0)));
    }
}

TEST_P(CreditLine, OfEightClerksWhoEachTakeOneOfFivePiecesAtOnceThreeAreToldWithTheirFormOpen) {
    putStock("FIFO", "MAIN-A", 5, 50);
    constexpr int clerks = 8;
    std::vector<std::unique_ptr<Clerk>> desks;
    for (int each = 0; each < clerks; ++each) {
        Clerk& user = *desks.emplace_back(std::make_unique<Clerk>(company));
        const INTRANSHDR own = putDocument({.type = "CR"});
        // The header is found on the clerk's own thread before the form opens, so that the line
        // goes to that clerk's document.
        user.onThread([&] { INT4.find(own.SiteID, own.Sys); });
        user.open([] { FINCRADJUSTDTL(0, 0, 0); }, Request::Insert);
        // Nobody has saved yet, so all eight see 5 pieces and pass the form's check.
        user.type("?INT2:ITEMID", "FIFO").type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "1");
    }
    // Sized before the threads start, so each of them writes its own element and the vector never
    // moves.
    std::vector<std::string> told(clerks);
    {
        // Holds every thread until all have arrived, so the saves overlap. It is declared before
        // the threads and so outlives them.
        std::latch ready(clerks);
        // The threads are joined at the end of this block, which makes the results complete before
        // they are read below.
        std::vector<std::jthread> threads;
        for (int each = 0; each < clerks; ++each)
            threads.emplace_back([&, each] {
                ready.arrive_and_wait();
                told[each] = desks[each]->press("?OK").message();
            });
    }
    int served = 0;
    for (int each = 0; each < clerks; ++each) {
        Clerk& user = *desks[each];
        // A closed form means a saved line. Which clerks succeed is left open, only their number
        // is fixed.
        if (user.depth() == 0) {
            EXPECT_EQ(user.response(), Response::Completed);
            EXPECT_EQ(told[each], "");
            ++served;
            continue;
        }
        EXPECT_EQ(told[each], "There is not enough of item FIFO in location MAIN-A.|The stock would fall to -1 PCS.");
        // A refused clerk keeps what was typed and can correct it or cancel.
        EXPECT_EQ(user.text("?INT2:QT"), "1.00");
        user.press("?CANCEL");
        if (user.boxIsUp()) user.yes();
    }
    EXPECT_EQ(served, 5);
    EXPECT_EQ(held("FIFO"), std::pair(Decimal(0), Decimal(0)));
}

TEST_P(CreditLine, ByHandTakesNothingThatIsValuedByLayerOrPiece) {
    company.configure("IN_UseSpecialIdentItem", "1");
    company.run("update DBA.INItem set UseSpecialIdentItem_=1 where ItemID='SERIAL';");
    putStock("SERIAL", "MAIN-LOT", 1, 0, {{"S1", 1}});
    putStock("BOLT", "MAIN-LOT", 1);
    insertLine(putDocument({.type = "CR", .manual = true}));
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "NONE").message(), "Item ID not found.");
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "LIFO").message(),
              "Cannot choose standard cost/FIFO/LIFO item in manual calculation adjustment");
    // The item and the location are refused as a pair, so the check has to run from both fields.
    // Here the location comes second, and below the item does.
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "SERIAL").type("?INT2:LOCATIONID", "MAIN-LOT").message(),
              "Cannot choose used lot location for special identification item in manual calculation adjustment out");
    EXPECT_EQ(enter("BOLT", "MAIN-LOT").type("?INT2:ITEMID", "SERIAL").message(),
              "Cannot choose special identification item for used lot location in manual calculation adjustment out");
}

}  // namespace
}  // namespace stock
