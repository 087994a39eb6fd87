// The item, location and quantity rules of adjustment lines, on the debit form.
#include "src/adjustment/debit/line_form.h"
#include "tests/line/line_test.h"

namespace stock {
namespace {

class DebitLine : public LineTest {
protected:
    // One document that takes its prices from the cost of stock and one where they are typed,
    // since several rules differ between them.
    INTRANSHDR automatic = putDocument({});
    INTRANSHDR manual = putDocument({.manual = true});
};
ON_BOTH_ENGINES(DebitLine);

TEST_P(DebitLine, IsEnteredByKeyboardAlone) {
    EXPECT_EQ(insertLine(manual).focus(), "?INT2:ITEMID");
    // The item is typed in lower case and is stored as BOLT.
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "bolt").focus(), "?CALLLOOKUP:2");
    EXPECT_EQ(clerk.text("?INT2:DESCRIPTION"), "Bolt");
    // Enter on the lookup button opens the list, and a second Enter takes the highlighted row.
    // BOLT has no balance at MAIN-B yet, which the form announces instead of refusing.
    EXPECT_EQ(clerk.key(Key::Enter).highlight("MAIN-B").key(Key::Enter).message(),
              "Item Balance for ItemID=BOLT LocationID=MAIN-B PeriodID=2 does not exist|it will be created now.");
    EXPECT_EQ(clerk.text("?INL:DESCRIPTION"), "Rack B");
    EXPECT_EQ(clerk.focus(), "?INT2:QT");
    // Enter in the quantity is enough to complete the form. The value of 400 is 4 at the sales
    // price of 100.
    EXPECT_EQ(clerk.type("?INT2:QT", "4", Key::Enter).response(), Response::Completed);
    EXPECT_EQ(storedLine(manual).ItemID, "BOLT");
    EXPECT_EQ(stockOf("BOLT", "MAIN-B"), 4);
    EXPECT_EQ(stockValueOf("BOLT", "MAIN-B"), 400);
}

TEST_P(DebitLine, ARefusedItemGivesWayToThePreviousOne) {
    // Gives each case below its reason: LIFO is blocked, STD has lost its standard cost, and
    // project P1 allows nothing but BOLT.
    company.run("update DBA.INItem set Blocked=1 where ItemID='LIFO'; delete DBA.INStdCost;"
                "insert into DBA.ZKProjects (ProjectID, ProjectItemsOnly) values ('P1', 1);"
                "insert into DBA.ZKProjectItems (ProjectID, ItemID) values ('P1', 'BOLT');");
    const INTRANSHDR ofProject = putDocument({.with = [](INTRANSHDR& header) { header.ProjectID = "P1"; }});
    struct Case {
        // Refers to a document made before the table, which has to outlive it.
        const INTRANSHDR& document;
        const char* item;
        const char* message;
        const char* focus;
    };
    for (const Case& each : std::vector<Case>{
             {automatic, "NONE", "Item is not found in Item master or is blocked", "?INT2:QT"},
             {automatic, "LIFO", "Item is not found in Item master or is blocked", "?INT2:QT"},
             {manual, "STD", "Cannot choose standard cost item in manual calculation adjustment", "?INT2:ITEMID"},
             {automatic, "STD", "Cannot choose unvalued standard cost item", "?INT2:ITEMID"},
             {ofProject, "FIFO", "", "?INT2:QT"}}) {
        SCOPED_TRACE(each.item);
        insertLine(each.document);
        // The new item is typed over a complete line, so a refusal has something to restore. The
        // item outside the project is refused without a message, and only the return to BOLT shows
        // it.
        EXPECT_EQ(enter("BOLT", "MAIN-A").type("?INT2:QT", "3").type("?INT2:ITEMID", each.item).message(),
                  each.message);
        EXPECT_EQ(clerk.text("?INT2:ITEMID"), "BOLT");
        EXPECT_EQ(clerk.text("?INT2:BARCODE"), "1001");
        // The quantity stays with the restored item and need not be typed again.
        EXPECT_EQ(clerk.text("?INT2:QTY"), "3.00");
        EXPECT_EQ(clerk.focus(), each.focus);
        cancel();
    }
}

