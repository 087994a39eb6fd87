// A document's road through the real windows, from the browse's insert to its posting and printing, with the k-th
// statement failing for every k until the road gets through. Each time the user is told of the failure in the first box
// that comes up; once the user leaves, the books balance and what was committed before is still there. A road that goes
// through all the same has passed over only failures that the user may be spared.
#include <gmock/gmock.h>
#include <algorithm>

#include <functional>
#include <limits>

#include "src/adjustment/credit/browse.h"
#include "src/adjustment/debit/browse.h"
#include "src/transfer/intersite/browse.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/receipt/browse.h"
#include "tests/support/aftermath.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/failure_box.h"
#include "tests/support/orders.h"
#include "tests/support/reports.h"

namespace stock {
namespace {

/// One thing the user does, and how many windows are open once it is done.
struct Step {
    std::string what;
    /// False when the window does not offer it.
    std::function<bool(Clerk&)> act;
    int depth;
    bool byApprover = false;
};

struct Road {
    std::string name;
    void (*browse)();
    std::vector<Step> steps;
    /// Who enters the document; the approver approves, posts and, when the road prints, prints it.
    std::string enterer;
    bool prints;
};

/// Whether each statement fails alone, or with every later one as when the server goes away, or, for half the time,
/// each statement in one of these ways by turns.
enum class Failing { Alone, FromThereOn, ByTurns };

/// The statements whose failure the road may pass over without a word, by a piece of their text, and why the user loses
/// nothing by it.
struct Harmless {
    std::string_view statement;
    std::string_view why;
};
const Harmless harmlessFailures[] = {
    {"select Changes from DBA.ZKReferenceChanges", "without the count of set-up changes the set-up is read afresh"},
};

bool isHarmless(const std::string& statement) {
    return std::ranges::any_of(harmlessFailures, [&](const Harmless& harmless) {
        return statement.find(harmless.statement) != std::string::npos;
    });
}

class StatementFaults : public DatabaseTest {
protected:
    StatementFaults() {
        // Each road that fails after its line is saved keeps what it took.
        putStock("LOT", "MAIN-LOT", 10000, 75000, {{"A", 10000}});
        putStock("BOLT", "MAIN-A", 100000, 1000000);
        // Documents that the road must leave as they are.
        putDocument({.lines = {{"BOLT", "MAIN-A", 2}}, .state = DocumentState::Posted});
        putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 1}}, .state = DocumentState::Approved});
        putDocument({.type = "LT", .from = "MAIN-LOT", .to = "MAIN-B", .lines = {{"LOT", "", 1, 0, {{"A", 1}}}}});
        // The inter-site transfer's road ships a piece of the first order at a time, the receipt's road receives a
        // piece of the other's shipment.
        putOrder({.number = "RO1", .lines = {{"BOLT", 10000}}});
        shipment = putShipment(putOrder({.number = "RO2", .lines = {{"BOLT", 1000}}}), "MAIN-A", {{1, 1000}}).TrNo;
    }

    /// Of the document; -1 when there is none or it cannot be read.
    static int posted(const std::string& number) {
        const auto found = db().scalar<int>(sql("select Posted from DBA.INTransHdr where TrNo=?", number));
        return found ? *found : -1;
    }
    static int printed(const std::string& number) {
        const auto found = db().scalar<int>(sql("select Printed from DBA.INTransHdr where TrNo=?", number));
        return found ? *found : -1;
    }
    /// Whether the document is posted and, if the road prints it, marked as printed.
    bool finished(const Road& road) const { return posted(number) == 1 && (!road.prints || printed(number) == 1); }

    void walk(const Road& road, Failing how) {
        Clerk clerk{company, road.enterer};
        for (int spared = 0;; ++spared) {
            const bool serverGoesAway = how == Failing::FromThereOn || (how == Failing::ByTurns && spared % 2 == 1);
            const std::string mode = serverGoesAway ? " from statement " : " with only statement ";
            SCOPED_TRACE(road.name + mode + std::to_string(spared + 1) + " failing");
            ASSERT_LT(spared, 2000) << "The road does not end";
            const auto before = committedDocuments();
            const std::size_t unfinishedBefore = unfinishedDocuments().size();
            number.clear();
            std::string said, where;
            bool asked = false, toldOfAFailure = false;
            std::size_t done = 0;
            std::vector<std::string> failed;
            {
                const FailingStatements failing("", spared, serverGoesAway ? std::numeric_limits<int>::max() : 1);
                for (const Step& step : road.steps) {
                    where = step.what;
                    Clerk& user = step.byApprover ? approver : clerk;
                    if (!step.act(user)) break;
                    if (user.boxIsUp()) {
                        asked = user.questionIsUp();
                        if (asked) {
                            said = user.answer(Answer::No);
                        } else {
                            const Message shown = user.box();
                            said = shown.text;
                            toldOfAFailure = isFailure(shown);
                        }
                        break;
                    }
                    if (user.depth() != step.depth) break;
                    ++done;
                }
                failed = failing.failed();
            }
            SCOPED_TRACE(failed.empty() ? "no statement failed"
                                        : "the first to fail: " + failed.front().substr(0, 160));
            // Only pages that went to the printer mark the document as printed.
            const bool wentToPrinter = std::ranges::any_of(reports.take(), &RecordedReports::Shown::mayPrint);
            if (road.prints && !wentToPrinter) {
                EXPECT_NE(printed(number), 1) << number << " is marked as printed, but was not printed";
            }
            if (failed.empty()) {
                EXPECT_EQ(done, road.steps.size()) << "Without a fault the road stops at " << where << ": " << said;
                EXPECT_TRUE(finished(road)) << number;
                leave(clerk);
                expectBooksBalance();
                break;
            }
            if (done == road.steps.size()) {
                EXPECT_TRUE(finished(road)) << "The road went through, but " << number << " is not done with";
                for (const std::string& statement : failed)
                    EXPECT_TRUE(isHarmless(statement))
                        << "The road went through, but this failed unsaid: " << statement;
            } else {
                // The first word after a fault is of the fault. A rule that answered for a failed read would not be,
                // nor a question that the road does not meet without one; and a button that went grey, or a form that
                // stayed open or closed without a word, leaves the user guessing.
                const char* instead = said.empty() ? " the road stopped without a word"
                                      : asked      ? " a failure was met with a question: "
                                                   : " a failure was told as a refusal: ";
                EXPECT_TRUE(toldOfAFailure) << "At " << where << instead << said;
            }
            leave(clerk);
            expectBooksBalance();
            const auto after = committedDocuments();
            for (const KeptDocument& kept : before)
                EXPECT_THAT(after, testing::Contains(kept)) << "Lost or changed: " << std::get<0>(kept);
            if (!serverGoesAway) {
                EXPECT_LE(unfinishedDocuments().size(), unfinishedBefore)
                    << "A document without a number is left behind";
            } else {
                // What the server did not let the forms remove is listed, and the user deletes it.
                for (const std::string& unfinished : unfinishedDocuments())
                    deleteInBrowse(clerk, road.browse, unfinished);
                EXPECT_THAT(unfinishedDocuments(), testing::IsEmpty());
                expectBooksBalance();
            }
        }
    }

    void leave(Clerk& clerk) {
        leaveEveryWindow(clerk);
        leaveEveryWindow(approver);
    }

    RecordedReports reports{company};
    Clerk approver{company, "APPROVER1"};
    /// Of the document on the road, once its header is saved.
    std::string number;
    /// Approved and waiting to be received.
    std::string shipment;
};
ON_BOTH_ENGINES(StatementFaults);

