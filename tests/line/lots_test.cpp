// The lot panel, on the debit form.
#include <functional>

#include "tests/line/line_test.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

// The tests compare three things that can drift apart: what the form shows, the stored line, and
// the stock. A changed lot is written at once, not at OK, and the line has to follow it.
class LineLots : public LineTest {
protected:
    // The line's quantity of 1 equals the total of its only lot, L1. Tests that add two more
    // pieces therefore expect 3, and those that delete the lot expect 0.
    INTRANSHDR withLot(const char* item = "LOT") {
        return putDocument({.lines = {{item, "MAIN-LOT", 1, 0, {{"L1", 1}}}}});
    }
};
ON_BOTH_ENGINES(LineLots);

TEST_P(LineLots, TheQuantityIsTheExactTotalOfTheLotsInAnyUnit) {
    const INTRANSHDR document = putDocument({.manual = true});
    insertLine(document);
    // A lot item's quantity is not open to typing: it is the total of the lots.
    EXPECT_FALSE(enter("LOT", "MAIN-LOT").canUse("?INT2:QT"));
    EXPECT_FALSE(clerk.press("?INT2:NEWLOT_").visible("?LIST"));
    addLot("A", "4", "?INSERT:2");
    addLot("B", "6", "?INSERT:2");
    // With lots entered, the choice between new and existing lots is locked. Deleting the last lot
    // opens it again, as a later test shows.
    EXPECT_FALSE(clerk.canUse("?INT2:NEWLOT_"));
    EXPECT_EQ(clerk.text("?INT2:GROSSAMT"), "1,000.00");
    // A box costs 1,200: the ten pieces are worth 1,000, not 0.8333 boxes' 999.96.
    EXPECT_EQ(clerk.choose("?INT2:UNITID", "BOX").text("?INT2:GROSSAMT"), "1,000.00");
    save();
    // QT counts in the line's unit and is rounded, 10 / 12 = 0.8333, while Qty keeps the exact ten
    // pieces. Amounts have to come from Qty.
    EXPECT_EQ(storedLine(document).QT, 0.8333_d);
    EXPECT_EQ(storedLine(document).Qty, 10);
    EXPECT_EQ(storedLine(document).GrossAmt, 1000);
    EXPECT_EQ(stockValueOf("LOT", "MAIN-LOT"), 1000);
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "B"), 6);

    // Opened again, the line still knows its ten pieces: at 600 a box they are worth 500.
    changeLine(document).type("?INT2:UNITPRICE", "600");
    EXPECT_EQ(clerk.text("?INT2:GROSSAMT"), "500.00");
    save();
    EXPECT_EQ(storedLine(document).GrossAmt, 500);
    EXPECT_EQ(stockValueOf("LOT", "MAIN-LOT"), 500);
}

TEST_P(LineLots, AnAutomaticLineInBoxesIsPricedByTheBoxFromItsPieces) {
    // Twelve pieces worth 1,200 make 100 a piece. As the document is not manual, the new line
    // takes its price from this stock: ten pieces are worth 1,000.
    putStock("LOT", "MAIN-LOT", 12, 1200, {{"X", 12}});
    const INTRANSHDR document = putDocument({});
    insertLine(document);
    enter("LOT", "MAIN-LOT").press("?INT2:NEWLOT_");
    addLot("A", "4", "?INSERT:2");
    addLot("B", "6", "?INSERT:2");
    clerk.choose("?INT2:UNITID", "BOX");
    save();
    const INTRANSDTL line = storedLine(document);
    EXPECT_EQ(line.QT, 0.8333_d);
    EXPECT_EQ(line.GrossAmt, 1000);
    // The price is that of a whole box, 12 x 100. Dividing the amount by the rounded quantity,
    // 1000 / 0.8333, would give 1,200.05 instead.
    EXPECT_EQ(line.UnitPrice, 1200);
}