TEST_P(DebitLine, SeesAtTheNextKeyWhatAnotherUserChangedInTheSetUp) {
    insertLine(automatic);
    enter("BOLT", "MAIN-A").type("?INT2:ITEMID", "FIFO");
    EXPECT_THAT(clerk.message(), testing::EndsWith("it will be created now."));
    // BOLT was accepted a moment ago in this same form. It is refused now because the item is read
    // again at each entry and not kept from before.
    company.run("update DBA.INItem set Blocked=1 where ItemID='BOLT';");
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "BOLT").message(), "Item is not found in Item master or is blocked");
    EXPECT_EQ(clerk.text("?INT2:ITEMID"), "FIFO");
    company.run("update DBA.INItem set Blocked=0 where ItemID='BOLT';");
    // Unblocking takes effect just as quickly, without reopening the form.
    EXPECT_THAT(clerk.type("?INT2:ITEMID", "BOLT").message(), testing::EndsWith("it will be created now."));
    EXPECT_EQ(clerk.text("?INT2:ITEMID"), "BOLT");
    cancel();
}

TEST_P(DebitLine, TakesOnlyALocationOfTheUsersOwn) {
    // ENTITY lies in a warehouse of another entity, and MAIN-B is blocked. RANGE belongs to a
    // warehouse of the right site whose ID sorts after all letters in ASCII.
    company.run(
        "insert into DBA.INWarehouse (ID, SiteID, EntityID) values ('OTHER', 'MAIN', 'E2'), ('{', 'MAIN', 'E1');"
        "insert into DBA.INLocation (LocationID, WarehouseID) values ('ENTITY', 'OTHER'), ('RANGE', '{');"
        "update DBA.INLocation set Blocked=1 where LocationID='MAIN-B';");
    insertLine(automatic);
    enter("BOLT", "MAIN-A");
    for (const std::string location : {"NONE", "MAIN-B", "EAST-A", "ENTITY", "RANGE"}) {
        EXPECT_EQ(clerk.type("?INT2:LOCATIONID", location).message(), "Location ID \"" + location + "\" unqualified");
        // After each refusal both the location and its description must be those of MAIN-A, so the
        // next round starts from a valid line.
        EXPECT_EQ(clerk.text("?INT2:LOCATIONID"), "MAIN-A");
        EXPECT_EQ(clerk.text("?INL:DESCRIPTION"), "Rack A");
    }
    // The document is voided while the form is open, so only a check at OK can notice it.
    putInState(automatic, DocumentState::Void);
    EXPECT_EQ(clerk.press("?OK").message(), "Cannot insert/update voided transaction detail");
}

TEST_P(DebitLine, AFailureWhileAnItemIsCheckedLeavesTheAcceptedOne) {
    insertLine(automatic);
    enter("BOLT", "MAIN-A");
    // Declared after BOLT has been accepted, so that the failure hits the check of FIFO. It lasts
    // to the end of the test.
    const FailingStatements failing("DBA.INItem ");
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "FIFO").box().title, "File Error");
    EXPECT_EQ(clerk.text("?INT2:ITEMID"), "BOLT");
}

TEST_P(DebitLine, ScansABarcodeAndTakesTheItemsOwnLocation) {
    // The value 1 starts the line at the item's own location, which is set two lines below.
    company.configure("IN_Default_LocID_5", "1");
    // An expression evaluated for the item in the line: ID, slash and valuation method give
    // FIFO/FIFO.
    company.configure("IN_UserDefinedDesc", "clip(INI26:ItemID) & '/' & INI26:ValueMtd");
    company.run("update DBA.INItem set DefaultLocationID='MAIN-A';");
    putStock("FIFO", "MAIN-A", 1, 10);
    setEntryMode(2);
    // An unknown code leaves the cursor in the barcode field, ready for the next scan.
    EXPECT_EQ(insertLine(automatic).type("?INT2:BARCODE", "unknown", Key::Enter).focus(), "?INT2:BARCODE");
    EXPECT_EQ(clerk.type("?INT2:BARCODE", "1002", Key::Enter).focus(), "?INT2:QT");
    EXPECT_EQ(clerk.text("?INT2:LOCATIONID"), "MAIN-A");
    EXPECT_EQ(clerk.text("?LOC:USERDEFINEDDESC"), "FIFO/FIFO");
    EXPECT_TRUE(clerk.visible("?TAB6"));
    // An automatic line cannot do without a quantity, while a manual one may carry a value alone.
    EXPECT_EQ(clerk.press("?OK").message(), "Qty must be filled.");
}

