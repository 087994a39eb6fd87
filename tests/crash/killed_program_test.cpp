// The program killed with SIGKILL in the middle of its work, at each statement of the transaction that it was in, in
// turn. Each time the database opens again, the books balance, everything committed before is still there, and of what
// the transaction would have committed nothing is. Afterwards the work can be done again: a document left unposted is
// posted, and a document whose entry was left unfinished is found in its browse and deleted there.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/database/driver.h"
#include "platform/routines/routines.h"
#include "src/adjustment/debit/browse.h"
#include "tests/crash/killed_program.h"
#include "tests/support/aftermath.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

// The programs that the test kills. Each works through the real windows, as the clerk and the approver do.

constexpr const char* enterAndPost = "DISABLED_EntersAndPostsADebitAdjustment";
constexpr const char* enterASecondLine = "DISABLED_EntersASecondLine";

TEST(Victim, DISABLED_EntersAndPostsADebitAdjustment) {
    installRoutines();
    const std::string database = victimsDatabase();
    std::string number;
    {
        Clerk clerk(database, "CLERK");
        clerk.open(TADJUSTDB).press("?INSERT").choose("?LOC:TRTYPE", "Debit adjustment").type("?LOC:COACODE", "5100");
        clerk.press("?INSERT").type("?INT2:ITEMID", "BOLT").type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "3");
        ASSERT_EQ(clerk.press("?OK").depth(), 2);
        ASSERT_EQ(clerk.press("?OK").depth(), 1);
        clerk.onThread([&] { number = INT4.TrNo; });
    }
    Clerk approver(database, "APPROVER1");
    approver.open(TADJUSTDB).highlight(number).press("?APPROVE");
    {
        const Tripwire tripwire;
        approver.press("?POST");
    }
    approver.onThread([&] { EXPECT_TRUE(isPosted(number)); });
}

/// A lot line is saved; the second line is saved too unless the program is killed first.
TEST(Victim, DISABLED_EntersASecondLine) {
    installRoutines();
    Clerk clerk(victimsDatabase(), "CLERK");
    clerk.open(TADJUSTDB).press("?INSERT").choose("?LOC:TRTYPE", "Debit adjustment").type("?LOC:COACODE", "5100");
    clerk.press("?INT4:MANUALCALC_");
    clerk.press("?INSERT").type("?INT2:ITEMID", "LOT").type("?INT2:LOCATIONID", "MAIN-LOT").press("?INT2:NEWLOT_");
    clerk.press("?INSERT:2").type("?INTL:LOTID", "B").type("?INTL:QT", "4").press("?OK");
    ASSERT_EQ(clerk.type("?INT2:UNITPRICE", "7.5").press("?OK").depth(), 2);
    clerk.press("?INSERT").type("?INT2:ITEMID", "BOLT").type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "3");
    clerk.type("?INT2:UNITPRICE", "10");
    const Tripwire tripwire;
    EXPECT_EQ(clerk.press("?OK").depth(), 2);
}

class KilledProgram : public DatabaseTest {
protected:
    KilledProgram() {
        putStock("BOLT", "MAIN-A", 100, 1000);
        putStock("LOT", "MAIN-LOT", 10, 75, {{"A", 10}});
        // What the kills must leave as it is.
        putDocument({.lines = {{"BOLT", "MAIN-A", 2}}, .state = DocumentState::Posted});
        putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 1}}, .state = DocumentState::Approved});
        putDocument({.type = "LT", .from = "MAIN-LOT", .to = "MAIN-B", .lines = {{"LOT", "", 1, 0, {{"A", 1}}}}});
    }

    /// Kills the victim at each statement of its transaction in turn, until it gets through. `killed` looks at the
    /// documents that a kill added; it runs on a new connection, once the database has been found whole.
    void killInTurn(const char* victim, const std::function<void(const std::vector<KeptDocument>&)>& killed) {
        for (int statement = 1;; ++statement) {
            SCOPED_TRACE(std::string(victim) + " killed at statement " + std::to_string(statement));
            ASSERT_LT(statement, 200) << "The transaction does not end";
            const auto before = committedDocuments();
            const Ending ending = killAtStatement(victim, company.location(), statement);
            expectWhole();
            const ThreadConnection reopened(company.connect());
            expectBooksBalance();
            std::vector<KeptDocument> added = committedDocuments();
            for (const KeptDocument& kept : before) {
                EXPECT_THAT(added, Contains(kept)) << "Lost or changed: " << std::get<0>(kept);
                std::erase(added, kept);
            }
            if (ending.killedAt.empty()) {
                EXPECT_EQ(ending.exitStatus, 0) << "The program got through, but its test failed";
                EXPECT_EQ(lastStatement, "commit") << "It was not killed just before its commit";
                return;
            }
            SCOPED_TRACE("killed before " + ending.killedAt);
            lastStatement = ending.killedAt;
            killed(added);
        }
    }

    /// The file passes SQLite's own check; a server's rollback of the killed transaction is its own affair.
    void expectWhole() const {
        if (company.engine() != Engine::SQLite) return;
        auto file = openFile(company.location());
        ASSERT_TRUE(succeeded(file));
        static constexpr Type text[] = {Type::Text};
        const auto checked = (*file)->run("pragma integrity_check", {}, {text});
        ASSERT_TRUE(succeeded(checked));
        EXPECT_EQ(checked->rows.at(0).at(0).asText(), "ok");
    }

    /// Of the last kill.
    std::string lastStatement;
};
ON_BOTH_ENGINES(KilledProgram);

