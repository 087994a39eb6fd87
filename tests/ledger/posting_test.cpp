/*
 * Checks the journals that posting writes for stock documents, and the rules for posting,
 * unposting and voiding them. The fixture's helpers run one step and return its error text, which
 * is empty on success, while journalOf reads back the entries by the document's number. Amounts
 * are signed: stock gained is positive on its account and the contra entry negative, so a journal
 * adds up to zero. Documents are brought to the state a test needs by putDocument or putInState,
 * and the step under test then starts from there.
 */
#include "platform/routines/posting.h"

#include "tests/ledger/ledger_test.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

constexpr auto approved = DocumentState::Approved;
constexpr auto posted = DocumentState::Posted;

class Posting : public LedgerTest {
protected:
    // Returns one pair per entry, not per account. Sorting by account lets the tests compare by
    // position.
    static auto journalOf(const INTRANSHDR& document) {
        return pairs<int, Decimal>(
            sql("select e.COAID, e.Amount1 from DBA.GLTrDtl e join DBA.GLTrHdr j on j.SiteID=e.SiteID and j.Sys=e.Sys "
                "where j.SourceTrNo=? order by e.COAID",
                document.TrNo));
    }
    static std::string post(const INTRANSHDR& document) { return errorOf(postDocument(document.SiteID, document.Sys)); }
    static std::string unpost(const INTRANSHDR& document) {
        return errorOf(
            db().execute(sql("NoResultCall DBA.IN_UnPosting(?, ?, 'SUPER       ')", document.SiteID, document.Sys)));
    }
    static std::string makeVoid(const INTRANSHDR& document) {
        return errorOf(
            db().execute(sql("NoResultCall DBA.IN_Void(?, ?, 'SUPER       ')", document.SiteID, document.Sys)));
    }
};
ON_BOTH_ENGINES(Posting);

TEST_P(Posting, AnAdjustmentGoesAgainstItsContraAccountAndAVarianceAgainstItsOwn) {
    const auto debit =
        putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 5, 10}, {"FIFO", "MAIN-B", 1, 7}}, .state = posted});
    // 5 x 10 + 1 x 7 = 57, in a single entry for both items.
    EXPECT_THAT(journalOf(debit), ElementsAre(Pair(1401, 57), Pair(5100, -57)));
    const auto credit =
        putDocument({.type = "CR", .manual = true, .lines = {{"BOLT", "MAIN-A", 5, 6}}, .state = posted});
    // The 5 pieces leave stock at their cost of 10, which is 50, but the document prices them at
    // 6. The contra account takes 30 and the variance account the remaining 20.
    EXPECT_THAT(journalOf(credit), ElementsAre(Pair(1401, -50), Pair(5100, 30), Pair(5901, 20)));

    EXPECT_EQ(unpost(debit), "");
    EXPECT_THAT(journalOf(debit), IsEmpty());
    EXPECT_EQ(Header(debit).Posted, 0);
    // Unposting removes the journal only; the goods stay in stock.
    EXPECT_EQ(stockOf("FIFO", "MAIN-B"), 1);
}

TEST_P(Posting, TheVariancesOfAVoidOrDeletedDocumentHaveAJournalOfTheirOwn) {
    const auto voided = receive("FIFO", 10, 10);
    const auto deleted = receive("LIFO", 10, 30);
    const auto harmless = receive("BOLT", 1, 1);
    // These issues use 6 FIFO at 10 and 1 LIFO at 30, out of receipts that are voided or deleted
    // below. Their cost then has to come from the later receipt at 20.
    putDocument({.type = "CR", .lines = {{"FIFO", "MAIN-A", 6}, {"LIFO", "MAIN-A", 1}}, .state = posted});
    putDocument({.manual = true, .lines = {{"FIFO", "MAIN-A", 10, 20}, {"LIFO", "MAIN-A", 10, 20}}, .state = posted});
    EXPECT_EQ(makeVoid(voided), "");
    for (const auto& document : {voided, deleted, harmless}) EXPECT_TRUE(succeeded(Header(document).remove()));

    // Two journals come from the posted documents, one from the voided receipt and one from the
    // deleted one. The BOLT receipt was never used and causes no variance, hence no journal.
    EXPECT_EQ(rowsIn("GLTrHdr"), 4);
    // The posted journals leave 400 - 90 = 310 in stock. Recosting adds 6 x (20 - 10) = 60 for
    // FIFO and 1 x (20 - 30) = -10 for LIFO, a variance of 50. Stock ends at 260, which is the 4
    // FIFO and 9 LIFO left at 20.
    EXPECT_THAT((pairs<int, Decimal>(sql("select COAID, sum(Amount1) from DBA.GLTrDtl group by COAID order by COAID"))),
                ElementsAre(Pair(1401, 4 * 20 + 9 * 20), Pair(5100, -310), Pair(5901, 50)));
}

