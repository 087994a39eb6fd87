// Approving and unapproving in the header forms.
#include "tests/header/header_test.h"

namespace stock {
namespace {

class HeaderApproval : public HeaderTest {
protected:
    // The test framework builds a new fixture for each test, so each one starts as APPROVER1
    // whatever user the one before ended with.
    HeaderApproval() { loginAs("APPROVER1"); }

    /// From `amount` up APPROVER2 must follow APPROVER1.
    void addSecondApprover(const Decimal& amount, int byGroup = 0) {
        // Group_ decides whether turns go by user or by group. The two approvers get GroupNo 1 and
        // 2, so the same user rows serve both ways.
        company.run(sql(
            "insert into DBA.ZKApprovalSetDtl (ApprovalDtlID, ApprovalSetID, FromAmount, Sequential_, Group_) values (2, 'ONE', ?, 1, ?)",
            amount, byGroup));
        company.run(
            "insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo) values (2, 1, 'APPROVER1', 1), (2, 2, 'APPROVER2', 2);");
    }
    // Approve works on the highlighted row of the approvers list, which need not be that of the
    // user logged in; a supervisor picks another's row this way.
    Clerk& pressFor(std::string_view approver) { return clerk.highlight(approver, "?LIST:2").press("?APPROVE"); }
    /// The box that Approve brings up, or the control that it returns to.
    std::string refusalOf(const Kind& kind, const INTRANSHDR& document) {
        const std::string message = open(kind, document).press("?APPROVE").message();
        // Some refusals bring no box but send the user back to a field that is still empty, and
        // then the name of that control is the answer.
        const std::string refusal = message.empty() ? clerk.focus() : message;
        // However it was refused, the stored document must be unapproved. The form is then
        // cancelled, so that the next call can open its own.
        EXPECT_EQ(stored(document).Approved, 0);
        cancel();
        return refusal;
    }
};
ON_BOTH_ENGINES(HeaderApproval);

TEST_P(HeaderApproval, LocksTheFormAndUnapprovalFreesIt) {
    company.run(
        "update DBA.ZKSetup set Hdr1Name='Reason';"
        "insert into DBA.ZKHeaderTransaction values ('HT1', 'Inter-Site Transfer'), ('HT1', 'Inter-Site Receipt');");
    for (const Kind& kind : everyKind()) {
        SCOPED_TRACE(kind.type);
        const INTRANSHDR document = put(kind);
        // The reference has not been saved when Approve is pressed; approval must store it along
        // with itself.
        open(kind, document).type("?INT4:TRMANUALREF", "pending").press("?APPROVE");
        EXPECT_EQ(stored(document).Approved, 1);
        EXPECT_EQ(stored(document).TrManualRef, "pending");
        EXPECT_EQ(clerk.cell("Approved Date", "?LIST:2"), typed(Date::today()));
        EXPECT_EQ(clerk.text("?APPROVE"), "Unapprove");
        EXPECT_FALSE(clerk.canUse("?INSERT") || clerk.canUse("?INT4:TRDATE") || clerk.canUse("?CALLLOOKUP:7"));
        // Approval closes the form but for this field, which stays open in a receipt only.
        EXPECT_EQ(clerk.canUse("?INT4:STRING1"), kind.type == "IR");

        // The same button now takes the approval back, and the fields it closed must open without
        // reopening the form.
        clerk.press("?APPROVE");
        EXPECT_EQ(stored(document).Approved, 0);
        EXPECT_TRUE(clerk.canUse("?INSERT") && clerk.canUse("?INT4:TRDATE") && clerk.canUse("?CALLLOOKUP:7"));
        EXPECT_EQ(clerk["?TAB9"].caption(), "Approval");
        // The log entry is found by its exact text. Its category is "Transaction" for the
        // adjustments and "Transactions" for the other kinds.
        EXPECT_EQ(company.value<std::string>(sql("select Category from DBA.ZKExceptionLog where LogText=?",
                                                 "User APPROVER1 unapprove trno: " + document.TrNo)),
                  kind.isAdjustment() ? "Transaction" : "Transactions");
        clerk.press("?APPROVE");
        save();
        EXPECT_EQ(stored(document).Approved, 1);
    }
}

TEST_P(HeaderApproval, TheApproversListTakesUpRightsChangedMeanwhileButInTheDebitForm) {
    for (const Kind& kind : everyKind()) {
        SCOPED_TRACE(kind.type);
        // The debit form is the exception: it keeps the rights it was opened with.
        const bool fetches = kind.type != "DB";
        EXPECT_TRUE(open(kind, put(kind)).visible("?INSERT"));
        grantAllBut("APPROVER1", kind.accessName, {1});
        // The right is already gone in the database, but typing in another field does not make the
        // form look again.
        EXPECT_TRUE(clerk.type("?INT4:TRMANUALREF", "pending").visible("?INSERT"));
        // Moving to a row of the approvers list does, and ?INSERT disappears, except in the debit
        // form.
        EXPECT_EQ(clerk.highlight("APPROVER1", "?LIST:2").visible("?INSERT"), !fetches);
        grantAllBut("APPROVER1", kind.accessName, {});
        EXPECT_TRUE(clerk.highlight("APPROVER1", "?LIST:2").visible("?INSERT"));
        cancel();
    }
}

TEST_P(HeaderApproval, RefusesAnAdjustmentThatIsNotReady) {
    const std::string noQuantity = "Access denied !|One or more item(s) has no quantity.";
    // The cases go from the number to the lines to their quantities, each document passing the
    // earlier checks and failing at one.
    EXPECT_EQ(refusalOf(debit, putDocument({.number = ":"})),
              "Cannot approve document with malformed transaction number (:nnn...).");
    EXPECT_EQ(refusalOf(debit, putDocument({})), "Access denied !|Transaction detail is empty.");
    EXPECT_EQ(refusalOf(debit, putDocument({.lines = {{"BOLT", "MAIN-A", 0}}})), noQuantity);

    const auto asAsset = [](INTRANSHDR& header) { header.TransferToFA = 1; };
    // The header is marked for fixed assets while FA_TrType has no row for E1.
    EXPECT_EQ(refusalOf(credit, putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 1}}, .with = asAsset})),
              "Access denied !|Fixed Asset Type for Entity E1 is not valid.");

    // With manual calculation a line may carry a value of 50 and no quantity, so the quantity
    // check must not stop it.
    const INTRANSHDR valueOnly = putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 0, 50}}});
    open(debit, valueOnly).press("?APPROVE");
    EXPECT_EQ(stored(valueOnly).Approved, 1);
    save();

    company.run(
        "update DBA.ZKSetup set lookup3=1; insert into DBA.ZKHeaderTransaction values ('HT3', 'Inventory Adjustment Out');"
        "update DBA.ZKSetup set Hdr3Name='Reason';");
    // The third header field is now required for this type and is empty. Approve shows no box
    // here, so refusalOf() returns the control.
    EXPECT_EQ(refusalOf(credit, put(credit)), "?INT4:STRING3");
}

