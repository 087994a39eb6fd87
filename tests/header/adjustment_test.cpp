// The contra account, project, price list, calculation mode and cost centres of an adjustment's header.
#include "tests/header/header_test.h"

namespace stock {
namespace {

// The tests lean on two accounts of the base data. 5100 stands in list DIFF and takes no cost
// centres, so ?CC stays closed; 5200 stands in list USE and opens it.
class AdjustmentHeader : public HeaderTest {
protected:
    // Each of the two CC_No rows carries the whole NetAmt, not a share of it, and the form accepts
    // that as balanced. The amount comes from the struct passed in, so that must be the document
    // as it was stored. A first centre of '0' leads to the refusal in Approve.
    void allocate(const INTRANSHDR& document, const char* firstCentre) {
        company.run(sql(
            "insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values (?, ?, 1, ?, ?), (?, ?, 2, 'NORTH', ?)",
            document.SiteID, document.Sys, firstCentre, document.NetAmt, document.SiteID, document.Sys,
            document.NetAmt));
    }
    // The account and its list are written straight into the header and no cost centre is given,
    // so a document of this kind starts out unbalanced until allocate() is called.
    INTRANSHDR putSupplies(const Kind& kind) {
        return putDocument({.type = kind.type, .lines = {{"BOLT", "MAIN-A", 2}}, .with = [](INTRANSHDR& header) {
                                header.CounterCOAID = 5200;
                                header.ContraListID = "USE";
                            }});
    }
};
ON_BOTH_ENGINES(AdjustmentHeader);

TEST_P(AdjustmentHeader, AnUnfitAccountGivesWayToThePreviousOne) {
    // Each account has one reason to be refused: 1 is blocked, 2 and 3 differ in SystemAcc_, 4
    // belongs to E2, 5 has its list row moved to module AR, and 6 goes into list OWN, which CLERK
    // may not use. COAID<10 keeps the base accounts out of the copy.
    company.run(
        "insert into DBA.GLCOA (COAID, Code, EntityID, Blocked, SystemAcc_) values (1, 'BLOCKED', 'E1', 1, 0), (2, 'SYSTEM', 'E1', 0, 1),"
        " (3, 'ISSUE', 'E1', 0, 7), (4, 'ENTITY', 'E2', 0, 0), (5, 'MODULE', 'E1', 0, 0), (6, 'PRIVATE', 'E1', 0, 0);"
        "insert into DBA.INRP_ContraAccList (ListID, COAID, Code) select if COAID=6 then 'OWN' else 'DIFF' endif, COAID, Code from DBA.GLCOA where COAID<10;"
        "update DBA.INRP_ContraAccList set Module_='AR' where COAID=5; update DBA.INRP_ContraAccList set TransferToFA=1 where COAID=3;"
        "insert into DBA.INRP_ContraAccListUsers values ('DIFF', 'CLERK');");
    // Only with this setting does the table of list users count. CLERK is entered for DIFF alone,
    // which is what rules out PRIVATE.
    company.configure("LimitAdjCoaByUser", "1");
    insert(debit);
    complete(debit);
    // NONE has no row at all, so an unknown code must behave just like a known but unfit one.
    for (const char* code : {"NONE", "BLOCKED", "SYSTEM", "ISSUE", "ENTITY", "MODULE", "PRIVATE"}) {
        // The refused code does not stay in the field: the account and its list both go back to
        // what they were, and the focus stays for another try.
        EXPECT_EQ(clerk.type("?LOC:COACODE", code).text("?LOC:COACODE"), "5100") << code;
        EXPECT_EQ(clerk.text("?LISTID_CODE"), "DIFF - Stock differences");
        EXPECT_EQ(clerk.focus(), "?LOC:COACODE");
    }
    cancel();

    // The account with SystemAcc_ 7 was refused in the debit form above but is taken by a credit,
    // here typed in lower case. Its list row has TransferToFA=1, which brings up the text.
    EXPECT_TRUE(insert(credit).type("?LOC:COACODE", "issue").visible("?TRANSFERTOFA:TEXT"));
    // Read while the form is still open, so the mark was stored with the account and did not wait
    // for OK.
    EXPECT_EQ(stored(shown()).TransferToFA, 1);
    EXPECT_FALSE(complete(credit).visible("?TRANSFERTOFA:TEXT"));
}

TEST_P(AdjustmentHeader, AnApprovedCreditTakesAnAssetsAccountOnlyWhereItsTypeMayMakeAssets) {
    // There are two ways to reach a list marked TransferToFA: account 3 by its code, and list
    // TOOLS for 5100, the account that the document already has. FA_TrType has no row yet, so both
    // must be refused.
    company.run("insert into DBA.GLCOA (COAID, Code, EntityID, Blocked, SystemAcc_) values (3, 'ASSET', 'E1', 0, 0);"
                "insert into DBA.INRP_ContraAccList (ListID, COAID, Code, Description, TransferToFA) values"
                " ('ASSET', 3, 'ASSET', '', 1), ('TOOLS', 5100, '5100', 'Tools kept', 1);");
    const std::string invalid = "Access denied !|Fixed Asset Type for Entity E1 is not valid.";
    loginAs("APPROVER1");
    // An approved document gets its fixed assets as soon as the account changes, so the type has
    // to be checked here. A document not yet approved meets the same message at Approve.
    const INTRANSHDR document = put(credit, DocumentState::Approved);
    EXPECT_EQ(open(credit, document).type("?LOC:COACODE", "asset").message(), invalid);
    // The account number stays 5100 and only the list differs, which shows that the check follows
    // the mark of the list row and not a change of account.
    EXPECT_EQ(clerk.press("?CALLLOOKUP").highlight("Tools kept").press("?SELECT").message(), invalid);
    EXPECT_EQ(clerk.text("?LISTID_CODE"), "DIFF - Stock differences");
    EXPECT_FALSE(clerk.visible("?TRANSFERTOFA:TEXT"));
    save();
    EXPECT_EQ(stored(document).TransferToFA, 0);
    EXPECT_EQ(count("FA_Trans"), 0);
    open(credit, document);

    // Added while the form is open: the next typed account already finds the row, without opening
    // the document again.
    company.run("insert into DBA.FA_TrType values ('E1', 'CR');");
    EXPECT_TRUE(clerk.type("?LOC:COACODE", "asset").visible("?TRANSFERTOFA:TEXT"));
    EXPECT_EQ(stored(document).CounterCOAID, 3);
    // The asset transaction exists before the form is saved, together with the new CounterCOAID.
    EXPECT_EQ(count("FA_Trans"), 1);
    save();
}

TEST_P(AdjustmentHeader, TheUserChoosesBetweenAnAccountsLists) {
    // 5200 now stands in both USE and SHOP, so its code alone no longer settles the list and
    // typing it brings up a choice.
    company.run(
        "insert into DBA.INRP_ContraAccList (ListID, COAID, Code, Description) values ('SHOP', 5200, '5200', 'Shop supplies');");
    insert(debit);
    // Leaving the choice with Esc counts as no choice: 5100 must return in the field and in the
    // record, and ?CC must stay closed.
    complete(debit).type("?LOC:COACODE", "5200").key(Key::Esc);
    EXPECT_EQ(clerk.text("?LOC:COACODE"), "5100");
    EXPECT_EQ(shown().CounterCOAID, 5100);
    EXPECT_FALSE(clerk.canUse("?CC"));

    // Both rows show the same account, so the description is what tells them apart.
    clerk.type("?LOC:COACODE", "5200").highlight("Shop supplies").press("?SELECT");
    EXPECT_EQ(clerk.text("?LISTID_CODE"), "SHOP - Shop supplies");
    EXPECT_TRUE(clerk.canUse("?CC"));
    // The lookup can also move to the other list of the same account.
    clerk.press("?CALLLOOKUP").highlight("Supplies used").press("?SELECT");
    EXPECT_EQ(shown().ContraListID, "USE");
}

TEST_P(AdjustmentHeader, ANewAccountIsStoredAtOnceAndTakesTheCostCentresAway) {
    const INTRANSHDR document = putSupplies(debit);
    allocate(document, "ADMIN");
    open(debit, document);
    {
        // The failure lasts only to the closing brace. While the cost centres cannot be deleted,
        // the account must not change either, neither in the database nor in the record the form
        // holds; otherwise 5100 would be left with the centres of 5200.
        const FailingStatements failing("delete from DBA.INTRCCDtl");
        EXPECT_NE(clerk.type("?LOC:COACODE", "5100").message(), "");
    }
    EXPECT_EQ(stored(document).CounterCOAID, 5200);
    EXPECT_EQ(shown().CounterCOAID, 5200);
    // The same entry succeeds once the failure is gone. The account is stored without OK, and the
    // rows from allocate() go with the old account.
    clerk.type("?LOC:COACODE", "5100");
    EXPECT_EQ(stored(document).CounterCOAID, 5100);
    EXPECT_EQ(count("INTRCCDtl"), 0);
    cancel();

    // An approved document may not take an account whose default centre is "0", in line with
    // Approve, which refuses a document shared out to that centre.
    company.run("update DBA.GLCOACC set CC_ID='0';");
    putInState(document, DocumentState::Approved);
    EXPECT_EQ(open(debit, document).type("?LOC:COACODE", "5200").message(),
              "Cannot replace because this COAID has default \"0\" Cost Center ID.");
    cancel();
    // Posting goes further than approval: the field itself is closed, so there is no message to
    // expect.
    putInState(document, DocumentState::Posted);
    EXPECT_FALSE(open(debit, document).canUse("?LOC:COACODE"));
}

TEST_P(AdjustmentHeader, CostCentresMustAddUpBeforeTheFormCloses) {
    const std::string unbalanced = "Cost Center total must be same with header Net Amount";
    // The loop presses Approve, which needs a user who is an approver.
    loginAs("APPROVER1");
    for (const Kind& kind : {debit, credit}) {
        const INTRANSHDR document = putSupplies(kind);
        // The document is unbalanced, but viewing it changes nothing, so the form closes without
        // asking for cost centres.
        EXPECT_EQ(open(kind, document, Request::View).press("?OK").depth(), 0);
        if (kind.type == "DB") {
            EXPECT_EQ(open(kind, document, Request::Delete).press("?CANCEL").depth(), 0);
        }
        // The reference typed here is still unsaved when OK is refused; it is looked for again
        // below to show that the refusals did not lose it.
        EXPECT_EQ(open(kind, document).type("?INT4:TRMANUALREF", "kept").press("?OK").message(), unbalanced);
        EXPECT_EQ(clerk.focus(), "?CC");
        // Cancel is held back too, so an unbalanced document cannot be left behind by that way.
        EXPECT_EQ(clerk.press("?CANCEL").message(), unbalanced);
        EXPECT_EQ(clerk.press("?APPROVE").message(), unbalanced);
        // Written behind the open form. The next Approve gets past the total and stops at the "0"
        // centre, so it reads the rows afresh.
        allocate(document, "0");
        EXPECT_EQ(clerk.press("?APPROVE").message(), "Cannot approve transaction with default \"0\" cost center ID");
        EXPECT_EQ(clerk.press("?CC").key(Key::Esc).text("?INT4:TRMANUALREF"), "kept");
        // Centre "0" stands in the way of approval only; the form may be saved and closed with it.
        save();

        // A void document is let go although it has no cost centres at all.
        const INTRANSHDR voided = putSupplies(kind);
        putInState(voided, DocumentState::Void);
        open(kind, voided);
        cancel();

        // Voided by another user while the form is open: nothing can be shared out anew, and Cancel leaves.
        const INTRANSHDR voidedMeanwhile = putSupplies(kind);
        open(kind, voidedMeanwhile);
        putInState(voidedMeanwhile, DocumentState::Void);
        cancel();

        // Another user gives the document an account with cost centres while the form has one without.
        const INTRANSHDR accountChangedMeanwhile = putSupplies(kind);
        company.run(sql("update DBA.INTransHdr set CounterCOAID=5100 where Sys=?", accountChangedMeanwhile.Sys));
        open(kind, accountChangedMeanwhile);
        // This must hold for the rest to prove anything: the form still works with 5100 and offers
        // no way to share out the amount.
        ASSERT_FALSE(clerk.canUse("?CC"));
        company.run(sql("update DBA.INTransHdr set CounterCOAID=5200 where Sys=?", accountChangedMeanwhile.Sys));
        // The stored account now asks for cost centres that the user cannot enter with ?CC closed,
        // so Cancel must still leave.
        cancel();
    }
}

TEST_P(AdjustmentHeader, ATypeMayAskForAnOpenProject) {
    // Only the debit type asks for a project. P1 and P2 are open ones, to try a change from one to
    // the other, and DONE is closed.
    company.run("update DBA.ZKTrType set UseProject=1 where TrType='DB';"
                "insert into DBA.ZKProjects (ProjectID, ProjectClosed) values ('P1', 0), ('P2', 0), ('DONE', 1);");
    insert(debit);
    // The rest of the header is filled in, so the project alone keeps OK closed.
    EXPECT_FALSE(complete(debit).canUse("?OK"));
    // An unknown project and a closed one are treated alike: the field is emptied.
    for (const char* refused : {"NONE", "DONE"})
        EXPECT_EQ(clerk.type("?INT4:PROJECTID", refused).text("?INT4:PROJECTID"), "");
    clerk.press("?CALLLOOKUP:6").highlight("P1").press("?SELECT");
    // The first line fixes the project, even against another open one.
    EXPECT_EQ(addLine(debit, "1").type("?INT4:PROJECTID", "P2").message(), "It cannot be changed.");
    const INTRANSHDR document = shown();
    save();
    EXPECT_EQ(open(debit, document).text("?INT4:PROJECTID"), "P1");
    EXPECT_FALSE(clerk.canUse("?INT4:PROJECTID") || clerk.canUse("?CALLLOOKUP:6"));
}

TEST_P(AdjustmentHeader, APriceListTypeTakesItsPricesFromTheCustomersVersionInForce) {
    // GOOD has an expired version at 5.0 and a current one at 7.0, so the price shows which was
    // used. OLD has only an expired version and HELD a current one on hold. Prices exist for NET30
    // only, and C2 has no terms at all.
    company.run(
        "update DBA.ZKTrType set PriceListType=1 where TrType='DB';"
        "insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate, Hold) values ('GOOD', 1, ymd(2000,1,1), ymd(2000,12,31), 0),"
        " ('GOOD', 2, ymd(2001,1,1), ymd(2999,1,1), 0), ('OLD', 1, ymd(2000,1,1), ymd(2000,12,31), 0), ('HELD', 1, ymd(2000,1,1), ymd(2999,1,1), 1);"
        "insert into DBA.INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, Price, CurrencyID) values"
        " ('GOOD', 1, 'NET30', 'BOLT', 'PCS', 1.0, 5.0, 'IDR'), ('GOOD', 2, 'NET30', 'BOLT', 'PCS', 1.0, 7.0, 'IDR');"
        "insert into DBA.ARCustomer (CustID, CustName, PriceID, BlockAR_) values ('C1', 'First', 'GOOD', 0), ('C2', 'Second', 'GOOD', 0),"
        " ('BLOCKED', '', 'GOOD', 1), ('NOLIST', '', '', 0), ('OLD', '', 'OLD', 0), ('HELD', '', 'HELD', 0);"
        "insert into DBA.ARCustTOPID values ('C1', 'CASH'), ('C1', 'NET30');");
    const std::string forDate = " for transaction date " + typed(Date::today());
    insert(debit);
    // With prices coming from a list, the user may not switch to manual calculation.
    EXPECT_FALSE(complete(debit).canUse("?INT4:MANUALCALC_"));
    // An empty message means that the customer is refused without a box. In each case the field is
    // cleared and OK stays closed.
    for (const auto& [customer, message] :
         std::vector<std::pair<std::string, std::string>>{{"NONE", ""},
                                                          {"BLOCKED", ""},
                                                          {"NOLIST", "This transaction has no Price ID"},
                                                          {"OLD", "There is no Price ID" + forDate},
                                                          {"HELD", "Price ID HELD" + forDate + " has been held"}}) {
        EXPECT_EQ(clerk.type("?INT4:CUSTBILLTO", customer).message(), message);
        EXPECT_EQ(clerk.text("?INT4:CUSTBILLTO"), "");
        EXPECT_FALSE(clerk.canUse("?OK"));
    }
    {
        // A failed read must show its own error, not pass for a missing price list, and must not
        // leave the customer in the field.
        const FailingStatements failing("INPriceMaster");
        EXPECT_THAT(clerk.type("?INT4:CUSTBILLTO", "C1").message(), testing::HasSubstr("Injected failure"));
    }
    EXPECT_EQ(clerk.text("?INT4:CUSTBILLTO"), "");
    EXPECT_EQ(clerk.type("?INT4:CUSTBILLTO", "C1").text("?INT4:TOP_ID"), "CASH");
    EXPECT_FALSE(clerk.type("?INT4:CUSTBILLTO", "C2").canUse("?INSERT")) << "It has no terms.";
    // CASH came with the customer but has no price for BOLT, so NET30 is chosen before a line is
    // added.
    clerk.type("?INT4:CUSTBILLTO", "C1").choose("?INT4:TOP_ID", "NET30");
    // 3 pieces at 7.00 from version 2 make 21.00; the expired version would have given 15.00.
    EXPECT_EQ(addLine(debit, "3").text("?INT4:NETAMT"), "21.00");

    // The line was priced by customer and terms, so neither may change while it exists. The
    // customer's name is checked too, since a refused lookup must not leave the name of C2 behind.
    EXPECT_EQ(clerk.choose("?INT4:TOP_ID", "CASH").message(), "It cannot be changed");
    EXPECT_EQ(clerk.press("?CALLLOOKUP:8").highlight("C2").press("?SELECT").message(),
              "Cannot change \"Customer ID\" whether adjustment detail is exists");
    EXPECT_EQ(clerk.text("?ARC2:CUSTNAME"), "First");
    const INTRANSHDR document = shown();
    save();

    GLO.PICTUREPRICE = 4;
    open(debit, document);
    // The 3 pieces stored before and 1 more make 4 at 7, that is 28.00. The unit price shows four
    // decimals, following PICTUREPRICE.
    EXPECT_EQ(addLine(debit, "1").text("?VSU:GROSSAMT"), "28.00");
    EXPECT_EQ(clerk.cell("Unit Price"), "7.0000");
    // GLO outlives this form, so the setting goes back to 0 before anything else is opened.
    GLO.PICTUREPRICE = 0;
    save();
    // A hold placed after the document was made is still reported when it is opened.
    company.run("update DBA.INPriceMaster set Hold=1;");
    EXPECT_EQ(open(debit, document).message(), "Price ID GOOD" + forDate + " has been held");
}

// A lock leaves the customer and the terms open: a document with lines refuses another one, and says why.
TEST_P(AdjustmentHeader, ALockedDocumentRefusesAnotherCustomerWithTheReason) {
    company.run(
        "update DBA.ZKTrType set PriceListType=1 where TransCode in (5, 6);"
        "insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate, Hold) values ('GOOD', 1, ymd(2000,1,1), ymd(2999,1,1), 0);"
        "insert into DBA.ARCustomer (CustID, CustName, PriceID, BlockAR_) values ('C1', 'First', 'GOOD', 0), ('C2', 'Second', 'GOOD', 0);"
        "insert into DBA.ARCustTOPID values ('C1', 'CASH'), ('C1', 'NET30');");
    const std::string kept = "Cannot change \"Customer ID\" whether adjustment detail is exists";
    for (const Kind& kind : {debit, credit}) {
        SCOPED_TRACE(kind.type);
        // Customer, terms and price list are written directly, with one line and the approved
        // state, so the form opens already locked.
        const INTRANSHDR document = putDocument({.type = kind.type,
                                                 .lines = {{"BOLT", "MAIN-A", 2}},
                                                 .state = DocumentState::Approved,
                                                 .with = [](INTRANSHDR& header) {
                                                     header.CustBillTo = "C1";
                                                     header.TOP_ID = "CASH";
                                                     header.PriceID = "GOOD";
                                                 }});
        EXPECT_EQ(open(kind, document).type("?INT4:CUSTBILLTO", "C2").message(), kept);
        EXPECT_EQ(clerk.press("?CALLLOOKUP:8").highlight("C2").press("?SELECT").message(), kept);
        EXPECT_EQ(clerk.choose("?INT4:TOP_ID", "NET30").message(), "It cannot be changed");
        // Three attempts were refused, by typing, lookup and choice; both fields must still show
        // the first values.
        EXPECT_EQ(clerk.text("?INT4:CUSTBILLTO") + " " + clerk.text("?INT4:TOP_ID"), "C1 CASH");
        save();
        EXPECT_EQ(stored(document).CustBillTo, "C1");
    }
}

// Only a type marked 1 takes its prices from a list; one marked otherwise asks for no customer at all.
TEST_P(AdjustmentHeader, ATypeMarkedNeitherWayTakesNoPriceList) {
    company.run("update DBA.ZKTrType set PriceListType=2 where TransCode in (5, 6);");
    // Each kind is paired with the other, which serves below as the default type of the wrong
    // kind.
    for (const auto& [kind, other] : std::vector<std::pair<Kind, Kind>>{{debit, credit}, {credit, debit}}) {
        SCOPED_TRACE(kind.type);
        insert(kind);
        EXPECT_FALSE(complete(kind).visible("?GROUPPL"));
        EXPECT_TRUE(clerk.canUse("?INT4:MANUALCALC_"));
        EXPECT_TRUE(gateIsOpen());
        cancel();

        // Chosen by the user, after a default that is not of the kind.
        insert(kind, other.type);
        // The price list group must follow the type chosen here, not the one that the form started
        // with.
        complete(kind).choose("?LOC:TRTYPE", kind.description);
        EXPECT_FALSE(clerk.visible("?GROUPPL"));
        EXPECT_TRUE(gateIsOpen());
        addLine(kind, "1");
        const INTRANSHDR document = shown();
        save();

        // Nor does it look for a price list when the document is opened again.
        EXPECT_FALSE(open(kind, document).visible("?GROUPPL"));
        cancel();
    }
}

TEST_P(AdjustmentHeader, TheCalculationModeMustSuitTheLines) {
    // Lines that take goods out need stock to take; LOT also needs its lot L1 at the lot location.
    putStock("FIFO", "MAIN-A", 5, 50);
    putStock("LOT", "MAIN-LOT", 5, 50, {{"L1", 5}});
    company.configure("IN_UseSpecialIdentItem", "1");
    // The special identification rule needs both the company setting above and this mark on the
    // item.
    company.run("update DBA.INItem set UseSpecialIdentItem_=1 where ItemID='LOT';");
    struct Case {
        Kind kind;
        bool manual;
        TestLine line;
        std::string message;
    };
    const std::string toManual = "Cannot change to manual calculation because some details have ";
    // An empty message means that the change is allowed. The same FIFO line passes in a debit and
    // is refused in a credit, and a line with a value of 5 but no quantity cannot go back to
    // automatic.
    for (const Case& each : std::vector<Case>{
             {debit, false, {"STD", "MAIN-A", 1}, toManual + "standard cost items"},
             {debit, false, {"FIFO", "MAIN-A", 1}, ""},
             {credit, false, {"FIFO", "MAIN-A", 1}, toManual + "standard cost/FIFO/LIFO items"},
             {credit, false, {"LOT", "MAIN-LOT", 1, 0, {{"L1", 1}}}, toManual + "special identification items"},
             {debit,
              true,
              {"BOLT", "MAIN-A", 0, 5},
              "Cannot change to automatic calculation because some details have no quantity"}}) {
        open(each.kind, putDocument({.type = each.kind.type, .manual = each.manual, .lines = {each.line}}));
        EXPECT_EQ(clerk.press("?INT4:MANUALCALC_").message(), each.message);
        // The mode flips only when there was no message. Automatic and refused gives false !=
        // false, so it stays automatic; automatic and accepted gives false != true, so it becomes
        // manual; manual and refused gives true != false, so it stays manual.
        EXPECT_EQ(shown().MANUALCALC_, each.manual != each.message.empty());
        cancel();
    }

    const INTRANSHDR locked =
        putDocument({.lines = {{.item = "BOLT", .location = "MAIN-A", .qty = 1, .with = [](INTRANSDTL& line) {
                                    line.TrailerType = 9;
                                }}}});
    EXPECT_FALSE(open(debit, locked).canUse("?INT4:MANUALCALC_"));
    // The locked line was the only one, so deleting it must open the mode again without reopening
    // the form.
    EXPECT_TRUE(clerk.press("?DELETE").yes().canUse("?INT4:MANUALCALC_"));
}

TEST_P(AdjustmentHeader, ALineDeleteLeavesTheCalculationModeClosedWhileALockedLineRemains) {
    const auto lockedLine = [](INTRANSDTL& line) { line.TrailerType = 9; };
    const INTRANSHDR document =
        putDocument({.lines = {{.item = "BOLT", .location = "MAIN-A", .qty = 1},
                               {.item = "BOLT", .location = "MAIN-A", .qty = 2, .with = lockedLine}}});
    // The free line has quantity 1 and the locked one 2, so the line deleted here is the free one
    // and 2.00 must remain.
    open(debit, document).highlight("1");
    EXPECT_FALSE(clerk.press("?DELETE").yes().canUse("?INT4:MANUALCALC_"));
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("2.00"));
}

TEST_P(AdjustmentHeader, WithManufacturingACreditRefersToADebitOfItsDay) {
    // Without the manufacturing setting the reference is free text and has no lookup.
    EXPECT_FALSE(insert(credit).type("?INT4:TRMANUALREF2", "free text").visible("?CALLLOOKUP9"));
    cancel();

    company.configure("PP_UseMFModule", "1");
    const INTRANSHDR made = put(debit, DocumentState::Approved);
    // With the setting on it is the other way round: the field is closed and only the lookup fills
    // it.
    EXPECT_FALSE(open(credit, put(credit)).canUse("?INT4:TRMANUALREF2"));
    // Typing the date that the debit already has keeps the reference.
    clerk.press("?CALLLOOKUP9").press("?SELECT").type("?INT4:TRDATE", typed(Date::today()));
    EXPECT_EQ(clerk.text("?INT4:TRMANUALREF2"), made.TrNo);
    // On the first of the month this takes the second, otherwise the first, so the date differs
    // from today whenever the test runs.
    clerk.type("?INT4:TRDATE", typed(day(Date::today().day() == 1 ? 2 : 1)));
    EXPECT_EQ(clerk.text("?INT4:TRMANUALREF2"), "");
    cancel();

    // A new document has no date to keep it by.
    EXPECT_EQ(insert(credit).press("?CALLLOOKUP9").press("?SELECT").text("?INT4:TRMANUALREF2"), made.TrNo);
    EXPECT_EQ(clerk.type("?INT4:TRDATE", typed(Date::today())).text("?INT4:TRMANUALREF2"), "");
}

}  // namespace
}  // namespace stock
