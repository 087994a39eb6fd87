/*
 * Works the window that spreads a document's net amount over cost centres, first line by line and
 * then through templates. The fixture supplies a debit adjustment of 1,000 on an account with two
 * dimensions; a test may replace it, but must do so before open(), which loads it into the header
 * buffer. Closing is the central check: unless the document's state or period exempts it, the
 * lines of each dimension must add up to the net amount.
 */
#include "tests/cost_centres/allocating.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

class Allocation : public Allocating {
protected:
    // Set before the test body runs, so a test that needs the other setting can override it.
    Allocation() { company.configure("CCShowAll", "1"); }
};
ON_BOTH_ENGINES(Allocation);

TEST_P(Allocation, ShowsEachDimensionAndClosesOnlyWhenAllAddUp) {
    allocate(1, "ADMIN", 40);
    allocate(1, "SALES", 60);
    // Dimension 9 does not belong to the account. Its line must neither appear in the list nor
    // disturb the totals, and the window can still be closed with it in the table.
    allocate(9, "GONE", 5);
    open();
    EXPECT_EQ(clerk.focus(), "?LIST");
    EXPECT_EQ(clerk.text("?GLC7:LONGDESC"), "Supplies used");
    EXPECT_EQ(clerk.text("?VSU:NETAMT2"), "0.10");
    EXPECT_THAT(clerk.column("Description"), ElementsAre("Department", "Region"));
    EXPECT_THAT(clerk.column("IDR", "?LIST:2"), ElementsAre("400.0000", "600.0000"));
    EXPECT_EQ(clerk.text("?LOC:TPCT"), "100.00");
    // Department stands at 100 percent, so there is nothing left to insert.
    EXPECT_EQ(usable({"?INSERT", "?CHANGE"}), "?CHANGE");

    clerk.key(Key::Down);
    EXPECT_THAT(clerk.column("CC ID", "?LIST:2"), IsEmpty());
    EXPECT_EQ(clerk.text("?LOC:TAMOUNT"), "0.0000");
    // Esc has to pass the same check as the Close button.
    EXPECT_EQ(clerk.key(Key::Esc).message(), notBalanced);
    // One ten-thousandth short of 1,000 is still not balanced, so the comparison allows no
    // rounding difference.
    clerk.press("?INSERT").choose("?LOC:CCID", "North").type("?INT7:AMOUNT", "999.9999").press("?OK");
    EXPECT_EQ(clerk.press("?CLOSE").message(), notBalanced);
    clerk.press("?CHANGE").type("?INT7:AMOUNT", "1000").press("?OK").press("?CLOSE");
    EXPECT_EQ(clerk.depth(), 0);
    EXPECT_EQ(company.value<int>(sql("select DBA.INTransHdr_CheckCC(?, ?)", document.SiteID, document.Sys)), 0);
}

TEST_P(Allocation, AnAccountWithoutDimensionsClosesAtOnce) {
    company.configure("CCShowAll", "0");
    document = adjustment(10, 5100);
    // With both currencies the same, the second net amount has nothing to add and is hidden.
    open([] { GLO.CCY2 = GLO.CCY1; });
    EXPECT_THAT(clerk.column("Description"), IsEmpty());
    EXPECT_FALSE(clerk.visible("?SHOWALL"));
    EXPECT_FALSE(clerk.visible("?VSU:NETAMT2"));
    // The net amount is 10 and no line exists, but without dimensions there is no total that could
    // differ.
    EXPECT_EQ(clerk.press("?CLOSE").depth(), 0);
}

TEST_P(Allocation, ANetAmountOfNothingNeedsNoLines) {
    document = adjustment(0);
    EXPECT_EQ(open().press("?CLOSE").depth(), 0);
    EXPECT_EQ(company.value<int>(sql("select DBA.INTransHdr_CheckCC(?, ?)", document.SiteID, document.Sys)), 0);
}