TEST_P(LineLots, ALineStoredBecauseItsLotsChangedIsWorthItsNewQuantity) {
    // The line starts as one piece at 100. NEWLOT_ is set so that lots are added with the second
    // insert button, as for lots that are new.
    const INTRANSHDR document =
        putDocument({.manual = true,
                     .lines = {{"LOT", "MAIN-LOT", 1, 100, {{"L1", 1}}, [](INTRANSDTL& line) { line.NEWLOT_ = 1; }}}});
    changeLine(document);
    addLot("L2", "2", "?INSERT:2");
    // Stored before OK, for the lots are: Cancel can no longer take it back.
    EXPECT_EQ(storedLine(document).Qty, 3);
    // The amount has to be stored together with the quantity, 3 x 100. Had only Qty been written,
    // the line would hold three pieces at the worth of one until OK.
    EXPECT_EQ(storedLine(document).GrossAmt, 300);
    EXPECT_EQ(clerk.text("?INT2:GROSSAMT"), "300.00");
    save();
    EXPECT_EQ(stockValueOf("LOT", "MAIN-LOT"), 300);
}

// Deleting the lot writes the line at once, yet the form must not be refilled wholesale from the
// record, or the unsaved remark would be lost. Cancel is locked because the deletion is already
// stored.
TEST_P(LineLots, DeletingTheLastLotEmptiesTheLineAndKeepsWhatWasTyped) {
    const INTRANSHDR document = withLot();
    changeLine(document).type("?INT2:REMARKS", "typed").press("?DELETE").yes();
    EXPECT_EQ(clerk.text("?INT2:QT"), "0.00");
    EXPECT_EQ(clerk.text("?INT2:REMARKS"), "typed");
    EXPECT_TRUE(clerk.canUse("?INT2:NEWLOT_"));
    EXPECT_FALSE(clerk.canUse("?CANCEL"));
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 0);
}

TEST_P(LineLots, DeletingTheLastLotKeepsAWeightThatTheQuantityDoesNotGiveAndTheValueOfThatWeight) {
    // With this setting the line is valued by its second quantity: 2.5 x 10 = 25. The weight does
    // not follow from the number of pieces, so it has to outlive them.
    company.run("update DBA.INItem set Unit2='KG', useQty2Calc_=1 where ItemID='LOT';");
    // The credit document takes a piece of L1 out, so the lot must be in stock before either
    // document is made.
    putStock("LOT", "MAIN-LOT", 5, 50, {{"L1", 5}});
    for (const char* type : {"DB", "CR"}) {
        SCOPED_TRACE(type);
        const INTRANSHDR document = putDocument(
            {.type = type, .manual = true, .lines = {{"LOT", "MAIN-LOT", 1, 10, {{"L1", 1}}, [](INTRANSDTL& line) {
                                                          line.Qty2 = 2.5_d;
                                                      }}}});
        changeLine(document).press("?DELETE").yes();
        EXPECT_EQ(clerk.text("?INT2:QT") + " " + clerk.text("?INT2:QTY2") + " " + clerk.text("?INT2:GROSSAMT"),
                  "0.00 2.50 25.00");
        const INTRANSDTL line = storedLine(document);
        // The pieces go to zero in both units, but weight, amount and taxable amount stay. The
        // stored row is checked before saving, for the deletion itself must have written it.
        EXPECT_THAT((std::vector<Decimal>{line.QT, line.Qty, line.Qty2, line.GrossAmt, line.Taxable}),
                    ElementsAre(0, 0, 2.5_d, 25, 25));
        save();
    }
}

TEST_P(LineLots, ACancelledLotFormStillBringsTheLineToTheStoredLots) {
    const INTRANSHDR document = withLot();
    changeLine(document);
    // The second lot is put on the stored line behind the open form, as another user would do it.
    // The form still knows only L1 and its one piece.
    ASSERT_TRUE(succeeded(addLotTo(storedLine(document), "L2", 2, {})));
    clerk.press("?INSERT").press("?CANCEL");
    EXPECT_EQ(clerk.text("?INT2:QT"), "3.00");
    EXPECT_THAT(clerk.column("Lot ID"), ElementsAre("L1", "L2"));
    EXPECT_EQ(storedLine(document).Qty, 3);
    // Coming back from the lot form made the line store the new total, 1 + 2 = 3. That locks
    // Cancel, although this clerk entered no lot at all.
    EXPECT_FALSE(clerk.canUse("?CANCEL"));
    save();
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 3);
}

