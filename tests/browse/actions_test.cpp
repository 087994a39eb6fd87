/*
 * Presses the approve, post and void buttons in the lists of all five document kinds and checks
 * the refusals, the marks on the row and what reaches stock and the journals. Documents are put
 * straight into the database, often with columns forced by SQL to create a fault, and the list is
 * then opened to read them. Some tests instead change a document behind an open list or make
 * chosen statements fail, to show that the action goes by the database and not by the row on
 * screen.
 */
#include "tests/browse/browse_fixture.h"

namespace stock {
namespace {

class Actions : public BrowseTest {
protected:
    // Runs after each test, so documents with forced columns have to leave the books in balance
    // too.
    void TearDown() override { expectBooksBalance(); }

    /// The box that the button brings up on that document; empty when there is none.
    std::string refusalOf(const char* button, const BrowsedKind& kind, const INTRANSHDR& document) {
        // Reads the list again first, so that changes made by SQL since the last press are seen.
        // The document's TrNo must be current, as it is used to find the row.
        reopen(kind);
        return clerk.highlight(document.TrNo).press(button).message();
    }
    // Table and columns go into the statement as written, so columns must be ready SQL
    // assignments. SiteID and Sys limit the update to this document.
    void set(const char* table, const INTRANSHDR& document, const char* columns) {
        company.run(sql("update ? set ? where SiteID=? and Sys=?", Sql::trusted(std::string("DBA.") + table),
                        Sql::trusted(columns), document.SiteID, document.Sys));
    }
    /// As another user does it.
    void unapprove(const INTRANSHDR& document) {
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_TRUE(INT6.find(document.SiteID, document.Sys, 1));
        INT6.Approved = 0;
        ASSERT_TRUE(succeeded(INT6.store()));
    }
};
ON_BOTH_ENGINES(Actions);

const std::string minusLines = "There are some details that have minus quantity.|It must be recalculate first.";
const std::string unbalanced = "Cost Center total must be same with header Net Amount";

TEST_P(Actions, EveryKindIsApprovedPostedUnpostedOrVoided) {
    for (const BrowsedKind& kind : everyKind) {
        SCOPED_TRACE(kind.type);
        put(kind, kind.type + "-1");
        // Taken before the second document exists, so the last check of the round proves that
        // voiding undoes exactly what saving that document did to the stock.
        const Decimal held = stockOf("BOLT", "MAIN-A");
        put(kind, kind.type + "-2");
        reopen(kind);
        EXPECT_EQ(clerk.alt('A').focus(), "?LIST");
        EXPECT_EQ(marks(), "A");
        clerk.press("?POST");
        EXPECT_EQ(marks(), "P A");
        // One journal in the whole table, in every round: the unposting of the kind before must
        // have removed its own.
        EXPECT_EQ(company.value<int>("select count(*) from DBA.GLTrHdr"), 1);
        clerk.alt('U');
        EXPECT_EQ(marks(), "A");

        clerk.highlight(kind.type + "-2").press("?VOID");
        // Answering No returns the text of the question and leaves the row unmarked.
        EXPECT_EQ(clerk.answer(Answer::No),
                  "Are you sure you want to void this record ?|Voided records can not be restored.");
        EXPECT_EQ(marks(), "");
        clerk.press("?VOID").yes();
        EXPECT_EQ(marks(), "V");
        EXPECT_EQ(stockOf("BOLT", "MAIN-A"), held);
    }
}

TEST_P(Actions, ApprovalChecksRunInTheirKindsOrder) {
    const std::string noNumber = "Cannot approve document with malformed transaction number (:nnn...).";
    const std::string noExtra = "Access denied !|One or more extra fields has not been set.";
    const std::string noLines = "Access denied !|Transaction detail is empty.";
    const std::string noQuantity = "Access denied !|One or more item(s) has no quantity.";
    const std::string noAssets = "Access denied !|Fixed Asset Type for Entity E1 is not valid.";
    const std::string noLink = "A corrupt transaction link has been encountered.|Please check lot in item: LOT";
    const std::string noTax = "Access denied !|Tax information is not completed.";
    const std::string notYet = "Access denied !|Another user must approve first.";
    // Each list is the order in which one kind reports its faults. The lot link is checked for the
    // three transfer kinds, the fixed asset type for credit alone, and tax for LT and IT but not
    // for the receipt.
    const std::pair<BrowsedKind, Texts> cases[] = {
        {debit, {noNumber, noExtra, noLines, noQuantity, unbalanced, notYet}},
        {credit, {noNumber, noExtra, noLines, noQuantity, noAssets, unbalanced, notYet}},
        {transfer, {noNumber, noExtra, noLines, noLink, noQuantity, noTax, notYet}},
        {shipment, {noNumber, noExtra, noLines, noLink, noQuantity, noTax, notYet}},
        {receipt, {noNumber, noExtra, noLines, noLink, noQuantity, notYet}},
    };
    // APPROVER2 now comes before the user, so each sequence ends in notYet and no document gets
    // approved.
    addSecondApprover(true);
    putStock("LOT", "MAIN-A", 10, 100);
    company.run(
        "update DBA.ZKSetup set Hdr2Name='Driver', lookup2=1;"
        "insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode) values ('E1', '1'), ('E2', '1');"
        "insert into DBA.ZK_INTaxInvoiceSet (EntityID, BranchCode, TrType) select EntityID, '1', TrType from DBA.ZKTrType;");

    for (const auto& [kind, expected] : cases) {
        // Ties the extra header field to this kind, which makes String2 required.
        company.run(sql("insert into DBA.ZKHeaderTransaction (ID, Transcode) values ('HT2', ?)", kind.transactionName));
        TestDocument faulty = described(kind, ":");
        faulty.lines.clear();
        INTRANSHDR document = putDocument(faulty);
        set("INTransHdr", document, "CounterCOAID=5200, TransferToFA=1");
        const TestLine lotLine{"LOT", kind.isTransfer() ? "" : "MAIN-A", 1};

        // Each fault is mended when it has been named, so that the next can show.
        Texts refusals;
        // The bound is the expected count, so a mend that does not help repeats its refusal and
        // fails the comparison instead of looping for ever.
        while (refusals.size() < expected.size()) {
            const std::string& said = refusals.emplace_back(refusalOf("?APPROVE", kind, document));
            // The new number is stored in document.TrNo as well, because refusalOf() looks the row
            // up by it in the next round.
            if (said == noNumber) set("INTransHdr", document, ("TrNo='" + (document.TrNo = kind.type) + "'").c_str());
            if (said == noExtra) set("INTransHdr", document, "String2='Ann'");
            if (said == noLines) {
                // The update that follows gives lines of TransCode 22 a quantity of 1 and others
                // 0. In a transfer the two sides then disagree, which brings up noLink; an
                // adjustment goes on to noQuantity.
                putLine(document, lotLine);
                set("INTransDtl", document, "QT=if TransCode=22 then 1.0 else 0 endif");
            }
            // Zero on both sides agrees again but is no quantity, so noQuantity comes next, and
            // its mend sets 1 everywhere.
            if (said == noLink) set("INTransDtl", document, "QT=0");
            if (said == noQuantity) set("INTransDtl", document, "QT=1.0");
            if (said == noAssets) set("INTransHdr", document, "TransferToFA=0");
            if (said == unbalanced) set("INTransHdr", document, "CounterCOAID=5100");
            if (said == noTax) set("INTransHdr", document, "CustTaxTo='C', PriceID='P', TOP_ID='T'");
        }
        EXPECT_EQ(refusals, expected) << kind.type;
    }
}

TEST_P(Actions, PostingChecksDifferByKindAndAreSkippedWithoutJournals) {
    const std::string noAccount = "Error : Field System Error Account in Entities has not been set";
    for (const BrowsedKind& kind : everyKind) {
        SCOPED_TRACE(kind.type);
        const INTRANSHDR marked = put(kind, "", DocumentState::Approved);
        set("INTransDtl", marked, "Minus_=1");
        // Every kind now has two faults, minus lines and no error account. Adjustments name the
        // account first, while transfers report the minus lines.
        company.run("update DBA.ZKEntity set SystemErrorCOAID=0;");
        EXPECT_EQ(refusalOf("?POST", kind, marked), kind.isTransfer() ? minusLines : noAccount);

        company.configure("ZRV_IN_PostWithoutJurnal", "1");
        // Both faults are still there, yet the post goes through and writes no journal. The second
        // press on the same button unposts it.
        clerk.press("?POST");
        EXPECT_EQ(marks(), "P A");
        EXPECT_EQ(company.value<int>(sql("select count(*) from DBA.GLTrHdr where SourceTrNo=?", marked.TrNo)), 0);
        clerk.press("?POST");
        EXPECT_EQ(marks(), "A");

        company.configure("ZRV_IN_PostWithoutJurnal", "0");
        // The minus marks are cleared for TransCode 21 only. A credit adjustment keeps its own and
        // is the one kind still refused.
        company.run(
            "update DBA.ZKEntity set SystemErrorCOAID=9001; update DBA.INTransDtl set Minus_=0 where TransCode=21;");
        EXPECT_EQ(clerk.press("?POST").message(), kind.type == "CR" ? minusLines : "");
    }
}

TEST_P(Actions, AnAdjustmentOfAnEntityThatIsGoneNeedsNoSystemErrorAccount) {
    // The document is approved under its usual entity and moved to E1A afterwards, so posting is
    // the first step to meet an entity it cannot find.
    const INTRANSHDR document = put(debit, "ORPHAN", DocumentState::Approved);
    set("INTransHdr", document, "EntityID='E1A'");
    reopen(debit);
    EXPECT_EQ(clerk.press("?POST").message(), "");
    EXPECT_EQ(marks(), "P A");
}

TEST_P(Actions, UnpostingStopsAtWhatOtherModulesHavePosted) {
    for (const auto& [kind, title] :
         {std::pair{debit, "Unposting IN Debit Adjust"}, {credit, "Unposting IN Credit Adjust"}}) {
        put(kind, "", DocumentState::Posted);
        company.run("update DBA.GLTrHdr set JournalPosted=1;");
        reopen(kind);
        const Message box = clerk.press("?POST").box();
        EXPECT_EQ(box.text, "Error : Cannot unpost because computer generated journal in G/L has been posted.");
        EXPECT_EQ(box.title, title);
    }
    // The list is still on the credit document left posted by the loop. Its journal is released
    // first, since that refusal would otherwise hide the one about fixed assets.
    company.run("update DBA.GLTrHdr set JournalPosted=0; update DBA.INTransDtl set FA_No='FA1' where TransCode=6;"
                "insert into DBA.FA_Trans (TRNo, Transcode, Approved, Posted) values ('FA1', 1, 1, 1);");
    EXPECT_EQ(clerk.press("?POST").message(),
              "Error : Cannot unpost because fixed assets additional has been posted. |Please Unposting first!.");
    company.run("update DBA.FA_Trans set Posted=0;");
    {
        // Without an answer about the fixed asset the document stays posted. Once this scope ends,
        // the same button unposts it.
        const FailingStatements failing("FA_Trans");
        EXPECT_EQ(clerk.press("?POST").message(), "Injected failure");
        EXPECT_EQ(marks(), "P A");
    }
    clerk.press("?POST");
    EXPECT_EQ(marks(), "A");
}

TEST_P(Actions, AGuardThatCannotAskTheDatabaseShowsWhyAndChangesNothing) {
    put(debit, "SAVED");
    put(debit, "APPROVED", DocumentState::Approved);
    put(debit, "POSTED", DocumentState::Posted);
    const struct {
        // Each row names a table whose statements fail during that press, and the marks that must
        // be unchanged afterwards.
        const char *number, *button, *failing, *marks;
    } cases[] = {
        {"SAVED", "?VOID", "INTransHdrApproval", ""}, {"APPROVED", "?POST", "ZKConfig", "A"},
        {"APPROVED", "?POST", "ZKEntity", "A"},       {"APPROVED", "?POST", "GLCOA", "A"},
        {"POSTED", "?POST", "GLTrHdr", "P A"},
    };
    reopen(debit);
    for (const auto& [number, button, failing, shown] : cases) {
        clerk.highlight(number);
        // Made after the row has been highlighted, so that the failure meets the press of the
        // button and not the reading of the list.
        const FailingStatements failure(failing);
        const Message box = clerk.press(button).box();
        EXPECT_EQ(box.title + ": " + box.text, "File Error: Injected failure") << failing;
        EXPECT_EQ(marks(), shown) << failing;
    }
    // The one row is POSTED itself: no other document was posted or voided.
    EXPECT_EQ(company.value<int>("select count(*) from DBA.INTransHdr where Posted=1 or Void_=1"), 1);
}

TEST_P(Actions, ARowThatIsOutOfDateUndoesNobodysWork) {
    const INTRANSHDR voided = put(debit, "VOIDED");
    const INTRANSHDR approved = put(debit, "APPROVED");
    const INTRANSHDR withdrawn = put(debit, "WITHDRAWN", DocumentState::Approved);
    const INTRANSHDR reopened = put(debit, "REOPENED", DocumentState::Approved);
    // The list reads its rows here. Every change from now on is made behind it, so the row on
    // screen is out of date when the button is pressed.
    reopen(debit);
    putInState(voided, DocumentState::Void);
    clerk.press("?APPROVE");
    EXPECT_EQ(marks(), "V");

    clerk.highlight("APPROVED").press("?VOID");
    // Approved while the question is still on screen, so the state has to be checked after the
    // Yes.
    putInState(approved, DocumentState::Approved);
    EXPECT_EQ(clerk.yes().message(), "Document APPROVED is approved.");
    EXPECT_EQ(marks(), "A");

    clerk.highlight("REOPENED");
    unapprove(reopened);
    set("INTransHdr", reopened, "CounterCOAID=5200");
    // The refusal is one that approval gives: with its approval withdrawn, the document is not
    // posted on the strength of the old mark.
    EXPECT_EQ(clerk.press("?POST").message(), unbalanced);

    // Posting without journals skips the posting checks, but a withdrawn approval still stops it,
    // and the row loses its A.
    company.configure("ZRV_IN_PostWithoutJurnal", "1");
    clerk.highlight("WITHDRAWN");
    unapprove(withdrawn);
    clerk.press("?POST");
    EXPECT_EQ(marks(), "");
}

}  // namespace
}  // namespace stock