TEST_P(Posting, GoodsInTransitStayWithTheEntityThatShippedThem) {
    putStock("BOLT", "MAIN-A", 5, 50);
    const auto order = putOrder({.lines = {{"BOLT", 3}}});
    const auto shipment = putShipment(order, "MAIN-A", {{1, 3}}, posted);
    // Shipping writes no entries. Only the receipt moves the value, 3 pieces at 50 / 5 = 10, from
    // account 1401 to 1402.
    EXPECT_THAT(journalOf(shipment), IsEmpty());
    const auto receipt = putReceipt(order, shipment);
    company.run(sql("NoResultCall DBA.IN_AddServingLine(?, 1, 3.0)", receipt.TrNo));
    putInState(receipt, posted);
    EXPECT_THAT(journalOf(receipt), ElementsAre(Pair(1401, -30), Pair(1402, 30)));
}

TEST_P(Posting, TheSystemErrorAccountStandsInForOneThatIsNotSetUp) {
    company.run("delete from DBA.INGLGroupDtl;");
    // With the item accounts deleted, 9001 takes the 50 that would go to stock. Once that account
    // is 0 as well, posting is refused.
    EXPECT_THAT(journalOf(putDocument({.lines = {{"STD", "MAIN-A", 1}}, .state = posted})),
                ElementsAre(Pair(5100, -50), Pair(9001, 50)));
    company.run("update DBA.ZKEntity set SystemErrorCOAID = 0;");
    EXPECT_THAT(post(putDocument({.lines = {{"STD", "MAIN-A", 1}}, .state = approved})),
                HasSubstr("no system error account"));
}

TEST_P(Posting, EachStepRefusesADocumentInTheWrongState) {
    EXPECT_THAT(post(putDocument({})), HasSubstr("is not approved"));
    EXPECT_THAT(post(putDocument({.state = posted})), HasSubstr("is posted"));
    EXPECT_THAT(post(putDocument({.state = DocumentState::Void})), HasSubstr("is void"));
    // Today less its day of the month is the last day of the previous month; from the 15th, that
    // is 15 days back.
    EXPECT_THAT(post(putDocument({.state = approved, .date = Date::today() - Date::today().day()})),
                HasSubstr("not open"));
    EXPECT_THAT(unpost(putDocument({.state = approved})), HasSubstr("is not posted"));
    EXPECT_THAT(makeVoid(putDocument({.state = approved})), HasSubstr("is approved"));
    EXPECT_THAT(makeVoid(putDocument({.state = DocumentState::Void})), HasSubstr("is void"));

    const auto taken = putDocument({.state = posted});
    // Has no condition, so it marks every journal as posted in the ledger, including the one of
    // `taken`.
    company.run("update DBA.GLTrHdr set JournalPosted = 1;");
    EXPECT_THAT(unpost(taken), HasSubstr("posted in the general ledger"));

    // Clearing Posted through the row leaves the journal in place. The approval is removed as
    // well, so that the refusal to delete comes from the journal and not from the approved state.
    Header withoutJournals(taken);
    withoutJournals.Posted = 0;
    EXPECT_TRUE(succeeded(withoutJournals.store()));
    EXPECT_TRUE(succeeded(Opened<INTRANSHDRAPPROVAL>(taken.SiteID, taken.Sys, 1).remove()));
    EXPECT_THAT(errorOf(withoutJournals.remove()), HasSubstr("posted in the general ledger"));
}