TEST_P(DebitLine, TheQuickFormStartsEachLineFromTheLastOne) {
    company.configure("IN_QuickForm5", "1");
    company.configure("IN_QtyFormat5", "4");
    insertLine(automatic);
    enter("VOLUME", "MAIN-A").type("?INT2:QT", "3").type("?INT2:LENGTH_", "2").type("?INT2:WIDTH_", "0.5");
    // 3 * 2 * 0.5 * 0.25 = 0.75, shown with the four decimals configured above.
    EXPECT_EQ(clerk.type("?INT2:HEIGHT", "0.25").text("?INT2:QTY"), "0.7500");
    EXPECT_FALSE(clerk.canUse("?INT2:UNITID"));

    EXPECT_EQ(clerk.press("?OK").text("?INT2:ITEMID"), "");
    EXPECT_FALSE(clerk.visible("?TAB:2"));
    enter("BOLT", "MAIN-B");
    // Set while the form is open, after BOLT has been entered. The defaults therefore apply from
    // the line that begins after the next OK.
    company.configure("IN_Default_ItemID_5", "1");
    company.configure("IN_Default_LocID_5", "2");
    clerk.choose("?INT2:UNITID", "BOX").type("?INT2:QT", "2", Key::Enter);
    EXPECT_EQ(clerk.text("?INT2:ITEMID"), "BOLT");
    EXPECT_EQ(clerk.focus(), "?INT2:QT");
    // This line repeats item and location but not the box: 2 * 12 + 1 makes the 25 pieces below.
    clerk.type("?INT2:QT", "1", Key::Enter);
    // The form has already begun a fourth line, which the cancel drops, so three rows are stored.
    cancel();
    EXPECT_EQ(stockOf("VOLUME", "MAIN-A"), 0.75_d);
    EXPECT_EQ(stockOf("BOLT", "MAIN-B"), 25);
    EXPECT_EQ(rowsOf("INTransDtl", automatic), 3);
}

TEST_P(DebitLine, TheLineCompletedLastOnAnyThreadGivesTheDefaults) {
    putStock("FIFO", "MAIN-B", 1);
    insertLine(automatic);
    Clerk other(company);
    // The second clerk works on a thread of its own and needs the header found there before the
    // form opens.
    other.onThread([&] { INT4.find(automatic.SiteID, automatic.Sys); });
    other.open([] { FINDBADJUSTDTL(0, 0, 0); }, Request::Insert);
    other.type("?INT2:ITEMID", "FIFO").type("?INT2:LOCATIONID", "MAIN-B").type("?INT2:QT", "1").press("?OK");
    EXPECT_EQ(other.response(), Response::Completed);

    company.configure("IN_Default_ItemID_5", "1");
    company.configure("IN_Default_LocID_5", "2");
    // This form was opened before the other clerk saved, yet it takes MAIN-B from that line. The
    // last line is thus shared between threads and looked up when the item is entered.
    EXPECT_THAT(clerk.type("?INT2:ITEMID", "BOLT").message(), testing::HasSubstr("LocationID=MAIN-B"));
    enter("BOLT", "MAIN-A").type("?INT2:QT", "1");
    save();
    // Now the other way round: the clerk who last used FIFO at MAIN-B starts with BOLT at MAIN-A.
    // The cursor goes straight to the quantity, since item and location are filled.
    other.open([] { FINDBADJUSTDTL(0, 0, 0); }, Request::Insert);
    EXPECT_EQ(other.text("?INT2:ITEMID"), "BOLT");
    EXPECT_EQ(other.text("?INT2:LOCATIONID"), "MAIN-A");
    EXPECT_EQ(other.focus(), "?INT2:QT");
}