TEST_P(LineLots, ALotThatAnotherUserPutOnTheLineMeanwhileIsRefusedAtOk) {
    putStock("LOT", "MAIN-LOT", 2, 20, {{"L2", 2}});
    const INTRANSHDR document = withLot();
    // L2 is typed while it is not yet on the line, so the check on the field finds nothing wrong.
    // Only a second check at OK can notice the row that is added next.
    changeLine(document).press("?INSERT").type("?INTL:LOTID", "L2").type("?INTL:QT", "1");
    ASSERT_TRUE(succeeded(addLotTo(storedLine(document), "L2", 2, {})));
    const Message box = clerk.press("?OK").box();
    EXPECT_EQ(box.text, "This lot is already on the line.");
    EXPECT_EQ(box.title, "Warning");
    clerk.key(Key::Esc);
    // Leaving the lot form may ask whether to drop what was typed. The answer is given only if the
    // question is up.
    if (clerk.boxIsUp()) clerk.yes();
    EXPECT_THAT(clerk.column("Lot ID"), ElementsAre("L1", "L2"));
    save();
    // The total is L1's 1 and the other user's 2; the refused piece is not counted.
    EXPECT_EQ(storedLine(document).Qty, 3);
}

TEST_P(LineLots, DetailsFollowTheHighlightedLot) {
    company.configure("IN_INTransLotDtl", "1");
    changeLine(putDocument({.lines = {{"LOT", "MAIN-LOT", 5, 0, {{"A", 2}, {"B", 3}}}}}));
    // The detail is put under B, so A's empty list afterwards shows that the details are read
    // again for each highlighted lot.
    clerk.highlight("B").press("?INSERT:3").type("?INTLD:DTLID", "B1").press("?OK");
    EXPECT_THAT(clerk.column("Detail ID", "?LIST:4"), ElementsAre("B1"));
    EXPECT_THAT(clerk.highlight("A").column("Detail ID", "?LIST:4"), IsEmpty());
    // A detail does not change the line's quantity, so unlike a lot it leaves Cancel open.
    EXPECT_TRUE(clerk.canUse("?CANCEL"));
}

TEST_P(LineLots, ANewLocationRemovesTheLots) {
    const INTRANSHDR document = withLot();
    // The clerk must be told that the lots go, but the wording is left open here. MAIN-A takes the
    // item without lots, so the lot list disappears and the quantity can be typed again.
    EXPECT_NE(changeLine(document).type("?INT2:LOCATIONID", "MAIN-A").message(), "");
    EXPECT_FALSE(clerk.visible("?LIST"));
    EXPECT_FALSE(clerk.canUse("?CANCEL"));
    EXPECT_EQ(rowsOf("INTransLot", document), 0);
    EXPECT_EQ(storedLine(document).LocationID, "MAIN-A");
    EXPECT_EQ(storedLine(document).Qty, 0);
    clerk.type("?INT2:QT", "2");
    save();
}

TEST_P(LineLots, LotsThatWereDrawnOnKeepTheLineWhereItIs) {
    for (const std::string item : {"SERIAL", "LOT"}) {
        const INTRANSHDR document = withLot(item.c_str());
        putStock(item, "MAIN-A", 1);
        // This document draws the one piece of L1 from MAIN-LOT. Moving the receipt elsewhere
        // would leave the lot there at 0 - 1 = -1.
        putDocument({.type = "CR", .lines = {{item, "MAIN-LOT", 1, 0, {{"L1", 1}}}}});
        // The form tests serial numbers itself; of other lots the database has the last word.
        const std::string refusal = changeLine(document).type("?INT2:LOCATIONID", "MAIN-A").message();
        // Both items are refused, but only the serial number gets the form's own wording. The
        // comparison thus also fails if another lot is refused with that text.
        EXPECT_EQ(refusal == "Access Denied | Change location causes negative stock.", item == "SERIAL") << refusal;
        EXPECT_EQ(clerk.text("?INT2:LOCATIONID"), "MAIN-LOT");
        EXPECT_EQ(clerk.text("?INT2:QT"), "1.00");
        // The lot row must still be there: a refusal that came after the lots had been removed
        // would leave a line of one piece without any.
        EXPECT_EQ(rowsOf("INTransLot", document), 1);
        cancel();
    }
}

