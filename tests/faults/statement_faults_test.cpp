// A document's road through the real windows, from the browse's insert to its posting, with the k-th statement
// failing for every k until the road gets through. Each time the user is told of the failure in a box, or the form
// that could not do its work stays open; once the user leaves, the books balance and what was committed before is
// still there.
#include <gmock/gmock.h>
#include <algorithm>

#include <functional>
#include <limits>

#include "src/adjustment/debit/browse.h"
#include "src/transfer/location/browse.h"
#include "tests/support/aftermath.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/failure_box.h"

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
};

class StatementFaults : public DatabaseTest {
protected:
    StatementFaults() {
        // Each road that fails after its line is saved keeps what it took.
        putStock("LOT", "MAIN-LOT", 10000, 75000, {{"A", 10000}});
        putStock("BOLT", "MAIN-A", 100, 1000);
        // Documents that the road must leave as they are.
        putDocument({.lines = {{"BOLT", "MAIN-A", 2}}, .state = DocumentState::Posted});
        putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 1}}, .state = DocumentState::Approved});
        putDocument({.type = "LT", .from = "MAIN-LOT", .to = "MAIN-B", .lines = {{"LOT", "", 1, 0, {{"A", 1}}}}});
    }

    static int posted(const std::string& number) {
        const auto found = db().scalar<int>(sql("select Posted from DBA.INTransHdr where TrNo=?", number));
        return found ? *found : -1;
    }
    void leave() {
        leaveEveryWindow(clerk);
        leaveEveryWindow(approver);
    }

    /// With only the k-th statement failing, or, as when the server goes away, every statement from the k-th on.
    void walk(const Road& road, bool serverGoesAway) {
        const std::string mode = serverGoesAway ? " from statement " : " with only statement ";
        for (int spared = 0;; ++spared) {
            SCOPED_TRACE(road.name + mode + std::to_string(spared + 1) + " failing");
            ASSERT_LT(spared, 2000) << "The road does not end";
            const auto before = committedDocuments();
            const std::size_t unfinishedBefore = unfinishedDocuments().size();
            number.clear();
            std::string said, where;
            bool asked = false, toldOfAFailure = false;
            std::size_t done = 0;
            int failures = 0;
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
                failures = failing.failures();
            }
            if (failures == 0) {
                EXPECT_EQ(done, road.steps.size()) << "Without a fault the road stops at " << where << ": " << said;
                EXPECT_EQ(posted(number), 1) << number;
                leave();
                expectBooksBalance();
                break;
            }
            if (done == road.steps.size()) {
                EXPECT_EQ(posted(number), 1) << "The road went through, but " << number << " is not posted";
            } else if (!said.empty() && !asked) {
                // The first word after a fault is of the fault: a rule that answered for a failed read would not be.
                EXPECT_TRUE(toldOfAFailure) << "At " << where << " a failure was told as a refusal: " << said;
            } else if (said.empty()) {
                EXPECT_GT(clerk.depth() + approver.depth(), 0) << "At " << where << " a window closed without a word";
            }
            leave();
            expectBooksBalance();
            const auto after = committedDocuments();
            for (const KeptDocument& kept : before)
                EXPECT_THAT(after, testing::Contains(kept)) << "Lost or changed: " << std::get<0>(kept);
            if (!serverGoesAway) {
                EXPECT_LE(unfinishedDocuments().size(), unfinishedBefore)
                    << "A document without a number is left behind";
            }
        }
        if (serverGoesAway) deleteUnfinished(road);
    }

    /// A document whose header or lines the server did not let the form remove is listed, and the user deletes it.
    void deleteUnfinished(const Road& road) {
        for (const std::string& number : unfinishedDocuments()) deleteInBrowse(clerk, road.browse, number);
        EXPECT_THAT(unfinishedDocuments(), testing::IsEmpty());
        expectBooksBalance();
    }

    Clerk clerk{company};
    Clerk approver{company, "APPROVER1"};
    /// Of the document on the road, once its header is saved.
    std::string number;
};
ON_BOTH_ENGINES(StatementFaults);

Step press(const std::string& control, int depth) {
    return {control, [control](Clerk& clerk) { return clerk.canUse(control) && (clerk.press(control), true); }, depth};
}
/// Pages down to the row as highlight() does, but stops at a box.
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

TEST_P(StatementFaults, AWindowWhoseRightsCannotBeReadSaysSoAndNotThatTheyAreMissing) {
    const FailingStatements failing("SecRights", 0, 1);
    EXPECT_THAT(clerk.open(TADJUSTDB).message(), testing::HasSubstr("Injected failure"));
    EXPECT_EQ(clerk.depth(), 0);
}

TEST_P(StatementFaults, WithoutTheCountOfSetUpChangesAWindowReadsTheSetUpItselfAndKeepsItsRights) {
    clerk.open(TADJUSTDB).press("?INSERT");
    const FailingStatements failing("ZKReferenceChanges");
    EXPECT_EQ(clerk.press("?CANCEL").depth(), 1);
    EXPECT_FALSE(clerk.boxIsUp()) << clerk.message();
    EXPECT_TRUE(clerk.canUse("?INSERT"));
    EXPECT_EQ(clerk.press("?INSERT").choose("?LOC:TRTYPE", "Debit adjustment").text("?LOC:TRTYPE"), "Debit adjustment");
    EXPECT_GT(failing.failures(), 0);
}

/// The clerk's part of a road, from the browse to the header's OK; then the approver approves and posts.
Road roadOf(std::string name, void (*browse)(), std::vector<Step> steps, std::string& number) {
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
    return Road{std::move(name), browse, std::move(steps)};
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

// Each road, once with one statement failing at a time and once with every statement failing from there on, as when
// the server goes away.
TEST_P(StatementFaults, EachStatementOfADebitAdjustmentsRoadFailsInTurn) { walk(debitRoad(number), false); }
TEST_P(StatementFaults, TheServerGoesAwayAtEachStatementOfADebitAdjustmentsRoad) { walk(debitRoad(number), true); }
TEST_P(StatementFaults, EachStatementOfALocationTransfersRoadFailsInTurn) { walk(transferRoad(number), false); }
TEST_P(StatementFaults, TheServerGoesAwayAtEachStatementOfALocationTransfersRoad) { walk(transferRoad(number), true); }

}  // namespace
}  // namespace stock