TEST_P(HeaderApproval, OnlyAReceiptNeedsNoTaxInformation) {
    company.run(
        "insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode) values ('E1', '001'), ('E2', '001');"
        "insert into DBA.ZK_INTaxInvoiceSet values ('E1', '001', 'LT'), ('E1', '001', 'IT'), ('E2', '001', 'IR');");
    // The numbers are set up but the tax information of these documents is not filled in. A
    // receipt in the same state goes through.
    for (const Kind& kind : {transfer, shipment})
        EXPECT_EQ(refusalOf(kind, put(kind)), "Access denied !|Tax information is not completed.");
    EXPECT_EQ(open(receipt, put(receipt)).press("?APPROVE").text("?APPROVE"), "Unapprove");
}

TEST_P(HeaderApproval, ABrokenLotLinkNamesItsItem) {
    putStock("LOT", "MAIN-A", 5, 50);
    const INTRANSHDR document =
        putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-LOT", .lines = {{"LOT", "", 2, 0, {{"L1", 2}}}}});
    // The line holds 2 and its lot 2, but the linked rows now say 1, so the two sides no longer
    // agree.
    company.run("update DBA.INTransDtl set QT=1.0 where TransCode=22;");
    EXPECT_EQ(refusalOf(transfer, document),
              "A corrupt transaction link has been encountered.|Please check lot in item: LOT");
    // Set back so that the test ends with both sides agreeing again.
    company.run("update DBA.INTransDtl set QT=2.0 where TransCode=22;");
}

