/*
 * Drives the document lists of the five browsed kinds through a simulated clerk and checks what a
 * user can see, press and print there. A test puts documents into the company's database, opens or
 * reopens a list, and reads columns, headers and buttons back from the window. Settings, rights
 * and period status live in the database, so most tests change them and reopen; where a test
 * changes something under an open list, it checks that the list catches up by itself. Expected
 * texts are compared element by element, so their order counts.
 */
#include "platform/host/activity.h"
#include "tests/browse/browse_fixture.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

using testing::Contains;
using testing::Not;

class Listing : public BrowseTest {};
ON_BOTH_ENGINES(Listing);

// The expected lists in the tests below name their buttons in this same order, because the
// comparison is by position.
const Clerk::Texts rowButtons{"?APPROVE", "?POST", "?VOID", "?PREVIEW", "?PRINT", "?PRINT2_"};

TEST_P(Listing, EachKindListsItsOwnDocumentsUnderItsOwnSettings) {
    const struct {
        BrowsedKind kind;
        const char *otherRefKey, *qtyKey;
        int code;
        const char *lastColumn, *lastCell;
    } cases[] = {
        {debit, "OtherRef_IN_DebitAdjustment", "IN_QtyFormat5", 5, "Contra Account", "5100"},
        {credit, "OtherRef_IN_CreditAdjustment", "IN_QtyFormat6", 6, "Contra Account", "5100"},
        {transfer, "OtherRef_IN_LocationTransfer", "IN_QtyFormat20", 20, "To Location", "MAIN-LOT"},
        {shipment, "OtherRef_IN_InterSiteTransfer", "IN_QtyFormat20", 20, "To Location", "TRANSIT"},
        {receipt, "OtherRef_IN_InterSiteReceipt", "IN_QtyFormat20", 20, "To Location", "EAST-LOT"},
    };
    // All five kinds have a document before the first list opens, so a list that let another kind
    // through would show more than its one number.
    for (const BrowsedKind& kind : everyKind) put(kind, kind.type + "-1");
    for (const auto& [kind, otherRefKey, qtyKey, code, lastColumn, lastCell] : cases) {
        SCOPED_TRACE(kind.type);
        // Three kinds share IN_QtyFormat20, and the second half of a pass leaves it at 4. Setting
        // it back to 2 here is what makes "1.00" come out again for the next kind.
        company.configure(qtyKey, "2");
        reopen(kind);
        EXPECT_EQ(clerk.column("No"), Texts{kind.type + "-1"});
        EXPECT_EQ(clerk.cell(lastColumn), lastCell);
        EXPECT_EQ(clerk.cell("Qty Control Total"), "1.00");
        EXPECT_THAT(clerk.headers(), Not(Contains("Other Ref.")));
        EXPECT_EQ(GLO.TRANSCODE, code);
        // The comparison is with exactly one visit, so it also shows that the visit of the kind
        // opened before has ended.
        EXPECT_EQ(currentVisits(), (std::vector<Visit>{{"APPROVER1", kind.accessName}}));

        // Both settings change together: the quantity goes from two decimals to four, and the
        // column that was absent above appears.
        company.configure(otherRefKey, "1");
        company.configure(qtyKey, "4");
        reopen(kind);
        EXPECT_EQ(clerk.cell("Qty Control Total"), "1.0000");
        EXPECT_THAT(clerk.headers(), Contains("Other Ref."));
    }
    clerk.press("?EXIT");
    EXPECT_EQ(openBrowseCount(), 0);
}

