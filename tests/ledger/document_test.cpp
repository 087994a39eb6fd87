/*
 * Checks what storing stock documents adds, refuses and leaves alone: keys and numbers given on
 * insert, writes refused by document state, deletes that cascade, and rollback after a failure. A
 * test typically builds a document with putDocument, opens its header or a line as a buffer,
 * writes through that buffer, and reads the outcome through fresh objects or SQL. When a buffer is
 * opened matters, since one read before another write is stale. Unit and currency conversions and
 * the log procedures are covered at the end. LedgerTest checks after each test that the books
 * balance.
 */
#include "platform/records/remarks.h"
#include "platform/routines/conversions.h"
#include "platform/routines/numbering.h"
#include "tests/ledger/ledger_test.h"

namespace stock {
namespace {

class Documents : public LedgerTest {};
ON_BOTH_ENGINES(Documents);

TEST_P(Documents, APrimedRowGetsItsKeyAndATemporaryNumber) {
    std::vector<std::pair<int, std::string>> primed;
    File<INTRANSHDR> document;
    // The order MAIN, EAST, MAIN tells the two counters apart: Sys counts within a site and gives
    // 1, 1, 2, while the temporary number runs on across sites as :1, :2, :3.
    for (const char* site : {"MAIN", "EAST", "MAIN"}) {
        document.clear();
        document.SiteID = site;
        document.TransCode = TransCode::Debit;
        // The insert puts this back to 0, as checked after the loop, so a new document cannot
        // start out approved.
        document.Approved = 1;
        ASSERT_TRUE(succeeded(document.insert()));
        primed.emplace_back(document.Sys, document.TrNo);
    }
    EXPECT_THAT(primed, ElementsAre(Pair(1, ":1"), Pair(1, ":2"), Pair(2, ":3")));
    EXPECT_EQ(document.Approved, 0);

    // Only the key of the header is given, here the third one stored above. The insert numbers the
    // line and takes Debit from that header.
    File<INTRANSDTL> line;
    line.SiteID = "MAIN";
    line.Sys = 2;
    ASSERT_TRUE(succeeded(line.insert()));
    EXPECT_EQ(line.LineNo, 1);
    EXPECT_EQ(line.LineItemKind, "N");
    EXPECT_EQ(line.TransCode, TransCode::Debit);
}

TEST_P(Documents, NumbersAreUniqueAndDrawnOnesStepOverThoseInUse) {
    company.run(
        "insert into DBA.ZKPeriod (PeriodID, StartDate, EndDate) values (9, ymd(2091, 3, 1), ymd(2091, 3, 31));");
    // This number differs in case and document type from those drawn below, yet it blocks 00002:
    // the first draw gives 00001 and the second steps over to 00003. Trailing blanks in the type
    // do not start another sequence.
    putDocument({.type = "IR", .number = "db9103-00002"});
    EXPECT_EQ(*drawDocumentNumber("DB   ", 9), "DB9103-00001");
    EXPECT_EQ(*drawDocumentNumber("DB", 9), "DB9103-00003");

    // The second round stores a cleared number after another document was stored the same way, so
    // cleared numbers must not count as duplicates of each other.
    for (int cleared = 0; cleared < 2; ++cleared) {
        Header document(putDocument({.number = ":"}));
        document.TrNo = "DB9103-00002";
        EXPECT_EQ(errorOf(document.store()), "Another document has the number DB9103-00002.");
        document.TrNo.clear();
        EXPECT_TRUE(succeeded(document.store()));
    }
}

TEST_P(Documents, AStaleBufferUndoesNothing) {
    const auto debit = receive("BOLT", 2, 10);
    // Both buffers must be read before the line changes to 5 and the document is approved; opened
    // later, they would hold current values and test nothing.
    Header header(debit);
    Line line(debit);
    EXPECT_TRUE(succeeded(Line(debit).change(5, 10)));
    line.Description = "Late";
    EXPECT_TRUE(succeeded(line.store()));
    putInState(debit, DocumentState::Approved);
    header.HeaderNote = "Late";
    header.ControlTotal = 99;
    // The store succeeds, but neither this mark nor the Approved of 0 still in the buffer reaches
    // the row.
    header.Void_ = 1;
    EXPECT_TRUE(succeeded(header.store()));

    const Opened<VSUMINTRANSDTL> totals(debit.SiteID, debit.Sys);
    // 5 at 10 gives 50, so storing the stale line did not bring back its quantity of 2. NetAmt2 is
    // 50 / 10000, the ratio at which IDR becomes USD in the conversion test.
    EXPECT_EQ(totals.NetAmt1, 50);
    EXPECT_EQ(totals.NetAmt2, 0.005_d);
    EXPECT_EQ(Opened<VINTRANSDTLQTYCALC>(debit.SiteID, debit.Sys, 1).QtyCalc, 5);
    EXPECT_EQ(Header(debit).Approved, 1);
    EXPECT_EQ(Header(debit).Void_, 0);
}

TEST_P(Documents, OnceLockedOnlyExtraFieldsStampsAndRemarksChange) {
    company.run("insert into DBA.ZKApprovalSetUsers values (1, 2, 'APPROVER2', 1);");
    const std::pair<DocumentState, const char*> states[] = {{DocumentState::Begun, "is being approved"},
                                                            {DocumentState::Approved, "is approved"},
                                                            {DocumentState::Posted, "is posted"},
                                                            {DocumentState::Void, "is void"}};
    for (const auto& [state, reason] : states) {
        const auto debit = putDocument({.lines = {{"LOT", "MAIN-LOT", 2, 0, {{"L1", 2}}}}, .state = state});
        Opened<INTRANSLOT> lot(debit.SiteID, debit.Sys, 1, "L1");
        // Gives lot.store() below a real change to refuse.
        lot.Qty = 1;
        File<INTRANSLOTDTL> detail;
        detail.record() = {debit.SiteID, debit.Sys, 1, "L1", "D1", 1};
        // A braced list is evaluated from left to right and in full before the loop body starts,
        // so all these writes have been tried by the time the first message is checked.
        for (const Status& write : {tryLine(debit, "BOLT", "MAIN-A", 1), Line(debit).change(1), Line(debit).remove(),
                                    addLotTo(Line(debit), "L2", 1, {}), lot.store(), lot.remove(), detail.insert()})
            EXPECT_EQ(errorOf(write), "Document " + debit.TrNo + " " + reason + ".");

        Line line(debit);
        line.String1 = line.Changed_by = "SUPER";
        EXPECT_TRUE(succeeded(line.store()));
        File<ZKADDITIONALREMARKS> remark;
        remark.record() = {debit.SiteID, debit.Sys, "IN"};
        EXPECT_TRUE(succeeded(remark.insert()));
        // Must come last in the round: for a void document the removal succeeds, and nothing is
        // left to write to.
        EXPECT_EQ(bool(Header(debit).remove()), state == DocumentState::Void);
    }
}

TEST_P(Documents, DeletingOneTakesEverythingUnderItButNotAnotherModulesRemarks) {
    const auto debit = putDocument({.lines = {{"LOT", "MAIN-LOT", 2, 0, {{"L1", 2}}}, {"FIFO", "MAIN-A", 1}}});
    company.run(sql("insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID) values (?, ?, 1, 'ADMIN')", debit.SiteID,
                    debit.Sys));
    File<ZKADDITIONALREMARKSDETAIL> remark;
    for (const char* app : {"PS", "IN", "IN"}) {
        remark.record() = {debit.SiteID, debit.Sys, 1, app};
        EXPECT_TRUE(succeeded(remark.insert()));
    }
    // Numbers count per module: PS got 1, then the two IN remarks got 1 and 2.
    EXPECT_EQ(remark.Number, 2);

    // Opened before the removal, so that the change at the end comes from a buffer whose document
    // has gone.
    Line line(debit);
    EXPECT_TRUE(succeeded(Header(debit).remove()));
    for (const char* table :
         {"INTransDtl", "INTransLot", "INTransFIFODtl", "INTransHdrApproval", "INTRCCDtl", "INLotBalance"})
        EXPECT_EQ(rowsIn(table), 0) << table;
    EXPECT_EQ(rowsIn("ZK_AdditionalRemarksDetail"), 1);
    EXPECT_EQ(errorOf(line.change(1)), "The document no longer exists.");
}

TEST_P(Documents, AFailureHalfWayLeavesNothingBehind) {
    putStock("LOT", "MAIN-LOT", 10, 100, {{"L1", 10}});
    Line line(
        putDocument({.type = "LT", .from = "MAIN-LOT", .to = "MAIN-LOT2", .lines = {{"LOT", "", 3, 0, {{"L1", 3}}}}}));
    line.LocationID2 = "EAST-LOT";
    // Each round lets one more statement through before the failure, so every point at which the
    // store can break is tried until it finally completes. The failing object lives only as long
    // as the if statement; the stock check after it runs undisturbed, and must still find 3 pieces
    // worth 30 at the old destination.
    for (int spared = 0;; ++spared) {
        if (const FailingStatements failing("", spared); line.store()) break;
        EXPECT_THAT(held("LOT", "MAIN-LOT2"), Pair(3, 30));
    }
    EXPECT_THAT(held("LOT", "EAST-LOT"), Pair(3, 30));
}

TEST_P(Documents, ConversionsAreExactAndGiveZeroForWhatTheyDoNotKnow) {
    // 2.5 boxes of 12 make 30 pieces; case and trailing blanks in the unit do not matter.
    EXPECT_EQ(*convertUnit("PCS", "BOX", "pcs ", 2.5_d), 30);
    // One piece is 1/12 box, which has no finite decimal form. Had the result been cut to 0.0833,
    // the product would be 99960 and not 100000.
    EXPECT_EQ((*convertUnit("PCS", "PCS", "BOX", 1) * 1200000).rounded(4), 100000);
    // Equal units need no factor, so even the unknown KG returns its quantity; between KG and PCS
    // the answer is 0. Currencies behave alike below, where period 7 has no rate.
    EXPECT_EQ(*convertUnit("PCS", "KG", "KG", 3), 3);
    EXPECT_EQ(*convertUnit("PCS", "KG", "PCS", 3), 0);
    EXPECT_EQ(*convertCurrency(1, "USD", "IDR", 1.5_d), 15000);
    EXPECT_EQ(*convertCurrency(1, "IDR", "USD", 2500), 0.25_d);
    EXPECT_EQ(*convertCurrency(7, "IDR", "IDR", 5), 5);
    EXPECT_EQ(*convertCurrency(7, "IDR", "USD", 5), 0);
    // A rate that is no decimal, or a result too large for one, is an error and never another amount.
    company.run(
        sql("insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) values (1, 'EUR', 'IDR', ?), (1, 'IDR', 'JPY',"
            " ?)",
            1e38, 1e30));
    // The rate 1e38 is itself too large here. In the next check the rate 1e30 is accepted, but
    // 1000000000 times it is 1e39.
    EXPECT_EQ(errorOf(convertCurrency(1, "IDR", "EUR", 5)), "The amount 5 is too large to convert into EUR.");
    EXPECT_EQ(errorOf(convertCurrency(1, "JPY", "IDR", 1000000000)),
              "The amount 1000000000 is too large to convert into IDR.");
}

TEST_P(Documents, TheLogsTakeWhatTheyAreTold) {
    company.run(
        R"(NoResultCall DBA.ZKInsert_ZKExceptionLog(0, 'User X unapprove trno: A''1', 'IN', 'Transaction', 'Approve');
                   NoResultCall DBA.ZK_EditDeleteLog('IN', 5, 'DB', 'A1', 'CLERK');)");
    // The doubled quote in the call is SQL escaping, so the log holds a single one.
    EXPECT_EQ(company.value<std::string>("select LogText from DBA.ZKExceptionLog where Operation='Approve'"),
              "User X unapprove trno: A'1");
    EXPECT_EQ(company.value<std::string>("select TrNo from DBA.ZKEditDeleteLog where LoginID='CLERK' and TransCode=5"),
              "A1");
}

}  // namespace
}  // namespace stock