TEST_P(HeaderApproval, ApproversTakeTurnsEvenWhenALineHasJustChangedTheirRows) {
    for (const int byGroup : {0, 1}) {
        const std::string who = byGroup ? "Access denied !|Another group" : "Access denied !|Another user";
        // Each round adds ApprovalDtlID 2 anew with another Group_, so the rows of the last round
        // have to go first.
        company.run(
            "delete from DBA.ZKApprovalSetUsers where ApprovalDtlID=2; delete from DBA.ZKApprovalSetDtl where ApprovalDtlID=2;");
        addSecondApprover(100, byGroup);
        const INTRANSHDR document = put(credit);
        loginAs("APPROVER2");
        // The amount is still below 100, where APPROVER2 has no part in the approval.
        EXPECT_EQ(open(credit, document).text("?STRING28"), "Not Sequential");
        EXPECT_FALSE(clerk.canUse("?APPROVE"));
        // Ten more pieces take the amount past 100. The form must change to the second set of
        // approvers at once, without being saved or reopened.
        addLine(credit, "10");
        const std::string order = byGroup ? "Sequential, Group" : "Sequential, No Group";
        EXPECT_EQ(clerk.text("?STRING28"), order);
        EXPECT_EQ(pressFor("APPROVER2").message(), who + " must approve first.");

        loginAs("APPROVER1");
        pressFor("APPROVER1");
        // One of two approvals is not enough for the document to count as approved, yet it already
        // closes the lines.
        EXPECT_EQ(stored(document).Approved, 0);
        EXPECT_FALSE(clerk.canUse("?INSERT"));
        loginAs("APPROVER2");
        pressFor("APPROVER2");
        EXPECT_EQ(stored(document).Approved, 1);
        save();

        loginAs("SUPER");
        EXPECT_EQ(open(credit, document).text("?STRING28"), order);
        // Unapproving runs in reverse: APPROVER1's approval is held until APPROVER2's is taken
        // back, even for a supervisor.
        EXPECT_EQ(pressFor("APPROVER1").message(), who + " must unapprove first.");
        EXPECT_FALSE(pressFor("APPROVER2").canUse("?APPROVE"));
        EXPECT_EQ(count("ZKExceptionLog where LogText='Supervisor (SUPER) unapprove trno: " + document.TrNo + "'"), 1);
        cancel();
    }
}

TEST_P(HeaderApproval, SeesWhatOthersDidMeanwhile) {
    const INTRANSHDR voided = put(debit);
    open(debit, voided).type("?INT4:TRMANUALREF", "kept");
    putInState(voided, DocumentState::Void);
    // Approve finds the document void and begins nothing, but what the user typed must still be in
    // the form.
    EXPECT_EQ(clerk.press("?APPROVE").text("?INT4:TRMANUALREF"), "kept");
    EXPECT_EQ(stored(voided).ApprovalBegun, 0);
    cancel();

    const INTRANSHDR posted = put(debit, DocumentState::Approved);
    open(debit, posted);
    putInState(posted, DocumentState::Posted);
    // The form still offers Unapprove, but the document was posted meanwhile, so its approval must
    // stand.
    clerk.press("?APPROVE");
    EXPECT_EQ(stored(posted).Approved, 1);
    cancel();

    const INTRANSHDR changed = put(debit);
    open(debit, changed);
    // The open form still lists APPROVER1. Approve must compare with the stored rows, and once the
    // list is read again this user has no part in it.
    company.run(sql("update DBA.INTransHdrApproval set ApproverID='APPROVER2' where Sys=?", changed.Sys));
    EXPECT_EQ(clerk.press("?APPROVE").message(), "Approval list changed, Please approve again!");
    EXPECT_FALSE(clerk.canUse("?APPROVE"));
}

TEST_P(HeaderApproval, ALaterDocumentHoldsTheApproval) {
    const INTRANSHDR used = put(debit, DocumentState::Approved);
    // The credit points to the debit by its number in TrManualRef2; Mf decides whether that
    // reference holds the approval.
    const auto creditOf = [&](int manufacturing) {
        putDocument({.type = "CR", .with = [&](INTRANSHDR& header) {
                         header.TrManualRef2 = used.TrNo;
                         header.Mf = manufacturing;
                     }});
    };
    // With Mf 1 the debit can be unapproved. It is approved again so that the credit with Mf 0
    // meets the same state.
    creditOf(1);
    EXPECT_EQ(open(debit, used).press("?APPROVE").text("?APPROVE"), "Approve");
    clerk.press("?APPROVE");
    cancel();
    creditOf(0);
    EXPECT_EQ(open(debit, used).press("?APPROVE").message(),
              "Cannot unapprove the transaction because it is already used in Credit Adjustment");
    cancel();

    const INTRANSHDR shipped = put(shipment, DocumentState::Approved);
    open(shipment, shipped);
    // The receipt is made while the shipment form is open with its button still usable, so the
    // press itself must find it. A form opened afterwards has the button closed.
    const INTRANSHDR receiving = putReceipt(order, shipped);
    clerk.press("?APPROVE");
    EXPECT_EQ(stored(shipped).Approved, 1);
    cancel();
    EXPECT_FALSE(open(shipment, shipped).canUse("?APPROVE"));
    cancel();
    // A void receipt no longer holds the shipment.
    putInState(receiving, DocumentState::Void);
    EXPECT_TRUE(open(shipment, shipped).canUse("?APPROVE"));
}