TEST_P(Allocation, AFailedCheckKeepsTheWindowOpen) {
    open();
    const FailingStatements failing("vCCDtl");
    // A check that could not be carried out counts as not passed: the error is shown and the
    // window stays.
    EXPECT_EQ(clerk.press("?CLOSE").message(), "Injected failure");
    EXPECT_EQ(clerk.depth(), 1);
}

TEST_P(Allocation, TheStateOfTheDocumentAndTheLoginsSettingDecideWhatCanBeUsed) {
    const std::string all = "?LOC:TPL_?INSERT?CHANGE?DELETE?SHOWALL";
    // The order of the rows matters. A setting is written only where one is given and then stays,
    // so the rows without one come first. "Printed=0" changes nothing after the reset and stands
    // for a plain saved document. Approval locks the lines only with the setting at "1", whereas a
    // posted or void document closes without balancing.
    const struct {
        const char* state;
        const char* setting;
        std::string usable;
        bool closes;
    } cases[] = {
        {"Approved=1", nullptr, all, false},
        {"Posted=1", nullptr, "", true},
        {"Void_=1", nullptr, "", true},
        {"Printed=0", "1", all, false},
        {"Approved=1", "1", "?LOC:TPL_?SHOWALL", false},
        {"Posted=1", "0", "?INSERT?CHANGE?DELETE", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.state + std::string(" with ") + (each.setting ? each.setting : "no setting"));
        company.run("update DBA.INTransHdr set Approved=0, Posted=0, Void_=0; update DBA.INTransHdr set " +
                    std::string(each.state) + ";");
        if (each.setting) company.configure("IN_CostCenterDN2_CLERK", each.setting);
        open().activate();
        EXPECT_EQ(usable(), each.usable);
        EXPECT_EQ(clerk.press("?CLOSE").message(), each.closes ? "" : notBalanced);
        // The window has just refused to close, so it is made to quit before the next case opens
        // it again.
        if (!each.closes) clerk.send({.kind = Input::Kind::Quit});
    }
}

TEST_P(Allocation, ACreditAdjustmentFollowsTheLoginsSettingForCredits) {
    document = putDocument({.type = "CR",
                            .lines = {{"BOLT", "MAIN-A", 1}},
                            .state = DocumentState::Approved,
                            .with = [](INTRANSHDR& header) { header.CounterCOAID = 5200; }});
    company.configure("IN_CostCenterDN2_CLERK", "1");
    open();
    // The setting for debits is on, yet the approved credit stays open to changes; only its own
    // setting locks it.
    EXPECT_EQ(usable({"?INSERT", "?CHANGE", "?DELETE"}), "?INSERT?CHANGE?DELETE");
    clerk.send({.kind = Input::Kind::Quit});
    company.configure("IN_CostCenterCN2_CLERK", "1");
    open();
    EXPECT_EQ(usable({"?INSERT", "?CHANGE", "?DELETE"}), "");
}

TEST_P(Allocation, InAClosedPeriodNothingIsAddedOrChangedAndClosingIsNotChecked) {
    allocate(1, "ADMIN", 40);
    company.run("update DBA.ZKPeriod set PeriodStatus=2;");
    // Moving between rows and activating the window make it work out its buttons afresh, and the
    // lock must hold through that.
    open().key(Key::Down).key(Key::Up).activate();
    EXPECT_EQ(usable({"?LOC:TPL_", "?INSERT", "?SHOWALL"}), "");
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?OK"));
    // Only 40 percent is allocated, so this would be refused in an open period.
    EXPECT_EQ(clerk.press("?CANCEL").press("?CLOSE").depth(), 0);
}

