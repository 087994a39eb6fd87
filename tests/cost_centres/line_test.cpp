/*
 * Enters, changes and deletes single lines of an allocation through the detail form, by amount or
 * by percentage, and compares the stored rows and the refusals. The first fixture works on a
 * document with two dimensions and a closed PROD; the second removes dimension 2, so that filling
 * the departments alone completes the document and ?CLOSE can succeed. Unlike a row in the
 * chooser, a line here is stored as soon as its own ?OK goes through, so the order in which shares
 * are entered decides which of them takes the remainder.
 */
#include "tests/cost_centres/allocating.h"

namespace stock {
namespace {

const std::string tooMuch = "Total Percentage is more than 100%";

class AllocationLine : public Allocating {
protected:
    // With PROD closed, the departments open to a new line are ADMIN and SALES.
    AllocationLine() { company.run("update DBA.GLCostCenter set Closed=1 where CC_ID='PROD';"); }
};
ON_BOTH_ENGINES(AllocationLine);

TEST_P(AllocationLine, IsEnteredAsAnAmountOrAsAPercentageWithinWhatRemains) {
    open().press("?INSERT");
    EXPECT_EQ(clerk.title(), "Cost Center Detail");
    EXPECT_THAT(clerk["?LOC:CCID"].choices, ElementsAre("Administration", "Sales"));
    // The form starts in amount mode, and the field of the other mode is locked until ?INT7:PCT_
    // switches over.
    EXPECT_EQ(usable({"?INT7:PCT", "?INT7:AMOUNT", "?INT7:AMOUNT1"}), "?INT7:AMOUNT");
    // With a required field empty, ?OK stays in the form and moves the focus to that field: first
    // the cost centre, then the value.
    EXPECT_EQ(clerk.press("?OK").focus(), "?LOC:CCID");
    EXPECT_EQ(clerk.choose("?LOC:CCID", "Administration").press("?OK").focus(), "?INT7:AMOUNT");
    // The document comes to 1000, so 1000.0001 is refused and the field returns to the last
    // accepted 250.
    EXPECT_EQ(clerk.type("?INT7:AMOUNT", "250").type("?INT7:AMOUNT", "1000.0001").message(), tooMuch);
    EXPECT_EQ(clerk.text("?INT7:AMOUNT"), "250.0000");
    clerk.press("?OK");
    EXPECT_EQ(clerk.text("?LOC:TPCT"), "25.00");

    clerk.key(Key::Insert).choose("?LOC:CCID", "Sales").press("?INT7:PCT_");
    EXPECT_EQ(usable({"?INT7:PCT", "?INT7:AMOUNT"}), "?INT7:PCT");
    EXPECT_EQ(clerk.press("?OK").focus(), "?INT7:PCT");
    // ADMIN holds 25 percent, so exactly 75 still fits and 75.001 does not.
    EXPECT_EQ(clerk.type("?INT7:PCT", "75").type("?INT7:PCT", "75.001").message(), tooMuch);
    EXPECT_EQ(clerk.text("?INT7:PCT"), "75.000");
    clerk.type("?INT7:PCT", "33.333").press("?OK");
    // The percent sign marks a line entered as a percentage. 33.333 percent of 1000 is 333.33, and
    // since the total stays below a hundred nothing is added for rounding.
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 25 250 250 0.025", "1 SALES 33.333% 333.33 333.33 0.0333"));

    clerk.press("?DELETE").yes();
    EXPECT_EQ(clerk.text("?LOC:TAMOUNT"), "250.0000");
}

TEST_P(AllocationLine, HasItsOwnShareBackAndKeepsACostCentreClosedSince) {
    allocate(1, "PROD", 100);
    open().press("?CHANGE");
    EXPECT_EQ(clerk.text("?LOC:CCID"), "Production");
    // The line being changed must not count against itself; otherwise nothing would remain and 100
    // would be refused. PROD also stays selected although it is closed and a new line could not
    // choose it.
    clerk.type("?INT7:PCT", "100").press("?OK");
    EXPECT_THAT(stored(), ElementsAre("1 PROD 100% 1000 1000 0.1"));
}

TEST_P(AllocationLine, OkComparesOnlyTheValueOfItsMode) {
    allocate(1, "ADMIN", 50);
    // The percentages and amounts now disagree: ADMIN has 50 percent but 900 of the 1000.
    company.run("update DBA.INTRCCDtl set Amount=900.0;");
    open().press("?INSERT").choose("?LOC:CCID", "Sales").press("?INT7:PCT_").type("?INT7:PCT", "50");
    // Switched to amount mode, the new line's 500 on top of 900 exceeds 1000. Back in percentage
    // mode 50 + 50 is exactly a hundred, so the same line is accepted.
    EXPECT_EQ(clerk.press("?INT7:PCT_").press("?OK").message(), tooMuch);
    EXPECT_EQ(clerk.focus(), "?INT7:AMOUNT");
    EXPECT_EQ(clerk.press("?INT7:PCT_").press("?OK").depth(), 1);
}

TEST_P(AllocationLine, OfADocumentWithoutValueHasNoPercentage) {
    document = adjustment(0);
    open().press("?INSERT").choose("?LOC:CCID", "Sales").type("?INT7:AMOUNT", "-5").press("?OK");
    // With a net amount of 0 there is nothing to take a percentage of, so the line keeps a
    // percentage of 0 beside its amount, which may be negative.
    EXPECT_THAT(stored(), ElementsAre("1 SALES 0 -5 -5 -0.0005"));
}

TEST_P(AllocationLine, OfADocumentThatAnotherUserDeletedIsToldAsNewsAndNotStored) {
    open().press("?INSERT").choose("?LOC:CCID", "Sales").type("?INT7:AMOUNT", "400");
    // The document vanishes while the form is open, so ?OK has to notice it at the time of saving.
    company.run(sql("delete from DBA.INTransHdr where SiteID=? and Sys=?", document.SiteID, document.Sys));
    const Message box = clerk.press("?OK").box();
    EXPECT_EQ(box.text, "The document no longer exists.");
    EXPECT_EQ(box.title, "Warning");
    EXPECT_EQ(company.value<int>("select count(*) from DBA.INTRCCDtl"), 0);
}

TEST_P(AllocationLine, ByIdTakesOnlyAnOpenCostCentreOfItsDimension) {
    // This setting makes the form take a typed ID in place of the choice by description.
    open([] { GLO.CCFORMTYPE = "1"; }).press("?INSERT");
    // PROD is closed, NORTH belongs to dimension 2, and the third text holds a quote, which has to
    // be taken as part of an ID that does not exist. A valid ID is typed before each one, so that
    // the cleared ID and description are seen to come from the refusal. It is typed in small
    // letters and still finds ADMIN.
    for (const char* refused : {"PROD", "NORTH", "x'; --"}) {
        EXPECT_EQ(clerk.type("?INT7:CC_ID", "admin").text("?GLC8:DESCRIPTION"), "Administration");
        EXPECT_EQ(clerk.type("?INT7:CC_ID", refused).text("?INT7:CC_ID"), "");
        EXPECT_EQ(clerk.text("?GLC8:DESCRIPTION"), "");
    }
    EXPECT_EQ(clerk.press("?OK").focus(), "?INT7:CC_ID");
    EXPECT_THAT(clerk.press("?CALLLOOKUP").column("ID"), ElementsAre("ADMIN", "SALES"));
    EXPECT_EQ(clerk.highlight("SALES").press("?SELECT").text("?GLC8:DESCRIPTION"), "Sales");
    clerk.type("?INT7:AMOUNT", "100").press("?OK");

    // The history key brings the last line's values back, but a cost centre has one line only.
    clerk.press("?INSERT").click("?INT7:CC_ID").key(Key::History).click("?INT7:AMOUNT").key(Key::History);
    const Message taken = clerk.press("?OK").box();
    EXPECT_EQ(taken.text, "Cost center SALES already exists in this allocation.");
    EXPECT_EQ(taken.title, "Warning");
    clerk.type("?INT7:CC_ID", "ADMIN").press("?OK");
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 10 100 100 0.01", "1 SALES 10 100 100 0.01"));
}

/// A document that is spread over departments only.
class CompletedDimension : public Allocating {
protected:
    CompletedDimension() { company.run("delete from DBA.GLCOACC where CC_No=2;"); }
};
ON_BOTH_ENGINES(CompletedDimension);

TEST_P(CompletedDimension, TheShareThatReachesAHundredPercentTakesWhatIsLeftInEveryCurrency) {
    // Shares are listed in the order of entry, stored lines in the order of their IDs. In the
    // third case Sales comes first with 33.3373 and Administration gets 33.3363, so Production,
    // which completes the hundred, takes 100.01 - 66.6736 = 33.3364 where its plain share would be
    // 33.3363. The USD case closes each column by itself: 1000100 - 2 * 333363 = 333374. The last
    // case stops at 99.999 percent, so no line takes a remainder.
    const struct {
        const char* net;
        const char* currency;
        std::vector<std::pair<const char*, const char*>> shares;
        Clerk::Texts stored;
        bool closes;
    } cases[] = {
        {"100",
         "IDR",
         {{"Administration", "33.333"}, {"Production", "33.333"}, {"Sales", "33.334"}},
         {"1 ADMIN 33.333% 33.333 33.333 0.0033", "1 PROD 33.333% 33.333 33.333 0.0033",
          "1 SALES 33.334% 33.334 33.334 0.0034"},
         true},
        {"100.0001",
         "IDR",
         {{"Administration", "50"}, {"Sales", "50"}},
         {"1 ADMIN 50% 50.0001 50.0001 0.005", "1 SALES 50% 50 50 0.005"},
         true},
        {"100.01",
         "IDR",
         {{"Sales", "33.334"}, {"Administration", "33.333"}, {"Production", "33.333"}},
         {"1 ADMIN 33.333% 33.3363 33.3363 0.0033", "1 PROD 33.333% 33.3364 33.3364 0.0034",
          "1 SALES 33.334% 33.3373 33.3373 0.0033"},
         true},
        {"100.01",
         "USD",
         {{"Administration", "33.333"}, {"Production", "33.333"}, {"Sales", "33.334"}},
         {"1 ADMIN 33.333% 33.3363 333363 33.3363", "1 PROD 33.333% 33.3363 333363 33.3363",
          "1 SALES 33.334% 33.3374 333374 33.3374"},
         true},
        {"100",
         "IDR",
         {{"Administration", "33.333"}, {"Production", "33.333"}, {"Sales", "33.333"}},
         {"1 ADMIN 33.333% 33.333 33.333 0.0033", "1 PROD 33.333% 33.333 33.333 0.0033",
          "1 SALES 33.333% 33.333 33.333 0.0033"},
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.net) + " " + each.currency + ", " + each.shares.front().second + " first");
        company.run("delete from DBA.INTRCCDtl;");
        document = putDocument({.manual = true,
                                .lines = {{"BOLT", "MAIN-A", 1, *Decimal::parse(each.net)}},
                                .with = [&](INTRANSHDR& header) {
                                    header.CounterCOAID = 5200;
                                    header.CurrencyID = each.currency;
                                }});
        open();
        for (const auto& [costCentre, pct] : each.shares)
            clerk.press("?INSERT")
                .choose("?LOC:CCID", costCentre)
                .press("?INT7:PCT_")
                .type("?INT7:PCT", pct)
                .press("?OK");
        EXPECT_THAT(stored(), testing::ElementsAreArray(each.stored));
        EXPECT_EQ(clerk.press("?CLOSE").message(), each.closes ? "" : notBalanced);
        // The database's own check must agree with the window: 0 for a complete allocation, 1 for
        // one that is not.
        EXPECT_EQ(company.value<int>(sql("select DBA.INTransHdr_CheckCC(?, ?)", document.SiteID, document.Sys)),
                  each.closes ? 0 : 1);
        // The refused ?CLOSE leaves the window open, and it has to be gone before the next case
        // opens its own.
        if (!each.closes) clerk.send({.kind = Input::Kind::Quit});
    }
}

TEST_P(CompletedDimension, AfterTheNetAmountChangesTheShareThatCompletesTakesNoMoreThanRounding) {
    document = adjustment(100);
    allocate(1, "ADMIN", 50);
    allocate(1, "SALES", 50);
    // The document's lines have since come to 10.
    company.run(sql("update DBA.INTransHdr set NetAmt=10, COGS2=0.001 where SiteID=? and Sys=?", document.SiteID,
                    document.Sys));
    const auto retype = [&](const char* costCentre) {
        clerk.highlight(costCentre, "?LIST:2").press("?CHANGE").type("?INT7:PCT", "50").press("?OK");
    };
    open();
    retype("SALES");
    // The remainder would be 10 - 50 = -40, far more than rounding, so SALES takes its plain 5.
    // The percentages make a hundred but the amounts 55, which is why ?CLOSE still refuses.
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 50% 50 50 0", "1 SALES 50% 5 5 0.0005"));
    EXPECT_EQ(clerk.press("?CLOSE").message(), notBalanced);
    retype("ADMIN");
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 50% 5 5 0.0005", "1 SALES 50% 5 5 0.0005"));
    EXPECT_EQ(clerk.press("?CLOSE").depth(), 0);
}

}  // namespace
}  // namespace stock