TEST_P(LineLots, ANewItemRemovesTheLotsUnlessTheyWereDrawnOn) {
    company.configure("CheckNegativeStock_", "1");
    putStock("BOLT", "MAIN-LOT", 1);
    const INTRANSHDR document = putDocument({});
    insertLine(document);
    enter("LOT", "MAIN-LOT").press("?INT2:NEWLOT_");
    addLot("A", "2", "?INSERT:2");
    // One of A's two pieces is drawn. Taking the receipt's lots away would leave A at -1, so the
    // item cannot change yet.
    const INTRANSHDR issue = putDocument({.type = "CR", .lines = {{"LOT", "MAIN-LOT", 1, 0, {{"A", 1}}}}});
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "BOLT").message(), "Access Denied | Change item causes negative stock.");

    // Voiding the issue gives the piece back. The same change of item now goes through and removes
    // the lots, and BOLT's quantity can be typed.
    putInState(issue, DocumentState::Void);
    EXPECT_TRUE(clerk.type("?INT2:ITEMID", "BOLT").canUse("?INT2:QT"));
    EXPECT_EQ(rowsOf("INTransLot", document), 0);
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 0);
}

TEST_P(LineLots, ALookupInAViewTouchesNothing) {
    const INTRANSHDR document = withLot();
    // Depth 1 means that only the line form is open: in a view neither button may open a list, for
    // a choice there could remove the lots.
    EXPECT_EQ(openLine(document, Request::View).press("?CALLLOOKUP:2").press("?CALLLOOKUP").depth(), 1);
    EXPECT_EQ(rowsOf("INTransLot", document), 1);
}

TEST_P(LineLots, ScanningOpensTheLotFormAndCancelTakesTheLotsAway) {
    putStock("LOT", "MAIN-LOT", 1, 0, {{"OLD", 1}});
    setEntryMode(1);
    const INTRANSHDR document = putDocument({});
    // In this entry mode the lot form opens by itself once item and location are known, hence
    // depth 2 without a button. That is also why addLot gets an empty button name below.
    EXPECT_EQ(insertLine(document).type("?INT2:ITEMID", "LOT").type("?INT2:LOCATIONID", "MAIN-LOT").depth(), 2);
    addLot("OLD", "3", "");
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 4);
    cancel();
    // Cancelling a line that is being inserted removes it with its lots, so of the four pieces the
    // three just added go and the old one stays.
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "OLD"), 1);
}

TEST_P(LineLots, AnApprovalMadeMeanwhileStopsLotEdits) {
    company.configure("IN_INTransLotDtl", "1");
    const INTRANSHDR document = withLot();
    // The detail is entered before the approval, so that the delete button for details has a row
    // to act on.
    changeLine(document).press("?INSERT:3").type("?INTLD:DTLID", "D1").press("?OK").type("?INT2:REMARKS", "typed");
    // The state changes behind the open form, whose buttons are still enabled. Each guard
    // therefore has to ask the database again when its button is pressed.
    putInState(document, DocumentState::Approved);
    EXPECT_EQ(clerk.press("?INSERT").message(), "Cannot insert lot to approved transaction detail");
    EXPECT_EQ(clerk.press("?DELETE").message(), "Cannot delete lot from approved transaction detail");
    EXPECT_EQ(clerk.press("?INSERT:3").message(), "Cannot insert lot detail to approved transaction detail");
    EXPECT_EQ(clerk.press("?DELETE:3").message(), "Cannot delete lot detail from approved transaction detail");
    // Changing is not refused like the others: the lot form opens, but only to look.
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?INTL:QT"));
    clerk.press("?OK");
    cancel();
    EXPECT_EQ(storedLine(document).Remarks, "");
}

TEST_P(LineLots, AnApprovalBegunMeanwhileStopsLotEditsWithTheApprovedWording) {
    // A second approver is added, so that an approval can be begun without being complete. Such a
    // document is as closed to lot edits as an approved one, with the same messages.
    company.run("insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo)"
                " values (1, 2, 'APPROVER2', 1);");
    const INTRANSHDR document = withLot();
    changeLine(document);
    putInState(document, DocumentState::Begun);
    EXPECT_EQ(clerk.press("?INSERT").message(), "Cannot insert lot to approved transaction detail");
    EXPECT_EQ(clerk.press("?DELETE").message(), "Cannot delete lot from approved transaction detail");
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?INTL:QT"));
    // The lot form was opened only for viewing, so returning from it writes nothing and Cancel
    // stays open.
    EXPECT_TRUE(clerk.press("?CANCEL").canUse("?CANCEL"));
    cancel();
    EXPECT_EQ(rowsOf("INTransLot", document), 1);
}