TEST_P(DebitLine, ALineThatWasDrawnOnStaysOpenWhenTheDatabaseRefusesIt) {
    putLine(automatic, {"BOLT", "MAIN-A", 5});
    // 4 of the 5 pieces received are gone, so lowering the receipt to 3 would leave -1 and
    // lowering it to 4 leaves exactly 0.
    putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 4}}});
    company.configure("IN_QuickForm5", "1");
    // The quick form would normally begin the next line at OK. After a refusal it must stay on
    // this one with the typed 3 still in it.
    EXPECT_NE(changeLine(automatic).type("?INT2:QT", "3").press("?OK").message(), "");
    EXPECT_EQ(clerk.text("?INT2:QT"), "3.00");
    clerk.type("?INT2:QT", "4");
    save();
}

TEST_P(DebitLine, OnlyAStockTakeHasNegativePrices) {
    EXPECT_NE(insertLine(manual).type("?INT2:UNITPRICE", "-5").message(), "");
    cancel();
    // The reference text on the header marks the stock take. The same entry that was refused above
    // is accepted here.
    insertLine(putDocument({.manual = true, .with = [](INTRANSHDR& header) { header.TrManualRef2 = "*StockTake 7"; }}));
    EXPECT_EQ(clerk.type("?INT2:UNITPRICE", "-5").text("?INT2:UNITPRICE"), "-5.00");
    cancel();
}

TEST_P(DebitLine, AUserWhoSpansEntitiesTakesThoseInRangeThatTheLoginMayUse) {
    company.configure("ZRV_UserLimited", "1");
    company.run("insert into DBA.INWarehouse (ID, SiteID, EntityID) values ('OTHER', 'MAIN', 'E2');"
                "insert into DBA.INLocation (LocationID, WarehouseID) values ('ENTITY', 'OTHER');"
                "insert into DBA.ZKPreserved (LoginID, KeyName, KeyValue) values ('CLERK', 'SO_Lookup_Tervaxo', '1');");
    // Narrows the range to E2 alone, which shuts out MAIN-A, a location that the other tests use
    // freely.
    clerk.onThread([] { GLO.ENTITY1 = GLO.ENTITY2 = "E2"; });
    EXPECT_EQ(insertLine(automatic).type("?INT2:LOCATIONID", "MAIN-A").message(), "Location ID \"MAIN-A\" unqualified");
    // Being in range is not enough: the login has no right to E2 until the row below is added. The
    // open form then accepts the same location.
    EXPECT_EQ(clerk.type("?INT2:LOCATIONID", "ENTITY").message(), "Location ID \"ENTITY\" unqualified");
    company.run("insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E2');");
    EXPECT_EQ(clerk.type("?INT2:LOCATIONID", "ENTITY").text("?INT2:LOCATIONID"), "ENTITY");
}

TEST_P(DebitLine, AProjectGivesTheLocationAndIsAskedAgainAtOk) {
    company.configure("IN_Default_LocID_5", "1");
    // The project carries the ID of a location. The item has a location of its own, MAIN-A, so the
    // test shows which of the two wins.
    company.run("insert into DBA.ZKProjects (ProjectID) values ('MAIN-B');"
                "update DBA.INItem set DefaultLocationID='MAIN-A';");
    putStock("BOLT", "MAIN-B", 1);
    clerk.onThread([] { GLO.LOCATIONID_IS_PROJECTID = 1; });
    insertLine(putDocument({.with = [](INTRANSHDR& header) { header.ProjectID = "MAIN-B"; }}));
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "BOLT").text("?INT2:LOCATIONID"), "MAIN-B");

    // The project becomes restricted after BOLT has been accepted and has no items listed, so the
    // item is refused only when OK asks again.
    company.run("update DBA.ZKProjects set ProjectItemsOnly=1;");
    EXPECT_EQ(clerk.type("?INT2:QT", "1").press("?OK").message(), "Item ID is not available for Project = MAIN-B");
    EXPECT_EQ(clerk.focus(), "?INT2:ITEMID");
}

