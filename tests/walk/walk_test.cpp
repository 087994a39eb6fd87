#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "tests/support/books.h"
#include "tests/support/orders.h"
#include "tests/walk/walk.h"

namespace stock {
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

unsigned seed() { return static_cast<unsigned>(fromEnvironment("STOCK_WALK_SEED", 20261229)); }
int steps(int fallback) { return fromEnvironment("STOCK_WALK_STEPS", fallback); }
constexpr int balanceEvery = 25;

/// Posting writes a journal unless the company posts without one; a posting that set the mark and wrote none would
/// leave the ledger short while the stock books balance.
void expectJournalOfEveryPosting() {
    const auto unjournalled = db().rows<std::string, std::string>(
        sql("select h.SiteID, h.TrNo from DBA.INTransHdr h where h.Posted=1"
            " and DBA.GetConfig('ZRV_IN_PostWithoutJurnal', 'G', 'G', 0)=0"
            " and not exists (select 1 from DBA.GLTrHdr j where j.SiteID=h.SiteID and j.Sys=h.Sys)"));
    ASSERT_TRUE(succeeded(unjournalled));
    for (const auto& [site, number] : *unjournalled) ADD_FAILURE() << number << " of " << site << " has no journal";
}

/// Walks and holds the books to every invariant along the way; answers the digest of the books at the end.
std::string walk(Company& company, const std::vector<std::string>& logins, int count) {
    Walk::prepare(company);
    const auto started = std::chrono::steady_clock::now();
    Walk walker(company, seed(), logins);
    for (int step = 1; step <= count && !testing::Test::HasFatalFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step) + " of seed " + std::to_string(seed()));
        try {
            walker.step();
        } catch (const std::exception& lost) {
            ADD_FAILURE() << "At step " << step << " of seed " << seed() << " the walk lost its way: " << lost.what();
            break;
        }
        if (step % balanceEvery == 0 || step == count) {
            expectBooksBalance();
            expectLotsOnEveryLotLine();
            expectJournalOfEveryPosting();
        }
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count() /
        1000.0;
    std::cout << "walk of seed " << seed() << ", " << walker.steps() << " steps on " << nameOf(company.engine())
              << " in " << seconds << " s\n";
    for (const auto& [what, times] : walker.done()) std::cout << "  " << times << " x " << what << '\n';
    for (const auto& [text, times] : walker.refusals()) std::cout << "  told " << times << " x: " << text << '\n';
    // A walk that did nothing would prove nothing; even a short one does each of the nine on each of the five kinds.
    for (const char* operation :
         {"insert", "change", "cancel", "delete", "approve", "unapprove", "post", "unpost", "void"})
        for (const char* kind : {"DB", "CR", "LT", "IT", "IR"})
            EXPECT_TRUE(walker.wasDone(operation, kind))
                << "The walk never managed to " << operation << " a document of kind " << kind;
    return digestOfTheBooks();
}

class BooksWalk : public DatabaseTest {};
ON_BOTH_ENGINES(BooksWalk);

TEST_P(BooksWalk, SeveralUsersKeepTheBooksBalanced) {
    walk(company, {"APPROVER1", "CLERK", "SUPER", "EASTCLERK"}, steps(200));
}

TEST_P(BooksWalk, AlsoWhenTheUsersWorkAtTheSameTime) {
    Walk::prepare(company);
    // The receipts' clerk has shipments to receive from the start: in so short a walk the main site's users approve
    // few of theirs.
    for (const char* number : {"RO5", "RO6"})
        putShipment(putOrder({.number = number, .lines = {{"BOLT", 20}, {"FIFO", 10}}}), "MAIN-A", {{1, 20}, {2, 10}});
    const int count = steps(150) / 3;
    std::mutex told;
    std::map<std::string, int> all;
    // Of each user, the documents saved, and the approvals and voids done, whatever others did with them afterwards.
    std::map<std::string, int> saved;
    int approvedOrVoided = 0;
    std::vector<std::jthread> users;
    const char* const logins[] = {"APPROVER1", "CLERK", "EASTCLERK"};
    for (const char* login : logins) {
        users.emplace_back([&, login, own = seed() + static_cast<unsigned>(users.size()) + 1] {
            const ThreadConnection connection(company.connect());
            Walk walker(company, own, {login}, false);
            for (int step = 1; step <= count; ++step) {
                try {
                    walker.step();
                } catch (const std::exception& lost) {
                    ADD_FAILURE() << login << " lost the way at step " << step << " of seed " << own << ": "
                                  << lost.what();
                    break;
                }
            }
            const std::scoped_lock together(told);
            for (const auto& [what, times] : walker.done()) {
                all[what] += times;
                if (!what.ends_with(": done")) continue;
                if (what.starts_with("insert ")) saved[login] += times;
                if (what.starts_with("approve ") || what.starts_with("void ")) approvedOrVoided += times;
            }
            for (const auto& [text, times] : walker.refusals()) all["told: " + text] += times;
        });
    }
    users.clear();
    expectLotsOnEveryLotLine();
    expectJournalOfEveryPosting();
    int metBeingEntered = 0;
    for (const auto& [what, times] : all) {
        std::cout << "  " << times << " x " << what << '\n';
        if (what.ends_with(" of a document being entered")) metBeingEntered += times;
    }
    if (count >= 50) {
        EXPECT_GT(metBeingEntered, 0) << "Nobody came upon a document that another user was entering";
    }
    expectBooksBalance();
    std::cout << "at the same time: " << company.value<int>("select count(*) from DBA.INTransHdr where Mf=0")
              << " documents left;";
    for (const auto& [login, documents] : saved) std::cout << " " << login << " saved " << documents << ";";
    std::cout << " " << approvedOrVoided << " approved or voided\n";
    for (const char* login : logins)
        EXPECT_GT(saved[login], 0) << login << " saved no document while the others worked";
    EXPECT_GT(approvedOrVoided, 0);
}

TEST(BooksWalkOnBothEngines, OneUserWithOneSeedEndsWithTheSameFigures) {
    const std::vector<Engine> engines = enginesUnderTest();
    if (engines.size() < 2) GTEST_SKIP() << "Only one engine is under test.";
    std::vector<std::string> digests;
    for (Engine engine : engines) {
        SCOPED_TRACE(nameOf(engine));
        Company company(engine);
        // The receipts' clerk takes turns with the main site's, on one thread, so that all five kinds are walked: by
        // 250 steps the first shipments have been received.
        digests.push_back(walk(company, {"APPROVER1", "EASTCLERK"}, steps(250)));
    }
    EXPECT_GT(digests.front().size(), 1000u);
    EXPECT_EQ(digests.front(), digests.back());
}

}  // namespace
}  // namespace stock