Step press(const std::string& control, int depth) {
    return {control, [control](Clerk& clerk) { return clerk.canUse(control) && (clerk.press(control), true); }, depth};
}
/// Pages down to the row as highlight() does, but stops at a box, and answers false when the list does not hold it.
bool highlightRow(Clerk& user, const std::string& number) {
    const auto onPage = [&] {
        return std::ranges::any_of(user.headers(), [&](const std::string& header) {
            return testing::Value(user.column(header), testing::Contains(number));
        });
    };
    if (!onPage()) {
        user.click("?LIST");
        // A new document is most often the last.
        if (!user.boxIsUp()) user.key(Key::End);
        if (!user.boxIsUp() && !onPage()) user.key(Key::Home);
        while (!user.boxIsUp() && !onPage()) {
            if (user["?LIST"].page.atEnd) return false;
            user.key(Key::PageDown);
        }
        if (user.boxIsUp()) return true;
    }
    user.highlight(number);
    return true;
}

Step byApprover(Step step) {
    step.byApprover = true;
    return step;
}
Step choose(const std::string& control, const std::string& text, int depth) {
    return {control,
            [control, text](Clerk& clerk) { return clerk.canUse(control) && (clerk.choose(control, text), true); },
            depth};
}
Step type(const std::string& control, const std::string& text, int depth) {
    return {control,
            [control, text](Clerk& clerk) { return clerk.canUse(control) && (clerk.type(control, text), true); },
            depth};
}
Step highlight(const std::string& text, int depth) {
    return {"the row of " + text, [text](Clerk& clerk) { return highlightRow(clerk, text); }, depth};
}