TEST_P(HeaderApproval, FixedAssetsMadeFromACreditAdjustmentHoldIt) {
    // The type must be allowed to make assets before the document is put in approved state, as
    // that is when FA_Trans gets its rows.
    company.run("insert into DBA.FA_TrType values ('E1', 'CR');");
    const INTRANSHDR document = putDocument({.type = "CR",
                                             .lines = {{"BOLT", "MAIN-A", 1}},
                                             .state = DocumentState::Approved,
                                             .with = [](INTRANSHDR& header) { header.TransferToFA = 1; }});
    EXPECT_TRUE(open(credit, document).visible("?TRANSFERTOFA:TEXT"));
    company.run("update DBA.FA_Trans set Approved=1;");
    EXPECT_EQ(clerk.press("?APPROVE").message(), "Cannot unapprove! Fixed Asset transaction has been approved.");
    company.run("update DBA.FA_Trans set Approved=0;");
    // Assets not yet approved do not prevent it, but the user is asked first, and No leaves the
    // approval in place.
    EXPECT_EQ(clerk.press("?APPROVE").no().text("?APPROVE"), "Unapprove");
    EXPECT_EQ(clerk.press("?APPROVE").yes().text("?APPROVE"), "Approve");
}

TEST_P(HeaderApproval, ANewDocumentIsApprovedAsItIsSaved) {
    company.run("update DBA.ZKLogin set ImmediateApprove=1;"
                "insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode) values ('E2', '001');"
                "insert into DBA.ZK_INTaxInvoiceSet values ('E2', '001', 'IR');");
    for (const Kind& kind : {debit, transfer, shipment, receipt}) {
        SCOPED_TRACE(kind.type);
        // insert() works as the user of each kind, so that user is made the approver; otherwise
        // saving would have nobody to approve for.
        company.run(sql("update DBA.ZKApprovalSetUsers set ApproverID=?", kind.login));
        insert(kind);
        // Some forms already have lines after complete(), and only an empty one gets its own.
        if (complete(kind).column("Item ID").empty()) addLine(kind, "2");
        const INTRANSHDR document = shown();
        save();
        EXPECT_EQ(stored(document).Approved, 1);
        EXPECT_EQ(company.value<Date>(sql("select ApprovedDate from DBA.INTransHdrApproval where SiteID=? and Sys=?",
                                          document.SiteID, document.Sys)),
                  kind.type == "LT" ? Date() : Date::today());
    }

    company.run("update DBA.ZKApprovalSetUsers set ApproverID='CLERK';");
    insert(credit);
    EXPECT_EQ(complete(credit).press("?OK").message(), "Access denied !|Transaction detail is empty.");
    // The refusal comes after the save: approval fails, yet the form closes as completed and the
    // document is kept.
    EXPECT_EQ(clerk.response(), Response::Completed);

    company.run("update DBA.INRP_ContraAccList set TransferToFA=1 where ListID='DIFF';");
    insert(credit);
    complete(credit);
    addLine(credit, "1");
    EXPECT_EQ(clerk.press("?OK").message(), "Access denied !|Fixed Asset Type for Entity E1 is not valid.");
    EXPECT_EQ(clerk.response(), Response::Completed);

    // Without right 6 saving does not try to approve, so the mark for fixed assets brings no
    // message this time.
    grantAllBut("CLERK", credit.accessName, {6});
    insert(credit);
    complete(credit);
    addLine(credit, "1");
    save();
    // The three are the empty credit, the one refused for its asset type and the one saved without
    // the right.
    EXPECT_EQ(count("INTransHdr where TransCode=6 and Approved=0"), 3);
    EXPECT_EQ(count("FA_Trans"), 0);
}

TEST_P(HeaderApproval, TheApproversFitTheAmountThatTheSaveBrings) {
    addSecondApprover(15);
    // Entered by hand at a value of 1, the document lies below 15 and starts with the first
    // approver alone.
    const INTRANSHDR document = putDocument({.type = "CR", .manual = true, .lines = {{"BOLT", "MAIN-A", 2, 1}}});
    EXPECT_EQ(open(credit, document).press("?INT4:MANUALCALC_").message(),
              "Changes will be refreshed after window is reopened.");
    save();
    // Automatic calculation prices the 2 pieces at 10 each, and 20 is over 15. The approvers must
    // be chosen by this new amount, not by the one that the form was opened with.
    EXPECT_EQ(stored(document).NetAmt, 20);
    EXPECT_EQ(stored(document).ApprovalDtlID, 2);
}

}  // namespace
}  // namespace stock