TEST_P(DebitLine, AServiceLineNeedsAService) {
    // Both lines are stored directly with the service kind, so BOLT gets in although it is no
    // service. The form finds that at OK, even when nothing was changed.
    for (const char* item : {"BOLT", "SERVICE"})
        putLine(automatic, {item, "MAIN-A", 1, 0, {}, [](INTRANSDTL& line) { line.LineItemKind = "T"; }});
    EXPECT_EQ(changeLine(automatic).press("?OK").message(), "Item ID is not available for Trailer Type.");
    cancel();
    changeLine(automatic, 2);
    save();
}

TEST_P(DebitLine, PiecesThatAreValuedOneByOneTakeNoValueAlone) {
    company.configure("IN_UseSpecialIdentItem", "1");
    company.run("update DBA.INItem set UseSpecialIdentItem_=1 where ItemID='SERIAL';");
    insertLine(manual);
    // No quantity is typed, so the line would change value alone. That is refused at MAIN-LOT,
    // while the same item at MAIN-A is saved.
    EXPECT_EQ(enter("SERIAL", "MAIN-LOT").press("?OK").message(),
              "Cannot adjust value for special identification item.");
    enter("SERIAL", "MAIN-A");
    save();
}

TEST_P(DebitLine, ALockedLineShowsItsSecondCostAndOpensNothing) {
    // The document is neither approved nor void. The line itself, with its TrailerType of 9, is
    // what opens locked.
    putLine(manual, {"LOT", "MAIN-LOT", 1, 5, {{"A", 1}}, [](INTRANSDTL& line) { line.TrailerType = 9; }});
    EXPECT_TRUE(changeLine(manual).visible("?INT2:COGSUNIT2"));
    for (const char* control : {"?OK", "?INT2:UNITPRICE", "?INT2:COGSUNIT2", "?CALLLOOKUP:2", "?INSERT", "?DELETE"})
        EXPECT_FALSE(clerk.canUse(control)) << control;
    // The lot can still be opened to be looked at. The next OK closes the lot form, and the OK
    // checked after it is that of the line form, still disabled.
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?INTL:QT"));
    EXPECT_FALSE(clerk.press("?OK").canUse("?OK"));
    cancel();
}

TEST_P(DebitLine, AnApprovalBegunMeanwhileKeepsTheLocation) {
    putLine(automatic, {"BOLT", "MAIN-A", 1});
    changeLine(automatic);
    // The approval begins after the form has opened with everything enabled. The next entry
    // notices it, restores the location and disables OK.
    putInState(automatic, DocumentState::Begun);
    EXPECT_EQ(clerk.type("?INT2:LOCATIONID", "MAIN-B").message(), "It cannot be changed.");
    EXPECT_EQ(clerk.text("?INT2:LOCATIONID"), "MAIN-A");
    EXPECT_FALSE(clerk.canUse("?OK"));
}

TEST_P(DebitLine, TheHistoryKeyRepeatsTheLastLineThroughTheRules) {
    insertLine(manual);
    enter("BOLT", "MAIN-A").type("?INT2:QT", "4");
    save();
    // The repeated item goes through the same rules as a typed one, which is why the description
    // appears.
    EXPECT_EQ(insertLine(manual).key(Key::History).text("?INT2:DESCRIPTION"), "Bolt");
    // Each press fills the field in focus and moves on, so the first repeats the location and the
    // second the quantity: 4 * 100 = 400.
    EXPECT_EQ(clerk.click("?INT2:LOCATIONID").key(Key::History).key(Key::History).text("?INT2:GROSSAMT"), "400.00");
    save();
    EXPECT_EQ(stockOf("BOLT", "MAIN-A"), 8);
}

}  // namespace
}  // namespace stock