TEST_P(StatementFaults, AWindowWhoseRightsCannotBeReadSaysSoAndNotThatTheyAreMissing) {
    Clerk clerk{company};
    const FailingStatements failing("SecRights", 0, 1);
    EXPECT_THAT(clerk.open(TADJUSTDB).message(), testing::HasSubstr("Injected failure"));
    EXPECT_EQ(clerk.depth(), 0);
}

TEST_P(StatementFaults, WithoutTheCountOfSetUpChangesAWindowReadsTheSetUpItselfAndKeepsItsRights) {
    Clerk clerk{company};
    clerk.open(TADJUSTDB).press("?INSERT");
    const FailingStatements failing("ZKReferenceChanges");
    EXPECT_EQ(clerk.press("?CANCEL").depth(), 1);
    EXPECT_FALSE(clerk.boxIsUp()) << clerk.message();
    EXPECT_TRUE(clerk.canUse("?INSERT"));
    EXPECT_EQ(clerk.press("?INSERT").choose("?LOC:TRTYPE", "Debit adjustment").text("?LOC:TRTYPE"), "Debit adjustment");
    EXPECT_GT(failing.failures(), 0);
}

struct Ending {
    std::string enterer = "CLERK";
    bool prints = false;
};

/// The enterer's part of a road, from the browse to the header's OK; then the approver approves, posts and may print.
Road roadOf(std::string name, void (*browse)(), std::vector<Step> steps, std::string& number, Ending ending = {}) {
    const auto saveHeader = [&number](Clerk& clerk) {
        if (!clerk.canUse("?OK")) return false;
        clerk.press("?OK");
        clerk.onThread([&number] { number = INT4.TrNo; });
        return true;
    };
    steps.insert(steps.begin(), {"the browse", [browse](Clerk& clerk) { return clerk.open(browse), true; }, 1});
    steps.push_back({"?OK of the header", saveHeader, 1});
    steps.push_back(
        {"the approver's browse", [browse](Clerk& approver) { return approver.open(browse), true; }, 1, true});
    steps.push_back({"the new row", [&number](Clerk& approver) { return highlightRow(approver, number); }, 1, true});
    steps.push_back(byApprover(press("?APPROVE", 1)));
    steps.push_back(byApprover(press("?POST", 1)));
    if (ending.prints) steps.push_back(byApprover(press("?PRINT", 1)));
    return Road{std::move(name), browse, std::move(steps), std::move(ending.enterer), ending.prints};
}

Road debitRoad(std::string& number) {
    return roadOf("debit adjustment", TADJUSTDB,
                  {
                      press("?INSERT", 2),
                      choose("?LOC:TRTYPE", "Debit adjustment", 2),
                      type("?LOC:COACODE", "5100", 2),
                      press("?INT4:MANUALCALC_", 2),
                      press("?INSERT", 3),
                      type("?INT2:ITEMID", "LOT", 3),
                      type("?INT2:LOCATIONID", "MAIN-LOT", 3),
                      press("?INT2:NEWLOT_", 3),
                      press("?INSERT:2", 4),
                      type("?INTL:LOTID", "B", 4),
                      type("?INTL:QT", "4", 4),
                      press("?OK", 3),
                      type("?INT2:UNITPRICE", "7.5", 3),
                      press("?OK", 2),
                  },
                  number);
}

