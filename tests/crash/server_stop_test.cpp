// The PostgreSQL server stopped for real, by a fast shutdown of a server of the test's own, under a form that a clerk
// is filling in, and in the middle of a posting. The clerk is told in a box, what was committed is kept, and once the
// server is back the program connects again by itself: the window that gave the box goes on, or the document that it
// left unfinished is deleted in its browse, and the books balance.
#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <optional>

#include "src/adjustment/debit/browse.h"
#include "tests/crash/private_server.h"
#include "tests/support/aftermath.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

const std::string lost = "The connection to the database server was lost.";
const std::string unreachable = "Cannot reach the database: ";

/// While it lives, the server is stopped once, just before a connection commits.
class StopBeforeCommit {
public:
    explicit StopBeforeCommit(PrivateServer& server) {
        checkStatementsWith([&server, stopped = stopped_](const Sql& statement) -> Status {
            if (statement.text() == "commit" && !stopped->exchange(true)) server.stop();
            return {};
        });
    }
    StopBeforeCommit(const StopBeforeCommit&) = delete;
    StopBeforeCommit& operator=(const StopBeforeCommit&) = delete;
    ~StopBeforeCommit() { checkStatementsWith({}); }

    bool stopped() const { return *stopped_; }

private:
    std::shared_ptr<std::atomic<bool>> stopped_ = std::make_shared<std::atomic<bool>>(false);
};

class ServerStop : public testing::Test {
protected:
    void SetUp() override {
        if (enginesUnderTest().size() < 2) GTEST_SKIP() << "No PostgreSQL server is under test.";
        server.emplace();
        location = server->address("company");
        createTestCompany(location);
        reconnect();
        putStock("BOLT", "MAIN-A", 100, 1000);
        putDocument({.lines = {{"BOLT", "MAIN-A", 2}}, .state = DocumentState::Posted});
        before = committedDocuments();
        clerk.emplace(location, "CLERK");
    }

    /// The test's own connection, after the server has been away.
    void reconnect() {
        connection.reset();
        auto opened = Database::open(location);
        ASSERT_TRUE(succeeded(opened));
        connection.emplace(std::move(*opened));
    }

    /// A new debit adjustment with one line of 3 saved, its header form open.
    void enterFirstLine() {
        clerk->open(TADJUSTDB).press("?INSERT").choose("?LOC:TRTYPE", "Debit adjustment").type("?LOC:COACODE", "5100");
        clerk->press("?INSERT").type("?INT2:ITEMID", "BOLT").type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "3");
        ASSERT_EQ(clerk->press("?OK").depth(), 2);
    }

    /// Every box that comes up in a row, each read and closed with OK.
    static std::vector<std::string> boxes(Clerk& user) {
        std::vector<std::string> texts;
        while (user.boxIsUp()) texts.push_back(user.message());
        return texts;
    }

    /// The first statement finds the connection gone, and those after it find no server to connect to.
    static void expectToldTheServerIsGone(const std::vector<std::string>& said) {
        ASSERT_THAT(said, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(said.front(), lost);
        EXPECT_THAT(std::vector(said.begin() + 1, said.end()), Each(StartsWith(unreachable)));
    }

    void expectKeptAndBalanced() {
        const auto after = committedDocuments();
        for (const KeptDocument& kept : before) EXPECT_THAT(after, Contains(kept));
        EXPECT_THAT(unfinishedDocuments(), testing::IsEmpty());
        expectBooksBalance();
    }

    /// With the server back, the approver, who comes to work on a connection of his own, posts the document in the
    /// browse; and all is as it should be.
    void expectPostedAfterwards(const std::string& number, const Decimal& stock) {
        reconnect();
        Clerk approver(location, "APPROVER1");
        approver.open(TADJUSTDB).highlight(number).press("?APPROVE").press("?POST");
        leaveEveryWindow(approver);
        EXPECT_TRUE(isPosted(number) && hasJournal(number)) << number;
        EXPECT_EQ(stockOf("BOLT", "MAIN-A"), stock);
        expectKeptAndBalanced();
    }

    std::optional<PrivateServer> server;
    std::string location;
    std::optional<ThreadConnection> connection;
    /// What was committed before the server went away.
    std::vector<KeptDocument> before;
    std::optional<Clerk> clerk;
};

TEST_F(ServerStop, UnderTheLineFormTheClerkIsToldAndTheSameFormSavesTheLineOnceItIsBack) {
    enterFirstLine();
    clerk->press("?INSERT").type("?INT2:ITEMID", "BOLT").type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "2");
    server->stop();
    EXPECT_THAT(boxes(clerk->press("?OK")), ElementsAre(lost));
    EXPECT_EQ(clerk->depth(), 3) << "The line form stays open";
    EXPECT_THAT(boxes(clerk->press("?OK")), ElementsAre(StartsWith(unreachable)));
    EXPECT_EQ(clerk->depth(), 3) << "The line form stays open";

    server->start();
    EXPECT_EQ(clerk->press("?OK").depth(), 2) << "The line is saved";
    EXPECT_EQ(clerk->press("?OK").depth(), 1) << "The document is saved";
    std::string number;
    clerk->onThread([&] { number = INT4.TrNo; });
    leaveEveryWindow(*clerk);
    expectPostedAfterwards(number, 100 + 2 + 3 + 2);
}

TEST_F(ServerStop, UnderTheHeaderFormTheClerkIsToldAndDeletesTheUnfinishedDocumentInItsBrowseOnceItIsBack) {
    enterFirstLine();
    server->stop();
    // The form ends, and the browse cannot show its rows again.
    expectToldTheServerIsGone(boxes(clerk->press("?OK")));
    EXPECT_EQ(clerk->depth(), 1) << "The browse stays open";
    leaveEveryWindow(*clerk);

    server->start();
    reconnect();
    const auto unfinished = unfinishedDocuments();
    ASSERT_EQ(unfinished.size(), 1u) << "The document that the server did not let the form remove";
    deleteInBrowse(*clerk, TADJUSTDB, unfinished[0]);
    expectKeptAndBalanced();
    EXPECT_EQ(stockOf("BOLT", "MAIN-A"), 100 + 2);
}

TEST_F(ServerStop, InThePostingTheApproverIsToldAndTheDocumentIsPostedOnceItIsBack) {
    const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 3}}, .state = DocumentState::Approved});
    Clerk approver(location, "APPROVER1");
    approver.open(TADJUSTDB).highlight(document.TrNo);
    {
        // The server goes away with everything written but the commit. Then the browse cannot show the row again.
        const StopBeforeCommit stop(*server);
        expectToldTheServerIsGone(boxes(approver.press("?POST")));
        ASSERT_TRUE(stop.stopped());
    }

    server->start();
    reconnect();
    EXPECT_FALSE(isPosted(document.TrNo) || hasJournal(document.TrNo));
    expectKeptAndBalanced();
    // The same browse posts it now.
    approver.highlight(document.TrNo).press("?POST");
    EXPECT_TRUE(isPosted(document.TrNo) && hasJournal(document.TrNo));
    leaveEveryWindow(approver);
    expectBooksBalance();
}

}  // namespace
}  // namespace stock