/// The parts one after the other.
Clerk::Texts inTurn(std::initializer_list<Clerk::Texts> parts) {
    Clerk::Texts all;
    for (const Clerk::Texts& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool isAmong(const Clerk::Texts& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// The windows share blocks of controls whose inner order is the same, and differ in how the blocks
// follow one another. The table therefore spells out only the sequence of blocks, for example the
// second group after the numbering for a debit but before the actions for a credit.
TEST_P(Listing, EachKindOrdersItsControlsAsItsWindowNumbersThem) {
    const Texts prompt{"?SEARCHPROMPT", "?BUTTONLOCATORCLEAR"}, locator{"?LOCATOR"};
    const Texts sorting{"?QMBSORTPROMPT", "?SORTLIST", "?SORTBUTTON", "?LIST",
                        "?INSERT",        "?CHANGE",   "?DELETE",     "?SELECT"};
    const Texts actions{"?PREVIEW", "?APPROVE", "?GROUP1", "?PRINT",  "?POST",  "?EXIT",
                        "?GROUP3",  "?PRINT2_", "?PRINT3", "?PRINT4", "?PRINT5"};
    const Texts numbering{"?VOID", "?CHANGETRNO"};
    const Texts reprint{"?GROUPREPRINT"}, second{"?GROUP2"}, tax{"?PRINTTAX"};
    const std::pair<BrowsedKind, Texts> cases[] = {
        {debit, inTurn({prompt, locator, sorting, actions, numbering, second, reprint})},
        {credit, inTurn({prompt, locator, sorting, second, actions, reprint, numbering})},
        {transfer, inTurn({prompt, locator, reprint, sorting, actions, numbering, tax})},
        {shipment, inTurn({prompt, reprint, locator, sorting, actions, numbering, tax})},
        {receipt, inTurn({prompt, locator, sorting, actions, reprint, numbering, tax})},
    };
    // Controls outside these blocks are ignored. The union also holds blocks that a kind lacks, so
    // a debit window with a ?PRINTTAX control would fail although its own row does not mention it.
    const Texts named = inTurn({prompt, locator, sorting, actions, numbering, reprint, second, tax});
    for (const auto& [kind, order] : cases) {
        SCOPED_TRACE(kind.type);
        Texts inOrder;
        for (const Control* control : clerk.open(kind.browse).window().controls())
            if (isAmong(named, control->name())) inOrder.push_back(control->name());
        EXPECT_EQ(inOrder, order);
        clerk.key(Key::Esc);
    }

    // Tab follows: past the list to what the row offers and Exit, then what voids it.
    const Texts watched{"?PREVIEW", "?APPROVE", "?PRINT", "?EXIT", "?VOID"};
    put(debit, "DB-1");
    reopen(debit);
    Texts stops;
    // Tab is pressed in the condition, so the list itself is never recorded and the round ends
    // when focus reaches the locator. The limit of 20 stops the loop if the watched controls keep
    // coming round without it.
    for (clerk.click("?LIST"); clerk.key(Key::Tab).focus() != "?LOCATOR" && stops.size() < 20;)
        if (isAmong(watched, clerk.focus())) stops.push_back(clerk.focus());
    EXPECT_EQ(stops, watched);
}

TEST_P(Listing, ShowsOnlyWhatTheUserMaySeeAndFindsANumber) {
    // Apart from the two SEEN documents, a number names the column that is spoilt for it below, so
    // a failure tells by itself which condition let the document through.
    for (const char* number : {"SEEN-B", "SEEN-A", "Mf", "MfRet", "EntityID", "TrType"}) put(debit, number);
    putDocument(
        {.number = "LATER", .date = company.value<Date>("select StartDate from DBA.ZKPeriod where PeriodID=3")});
    putDocument({.number = "SiteID", .with = [](INTRANSHDR& header) { header.SiteID = "EAST"; }});
    // SEEN-A loses its contra account but must stay in the list; it serves the sorting check at
    // the end.
    company.run("update DBA.INTransHdr set Mf=1 where TrNo='Mf'; update DBA.INTransHdr set MfRet=1 where TrNo='MfRet';"
                "update DBA.INTransHdr set EntityID='E2' where TrNo='EntityID';"
                "update DBA.INTransHdr set TrType='CR' where TrNo='TrType';"
                "update DBA.INTransHdr set CounterCOAID=0 where TrNo='SEEN-A';"
                "delete from DBA.ZKTrTypeUsers where TrType='CR' and LoginID='CLERK';");
    Clerk local(company);
    // The rows come in the order they were put in, B before A, which a sort by number would turn
    // round.
    EXPECT_EQ(local.open(TADJUSTDB).column("No"), (Texts{"SEEN-B", "SEEN-A"}));
    // The number is typed in lower case and still finds its row.
    EXPECT_EQ(local.type("?LOCATOR", "seen-b").cell("No"), "SEEN-B");
    local.choose("?SORTLIST", "Contra Account").press("?SORTBUTTON");
    // The empty account sorts before 5100, so SEEN-A now stands first: the reverse of the order at
    // opening.
    EXPECT_EQ(local.column("Contra Account"), (Texts{"", "5100"}));
}

TEST_P(Listing, TheButtonsFollowTheDocumentsState) {
    using enum DocumentState;
    useFormSet();
    addSecondApprover(true);
    reopen(debit);
    // With no document in the list there is no row to act on, so none of the row buttons may be
    // usable.
    EXPECT_EQ(usable(rowButtons), Texts{});

    // The documents are put in in table order and the list is walked with Down in step with the
    // table, so a new case needs no number of its own. Begun still offers Approve but no longer
    // Void; Approved trades Approve for Post; Posted keeps the button, which then reads Unpost.
    const struct {
        DocumentState state;
        const char* marks;
        Texts buttons;
    } cases[] = {
        {Saved, "", {"?APPROVE", "?VOID", "?PREVIEW", "?PRINT", "?PRINT2_"}},
        {Void, "V", {"?PREVIEW"}},
        {Begun, "", {"?APPROVE", "?PREVIEW", "?PRINT", "?PRINT2_"}},
        {Approved, "A", {"?POST", "?PREVIEW", "?PRINT", "?PRINT2_"}},
        {Posted, "P A", {"?POST", "?PREVIEW", "?PRINT", "?PRINT2_"}},
    };
    for (const auto& each : cases) put(debit, "", each.state);
    reopen(debit);
    for (const auto& each : cases) {
        EXPECT_EQ(marks(), each.marks);
        EXPECT_EQ(usable(rowButtons), each.buttons) << clerk.cell("No");
        EXPECT_EQ(clerk.text("?POST"), each.state == Posted ? "&Unpost" : "&Post");
        clerk.key(Key::Down);
    }
    // Straight from the posted row to the first: a grey button, too, names what it would do to the row it stands under.
    EXPECT_EQ(clerk.key(Key::Home).text("?POST"), "&Post") << clerk.cell("No");
}

TEST_P(Listing, ARowThatSomeoneDeletedOffersNothing) {
    useFormSet();
    for (const BrowsedKind& kind : {debit, credit}) {
        put(kind, kind.type + "-1");
        const INTRANSHDR gone = put(kind, kind.type + "-2");
        reopen(kind);
        // The document is removed through the record buffer while the list still shows its row, so
        // the list can learn of it only when the highlight gets there.
        ASSERT_TRUE(INT4.find(gone.SiteID, gone.Sys) && succeeded(INT4.remove()));
        // The highlight starts on the first document, and Down moves it onto the row whose
        // document is gone. For a debit ?PRINT2_ stays usable there, for a credit nothing does.
        clerk.key(Key::Down);
        EXPECT_EQ(usable(rowButtons), kind.type == "DB" ? Texts{"?PRINT2_"} : Texts{});
    }
}

TEST_P(Listing, APeriodThatIsNotOpenLeavesOnlyLookingAndPrinting) {
    const Texts buttons{"?INSERT", "?CHANGE", "?DELETE", "?POST", "?PRINT"};
    put(debit, "ONE", DocumentState::Approved);
    reopen(debit);
    // The list stays open across this change, so the next keys must already meet the new status.
    // Neither Insert nor Delete may open a form, which the depth of 1 proves.
    company.run("update DBA.ZKPeriod set PeriodStatus=2;");
    clerk.key(Key::Insert).key(Key::Delete);
    EXPECT_EQ(clerk.depth(), 1);
    EXPECT_EQ(usable(buttons), (Texts{"?CHANGE", "?PRINT"}));

    // Status 3 gives Insert and Delete back but still withholds Post, even though the document is
    // approved.
    company.run("update DBA.ZKPeriod set PeriodStatus=3;");
    reopen(debit);
    EXPECT_EQ(usable(buttons), (Texts{"?INSERT", "?CHANGE", "?DELETE", "?PRINT"}));

    // A transfer's tax invoice, too, is printed only in an open period.
    put(transfer, "TAXED", DocumentState::Approved);
    // The transfer gets a tax invoice number so that the period status is what decides about
    // ?PRINTTAX: unusable under status 3, usable under status 0.
    company.run("update DBA.INTransHdr set TaxInvoiceNo='010.000-26.00000001' where TrNo='TAXED';");
    reopen(transfer);
    EXPECT_EQ(usable({"?PRINTTAX"}), Texts{});
    company.run("update DBA.ZKPeriod set PeriodStatus=0;");
    reopen(transfer);
    EXPECT_EQ(usable({"?PRINTTAX"}), Texts{"?PRINTTAX"});
    company.run("update DBA.ZKPeriod set PeriodStatus=3;");

    // Another change to the periods, so that the list reads them again rather than keep what it read at opening.
    company.run("update DBA.ZKPeriod set PeriodStatus=3;");
    // Statements that touch the periods fail from here to the end of the test. Insert makes the
    // list ask for the period, so the failure surfaces as a message, and the window can still be
    // left with Esc.
    const FailingStatements failing("ZKPeriod");
    clerk.key(Key::Insert);
    EXPECT_EQ(clerk.message(), "Injected failure");
    EXPECT_EQ(clerk.key(Key::Esc).depth(), 0);
}

TEST_P(Listing, MissingRightsHideAndDisable) {
    const Texts all{"?INSERT",  "?CHANGE", "?DELETE", "?APPROVE", "?VOID",     "?PREVIEW", "?PRINT",
                    "?PRINT2_", "?PRINT3", "?PRINT4", "?PRINT5",  "?SORTLIST", "?PRINTTAX"};
    // Pairs a slot in the rights with the one control it must bring up. Slot 9 belongs to no
    // button: it brings the sort list and the Total Cost column.
    const std::pair<int, const char*> slots[] = {{1, "?INSERT"},   {2, "?CHANGE"},   {3, "?DELETE"},   {6, "?PRINT"},
                                                 {8, "?VOID"},     {9, "?SORTLIST"}, {11, "?APPROVE"}, {12, "?PREVIEW"},
                                                 {13, "?PRINT2_"}, {14, "?PRINT3"},  {15, "?PRINT4"},  {16, "?PRINT5"},
                                                 {18, "?PRINTTAX"}};
    useFormSet();
    put(transfer, "ONE");
    // Without a tax invoice number ?PRINTTAX could not be used whatever the rights, and the pass
    // for slot 18 would fail.
    company.run("update DBA.INTransHdr set TaxInvoiceNo='010' where TrNo='ONE';");
    reopen(transfer);
    for (const auto& [slot, control] : slots) {
        // Slot 0 is access to the window and is needed in each pass. The grant replaces the one
        // before it, so the control of the previous pass has to disappear again.
        grantOnly("APPROVER1", "TLocTransfer", {0, slot});
        // The window is only activated, not reopened: rights must be taken up by a list that is
        // already on screen.
        clerk.activate();
        EXPECT_EQ(usable(all), Texts{control});
        // The count is compared with a bool, so slot 9 requires exactly one such header and the
        // other slots none.
        EXPECT_EQ(std::ranges::count(clerk.headers(), "Total Cost"), slot == 9);
        EXPECT_FALSE(clerk.visible("?POST"));
    }
    // All rights except access are worth nothing: the window answers with a message, cancels and
    // leaves no visit behind.
    grantAllBut("APPROVER1", "TLocTransfer", {0});
    reopen(transfer);
    EXPECT_NE(clerk.message(), "");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
    EXPECT_EQ(openBrowseCount(), 0);
}

TEST_P(Listing, CtrlF8EditsThisWindowsRightsForASupervisorAndTheyHoldOnReturn) {
    const struct {
        // The restriction sits one slot higher for the receipt. In the transfer's rights tested
        // above, slot 18 already governs the tax invoice.
        BrowsedKind kind;
        int restrictSlot;
    } cases[] = {{debit, 18}, {receipt, 19}};
    for (const auto& [kind, restrictSlot] : cases) {
        SCOPED_TRACE(kind.type);
        reopen(kind);
        EXPECT_EQ(clerk.key(Key::CtrlF8).message(), "Only a supervisor may change access rights.");
        EXPECT_EQ(clerk.depth(), 1);

        Clerk supervisor(company, "SUPER");
        supervisor.open(kind.browse).key(Key::CtrlF8);
        ASSERT_EQ(supervisor.depth(), 2);
        EXPECT_EQ(supervisor.text("?WINDOW"), kind.accessName);
        EXPECT_EQ(supervisor["?ACTION:" + std::to_string(restrictSlot)].caption(), "RestrictChangeNo");
        EXPECT_EQ(supervisor.window().find("?ACTION:5"), nullptr);
        if (kind.browse == debit.browse) {
            Texts actions;
            // Slots without a box are skipped, so the gaps at 5, 7 and 10 are part of what is
            // checked.
            for (int slot = 0; slot < 32; ++slot)
                if (const Control* box = supervisor.window().find("?ACTION:" + std::to_string(slot)))
                    actions.push_back(std::to_string(slot) + " " + box->caption());
            EXPECT_EQ(actions, (Texts{"0 Access", "1 Insert", "2 Change", "3 Delete", "4 Post/Unpost", "6 Print",
                                      "8 Void", "9 Price", "11 Approve", "12 Preview", "13 Print2", "14 Print3",
                                      "15 Print4", "16 Print5", "17 Reprint", "18 RestrictChangeNo"}));
        }
        // Pressing the box takes Insert away from the supervisor's own login, and the list
        // underneath must follow once the rights window closes, without being reopened.
        supervisor.press("?ACTION:1").press("?OK");
        EXPECT_FALSE(supervisor.canUse("?INSERT"));
        // Only slots 0 and 1 are compared: access must have survived and Insert must be gone.
        EXPECT_EQ(readRights(AppNameDesc, "SUPER", kind.accessName)->mask & maskOf({0, 1}), maskOf({0}));
    }
}

TEST_P(Listing, ChangeNoIsForSupervisorsAndForItsGroupUnlessRestricted) {
    const struct {
        const char *login, *group;
        bool restricted, shown;
    } cases[] = {{"SUPER", "", true, true},
                 {"CLERK", "changeno", false, true},
                 {"CLERK", "changeno", true, false},
                 {"CLERK", "", false, false}};
    for (const BrowsedKind& kind : {debit, receipt}) {
        for (const auto& [login, group, restricted, shown] : cases) {
            // When nothing is restricted the second entry is 0 again, so {0, 0} grants plain
            // access. Otherwise it is the restriction's slot, which differs by kind.
            grantOnly(login, kind.accessName, {0, !restricted ? 0 : kind.isTransfer() ? 19 : 18});
            Clerk user(company, login);
            // The group is set on the clerk's own thread before the list opens there.
            user.onThread([group = group] { GLO.CURRENTUSERGROUP = group; }).open(kind.browse);
            EXPECT_EQ(user.visible("?CHANGETRNO"), shown)
                << kind.type << " " << login << " " << group << " " << restricted;
        }
    }
    put(debit, "FIRST");
    put(debit, "OLD");
    put(debit, "LOCKED", DocumentState::Approved);
    Clerk supervisor(company, "SUPER");
    // After the number is changed the highlight must still be on the same document, now called
    // NEW. An approved document cannot be renumbered, even by a supervisor.
    supervisor.open(TADJUSTDB).highlight("OLD").press("?CHANGETRNO").type("?TRNO", "NEW", Key::Enter);
    EXPECT_EQ(supervisor.cell("No"), "NEW");
    EXPECT_FALSE(supervisor.highlight("LOCKED").canUse("?CHANGETRNO"));
}

}  // namespace
}  // namespace stock