TEST_P(Allocation, KeepsWhatTheHeaderFormHasTypedAndItsViewOnlyMark) {
    allocate(1, "ADMIN", 40);
    company.configure("IN_CostCenterDN2_CLERK", "0");
    // The mark is set only in the header's buffer; the stored document is not void. The window
    // must go by the buffer, which leaves Change for looking at a line and nothing else.
    open([] {
        INT4.HeaderNote = "Not saved yet";
        INT4.Void_ = 1;
        INT4.keepOutOfStore(INT4.Void_);
    });
    clerk.key(Key::Down).key(Key::Up);
    EXPECT_EQ(usable(), "?CHANGE");
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?OK"));
    EXPECT_EQ(clerk.press("?CANCEL").press("?CLOSE").depth(), 0);
    // The buffer is examined on the clerk's thread, where it was filled. The note must also still
    // count as changed after the window has closed.
    clerk.onThread([] {
        EXPECT_EQ(INT4.HeaderNote, "Not saved yet");
        EXPECT_TRUE(INT4.changed(INT4.HeaderNote));
        EXPECT_EQ(INT4.Void_, 1);
    });
}

TEST_P(Allocation, MissingRightsTakeButtonsAndTheirKeysAway) {
    allocate(1, "ADMIN", 40);
    grantOnly("CLERK", "TINTrCC", {});
    EXPECT_NE(open().message(), "");
    EXPECT_EQ(clerk.response(), Response::Cancelled);

    grantOnly("CLERK", "TINTrCC", {0});
    // The keys have to be blocked along with the buttons: with access alone, none of the three may
    // open a form.
    open().click("?LIST:2").key(Key::Insert).key(Key::Enter).key(Key::Delete);
    EXPECT_EQ(clerk.depth(), 1);
    EXPECT_EQ(usable(), "?LOC:TPL_");
    EXPECT_FALSE(clerk.visible("?DELETE"));
}

class Templates : public Allocating {
protected:
    // BOTH has a line for each of the two dimensions, THIRDS has lines for the first alone, and
    // OTHER belongs to a different account.
    Templates() {
        company.run(R"(
            insert into DBA.ZKCCTpl (TemplateID, COAID) values ('BOTH', 5200), ('THIRDS', 5200), ('OTHER', 5100);
            insert into DBA.ZKCCTplDtl (TemplateID, COAID, LineNo, CC_No, CC_ID, Pct) values
                ('BOTH', 5200, 1, 1, 'PROD', 100.0), ('BOTH', 5200, 2, 2, 'NORTH', 100.0),
                ('THIRDS', 5200, 1, 1, 'ADMIN', 33.3333), ('THIRDS', 5200, 2, 1, 'SALES', 66.6667);)");
    }
};
ON_BOTH_ENGINES(Templates);

TEST_P(Templates, APickedOneIsAppliedAndATypedOneReplacesOnlyItsDimensions) {
    open().press("?LOC:TPL_").press("?CALLLOOKUP");
    EXPECT_THAT(clerk.column("Template ID"), ElementsAre("BOTH", "THIRDS"));
    EXPECT_THAT(clerk.column("CC_No", "?LIST:2"), ElementsAre("Department", "Region"));
    // The locator jumps to THIRDS, and the detail list follows, showing 33.3333 as 33.33. Up then
    // returns to BOTH, which is the one picked.
    clerk.type("?LOCATOR", "t");
    EXPECT_THAT(clerk.column("Percentage", "?LIST:2"), ElementsAre("33.33", "66.67"));
    clerk.key(Key::Up).press("?SELECT");
    EXPECT_THAT(clerk.column("CC ID", "?LIST:2"), ElementsAre("PROD"));
    EXPECT_EQ(clerk.text("?LOC:TAMOUNT"), "1,000.0000");

    EXPECT_EQ(clerk.type("?LOC:TPL", "thirds").answer(Answer::No), "Change the template ?");
    EXPECT_EQ(clerk.text("?LOC:TPL"), "");
    clerk.type("?LOC:TPL", "thirds").yes();
    EXPECT_EQ(clerk.text("?LOC:TPL"), "THIRDS");
    // THIRDS replaces PROD but leaves NORTH, which BOTH had put into the other dimension. The
    // percentages are stored with three decimals, and the amounts still add up to 1,000 and 0.10.
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 33.333% 333.333 333.333 0.0333",
                                      "1 SALES 66.667% 666.667 666.667 0.0667", "2 NORTH 100% 1000 1000 0.1"));
    EXPECT_EQ(clerk.press("?CLOSE").depth(), 0);
}

