/*
 * Checks how a document's amount picks its approvers, how their marks set or clear the approval of
 * the header, and what is refused once approval has begun. A test makes a document, marks approver
 * rows by number through mark(), and then reads the header again or asks the database functions
 * who may act next. The header has to be read afresh, since storing an approver row changes the
 * stored header and not the test's copy.
 */
#include "tests/ledger/ledger_test.h"

namespace stock {
namespace {

/// Below 100 one approver; from 100 all of two groups; from 1000 two of the same three.
class Approval : public LedgerTest {
protected:
    void SetUp() override {
        // Both rows ask for group 1 before group 2. The second is partial with a minimum of 2, so
        // two marks out of three complete it.
        company.run(R"(
            insert into DBA.ZKApprovalSetDtl (ApprovalDtlID, ApprovalSetID, FromAmount, Sequential_, Group_, Partial_, Minimal)
            values (2, 'ONE', 100.0, 1, 1, 0, 0), (3, 'ONE', 1000.0, 1, 1, 1, 2);
            insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo) values
                (2, 10, 'APPROVER1', 1), (2, 20, 'APPROVER2', 1), (2, 30, 'SUPER', 2),
                (3, 10, 'APPROVER1', 1), (3, 20, 'APPROVER2', 1), (3, 30, 'SUPER', 2);)");
    }