TEST_P(KilledProgram, InThePostingOfADocumentLeavesItUnpostedAndItIsPostedAfterwards) {
    const auto initial = committedDocuments();
    std::vector<std::string> unposted;
    killInTurn(enterAndPost, [&](const std::vector<KeptDocument>& added) {
        ASSERT_EQ(added.size(), 1u) << "The program enters one document";
        const auto& [number, posted, isVoid, lines, lots, approvals] = added[0];
        EXPECT_THAT(number, testing::Not(StartsWith(":")));
        EXPECT_EQ(std::tuple(posted, isVoid, lines, approvals), std::tuple(0, 0, 1, 1)) << number;
        EXPECT_FALSE(hasJournal(number)) << number;
        unposted.push_back(number);
    });
    EXPECT_GT(unposted.size(), 5u) << "Posting is a transaction of more statements than that";

    Clerk approver{company, "APPROVER1"};
    approver.open(TADJUSTDB);
    for (const std::string& number : unposted) {
        approver.highlight(number).press("?POST");
    }
    leaveEveryWindow(approver);
    // Those, and the one that the program got through with.
    auto entered = committedDocuments();
    for (const KeptDocument& kept : initial) std::erase(entered, kept);
    EXPECT_EQ(entered.size(), unposted.size() + 1);
    for (const auto& [number, posted, isVoid, lines, lots, approvals] : entered)
        EXPECT_TRUE(posted == 1 && hasJournal(number)) << number;
    expectBooksBalance();
}

TEST_P(KilledProgram, InTheSavingOfALineLeavesAnUnfinishedDocumentThatTheClerkDeletesInItsBrowse) {
    int kills = 0;
    killInTurn(enterASecondLine, [&](const std::vector<KeptDocument>& added) {
        ++kills;
        ASSERT_EQ(added.size(), 1u) << "The program enters one document";
        const auto& [number, posted, isVoid, lines, lots, approvals] = added[0];
        EXPECT_THAT(number, StartsWith(":"));
        // The lot line is saved, and the second line is as it was primed.
        EXPECT_EQ(std::tuple(lines, lots), std::tuple(2, 1)) << number;
        EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "B"), 4 * kills);
        EXPECT_EQ(company.value<int>(sql("select count(*) from DBA.INTransDtl d join DBA.INTransHdr h on "
                                         "h.SiteID=d.SiteID and h.Sys=d.Sys where h.TrNo=? and d.ItemID=''",
                                         number)),
                  1)
            << number;
        EXPECT_EQ(stockOf("BOLT", "MAIN-A"), 100 + 2 - 1) << "The second line moved no stock";
    });

    const auto unfinished = unfinishedDocuments();
    EXPECT_EQ(unfinished.size(), static_cast<std::size_t>(kills));
    EXPECT_GT(kills, 5) << "Saving a line is a transaction of more statements than that";
    Clerk clerk{company};
    for (const std::string& number : unfinished) deleteInBrowse(clerk, TADJUSTDB, number);
    EXPECT_THAT(unfinishedDocuments(), IsEmpty());
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 10 - 1);
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "B"), 0);
    EXPECT_EQ(company.value<int>("select count(*) from DBA.INTransLot where LotID='B'"), 0);
    expectBooksBalance();
}

}  // namespace
}  // namespace stock
