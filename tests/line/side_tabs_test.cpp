// The extra fields, layers and remarks of a line, on the debit form.
#include "tests/line/line_test.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

class SideTabs : public LineTest {
protected:
    // gtest builds the fixture anew for each test, so each one approves, posts or changes a
    // document of its own.
    INTRANSHDR document = putDocument({.lines = {{"FIFO", "MAIN-A", 1}}});
};
ON_BOTH_ENGINES(SideTabs);

TEST_P(SideTabs, AListedExtraFieldIsMandatoryAndChangesAfterApprovalThroughItsOwnForm) {
    company.run("update DBA.ZKSetup set Dtl3Name='Colour', DtlLookup2=1;"
                "insert into DBA.ZKDetailTransaction (ID, Transcode) values ('DT3', 'Inventory Adjustment IN');"
                "insert into DBA.ZKDetail2 (ID, Description, Blocked) values "
                "('BLUE', 'Sky', 0), ('GREY', 'Ash', 1), ('RED', 'Rose', 0);");
    // With the extra field empty, OK does not close the form but puts the focus on the field to
    // fill.
    EXPECT_EQ(changeLine(document).press("?OK").focus(), "?INT2:STRING2");
    // GREY is in the table but blocked, NONE is not in it at all; either way the field is emptied.
    for (const char* refused : {"GREY", "NONE"})
        EXPECT_EQ(clerk.type("?INT2:STRING2", refused).text("?INT2:STRING2"), "");
    EXPECT_EQ(clerk.press("?CALLLOOKUP:4").key(Key::Enter).text("?ZKD3:DESCRIPTION"), "Sky");
    save();

    putInState(document, DocumentState::Approved);
    // Cancelling the extra fields' own form must leave BLUE, and so its description Sky, in place.
    changeLine(document).press("?EDITEXTRA").type("?INT2:STRING2", "red").press("?CANCEL").yes();
    EXPECT_EQ(clerk.text("?ZKD3:DESCRIPTION"), "Sky");
    clerk.press("?EDITEXTRA").type("?INT2:STRING2", "red").press("?OK");
    EXPECT_EQ(clerk.text("?ZKD3:DESCRIPTION"), "Rose");
    // The line form is cancelled, yet RED stays stored, because the OK of the extra fields' form
    // had saved it already.
    cancel();
    EXPECT_EQ(storedLine(document).String2, "RED");
}

TEST_P(SideTabs, RemarksAreAddedAfterApprovalButNotAfterPosting) {
    putInState(document, DocumentState::Approved);
    // The remark is stored by its own OK, so cancelling the line afterwards does not lose it.
    changeLine(document).press("?INSERT:5").type("?REMARKS", "Damp").press("?OK");
    cancel();
    putInState(document, DocumentState::Posted);
    EXPECT_THAT(changeLine(document).column("Remarks", "?LIST:6"), ElementsAre("Damp"));
    EXPECT_FALSE(clerk.canUse("?INSERT:5"));
    EXPECT_FALSE(clerk.canUse("?DELETE:5"));
    EXPECT_TRUE(clerk.canUse("?CHANGE:5"));
}

TEST_P(SideTabs, AKeyOpensNoRemarkFormThatItsHiddenButtonCouldNot) {
    constexpr int insertRemarks = 9, changeRemarks = 10, deleteRemarks = 11;
    putInState(document, DocumentState::Approved);
    // Enter, the double click and Delete need a row to act on, or they would open nothing whatever
    // the rights.
    changeLine(document).press("?INSERT:5").type("?REMARKS", "Damp").press("?OK");
    cancel();
    for (const auto& [slot, key] : {std::pair{insertRemarks, Key::Insert},
                                    {changeRemarks, Key::Enter},
                                    {changeRemarks, Key::DoubleClick},
                                    {deleteRemarks, Key::Delete}}) {
        // One right is withheld at a time; the one in slot 10 has to stop both Enter and the
        // double click.
        grantAllBut("CLERK", "fINDBAdjustDtl", {slot});
        EXPECT_EQ(changeLine(document).click("?TAB7").click("?LIST:6").key(key).depth(), 1) << slot;
        EXPECT_FALSE(clerk.boxIsUp());
        cancel();
    }
    // With every right back, Enter does open the remark. This shows that the missing right stopped
    // it above, not the way the key was sent.
    grantAllBut("CLERK", "fINDBAdjustDtl", {});
    EXPECT_EQ(changeLine(document).click("?TAB7").click("?LIST:6").key(Key::Enter).text("?REMARKS"), "Damp");
}

TEST_P(SideTabs, TheLayersTabShowsTheLayersThatTheLineTookWithTheirDates) {
    changeLine(document).click("?TAB6");
    EXPECT_THAT(clerk.column("FIFO Date", "?LIST:3"), ElementsAre(shownDate(document.TrDate)));
    EXPECT_THAT(clerk.column("Inv Quantity", "?LIST:3"), ElementsAre("1.00"));
    cancel();

    // A layer that came in a period before the issue's own.
    putStock("FIFO", "MAIN-B", 2, 20);
    const INTRANSHDR issue = putDocument({.type = "CR", .lines = {{"FIFO", "MAIN-B", 2}}});
    changeLine(issue).click("?TAB5");
    // The layer keeps the date of the earliest period, not that of the issue which took it.
    EXPECT_THAT(clerk.column("FIFO Date", "?LIST:2"),
                ElementsAre(shownDate(company.value<Date>("select min(StartDate) from DBA.ZKPeriod"))));
}

TEST_P(SideTabs, WithoutThePriceRightNoCostShows) {
    constexpr int price = 2;
    grantAllBut("CLERK", "fINDBAdjustDtl", {price});
    EXPECT_FALSE(changeLine(document).visible("?INT2:GROSSAMT"));
    // ElementsAre compares the full list of headers, so a cost column left among them would fail.
    EXPECT_THAT(clerk.click("?TAB6").headers("?LIST:3"), ElementsAre("FIFO ID", "FIFO Date", "Inv Quantity"));
}

}  // namespace
}  // namespace stock
