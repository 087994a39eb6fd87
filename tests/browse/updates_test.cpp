/*
 * Deletes and changes documents from their lists and checks what stays behind in the database and
 * on screen. A delete goes through the kind's own form or question, stamps the header before the
 * user has answered, and writes a log entry for some kinds.
 */
#include "tests/browse/browse_fixture.h"

namespace stock {
namespace {

class Updates : public BrowseTest {
protected:
    /// Some header forms ask, others show the document.
    void answerDelete(Answer answer) {
        clerk.key(Key::Delete);
        if (clerk.boxIsUp())
            clerk.answer(answer);
        else
            clerk.press(answer == Answer::Yes ? "?OK" : "?CANCEL");
    }
};
ON_BOTH_ENGINES(Updates);

TEST_P(Updates, ADeleteIsStampedBeforehandAndLoggedWhereItsKindKeepsALog) {
    using Entry = std::tuple<int, std::string, std::string, std::string>;
    for (const BrowsedKind& kind : everyKind) {
        SCOPED_TRACE(kind.type);
        // The apostrophe in the number has to survive the stamp and the log.
        const std::string number = put(kind, kind.type + "'1").TrNo;
        reopen(kind);
        answerDelete(Answer::No);
        // The user has answered No, yet the stamp is already there.
        EXPECT_EQ(company.value<std::string>(sql("select Changed_by from DBA.INTransHdr where TrNo=?", number)),
                  "APPROVER1");
        answerDelete(Answer::Yes);
        EXPECT_EQ(clerk.column("No"), Texts{});
        EXPECT_FALSE(clerk.canUse("?VOID"));
    }
    const auto log = db().rows<int, std::string, std::string, std::string>(
        sql("select TransCode, TrType, TrNo, LoginID from DBA.ZKEditDeleteLog order by LogID"));
    ASSERT_TRUE(succeeded(log));
    // Shipments and receipts were deleted as well but leave no entry, so exactly three are
    // expected.
    EXPECT_EQ(*log,
              (std::vector<Entry>{
                  {5, "DB", "DB'1", "APPROVER1"}, {6, "CR", "CR'1", "APPROVER1"}, {20, "LT", "LT'1", "APPROVER1"}}));
    expectBooksBalance();
}

TEST_P(Updates, AChangeKeepsItsRowAndADeleteStandsWhenItsLogFails) {
    put(debit, "FIRST");
    put(debit, "SECOND");
    reopen(debit);
    clerk.highlight("SECOND").key(Key::Enter).type("?INT4:TRMANUALREF", "Recount").press("?OK");
    EXPECT_EQ(clerk.cell("No"), "SECOND");
    EXPECT_EQ(clerk.cell("Manual Ref."), "Recount");

    const FailingStatements failing("ZK_EditDeleteLog");
    // The failing log is reported, but it must not bring the deleted document back.
    answerDelete(Answer::Yes);
    EXPECT_EQ(clerk.message(), "ZK_EditDeleteLog : Injected failure");
    EXPECT_EQ(clerk.column("No"), Texts{"FIRST"});
}

}  // namespace
}  // namespace stock