TEST_P(LineLots, AKeyOpensNoLotFormThatItsButtonCouldNot) {
    constexpr int insertLot = 5, changeLot = 6, deleteLot = 7;
    const INTRANSHDR document = withLot();
    for (const auto& [slot, key] : {std::pair{insertLot, Key::Insert},
                                    {changeLot, Key::DoubleClick},
                                    {changeLot, Key::Enter},
                                    {deleteLot, Key::Delete}}) {
        // The clerk gets every right on this form except the one under test. Each key must obey
        // the same right as its button, or the keyboard would get round it.
        grantAllBut("CLERK", "fINDBAdjustDtl", {slot});
        EXPECT_EQ(changeLine(document).click("?LIST").key(key).depth(), 1) << slot;
        cancel();
    }
    grantAllBut("CLERK", "fINDBAdjustDtl", {});
    putInState(document, DocumentState::Approved);
    EXPECT_EQ(changeLine(document).click("?LIST").key(Key::Insert).key(Key::Delete).depth(), 1);
    // With all rights back and the document approved, inserting and deleting by key still do
    // nothing, but a double click may open the lot to show it.
    EXPECT_EQ(clerk.key(Key::DoubleClick).depth(), 2);
    EXPECT_FALSE(clerk.canUse("?INTL:QT"));
}

TEST_P(LineLots, ALotFormOnALockedDocumentOnlyShowsAndWritesNoLine) {
    for (const DocumentState state : {DocumentState::Approved, DocumentState::Void}) {
        const INTRANSHDR document = withLot();
        putInState(document, state);
        changeLine(document);
        // Any update of the line fails and is counted while this object lives. Zero failures
        // therefore means that closing the lot form did not even try to write.
        const FailingStatements writes("update DBA.INTransDtl");
        EXPECT_FALSE(clerk.press("?CHANGE").canUse("?INTL:QT"));
        // After the lot form closes, the line form must not unlock its own OK, while Cancel has to
        // remain as the way out.
        EXPECT_FALSE(clerk.press("?OK").canUse("?OK"));
        EXPECT_TRUE(clerk.canUse("?CANCEL"));
        EXPECT_EQ(writes.failures(), 0);
        cancel();
    }
}

TEST_P(LineLots, ALotGuardThatCannotAskRefuses) {
    company.configure("IN_INTransLotDtl", "1");
    const INTRANSHDR document = withLot();
    changeLine(document).press("?INSERT:3").type("?INTLD:DTLID", "D1").press("?OK");
    {
        // Only statements containing this text fail, which hits the question whether the document
        // is approved. Without an answer the guard must refuse: an error box and no lot form. The
        // block ends before the rows are counted, so that the later reads work normally.
        const FailingStatements failing("Approved=1");
        for (const char* button : {"?INSERT", "?DELETE", "?INSERT:3", "?DELETE:3"}) {
            EXPECT_EQ(clerk.press(button).box().title, "File Error") << button;
            EXPECT_EQ(clerk.depth(), 1) << button;
        }
    }
    EXPECT_EQ(rowsOf("INTransLot", document), 1);
    EXPECT_EQ(rowsOf("INTransLotDtl", document), 1);
    cancel();
}

TEST_P(LineLots, LookingAtALotInAClosedPeriodOpensNothingUp) {
    const INTRANSHDR document = withLot();
    company.run("update DBA.ZKPeriod set PeriodStatus=1 where PeriodID=2;");
    // The current period belongs to the clerk's session, so it is set on the clerk's thread,
    // before the line is opened.
    clerk.onThread([] { GLO.CURRENTPERIOD = 2; });
    EXPECT_FALSE(changeLine(document).canUse("?INSERT"));
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?INTL:QT"));
    // Returning from the lot form must leave OK locked; treating the return as a change would open
    // a line in a closed period.
    EXPECT_FALSE(clerk.press("?OK").canUse("?OK"));
    cancel();
}