TEST_P(Posting, EachStepIsDoneWhollyOrNotAtAll) {
    const auto voided = receive("FIFO", 10, 10);
    putDocument({.type = "CR", .lines = {{"FIFO", "MAIN-A", 6}}, .state = posted});
    putDocument({.manual = true, .lines = {{"FIFO", "MAIN-A", 10, 20}}, .state = posted});
    const auto debit = putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 5, 10}}, .state = approved});
    // Reads everything a step may touch through fresh objects, so that a half-done step shows up
    // as a difference.
    const auto books = [&] {
        return std::tuple{Header(debit).Posted, Header(voided).Void_, rowsIn("GLTrHdr"),
                          rowsIn("GLTrDtl"),    held("FIFO"),         variances()};
    };
    // The order counts: unpost needs the document that the step before it has posted.
    const std::pair<const char*, std::function<std::string()>> steps[] = {
        {"post", [&] { return post(debit); }},
        {"unpost", [&] { return unpost(debit); }},
        {"void", [&] { return makeVoid(voided); }},
    };
    for (const auto& [name, step] : steps) {
        // The number of statements let through grows by one each round until the step succeeds, so
        // it is broken at each point once. The inner block ends the forced failure before the
        // books are read again.
        for (int spared = 0;; ++spared) {
            const auto before = books();
            std::string failure;
            {
                const FailingStatements failing("", spared);
                failure = step();
            }
            if (failure.empty()) break;
            EXPECT_EQ(books(), before) << name << " failed after " << spared << " statements: " << failure;
        }
    }
    EXPECT_EQ(Header(voided).Void_, 1);
    // Of the voided 10 at 10, 6 had been issued. They are now costed from the 10 at 20, leaving 4
    // x 20 = 80.
    EXPECT_THAT(held("FIFO"), Pair(4, 80));
}

TEST_P(Posting, CostCentresMustAddUpInEveryDimension) {
    const auto onSupplies = [](INTRANSHDR& document) { document.CounterCOAID = 5200; };
    // Two STD at 50 make the 100 that the cost centres must reach in each dimension for account
    // 5200.
    const auto debit = putDocument({.lines = {{"STD", "MAIN-A", 2}}, .state = approved, .with = onSupplies});
    const auto allocate = [&](int dimension, const char* centre, const Decimal& amount) {
        company.run(sql("insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values (?, ?, ?, ?, ?)",
                        debit.SiteID, debit.Sys, dimension, centre, amount));
    };
    // Dimension 1 is complete, but dimension 2 has nothing yet, so posting is refused. At 99.9999
    // it still is: there is no tolerance, and the last 0.0001 must be allocated too.
    allocate(1, "ADMIN", 100);
    EXPECT_THAT(post(debit), HasSubstr("cost centers"));
    allocate(2, "NORTH", 99.9999_d);
    EXPECT_THAT(post(debit), HasSubstr("cost centers"));
    allocate(2, "SOUTH", 0.0001_d);
    EXPECT_THAT((pairs<int, Decimal>(sql("select CC_No, SumAmount from DBA.vSumINTRCCDtl order by CC_No"))),
                ElementsAre(Pair(1, 100), Pair(2, 100)));
    EXPECT_EQ(post(debit), "");

    // A transfer between these two locations posts without cost centres, although it names the
    // same contra account.
    EXPECT_EQ(post(putDocument({.type = "LT",
                                .from = "MAIN-A",
                                .to = "MAIN-B",
                                .lines = {{"STD", "", 1, 9}},
                                .state = approved,
                                .with = onSupplies})),
              "");
}

TEST_P(Posting, WithoutAJournalStillNeedsAnApprovedDocumentInAnOpenPeriod) {
    Header debit(receive("BOLT", 1, 1));
    // Sets the mark directly on the row, not through the posting procedure. The refused store
    // leaves it in the buffer, so the same buffer succeeds once the document is approved, and no
    // journal is written.
    debit.Posted = 1;
    EXPECT_THAT(errorOf(debit.store()), HasSubstr("is not approved"));
    putInState(debit, approved);
    EXPECT_TRUE(succeeded(debit.store()));
    EXPECT_EQ(Header(debit.record()).Posted, 1);
    EXPECT_EQ(rowsIn("GLTrHdr"), 0);

    Header other(putDocument({.state = approved}));
    company.run("update DBA.ZKPeriod set PeriodStatus=3 where PeriodID=2;");
    other.Posted = 1;
    debit.Posted = 0;
    // A closed period blocks both directions: `other` tries to set the mark and `debit` to clear
    // it. The stored rows keep 0 and 1.
    for (Header* document : {&other, &debit})
        EXPECT_THAT(errorOf(document->store()), HasSubstr("is in a period that is not open"));
    EXPECT_EQ(Header(other.record()).Posted, 0);
    EXPECT_EQ(Header(debit.record()).Posted, 1);
}

}  // namespace
}  // namespace stock