TEST_P(Templates, TheLineThatReachesAHundredPercentTakesWhatIsLeftInEveryCurrency) {
    company.run(R"(
        insert into DBA.ZKCCTpl (TemplateID, COAID) values ('ODD', 5200);
        insert into DBA.ZKCCTplDtl (TemplateID, COAID, LineNo, CC_No, CC_ID, Pct) values
            ('ODD', 5200, 1, 1, 'SALES', 33.334), ('ODD', 5200, 2, 1, 'ADMIN', 33.333),
            ('ODD', 5200, 3, 1, 'PROD', 33.333), ('ODD', 5200, 4, 2, 'NORTH', 100.0);)");
    document = adjustment(*Decimal::parse("100.01"));
    open().press("?LOC:TPL_").type("?LOC:TPL", "ODD");
    // Template order decides, not the order shown here: PROD comes last and completes the 100
    // percent. SALES and ADMIN take 33.3373 and 33.3363 of 100.01, so PROD gets the remaining
    // 33.3364 instead of its own 33.3363. In the second currency it gets 0.01 - 0.0033 - 0.0033 =
    // 0.0034.
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 33.333% 33.3363 33.3363 0.0033", "1 PROD 33.333% 33.3364 33.3364 0.0034",
                                      "1 SALES 33.334% 33.3373 33.3373 0.0033", "2 NORTH 100% 100.01 100.01 0.01"));
    EXPECT_EQ(clerk.press("?CLOSE").depth(), 0);
}

TEST_P(Templates, AnotherAccountsTemplateAndACancelledPickAreNotFound) {
    EXPECT_EQ(open().press("?LOC:TPL_").type("?LOC:TPL", "OTHER").message(), "Cannot find TemplateID.");
    EXPECT_EQ(clerk.text("?LOC:TPL"), "");
    // Leaving the lookup without a choice ends in the same message as an unknown template.
    EXPECT_EQ(clerk.press("?CALLLOOKUP").press("?EXIT").message(), "Cannot find TemplateID.");
}

TEST_P(Templates, NeedTheInsertRightAndToReplaceLinesTheDeleteRight) {
    allocate(2, "SOUTH", 100);
    grantAllBut("CLERK", "TINTrCC", {1});
    EXPECT_NE(open().press("?LOC:TPL_").type("?LOC:TPL", "THIRDS").message(), "");
    grantAllBut("CLERK", "TINTrCC", {3});
    // BOTH would have to replace SOUTH in the second dimension, which takes the delete right.
    // THIRDS touches only the first, which is empty, so it goes through and leaves SOUTH plus two
    // new lines.
    EXPECT_NE(clerk.activate().type("?LOC:TPL", "BOTH").message(), "");
    EXPECT_THAT(stored(), ElementsAre("2 SOUTH 100% 1000 1000 0"));
    clerk.type("?LOC:TPL", "THIRDS").yes();
    EXPECT_EQ(stored().size(), 3U);
}

TEST_P(Templates, ReplaceAllOrNothing) {
    allocate(1, "ADMIN", 100);
    open().press("?LOC:TPL_").type("?LOC:TPL", "BOTH");
    // The first insert is let through and the second fails, so the old line has been removed and
    // one new line written by then. Both steps must be undone.
    const FailingStatements secondLine("insert into DBA.INTRCCDtl", 1);
    EXPECT_EQ(clerk.yes().message(), "Injected failure");
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 100% 1000 1000 0"));
}

}  // namespace
}  // namespace stock