// A visit to the lot form can lock Cancel. If OK then becomes impossible too, the clerk would be
// trapped in the form, so Cancel has to work again in each of three cases: approval during the lot
// form, voiding after it, and a failing update.
TEST_P(LineLots, ALineThatCanNoLongerBeSavedCanBeLeft) {
    const INTRANSHDR duringLotForm = withLot();
    changeLine(duringLotForm).press("?CHANGE");
    putInState(duringLotForm, DocumentState::Approved);
    clerk.press("?CANCEL");
    cancel();

    const INTRANSHDR afterLotForm = withLot();
    EXPECT_FALSE(changeLine(afterLotForm).press("?CHANGE").press("?CANCEL").canUse("?CANCEL"));
    putInState(afterLotForm, DocumentState::Void);
    EXPECT_EQ(clerk.press("?OK").message(), "Cannot insert/update voided transaction detail");
    cancel();

    changeLine(withLot()).press("?CHANGE").press("?CANCEL");
    const FailingStatements failing("update DBA.INTransDtl");
    EXPECT_NE(clerk.type("?INT2:REMARKS", "typed").press("?OK").message(), "");
    cancel();
}

TEST_P(LineLots, ALineWhoseDocumentAnotherUserDeletedCanBeLeftWithoutAFailure) {
    constexpr const char* deleted = "This document has been deleted by another user.";
    // Another user deletes the document while the clerk has the lot form of a line open.
    const std::pair<const char*, std::function<INTRANSHDR()>> cases[] = {
        {"a new line without lots",
         [&] {
             const INTRANSHDR document = putDocument({.manual = true});
             insertLine(document);
             enter("LOT", "MAIN-LOT").press("?INT2:NEWLOT_").press("?INSERT:2");
             return document;
         }},
        {"a new line with a lot",
         [&] {
             const INTRANSHDR document = putDocument({.manual = true});
             insertLine(document);
             enter("LOT", "MAIN-LOT").press("?INT2:NEWLOT_");
             addLot("A", "4", "?INSERT:2");
             clerk.press("?INSERT:2");
             return document;
         }},
        {"a stored line with lots",
         [&] {
             const INTRANSHDR document = withLot();
             changeLine(document).press("?INSERT");
             return document;
         }},
    };
    for (const auto& [name, openLotForm] : cases) {
        SCOPED_TRACE(name);
        const INTRANSHDR document = openLotForm();
        // The header is deleted on the test's own thread, outside the clerk's session, so the open
        // forms learn nothing of it until they read again.
        ASSERT_TRUE(INT4.find(document.SiteID, document.Sys) && succeeded(INT4.remove()));
        // The line form finds the line gone with its document, says so, and has nothing to take back.
        EXPECT_EQ(clerk.press("?CANCEL").message(), deleted);
        EXPECT_FALSE(clerk.canUse("?OK"));
        cancel();
        // Neither line nor lots may remain: a Cancel that wrote the old values back would leave
        // rows without a document.
        EXPECT_EQ(company.value<int>(sql("select count(*) from DBA.INTransDtl where Sys=?", document.Sys)), 0);
        EXPECT_EQ(company.value<int>(sql("select count(*) from DBA.INTransLot where Sys=?", document.Sys)), 0);
    }
}

TEST_P(LineLots, AWeightSurvivesACancelledLotAndTheFirstLotShowsItsCost) {
    company.run("update DBA.INItem set Unit2='KG' where ItemID='LOT';");
    // Two pieces worth 14 make 7 a piece, so the three added below show 3 x 7 = 21.
    putStock("LOT", "MAIN-LOT", 2, 14, {{"OLD", 2}});
    insertLine(putDocument({}));
    // The weight is typed before any lot exists, and the lot form is cancelled once. Neither that
    // return nor the lot added afterwards may put the weight back.
    enter("LOT", "MAIN-LOT").type("?INT2:QTY2", "2.5").press("?INSERT").press("?CANCEL");
    EXPECT_EQ(addLot("OLD", "3").text("?INT2:GROSSAMT"), "21.00");
    EXPECT_EQ(clerk.text("?INT2:QTY2"), "2.50");
}

TEST_P(LineLots, ScanningOpensNoLotFormWithoutTheRight) {
    constexpr int insertLot = 5;
    grantAllBut("CLERK", "fINDBAdjustDtl", {insertLot});
    setEntryMode(1);
    insertLine(putDocument({}));
    // The same entry mode opens the lot form by itself when the clerk has the right to insert
    // lots. Without it the line form stays alone, at depth 1.
    EXPECT_EQ(enter("LOT", "MAIN-LOT").depth(), 1);
}

}  // namespace
}  // namespace stock
