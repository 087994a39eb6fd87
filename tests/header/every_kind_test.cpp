// What the header forms of all five kinds do alike, and where they differ.
#include <algorithm>
#include <map>
#include <tuple>

#include "tests/header/header_test.h"

namespace stock {
namespace {

// Runs the same scenarios through the header windows of the debit, credit, transfer, shipment and
// receipt kinds, and compares what the window shows with what the database holds. A test usually
// changes the company's set-up by SQL, opens a window with insert or open, works it through the
// clerk and ends it with save or cancel before opening the next. Behaviour shared by the kinds is
// looped over, with the kind's type in the failure trace, while narrower rules name their kinds.
// Settings, grants and logins made in one pass of a loop still hold in the next, so the order of
// steps matters.
class EveryHeader : public HeaderTest {};
ON_BOTH_ENGINES(EveryHeader);

// NOLINTBEGIN(bugprone-macro-parentheses): the macro's argument is the name that it declares.
#define FOR_EVERY_KIND(kind)             \
    for (const Kind& kind : everyKind()) \
        if (const testing::ScopedTrace trace(__FILE__, __LINE__, kind.type); true)
// NOLINTEND(bugprone-macro-parentheses)

TEST_P(EveryHeader, ANewDocumentIsPrimedCompletedNumberedAndGivenItsApprovers) {
    // These follow the order in which everyKind() yields the kinds, because the iterator moves on
    // once per pass. A sixth kind without a sixth prefix would read past the end.
    const std::vector<std::string> prefixes{"DB Adjustment", "CR Adjustment", "Transfer", "IS Transfer", "IS Receipt"};
    auto prefix = prefixes.begin();
    FOR_EVERY_KIND(kind) {
        EXPECT_EQ(insert(kind).title(), *prefix++ + " - Record Will Be Added");
        EXPECT_EQ(clerk.focus(), "?INT4:TRDATE");
        EXPECT_EQ(clerk.text("?LOC:TRTYPE"), kind.description);
        EXPECT_EQ(clerk.text("?LOC:STDRATECOM"), "10,000.00");
        EXPECT_FALSE(clerk.canUse("?INSERT") || clerk.canUse("?OK") || clerk.canUse("?INT4:TRNO"));
        complete(kind).type("?INT4:TRMANUALREF", "typed early");
        // Some kinds may already show lines after complete(). Adding another there would break the
        // single quantity of 2.00 expected next.
        if (clerk.column("Item ID").empty()) addLine(kind, "2");
        EXPECT_THAT(clerk.column("Qty"), ElementsAre("2.00"));
        EXPECT_EQ(clerk.text("?INT4:CONTROLTOTAL"), "2.00");
        // Copied while the window is still open, because stored() needs it to find the row after
        // the save.
        const INTRANSHDR document = shown();
        save();

        const INTRANSHDR saved = stored(document);
        EXPECT_TRUE(saved.hasFinalNumber());
        EXPECT_EQ(saved.TrManualRef, "typed early");
        EXPECT_EQ(saved.TrDate, Date::today());
        EXPECT_EQ(saved.TrDate3, Date::today());
        EXPECT_EQ(saved.Created_by, kind.login);
        // Only the debit adjustment is stored with Saved_ set; the other four kinds leave it at 0.
        EXPECT_EQ(saved.Saved_, kind.type == "DB");
        EXPECT_EQ(saved.ApprovalDtlID, 1);
    }
}

TEST_P(EveryHeader, ACancelledOrForbiddenInsertLeavesNothing) {
    FOR_EVERY_KIND(kind) {
        insert(kind);
        complete(kind);
        if (clerk.column("Item ID").empty()) addLine(kind, "2");
        const INTRANSHDR document = shown();
        cancel();
        // A Sys of 0 is how stored() reports that there is no such row.
        EXPECT_EQ(stored(document).Sys, 0);
        // Lines are counted apart from the header, by site and Sys, since a line left behind
        // without its header would not show in the check above.
        EXPECT_EQ(count("INTransDtl where SiteID='" + document.SiteID + "' and Sys=" + std::to_string(document.Sys)),
                  0);

        // Counted after the cancelled insert and before the forbidden one, so that a header left
        // by the refusal alone would change the number.
        const int documents = count("INTransHdr");
        // Withholding slot 0 while granting the rest is enough for the insert to be refused with a
        // message and the window to end as cancelled.
        grantAllBut(kind.login, kind.accessName, {0});
        EXPECT_NE(insert(kind).message(), "");
        EXPECT_EQ(clerk.response(), Response::Cancelled);
        EXPECT_EQ(count("INTransHdr"), documents);
    }
}

TEST_P(EveryHeader, TakesOnlyADefaultTypeThatItWouldOffer) {
    // MF, FAR, E2 and NOT each miss being a debit type for CLERK in one respect: UseMF is set, the
    // site is EAST, the entity is E2, or no user row grants it. NOT has to be inserted last,
    // because the grant to CLERK selects from the types present at that moment and would otherwise
    // include it. Among the types of TransCode 20, RO_ tells the kinds apart: 0 for a transfer, 1
    // for a shipment, 2 for a receipt.
    company.run(
        "insert into DBA.ZKTrType (TrType, Description, SiteID, EntityID, TransCode, RO_, XRType, UseMF) values"
        " ('MF', 'Making', 'MAIN', 'E1', 5, 0, 'COM', 1), ('FAR', 'Far', 'EAST', 'E1', 5, 0, 'COM', 0),"
        " ('E2', 'Other entity', 'MAIN', 'E2', 5, 0, 'COM', 0), ('ANY', 'Any entity', 'MAIN', '', 5, 0, 'COM', 0),"
        " ('ANYLT', 'Any transfer', 'MAIN', '', 20, 0, 'COM', 0), ('ANYIT', 'Any shipment', 'MAIN', '', 20, 1, 'COM', 0),"
        " ('ANYIR', 'Any receipt', 'EAST', '', 20, 2, 'COM', 0), ('ETIT', 'East shipment', 'EAST', 'E2', 20, 1, 'COM', 0);"
        "insert into DBA.ZKTrTypeUsers (TrType, LoginID) values ('ANYIR', 'EASTCLERK'), ('ETIT', 'EASTCLERK');"
        "insert into DBA.ZKTrTypeUsers (TrType, LoginID) select TrType, 'CLERK' from DBA.ZKTrType where ApprovalSetID='';"
        "insert into DBA.ZKTrType (TrType, Description, SiteID, EntityID, TransCode) values ('NOT', 'Not granted', 'MAIN', 'E1', 5);");
    // Each pair gives a kind a default type that it must refuse. The last one offers a receipt the
    // type ETIT, which is granted to EASTCLERK but has the RO_ of a shipment.
    for (const auto& [kind, type] : std::vector<std::pair<Kind, std::string>>{{debit, "CR"},
                                                                              {debit, "MF"},
                                                                              {debit, "FAR"},
                                                                              {debit, "E2"},
                                                                              {debit, "NOT"},
                                                                              {credit, "DB"},
                                                                              {transfer, "IT"},
                                                                              {receipt, "ETIT"}}) {
        SCOPED_TRACE(type);
        // A refused default leaves the type blank instead of failing the insert. complete() does
        // not fill it in, so the gate stays shut until the clerk chooses a type from the list.
        EXPECT_EQ(insert(kind, type).text("?LOC:TRTYPE"), "");
        complete(kind);
        EXPECT_FALSE(clerk.canUse("?INSERT") || clerk.canUse("?OK"));
        clerk.choose("?LOC:TRTYPE", kind.description);
        EXPECT_TRUE(gateIsOpen());
        cancel();
    }
    // A type without an entity of its own is acceptable. The document then has entity E1 for a
    // debit or a shipment, but a blank one for a transfer or a receipt.
    EXPECT_EQ(insert(debit, "ANY").text("?LOC:TRTYPE"), "Any entity");
    EXPECT_EQ(shown().EntityID, "E1");
    cancel();
    for (const auto& [kind, type, entity] : std::vector<std::tuple<Kind, std::string, std::string>>{
             {transfer, "ANYLT", ""}, {shipment, "ANYIT", "E1"}, {receipt, "ANYIR", ""}}) {
        insert(kind, type);
        EXPECT_EQ(shown().EntityID, entity) << type;
        cancel();
    }
}

TEST_P(EveryHeader, TypeAndEntityAreFixedByTheFirstLine) {
    company.configure("UseClearEntityOnTRType_", "1");
    // Entity2 widens the range of the login to E2. Without it a debit would offer E1 alone, and
    // there would be no other entity to choose.
    company.run(
        "update DBA.ZKLogin set Entity2='E2' where LoginID='CLERK';"
        "insert into DBA.ZKTrType (TrType, Description, SiteID, TransCode, XRType) values ('DB2', 'Second', 'MAIN', 5, 'COM');"
        "insert into DBA.ZKTrTypeUsers (TrType, LoginID) values ('DB2', 'CLERK');");
    insert(debit);
    // Before there are lines the entity may change, but that empties the account code and shuts
    // the gate again. This is why complete() has to run a second time after the return to E1.
    complete(debit).choose("?INT4:ENTITYID", "E2");
    EXPECT_EQ(clerk.text("?LOC:ENTITYSTR"), "Second entity");
    EXPECT_EQ(clerk.text("?LOC:COACODE"), "");
    EXPECT_FALSE(clerk.canUse("?INSERT"));
    EXPECT_FALSE(clerk.canUse("?OK"));

    clerk.choose("?INT4:ENTITYID", "E1");
    complete(debit);
    addLine(debit, "1");
    // With one line present both changes are refused, and the controls go back to their former
    // values instead of keeping the refused choice.
    EXPECT_EQ(clerk.choose("?INT4:ENTITYID", "E2").message(), "Cannot change entity. This transaction has detail(s)");
    EXPECT_EQ(clerk.text("?INT4:ENTITYID"), "E1");
    EXPECT_EQ(clerk.choose("?LOC:TRTYPE", "Second").message(),
              "Cannot change transaction type because this transaction has detail(s)");
    EXPECT_EQ(clerk.text("?LOC:TRTYPE"), "Debit adjustment");
    {
        // Whether there are lines is asked of the database. If that question fails, the change is
        // refused with the error, and is not let through as if there were no lines.
        const FailingStatements failing("INTransDtl");
        EXPECT_THAT(clerk.choose("?LOC:TRTYPE", "Second").message(), testing::HasSubstr("Injected failure"));
    }
    EXPECT_EQ(shown().TrType, "DB");
}

TEST_P(EveryHeader, TheInterSiteKindsOfferTheEntitiesGrantedToTheLoginAndTheOthersItsRange) {
    company.configure("UseClearEntityOnTRType_", "1");
    // Each login is granted the entity that it does not already have, so the inter-site kinds
    // offer both. The remaining kinds ignore these grants and still offer only E1.
    company.run("insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E2'), ('EASTCLERK', 'E1');");
    FOR_EVERY_KIND(kind) {
        const bool granted = kind.type == "IT" || kind.type == "IR";
        const Clerk::Texts offered = granted ? Clerk::Texts{"E1", "E2"} : Clerk::Texts{"E1"};
        EXPECT_EQ(insert(kind)["?INT4:ENTITYID"].choices, offered);
        if (granted) {
            const std::string other = kind.login == "CLERK" ? "E2" : "E1";
            EXPECT_EQ(clerk.choose("?INT4:ENTITYID", other).text("?INT4:ENTITYID"), other);
        }
        cancel();
    }
}

TEST_P(EveryHeader, ATypedNumberMustBeUniqueAndNoTemporaryOneAlsoAtOk) {
    company.run("update DBA.ZKTrType set ManualNumbering='1';");
    // The stored number belongs to a credit and contains a quote, while the debit types it in
    // lower case. The refusal thus shows that uniqueness spans the kinds, that case does not
    // matter and that the quote does not upset the query.
    putDocument({.type = "CR", .number = "O'NE"});
    insert(debit);
    EXPECT_EQ(complete(debit).press("?OK").focus(), "?INT4:TRNO");
    EXPECT_EQ(clerk.text("?INT4:TRNO"), "");
    EXPECT_EQ(clerk.type("?INT4:TRNO", "o'ne").message(), "Transaction No already exists");
    EXPECT_EQ(clerk.text("?INT4:TRNO"), "");
    EXPECT_EQ(clerk.type("?INT4:TRNO", ":7").message(), "A number cannot begin with a colon.");
    EXPECT_EQ(clerk.text("?INT4:TRNO"), "");

    clerk.type("?INT4:TRNO", "TWO");
    // TWO was free when it was typed and is taken by another document only now. The check at entry
    // cannot notice that, so OK has to repeat it.
    putDocument({.number = "TWO"});
    EXPECT_EQ(clerk.press("?OK").message(), "Transaction No already exists");
    clerk.type("?INT4:TRNO", "THREE");
    save();
    EXPECT_EQ(count("INTransHdr where TrNo='THREE'"), 1);
}

TEST_P(EveryHeader, ANumberKeptFromAFailedSaveIsDrawnAgainOnceAnotherDocumentHasIt) {
    insert(debit);
    complete(debit).type("?INT4:TRMANUALREF", "first");
    std::string drawn;
    {
        // The injected failure lasts only as long as this object, so the block must close before
        // the save that is meant to succeed. The number is already drawn when the statement fails,
        // and the window keeps it.
        const FailingStatements failing("\"TrManualRef\"=?");
        EXPECT_NE(clerk.press("?OK").message(), "");
        drawn = clerk.text("?INT4:TRNO");
    }
    putDocument({.type = "CR", .number = drawn});
    // This copy still carries the drawn number, yet stored() finds the row after the save has
    // given it another one. The lookup therefore does not depend on TrNo.
    const INTRANSHDR document = shown();
    save();
    EXPECT_TRUE(stored(document).hasFinalNumber());
    EXPECT_NE(stored(document).TrNo, drawn);
}

TEST_P(EveryHeader, OnlyANewDocumentLosesItsTemporaryNumberToALineEdit) {
    company.run("update DBA.ZKTrType set ManualNumbering='1';");
    // A new document starts with a temporary number, which begins with a colon. Under manual
    // numbering the first line edit blanks it, so that the clerk has to type a real one.
    EXPECT_TRUE(insert(debit).text("?INT4:TRNO").starts_with(":"));
    complete(debit);
    addLine(debit, "1");
    EXPECT_EQ(clerk.text("?INT4:TRNO"), "");
    clerk.type("?INT4:TRNO", "TYPED");
    save();

    // A stored document's number cannot be typed here, so it keeps the one it has.
    const INTRANSHDR left = putDocument({.lines = {{"BOLT", "MAIN-A", 1}}, .number = ":"});
    // Asserted, because the comparisons below prove nothing unless the document really has a
    // temporary number to lose.
    ASSERT_TRUE(left.TrNo.starts_with(":"));
    EXPECT_EQ(open(debit, left).press("?CHANGE").press("?CANCEL").text("?INT4:TRNO"), left.TrNo);
    save();
    EXPECT_EQ(stored(left).TrNo, left.TrNo);
}

TEST_P(EveryHeader, TheDateLiesInThePeriodAndBringsItsRate) {
    // After the split, day(10) falls in rate period 1 and day(20) has a standard rate of
    // 20,000.00, so moving the date between them must change the rate.
    splitRatePeriod(true);
    FOR_EVERY_KIND(kind) {
        // The two adjustments end these messages with a full stop and the other three kinds do
        // not.
        const std::string stop = kind.isAdjustment() ? "." : "";
        insert(kind).type("?INT4:TRDATE", typed(day(10)));
        // The day before day(1) lies just outside the period. The refusal puts back day(10), the
        // last date accepted, together with its rate period.
        EXPECT_EQ(clerk.type("?INT4:TRDATE", typed(day(1) - 1)).message(),
                  "Transaction Date must be between " + typed(day(1)) + " and " +
                      typed(company.value<Date>("select EndDate from DBA.ZKPeriod where PeriodID=2")) +
                      " for this period" + stop);
        EXPECT_EQ(clerk.text("?INT4:TRDATE"), typed(day(10)));
        EXPECT_EQ(clerk.text("?INT4:XRPERIOD"), "1");

        complete(kind);
        if (clerk.column("Item ID").empty()) addLine(kind, "2");
        // With a line present the new date is accepted and brings its rate, but further lines are
        // shut out until the window is reopened. Saving still works.
        EXPECT_EQ(clerk.type("?INT4:TRDATE", typed(day(20))).message(),
                  "Changes will be refreshed after window is reopened" + stop);
        EXPECT_EQ(clerk.text("?LOC:STDRATECOM"), "20,000.00");
        EXPECT_FALSE(clerk.canUse("?INSERT"));
        save();
    }
}

TEST_P(EveryHeader, WithoutARateTheGateStaysClosed) {
    // Neither new period has a rate. Period 7 runs from day(1) for 40 days and can be picked for
    // the document, while period 8 starts 41 days after day(1), and picking it leaves period 1 in
    // place.
    company.run(
        sql("insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2) values (7, 'COM', ?, ?), (8, 'COM', ?, ?)",
            day(1), day(1) + 40, day(1) + 41, day(1) + 50));
    for (const Kind& kind : {debit, credit, transfer}) {
        insert(kind);
        complete(kind).press("?CALLLOOKUP:7").highlight("8").press("?SELECT");
        EXPECT_EQ(clerk.text("?INT4:XRPERIOD"), "1");
        EXPECT_EQ(clerk.text("?ZKX3:DATE1"), typed(company.value<Date>("select min(Date1) from DBA.ZKXRPeriod")));
        // Picking a period without a rate sets the standard rate to 0.00, and that shuts both
        // Insert and OK even though the rest of the header is complete.
        EXPECT_EQ(clerk.press("?CALLLOOKUP:7").highlight("7").press("?SELECT").message(),
                  std::string("Commercial Standard Rate for Exchange Rate Period = 7 had not been set") +
                      (kind.type == "CR" ? "." : ""));
        EXPECT_EQ(clerk.text("?LOC:STDRATECOM"), "0.00");
        EXPECT_FALSE(clerk.canUse("?INSERT") || clerk.canUse("?OK"));
        cancel();
    }
    // No rate period has the type NONE, so the message comes as soon as the window opens, and
    // completing the header does not open OK.
    company.run("update DBA.ZKTrType set XRType='NONE';");
    EXPECT_EQ(insert(debit).message(), "There is no appropriate Exchange Rate ID for this type.");
    EXPECT_FALSE(complete(debit).canUse("?OK"));
}

TEST_P(EveryHeader, EnforcedServerDatesBindUsersWithoutTheRight) {
    company.configure("IN_ENFORCE_SERVER_DATE", "1");
    // The start of the period moves back into the preceding month. Otherwise, on the first days of
    // a month, today - 3 would be refused for lying outside the period and not by the rule tested
    // here.
    company.run("update DBA.ZKPeriod set StartDate=ymd(year(current date), month(current date), -5) where PeriodID=2;");
    struct Case {
        Kind kind;
        // The position of the right to withhold, which is 7 for the adjustments and 8 for the
        // transfer.
        int slot;
        // The setting that holds how many days back a login without that right may date a
        // document. With 2, the allowed range runs from today - 2 to today.
        const char* backdated;
    };
    const Date today = Date::today();
    for (const Case& each :
         {Case{debit, 7, "AdjustINBackdated"}, {credit, 7, "AdjustOUTBackdated"}, {transfer, 8, "LocationBackdated"}}) {
        company.configure(each.backdated, "2");
        insert(each.kind).type("?INT4:TRDATE", typed(today - 3));
        cancel();

        grantAllBut("CLERK", each.kind.accessName, {each.slot});
        EXPECT_EQ(
            insert(each.kind).type("?INT4:TRDATE", typed(today - 3)).message(),
            "Transaction Date must be between " + typed(today - 2) + " and " + typed(today) + " for this transaction");
        clerk.type("?INT4:TRDATE", typed(today - 2));
        complete(each.kind);
        // The date typed above is allowed while the setting is 2. Lowering it to 1 with the window
        // open makes that date too old, and both Insert and OK have to notice, since the date
        // field is not entered again.
        company.configure(each.backdated, "1");
        EXPECT_THAT(clerk.press("?INSERT").message(), testing::EndsWith("for this transaction"));
        EXPECT_THAT(clerk.press("?OK").message(), testing::EndsWith("for this transaction"));
        cancel();
        // A login without the right cannot touch the date of a stored document at all, not even
        // within the allowed days.
        EXPECT_FALSE(open(each.kind, put(each.kind)).canUse("?INT4:TRDATE"));
        cancel();
    }

    // A shipment has no range of days: without the right its date is shut from the start. Turning
    // enforcement off opens it for a new shipment, but a stored one stays shut.
    grantAllBut("CLERK", shipment.accessName, {8});
    EXPECT_FALSE(insert(shipment).canUse("?INT4:TRDATE"));
    cancel();
    company.configure("IN_ENFORCE_SERVER_DATE", "0");
    EXPECT_TRUE(insert(shipment).canUse("?INT4:TRDATE"));
    cancel();
    EXPECT_FALSE(open(shipment, put(shipment)).canUse("?INT4:TRDATE"));
}

TEST_P(EveryHeader, ALockedDocumentShowsItsLinesAndTakesNoChange) {
    FOR_EVERY_KIND(kind) {
        for (const DocumentState state : {DocumentState::Approved, DocumentState::Void}) {
            open(kind, put(kind, state));
            for (const char* control : {"?INT4:TRDATE", "?INT4:TRTIME", "?INT4:TRMANUALREF", "?INT4:TRMANUALREF2",
                                        "?INT4:HEADERNOTE", "?CALLLOOKUP:7", "?INSERT", "?DELETE", "?LOC:TRTYPE"})
                EXPECT_FALSE(clerk.canUse(control)) << control;
            // Remarks are the exception to the lock: an approved document still takes them, a void
            // one does not.
            EXPECT_EQ(clerk.canUse("?INSERT:2"), state == DocumentState::Approved);
            EXPECT_EQ(clerk["?TAB9"].caption(), state == DocumentState::Approved ? "Approve" : "&Approval");
            // The line window still opens, at depth 2, so that the line can be read, and OK still
            // closes the locked header normally.
            EXPECT_EQ(clerk.press("?CHANGE").depth(), 2);
            clerk.press("?CANCEL");
            save();
        }
    }
}

TEST_P(EveryHeader, NothingOpensTheLinesInAClosedPeriod) {
    // Stored before the periods are closed, so that there is an existing document to open in a
    // closed one.
    const INTRANSHDR document = put(debit);
    company.run("update DBA.ZKPeriod set PeriodStatus=1;");
    open(debit, document).type("?LOC:COACODE", "5200");
    EXPECT_FALSE(clerk.canUse("?INSERT") || clerk.canUse("?DELETE") || clerk.canUse("?INSERT:2"));
    cancel();
    insert(transfer);
    EXPECT_FALSE(complete(transfer).canUse("?OK"));
}

TEST_P(EveryHeader, ViewingWritesNothing) {
    // Ties the first extra field to all five kinds. Each window then shows it, and the test can
    // tell a field that is visible but shut from one that is hidden.
    company.run(
        "update DBA.ZKSetup set Hdr1Name='Reason';"
        "insert into DBA.ZKHeaderTransaction values ('HT1', 'Inventory Adjustment IN'), ('HT1', 'Inventory Adjustment Out'),"
        " ('HT1', 'Location Transfer'), ('HT1', 'Inter-Site Transfer'), ('HT1', 'Inter-Site Receipt');");
    FOR_EVERY_KIND(kind) {
        const INTRANSHDR document = put(kind);
        // For the rest of this pass every statement containing this text fails, so a window that
        // wrote while only viewing would give itself away.
        const FailingStatements updates("update ");
        loginAs("APPROVER1");
        EXPECT_EQ(open(kind, document, Request::View).title(), "View Record");
        EXPECT_THAT(clerk.column("Item ID"), ElementsAre("BOLT"));
        EXPECT_FALSE(clerk.canUse("?APPROVE") || clerk.canUse("?INT4:TRMANUALREF") || clerk.canUse("?INSERT"));
        // OK in a view ends as cancelled, not completed, so the caller is not told that something
        // changed.
        EXPECT_EQ(clerk.press("?CHANGE").press("?CANCEL").press("?OK").response(), Response::Cancelled);

        // With the last argument at 1 the window shows the document as void while it is open.
        // Cancelling must put Void_ back to 0.
        open(kind, document, Request::Change, 1);
        EXPECT_FALSE(clerk.canUse("?OK") || clerk.canUse("?APPROVE") || clerk.canUse("?INSERT"));
        EXPECT_TRUE(clerk.visible("?INT4:STRING1"));
        EXPECT_FALSE(clerk.canUse("?INT4:STRING1"));
        clerk.press("?CHANGE").press("?CANCEL");
        EXPECT_EQ(shown().Void_, 1);
        EXPECT_EQ(clerk.press("?CANCEL").response(), Response::Cancelled);
        EXPECT_EQ(shown().Void_, 0);
    }
}

TEST_P(EveryHeader, DeletesOnlyWhatNobodyHasApproved) {
    FOR_EVERY_KIND(kind) {
        EXPECT_EQ(open(kind, put(kind, DocumentState::Approved), Request::Delete).message(), "It cannot be deleted.");
        EXPECT_EQ(clerk.response(), Response::Cancelled);

        const INTRANSHDR document = put(kind);
        open(kind, document, Request::Delete);
        // The credit and the location transfer ask a yes or no question before deleting, whereas
        // the others wait for OK. Of those, the two inter-site kinds show no title.
        if (kind.type == "CR" || kind.type == "LT") {
            clerk.yes();
        } else {
            if (!kind.isAdjustment()) {
                EXPECT_EQ(clerk.title(), "");
            }
            clerk.press("?OK");
        }
        EXPECT_EQ(clerk.response(), Response::Completed);
        EXPECT_EQ(stored(document).Sys, 0);
    }
}

TEST_P(EveryHeader, LineEditsAskTheDatabaseForTheDocumentsState) {
    for (const auto& [state, word] :
         {std::pair{DocumentState::Approved, "approved"}, {DocumentState::Void, "voided"}}) {
        const INTRANSHDR document = put(credit);
        open(credit, document).type("?INT4:TRMANUALREF", "late");
        // The state changes in the database behind the open window, whose own copy still says that
        // the document is open. The line buttons must therefore query the state. The save that
        // follows must not write the outdated flags back over the new ones.
        putInState(document, state);
        EXPECT_EQ(clerk.press("?INSERT").message(), std::string("Cannot insert detail to ") + word + " transaction");
        EXPECT_EQ(clerk.press("?DELETE").message(), std::string("Cannot delete detail from ") + word + " transaction");
        save();
        EXPECT_EQ(stored(document).Approved, state == DocumentState::Approved);
        EXPECT_EQ(stored(document).Void_, state == DocumentState::Void);
    }
}

TEST_P(EveryHeader, ALineGuardThatCannotAskRefuses) {
    const INTRANSHDR document = put(debit);
    open(debit, document);
    {
        // Only the query about the state fails here. Both buttons then refuse, and the depth of 1
        // shows that no line window was opened on top of the header.
        const FailingStatements failing("Approved=1");
        for (const char* button : {"?INSERT", "?DELETE"}) {
            EXPECT_EQ(clerk.press(button).box().title, "File Error") << button;
            EXPECT_EQ(clerk.depth(), 1) << button;
        }
    }
    EXPECT_EQ(count("INTransDtl where Sys=" + std::to_string(document.Sys)), 1);
    save();
}

TEST_P(EveryHeader, DeletingALineStampsTheOthersExceptInALocationTransfer) {
    // Works under another login, so that Changed_by tells a fresh stamp from the one that the
    // document was created with.
    loginAs("SUPER");
    for (const Kind& kind : {debit, transfer}) {
        const INTRANSHDR document = put(kind);
        // The document already has a line of quantity 2. Deleting that one leaves this line, hence
        // the control total of 3.00.
        putLine(document, {"BOLT", kind.isAdjustment() ? "MAIN-A" : "", 3});
        const std::string stamped =
            "INTransDtl where Changed_by='SUPER' and TransCode<>22 and Sys=" + std::to_string(document.Sys);
        open(kind, document).press("?DELETE").yes();
        EXPECT_EQ(clerk.text("?INT4:CONTROLTOTAL"), "3.00");
        // The bool serves as the expected count: 1 for the debit, whose remaining line is stamped
        // at the deletion, and 0 for the transfer, whose line is stamped only by the save.
        EXPECT_EQ(count(stamped), kind.isAdjustment());
        save();
        EXPECT_EQ(count(stamped), 1);
        EXPECT_EQ(stored(document).Changed_by, "SUPER");
    }
}

TEST_P(EveryHeader, AnApprovalBegunLocksLinesAndDeleteAsAnApprovalDoes) {
    // A second approver in the set keeps the first approval from completing the document. Approved
    // thus stays 0, and the guards have to recognise the approval that has begun by something
    // other than that flag.
    company.run("insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo)"
                " values (1, 2, 'APPROVER2', 1);");
    const INTRANSHDR document = put(debit);
    open(debit, document);
    putInState(document, DocumentState::Begun);
    ASSERT_EQ(stored(document).Approved, 0);
    EXPECT_EQ(clerk.press("?INSERT").message(), "Cannot insert detail to approved transaction");
    EXPECT_EQ(clerk.press("?DELETE").message(), "Cannot delete detail from approved transaction");
    cancel();
    EXPECT_EQ(open(debit, document, Request::Delete).message(), "It cannot be deleted.");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
    EXPECT_EQ(count("INTransDtl where Sys=" + std::to_string(document.Sys)), 1);
}

TEST_P(EveryHeader, AStampThatFailsStillLetsTheLineBeDeleted) {
    const INTRANSHDR document = put(debit);
    open(debit, document);
    {
        // The stamp on the other lines fails before the deletion is confirmed. Its error is
        // reported, but yes() afterwards still removes the line.
        const FailingStatements failing("set Changed_by=?");
        EXPECT_EQ(clerk.press("?DELETE").box().title, "File Error");
    }
    clerk.yes();
    EXPECT_THAT(clerk.column("Item ID"), IsEmpty());
    save();
    EXPECT_EQ(count("INTransDtl where Sys=" + std::to_string(document.Sys)), 0);
}

TEST_P(EveryHeader, AQuickFormStartsAfreshOnlyAfterASave) {
    // The keys end in a TransCode: 5 for the debit, 6 for the credit and 20 shared by the
    // remaining three kinds.
    for (const char* key : {"IN_QuickForm5", "IN_QuickForm6", "IN_QuickForm20"}) company.configure(key, "1");
    FOR_EVERY_KIND(kind) {
        insert(kind);
        complete(kind).type("?INT4:TRMANUALREF", "first");
        const INTRANSHDR first = shown();
        std::string drawn;
        {
            const FailingStatements failing("\"TrManualRef\"=?");
            EXPECT_NE(clerk.press("?OK").message(), "");
            drawn = clerk.text("?INT4:TRNO");
        }
        EXPECT_EQ(clerk.text("?INT4:TRMANUALREF"), "first");
        // The second OK succeeds and stores the number drawn by the failed attempt, since no other
        // document has taken it meanwhile. Only then are the fields emptied for the next document.
        EXPECT_EQ(clerk.press("?OK").text("?INT4:TRMANUALREF"), "");
        EXPECT_EQ(stored(first).TrNo, drawn);
        EXPECT_EQ(clerk.focus(), "?INT4:TRDATE");
        EXPECT_EQ(clerk.text(kind.isAdjustment() ? "?LOC:COACODE" : "?LOCDESC1"), "");
        EXPECT_THAT(clerk.column("Item ID"), IsEmpty());
        EXPECT_FALSE(clerk.canUse("?OK"));
        // The emptied form must be a working new document, so completing it has to open the gate
        // again.
        complete(kind);
        EXPECT_TRUE(gateIsOpen());
        cancel();
    }
}

TEST_P(EveryHeader, RightsAndSettingsShapeTheWindow) {
    FOR_EVERY_KIND(kind) {
        const INTRANSHDR document = put(kind);
        company.configure("IN_QtyFormat" + std::to_string(document.TransCode), "4");
        company.configure("IN_DisplaySecQty" + std::to_string(document.TransCode), "1");
        // Only slot 0 is granted, which lets the document open. The controls that need further
        // rights are hidden, not just disabled.
        grantOnly("CLERK", kind.accessName, {0});
        open(kind, document);
        for (const char* control :
             {"?INSERT", "?CHANGE", "?DELETE", "?SHEET3", "?INT4:ENTITYID", "?LOC:IMMEDIATEAPPROVE", "?LIST:3",
              "?INT4:CONTROLTOTAL:PROMPT", "?INT4:CONTROLTOTAL"})
            EXPECT_FALSE(clerk.visible(control)) << control;
        EXPECT_FALSE(clerk.canUse("?INT4:TRTIME"));
        EXPECT_EQ(clerk.headers().back(), kind.isAdjustment() ? "Unit" : "Inv Qty");
        // The format setting of 4 shows the quantity of 2 with four decimals.
        EXPECT_EQ(clerk.cell("Qty"), "2.0000");
        // The keys on the list must not get round the hidden buttons; a depth of 1 means that no
        // line window or question came up.
        EXPECT_EQ(clerk.click("?LIST").key(Key::Insert).key(Key::Enter).key(Key::Delete).depth(), 1);
        cancel();
    }
}

TEST_P(EveryHeader, ATransferOfACompanyWithOneHomeCurrencyShowsOneCost) {
    // The second home currency becomes the same as the first, so a second total and a second cost
    // column would only repeat the first.
    company.run("update DBA.ZKCompany set CCY2='IDR';");
    for (const Kind& kind : {transfer, shipment, receipt}) {
        SCOPED_TRACE(kind.type);
        loginAs(kind.login);
        open(kind, put(kind));
        EXPECT_EQ(clerk.text("?STRING10"), "Total COGS ( IDR )");
        EXPECT_FALSE(clerk.visible("?STRING13") || clerk.visible("?VSU:COGS2"));
        const Clerk::Texts headers = clerk.headers();
        EXPECT_EQ(std::count(headers.begin(), headers.end(), "COGS (IDR)"), 1);
        cancel();
    }
}

TEST_P(EveryHeader, CtrlF8OpensTheRightsOfTheFormAndOfItsLines) {
    const std::map<std::string, std::string> lineAccess{{"DB", "fINDBAdjustDtl"},
                                                        {"CR", "fINCRAdjustDtl"},
                                                        {"LT", "fLocTransferDtl"},
                                                        {"IT", "fROTransferDtl"},
                                                        {"IR", "fROReceiptDtl"}};
    company.run("update DBA.ZKLogin set UserLevel=3 where LoginID='APPROVER1';");
    FOR_EVERY_KIND(kind) {
        const INTRANSHDR document = put(kind);
        loginAs("APPROVER1");
        // The window of rights names the form that it was called from. The header gives its own
        // access name, and the line window opened from it gives that of the lines.
        EXPECT_EQ(open(kind, document).key(Key::CtrlF8).text("?WINDOW"), kind.accessName);
        clerk.key(Key::Esc).click("?LIST").key(Key::Enter).key(Key::CtrlF8);
        EXPECT_EQ(clerk.text("?WINDOW"), lineAccess.at(kind.type));
        EXPECT_EQ(clerk.key(Key::Esc).depth(), 2);
        clerk.press("?CANCEL");
        cancel();
    }
}

TEST_P(EveryHeader, RemarksBelongToTheOpenDocument) {
    // Approved on purpose, because a remark can still be added to such a document.
    const INTRANSHDR document = put(shipment, DocumentState::Approved);
    open(shipment, document).press("?INSERT:2");
    clerk.type(clerk.focus(), "Fragile").press("?OK");
    EXPECT_THAT(clerk.column("Remarks", "?LIST:3"), ElementsAre("Fragile"));
    save();
    // Opens a document of another kind to show that the list is narrowed to the open document and
    // does not carry the remark over.
    EXPECT_THAT(open(debit, put(debit)).column("Remarks", "?LIST:3"), IsEmpty());
}

TEST_P(EveryHeader, ExtraFieldsFollowTheSetUpOfTheKind) {
    EXPECT_FALSE(insert(debit).visible("?TAB7"));
    cancel();
    // A caption for the date field brings up the tab for the debit but not for the transfer.
    company.run("update DBA.ZKSetup set HdrDate1='Due';");
    for (const Kind& kind : {debit, transfer}) {
        EXPECT_EQ(insert(kind).visible("?TAB7"), kind.isAdjustment());
        cancel();
    }

    // The first field is tied to the debit and has a list of values, the second is tied to the
    // transfer and has none. A caption therefore appears only in the kind that its row names.
    company.run(
        "update DBA.ZKSetup set Hdr1Name='Reason', lookup1=1, Hdr2Name='Carrier';"
        "insert into DBA.ZKHeaderTransaction values ('HT1', 'Inventory Adjustment IN'), ('HT2', 'Location Transfer');"
        "insert into DBA.ZKHeader1 (ID, Description, Blocked) values ('FOUND', 'Found in a count', 0), ('OLD', 'Old', 1);");
    insert(debit);
    EXPECT_FALSE(clerk.visible("?INT4:STRING2") || clerk.visible("?INT4:DATE1"));
    // An extra field that applies is required: OK moves to it while it is blank and does not save.
    EXPECT_EQ(complete(debit).press("?OK").focus(), "?INT4:STRING1");
    // NONE is not in the list and OLD is blocked; either entry is cleared.
    for (const char* refused : {"NONE", "OLD"})
        EXPECT_EQ(clerk.type("?INT4:STRING1", refused).text("?INT4:STRING1"), "");
    clerk.press("?CALLLOOKUP:2").highlight("FOUND").press("?SELECT");
    EXPECT_EQ(clerk.text("?ZKH:DESCRIPTION"), "Found in a count");
    save();

    insert(transfer);
    EXPECT_FALSE(clerk.visible("?INT4:STRING1") || clerk.visible("?CALLLOOKUP:4"));
    // Without a list behind it the field takes any text, and it has no lookup button.
    complete(transfer).type("?INT4:STRING2", "anything");
    save();
}

TEST_P(EveryHeader, WithoutCaptionsOnlyTheCreditKeepsItsExtraFieldsTabEmpty) {
    FOR_EVERY_KIND(kind) {
        insert(kind);
        EXPECT_EQ(clerk.visible("?TAB7"), kind.type == "CR");
        EXPECT_FALSE(clerk.visible("?GROUPEXTRA"));
        cancel();
    }

    company.configure("IN_QuickForm6", "1");
    // The caption exists when the window opens and is removed while it is still open. OK then
    // starts the next document in the same window, where the tab of the credit must stay and its
    // group of fields must go.
    company.run("update DBA.ZKSetup set Hdr1Name='Reason';"
                "insert into DBA.ZKHeaderTransaction values ('HT1', 'Inventory Adjustment Out');");
    EXPECT_TRUE(insert(credit).visible("?INT4:STRING1"));
    company.run("update DBA.ZKSetup set Hdr1Name='';");
    complete(credit).press("?OK");
    EXPECT_TRUE(clerk.visible("?TAB7")) << "The next document is laid out anew.";
    EXPECT_FALSE(clerk.visible("?GROUPEXTRA"));
    cancel();
}

}  // namespace
}  // namespace stock