Road creditRoad(std::string& number) {
    return roadOf("credit adjustment", TADJUSTCR,
                  {
                      press("?INSERT", 2),
                      choose("?LOC:TRTYPE", "Credit adjustment", 2),
                      type("?LOC:COACODE", "5100", 2),
                      press("?INSERT", 3),
                      type("?INT2:ITEMID", "BOLT", 3),
                      type("?INT2:LOCATIONID", "MAIN-A", 3),
                      type("?INT2:QT", "3", 3),
                      press("?OK", 2),
                  },
                  number, {.prints = true});
}

Road transferRoad(std::string& number) {
    return roadOf("location transfer", TLOCTRANSFER,
                  {
                      press("?INSERT", 2),
                      choose("?LOC:TRTYPE", "Location transfer", 2),
                      type("?INT4:LOCATIONID", "MAIN-LOT", 2),
                      type("?INT4:LOCATIONID2", "MAIN-B", 2),
                      press("?INSERT", 3),
                      type("?INT2:ITEMID", "LOT", 3),
                      press("?INSERT", 4),
                      type("?INTL:LOTID", "A", 4),
                      type("?INTL:QT", "4", 4),
                      press("?OK", 3),
                      press("?OK", 2),
                  },
                  number);
}

/// A shipment of some of what the order wants; its lines come from the order.
Road shipmentRoad(std::string& number) {
    return roadOf("inter-site transfer", TROTRANSFER,
                  {
                      press("?INSERT", 2),
                      choose("?LOC:TRTYPE", "Inter-site transfer", 2),
                      type("?INT4:ORDERNO", "RO1", 2),
                      type("?INT4:LOCATIONID", "MAIN-A", 2),
                      highlight("BOLT", 2),
                      press("?CHANGE", 3),
                      type("?INT2:QT", "1", 3),
                      press("?OK", 2),
                  },
                  number, {.prints = true});
}

/// The receiving site takes in some of what was shipped; the lines come from the shipment.
Road receiptRoad(std::string& number, const std::string& shipment) {
    return roadOf("inter-site receipt", TRORECEIPT,
                  {
                      press("?INSERT", 2),
                      choose("?LOC:TRTYPE", "Inter-site receipt", 2),
                      press("?CALLLOOKUP:10", 3),
                      highlight(shipment, 3),
                      press("?SELECT", 2),
                      highlight("BOLT", 2),
                      press("?CHANGE", 3),
                      type("?INT2:QT", "1", 3),
                      press("?OK", 2),
                  },
                  number, {.enterer = "EASTCLERK"});
}

// The debit adjustment's and the location transfer's roads, once with one statement failing at a time and once with
// every statement failing from there on, as when the server goes away; the other roads each way by turns.
TEST_P(StatementFaults, EachStatementOfADebitAdjustmentsRoadFailsInTurn) { walk(debitRoad(number), Failing::Alone); }
TEST_P(StatementFaults, TheServerGoesAwayAtEachStatementOfADebitAdjustmentsRoad) {
    walk(debitRoad(number), Failing::FromThereOn);
}
TEST_P(StatementFaults, EachStatementOfALocationTransfersRoadFailsInTurn) {
    walk(transferRoad(number), Failing::Alone);
}
TEST_P(StatementFaults, TheServerGoesAwayAtEachStatementOfALocationTransfersRoad) {
    walk(transferRoad(number), Failing::FromThereOn);
}
TEST_P(StatementFaults, EachStatementOfACreditAdjustmentsRoadFailsAloneOrForGood) {
    walk(creditRoad(number), Failing::ByTurns);
}
TEST_P(StatementFaults, EachStatementOfAnInterSiteTransfersRoadFailsAloneOrForGood) {
    walk(shipmentRoad(number), Failing::ByTurns);
}
TEST_P(StatementFaults, EachStatementOfAnInterSiteReceiptsRoadFailsAloneOrForGood) {
    walk(receiptRoad(number, shipment), Failing::ByTurns);
}

}  // namespace
}  // namespace stock