    static Status mark(const INTRANSHDR& document, int number, int approved = 1) {
        Opened<INTRANSHDRAPPROVAL> approver(document.SiteID, document.Sys, number);
        approver.Approved = approved;
        return approver.store();
    }
    // Chooses approvers for the given amount, whatever the document is really worth. The amount
    // travels as text, so 99.9999 arrives exactly.
    void build(const INTRANSHDR& document, const char* amount) {
        company.run(sql("NoResultCall DBA.INCreate_INTransHdr_Approval(?, ?, 'DB', ?)", document.SiteID,
                        std::to_string(document.Sys), amount));
    }
    // The answer is the ApprovalDtlID in force: 2 and 3 are the rows of SetUp, 1 the one below
    // 100.
    int termsOf(const INTRANSHDR& document) {
        return company.value<int>(sql("select DBA.GetPK_Approval(?, ?, 'IN')", document.SiteID, document.Sys));
    }
    int secondGroupMayApprove(const INTRANSHDR& document) {
        return company.value<int>(
            sql("select DBA.ZK_AllowedToApprove(?, ?, 'IN', 3, 2)", document.SiteID, document.Sys));
    }
    int mayUnapprove(const INTRANSHDR& document, int group) {
        return company.value<int>(
            sql("select DBA.ZK_AllowedToUnapprove(?, ?, 'IN', ?)", document.SiteID, document.Sys, group));
    }
};
ON_BOTH_ENGINES(Approval);

TEST_P(Approval, TheAmountChoosesTheApproversUntilApprovalHasBegun) {
    const auto debit = receive("BOLT", 1, 1);
    // The sign does not count, so -5000 falls under the terms from 1000, and 100 itself already
    // belongs to the higher terms. It comes last because the checks below need its three
    // approvers.
    for (const auto& [amount, terms] : {std::pair{"99.9999", 1}, {"-5000", 3}, {"100", 2}}) {
        build(debit, amount);
        EXPECT_EQ(termsOf(debit), terms) << amount;
    }
    EXPECT_THAT((pairs<int, std::string>(sql("select ApproverNo, ApproverID from DBA.INTransHdrApproval order by 1"))),
                ElementsAre(Pair(1, "APPROVER1"), Pair(2, "APPROVER2"), Pair(3, "SUPER")));
    // The approvers were built for 100 but the line is worth 1, so the mark is refused until the
    // line is raised to 100.
    EXPECT_THAT(errorOf(mark(debit, 1)), HasSubstr("needs other approvers"));
    EXPECT_TRUE(succeeded(Line(debit).change(1, 100)));
    EXPECT_TRUE(succeeded(mark(debit, 1)));
    // An amount of 1 would choose terms 1, but a mark has been given, so the rows stay as they
    // are.
    build(debit, "1");
    EXPECT_EQ(termsOf(debit), 2);
    Header retyped(debit);
    retyped.TrType = "CR";
    EXPECT_THAT(errorOf(retyped.store()), HasSubstr("is being approved"));
}

TEST_P(Approval, AFullSetNeedsEverybodyGroupAfterGroup) {
    const auto debit = receive("BOLT", 1, 100);
    EXPECT_TRUE(succeeded(mark(debit, 1)));
    // One of the two approvers in group 1 is still missing, which keeps group 2 waiting.
    EXPECT_EQ(secondGroupMayApprove(debit), 0);
    EXPECT_TRUE(succeeded(mark(debit, 2)));
    EXPECT_EQ(secondGroupMayApprove(debit), 1);
    EXPECT_EQ(mayUnapprove(debit, 1), 1);
    EXPECT_EQ(Header(debit).Approved, 0);
    EXPECT_TRUE(succeeded(mark(debit, 3)));
    EXPECT_EQ(Header(debit).Approved, 1);
    // Group 1 could withdraw until group 2 had approved; now group 2 has to withdraw first.
    EXPECT_EQ(mayUnapprove(debit, 1), 0);
    EXPECT_EQ(mayUnapprove(debit, 2), 1);

    // Withdrawal runs backwards through the groups, and the first one already clears the header.
    for (int number : {3, 2, 1}) {
        EXPECT_TRUE(succeeded(mark(debit, number, 0)));
        EXPECT_EQ(Header(debit).Approved, 0);
    }
    EXPECT_TRUE(succeeded(Line(debit).change(2, 100)));
}

TEST_P(Approval, APartialSetNeedsItsMinimum) {
    const auto debit = receive("BOLT", 1, 1000);
    EXPECT_EQ(secondGroupMayApprove(debit), 0);
    EXPECT_TRUE(succeeded(mark(debit, 2)));
    // Under partial terms a single mark from group 1 lets group 2 in, though the document still
    // lacks its minimum of 2.
    EXPECT_EQ(secondGroupMayApprove(debit), 1);
    EXPECT_EQ(Header(debit).Approved, 0);
    EXPECT_TRUE(succeeded(mark(debit, 3)));
    EXPECT_EQ(Header(debit).Approved, 1);
}

TEST_P(Approval, SimultaneousApproversLeaveItApproved) {
    for (int round = 0; round < 3; ++round) {
        const auto debit = receive("BOLT", 1, 100);
        // Each user marks a different row, yet all three affect one header. If each missed the
        // marks of the others, the header would stay unapproved; the rounds give that race several
        // chances to show.
        atOnce(3, [&](int user) { EXPECT_TRUE(succeeded(mark(debit, user + 1))); });
        EXPECT_EQ(Header(debit).Approved, 1);
    }
}

TEST_P(Approval, TheRowsOfAPostedOrVoidDocumentAreFinal) {
    // Withdrawing is tried on the posted document and approving on the void one, so both
    // directions are covered.
    EXPECT_THAT(errorOf(mark(putDocument({.state = DocumentState::Posted}), 1, 0)), HasSubstr("is posted"));
    EXPECT_THAT(errorOf(mark(putDocument({.state = DocumentState::Void}), 1)), HasSubstr("is void"));
}

TEST_P(Approval, ACreditToFixedAssetsHasItsAdditionsWhileItIsApproved) {
    putStock("BOLT", "MAIN-A", 5, 5);
    const auto credit = putDocument({.type = "CR", .with = [](INTRANSHDR& document) { document.TransferToFA = 1; }});
    const auto validity = [&] {
        return company.value<int>(sql("select DBA.FA_ValidityTRType(?, ?)", credit.SiteID, credit.Sys));
    };
    // Without lines there is nothing to object to; the first line makes the document invalid until
    // FA_TrType has a row for its type.
    EXPECT_EQ(validity(), 1);
    putLine(credit, {"BOLT", "MAIN-A", 1});
    EXPECT_EQ(validity(), 0);
    company.run("insert into DBA.FA_TrType values ('E1', 'CR');");
    EXPECT_EQ(validity(), 1);

    // The piece costs 1, which is below 100, so this one mark approves the document, creates the
    // addition and writes its number into the line.
    EXPECT_TRUE(succeeded(mark(credit, 1)));
    EXPECT_EQ(Line(credit).FA_No, company.value<std::string>("select TRNo from DBA.FA_Trans where Transcode=1"));
    EXPECT_EQ(rowsIn("FA_Trans"), 1);
    company.run("update DBA.FA_Trans set Approved = 1;");
    // An approved addition holds the document's approval in place. Once it is unapproved,
    // withdrawing deletes it and empties FA_No.
    EXPECT_THAT(errorOf(mark(credit, 1, 0)), HasSubstr("approved fixed-asset addition"));
    company.run("update DBA.FA_Trans set Approved = 0;");
    EXPECT_TRUE(succeeded(mark(credit, 1, 0)));
    EXPECT_EQ(rowsIn("FA_Trans"), 0);
    EXPECT_EQ(Line(credit).FA_No, "");
}

}  // namespace
}  // namespace stock
