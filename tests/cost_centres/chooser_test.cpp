/*
 * Drives the window that ?SHOWALL opens, where a clerk marks cost centres, shares the document's
 * amount among them by percentage and copies the result to the stored allocation with ?OK. A test
 * sets up the document and any earlier allocation before it opens the window, works through keys
 * and buttons, and compares what stored() returns. The rows being edited live in DBA.ZKTempCCID
 * until the window is left, so a count of that table tells whether its work has been cleared away.
 */
#include "tests/cost_centres/allocating.h"

namespace stock {
namespace {

class Chooser : public Allocating {
protected:
    Chooser() { company.configure("CCShowAll", "1"); }

    // Toggles the mark of three rows from the highlighted one down. A double click and Insert both
    // toggle, so a row that came in marked ends up unmarked.
    Clerk& selectAll() {
        return clerk.key(Key::DoubleClick).key(Key::Down).key(Key::Insert).key(Key::Down).key(Key::Insert);
    }
    int workRows() { return company.value<int>("select count(*) from DBA.ZKTempCCID"); }
};
ON_BOTH_ENGINES(Chooser);

TEST_P(Chooser, ProratingAddsUpExactlyInEveryCurrency) {
    allocate(2, "NORTH", 100);
    open().press("?SHOWALL");
    EXPECT_EQ(clerk.title(), "Choose CC ID for CC No '1'");
    // No row is marked yet, so ?PRORATE has nothing to share the amount among and ?OK finds it
    // unbalanced.
    EXPECT_EQ(clerk.press("?PRORATE").press("?OK").message(), notBalanced);
    clerk.click("?LIST");
    EXPECT_EQ(selectAll().press("?OK").message(), "There are CC ID with zero percent");
    EXPECT_EQ(clerk.press("?PRORATE").text("?_TOTAMT"), "1,000.0000");
    clerk.press("?OK");
    // 1000 in three parts gives 333.3333 twice, and the last row makes up the sum with 333.3334.
    // The last figure splits 0.1 the same way, into 0.0333, 0.0333 and 0.0334. The line of
    // dimension 2 stays as it was.
    EXPECT_THAT(stored(),
                ElementsAre("1 ADMIN 33.333 333.3333 333.3333 0.0333", "1 PROD 33.333 333.3333 333.3333 0.0333",
                            "1 SALES 33.334 333.3334 333.3334 0.0334", "2 NORTH 100% 1000 1000 0"));
    EXPECT_EQ(clerk.text("?LOC:TPCT"), "100.00");
    EXPECT_EQ(workRows(), 0);
}

TEST_P(Chooser, ProratesAtARatePeriodThatIsNotSavedYet) {
    company.run(
        "insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2) select 2, 'TAX', Date1, Date2 from DBA.ZKXRPeriod;"
        "insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) values (2, 'IDR', 'USD', 5000);");
    // Period 2 is set only in the record in memory, so the rate has to be looked up from there:
    // 1000 at 5000 gives 0.2.
    open([] { INT4.XRPeriod = 2; }).press("?SHOWALL").key(Key::Insert).press("?PRORATE").press("?OK");
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 100% 1000 1000 0.2"));
}

TEST_P(Chooser, StartsFromTheAllocationAndReplacesItWithTheSavedPercentages) {
    allocate(1, "SALES", 100);
    company.run("insert into DBA.GLCostCenter (CC_No, CC_ID, Closed) values (1, 'OLD', 1);");
    open().press("?SHOWALL");
    // The closed cost centre OLD gets no row.
    EXPECT_THAT(clerk.column("IDR"), ElementsAre("0.0000", "0.0000", "1,000.0000"));
    EXPECT_FALSE(clerk.canUse("?_PCT"));
    // SALES came in marked from the stored allocation, so its toggle clears the mark and takes its
    // 100 percent out of the total.
    EXPECT_THAT(selectAll().column("S"), ElementsAre("*", "*", ""));
    EXPECT_EQ(clerk.text("?_TOTPCT"), "0.00");

    EXPECT_EQ(clerk.key(Key::Home).type("?_PCT", "30").text("?_AMOUNT"), "300.0000");
    EXPECT_EQ(clerk.press("?SAVECHANGE").text("?ZKTCC:CC_ID"), "PROD");
    EXPECT_EQ(clerk.focus(), "?_PCT");
    // A typed percentage counts only after ?SAVECHANGE; until then PROD is a marked row at zero.
    EXPECT_EQ(clerk.type("?_PCT", "70").press("?OK").message(), "There are CC ID with zero percent");
    clerk.press("?SAVECHANGE").press("?OK");
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 30% 300 300 0.03", "1 PROD 70% 700 700 0.07"));
}

TEST_P(Chooser, TheRowThatReachesAHundredPercentTakesWhatIsLeft) {
    document = adjustment(*Decimal::parse("100.0001"));
    open().press("?SHOWALL").key(Key::DoubleClick).key(Key::Down).key(Key::Down).key(Key::Insert);
    // Half of 100.0001 is 50.00005, which rounds up to 50.0001. A second 50.0001 would overshoot,
    // so the completing row gets the remainder of 50.0000.
    EXPECT_EQ(clerk.key(Key::Home).type("?_PCT", "50").text("?_AMOUNT"), "50.0001");
    clerk.press("?SAVECHANGE").highlight("SALES");
    EXPECT_EQ(clerk.type("?_PCT", "50").text("?_AMOUNT"), "50.0000");
    clerk.press("?SAVECHANGE");
    EXPECT_EQ(clerk.text("?_TOTAMT"), "100.0001");
    EXPECT_EQ(clerk.press("?OK").depth(), 1);
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 50% 50.0001 50.0001 0.005", "1 SALES 50% 50 50 0.005"));
}

TEST_P(Chooser, AfterTheNetAmountChangesTheRowThatCompletesTakesNoMoreThanRounding) {
    allocate(1, "ADMIN", 50);
    allocate(1, "SALES", 50);
    // The document's lines have since come to 10.
    company.run(sql("update DBA.INTransHdr set NetAmt=10, COGS2=0.001 where SiteID=? and Sys=?", document.SiteID,
                    document.Sys));
    // SALES completes the hundred percent, but the remainder would be 10 - 500 = -490. That is
    // more than rounding, so the row gets its plain share of 5 and the total is 500 + 5.
    open().press("?SHOWALL").highlight("SALES").type("?_PCT", "50").press("?SAVECHANGE");
    EXPECT_EQ(clerk.text("?_TOTAMT"), "505.0000");
    EXPECT_EQ(clerk.press("?OK").message(), notBalanced);
    clerk.highlight("ADMIN").type("?_PCT", "50").press("?SAVECHANGE");
    EXPECT_EQ(clerk.text("?_TOTAMT"), "10.0000");
    clerk.press("?OK");
    EXPECT_THAT(stored(), ElementsAre("1 ADMIN 50% 5 5 0.0005", "1 SALES 50% 5 5 0.0005"));
}

TEST_P(Chooser, RefusesToProrateAnAmountBeyondItsReckoning) {
    // A hundred million million dollars, at a rate period that the header form has not saved yet.
    company.run(sql("update DBA.INTransHdr set NetAmt=?, CurrencyID='USD' where SiteID=? and Sys=?", 100000000000000_d,
                    document.SiteID, document.Sys));
    company.run(
        "insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2) select 2, 'TAX', Date1, Date2 from DBA.ZKXRPeriod;"
        "insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) values (2, 'IDR', 'USD', 1000000);");
    open([] { INT4.XRPeriod = 2; }).press("?SHOWALL").key(Key::Insert).press("?PRORATE");
    // The message gives the converted amount, a 1 with 14 zeros times 1000000, and the refusal
    // leaves the percentages at zero.
    EXPECT_EQ(clerk.message(), "The amount 100000000000000000000 is too large to be prorated.");
    EXPECT_THAT(clerk.column("Pct"), ElementsAre("0.000", "0.000", "0.000"));
}

TEST_P(Chooser, KeepsTheUsersWorkWhenAStatementFailsAndCancelCopiesNothing) {
    allocate(1, "SALES", 100);
    open().press("?SHOWALL").key(Key::Insert).press("?PRORATE");
    // Each text picks out a statement that ?OK sends. Marks, percentages and work rows must
    // survive each failure, so that the clerk can press ?OK again.
    for (const auto& [statement, box] : {std::pair{"Pct=0", "Error Sum pct = Injected failure"},
                                         {"sum(Pct)", "Error Sum pct = Injected failure"},
                                         {"insert into DBA.INTRCCDtl", "Injected failure"}}) {
        const FailingStatements failing(statement);
        EXPECT_EQ(clerk.press("?OK").message(), box);
        EXPECT_THAT(clerk.column("Pct"), ElementsAre("50.000", "0.000", "50.000"));
        EXPECT_EQ(workRows(), 3);
    }
    clerk.press("?CANCEL");
    // The old line outlives the failed insert too, so a replacement that breaks off must not lose
    // it.
    EXPECT_THAT(stored(), ElementsAre("1 SALES 100% 1000 1000 0"));
    EXPECT_EQ(workRows(), 0);
}

}  // namespace
}  // namespace stock
