// What the five line forms have in common.
#include "tests/line/line_test.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

// Adds nothing to the fixture but a name. The loops below run over oneOfEachKind(), whose order is
// DB, CR, location transfer, inter-site shipment, inter-site receipt. Tables of expectations that
// are walked beside the loop must keep that order.
class EveryLine : public LineTest {};
ON_BOTH_ENGINES(EveryLine);

TEST_P(EveryLine, ChangesTheQuantityButNotTheItemOfAStoredLine) {
    // One title prefix per document, read by `*prefix++` once in each pass, so the fourth document
    // expects "RO Transfer Dtl - Record Will Be Changed".
    const std::vector<std::string> prefixes{"", "", "", "RO Transfer Dtl - ", "RO Receipt Dtl - "};
    auto prefix = prefixes.begin();
    setEntryMode(2);
    for (const INTRANSHDR& document : oneOfEachKind()) {
        SCOPED_TRACE(document.TrType);
        EXPECT_EQ(changeLine(document).title(), *prefix++ + "Record Will Be Changed");
        EXPECT_FALSE(clerk.visible("?INT2:ITEMID"));
        EXPECT_EQ(clerk.text("?INT2:ITEMID:2"), "BOLT");
        EXPECT_FALSE(clerk.canUse("?INT2:BARCODE"));
        // The barcode lookup button has one name on the transfer forms and another on the
        // adjustment forms.
        EXPECT_FALSE(clerk.canUse(document.isTransfer() ? "?LOOKUP:BARCODE" : "?CALLLOOKUP:BARCODE"));
        // The stored quantity is 2, so 1 shrinks the line and asks for no further stock.
        clerk.type("?INT2:QT", "1");
        save();
        EXPECT_EQ(storedLine(document).Qty, 1);
        EXPECT_EQ(storedLine(document).Changed_by, "CLERK");
    }
}

TEST_P(EveryLine, ACancelledOrForbiddenInsertLeavesNothing) {
    const std::vector<std::string> names{"fINDBAdjustDtl", "fINCRAdjustDtl", "fLocTransferDtl", "fROTransferDtl",
                                         "fROReceiptDtl"};
    auto name = names.begin();
    for (const INTRANSHDR& document : oneOfEachKind()) {
        SCOPED_TRACE(document.TrType);
        // Counted before the first insert and compared after both attempts, the cancelled one and
        // the one without the right.
        const int rows = rowsOf("INTransDtl", document);
        insertLine(document).press("?OK");
        // OK on an empty line moves the focus to the entry that has to come first: the order line
        // number on the two inter-site forms, the item on the others.
        EXPECT_EQ(clerk.focus(), document.RO_ == 0 ? "?INT2:ITEMID" : "?INT2:ORDERLINENO");
        cancel();
        // Slot 0 withheld refuses the insert as a whole: a message appears and the response is
        // Cancelled, with no cancel() needed.
        grantAllBut("CLERK", *name++, {0});
        EXPECT_NE(insertLine(document).message(), "");
        EXPECT_EQ(clerk.response(), Response::Cancelled);
        EXPECT_EQ(rowsOf("INTransDtl", document), rows);
    }
}

TEST_P(EveryLine, AnApprovalMadeMeanwhileRefusesOkAndThenLocksTheLine) {
    for (const INTRANSHDR& document : oneOfEachKind()) {
        SCOPED_TRACE(document.TrType);
        // The line is opened and changed before the approval, so OK is what first meets the new
        // state. The 1 typed here must never be stored, which the last check of the pass confirms
        // with 2.
        changeLine(document).type("?INT2:QT", "1");
        putInState(document, DocumentState::Approved);
        EXPECT_EQ(clerk.press("?OK").message(), "Cannot insert/update approved transaction detail");
        cancel();

        // Opened after the approval, the form still comes up, but its entries and OK are closed
        // from the start.
        changeLine(document);
        for (const char* control : {"?OK", "?INT2:QT", "?INT2:UNITID", "?INT2:DESCRIPTION", "?INT2:LOCATIONID"})
            EXPECT_FALSE(clerk.canUse(control)) << control;
        cancel();
        // The question is answered with yes first; the refusal is the box that follows it.
        EXPECT_EQ(openLine(document, Request::Delete).yes().message(), "It cannot be deleted.");
        EXPECT_EQ(storedLine(document).Qty, 2);
    }
}

TEST_P(EveryLine, AnAdjustmentLineTellsItsTransactionCodeOnEveryEventAndATransferLineLeavesItAlone) {
    // What another window left there.
    constexpr int before = 99;
    // The adjustment forms write 5 (DB) and 6 (CR); the three transfer forms must leave the 99
    // standing.
    const int codes[] = {5, 6, before, before, before};
    const int* code = codes;
    for (const INTRANSHDR& document : oneOfEachKind()) {
        SCOPED_TRACE(document.TrType);
        GLO.TRANSCODE = before;
        changeLine(document);
        EXPECT_EQ(GLO.TRANSCODE, *code);
        // Put back so that the next check proves the typing itself writes the code again, and not
        // just the opening.
        GLO.TRANSCODE = before;
        clerk.type("?INT2:QT", "1");
        // The pointer moves on here and not at the first check, because both checks of a pass
        // expect the same code.
        EXPECT_EQ(GLO.TRANSCODE, *code++);
        cancel();
    }
}

TEST_P(EveryLine, WithheldLayerCostsComeBackWithTheRightInAnAdjustmentAndOnlyAtTheNextOpeningInATransfer) {
    struct Form {
        const char* accessName;
        int price;
        const char* layers;
    };
    // The slot of the price right is 2 on the adjustment forms and 1 on the transfer forms, and
    // the credit form has its layers in ?LIST:2 instead of ?LIST:3.
    const Form forms[] = {{"fINDBAdjustDtl", 2, "?LIST:3"},
                          {"fINCRAdjustDtl", 2, "?LIST:2"},
                          {"fLocTransferDtl", 1, "?LIST:3"},
                          {"fROTransferDtl", 1, "?LIST:3"},
                          {"fROReceiptDtl", 1, "?LIST:3"}};
    const std::vector<std::string> withoutCosts{"FIFO ID", "FIFO Date", "Inv Quantity"};
    const std::vector<std::string> everyColumn{"FIFO ID", "FIFO Date", "Inv Quantity", "COGS Unit", "COGS Unit2"};
    const Form* form = forms;
    for (const INTRANSHDR& document : oneOfEachKind()) {
        SCOPED_TRACE(document.TrType);
        // The right has to be missing before the form opens, since the transfer forms settle the
        // columns at that moment.
        grantAllBut("CLERK", form->accessName, {form->price});
        EXPECT_EQ(changeLine(document).headers(form->layers), withoutCosts);
        grantAllBut("CLERK", form->accessName, {});
        // activate() lets the open form look at the rights again. An adjustment then shows all
        // five columns, while a transfer stays at three until it is opened anew below.
        EXPECT_EQ(clerk.activate().headers(form->layers), document.isTransfer() ? withoutCosts : everyColumn);
        cancel();
        EXPECT_EQ(changeLine(document).headers(form->layers), everyColumn);
        cancel();
        ++form;
    }
}

TEST_P(EveryLine, DeletesAfterAskingAndViewsWithoutWriting) {
    for (const INTRANSHDR& document : oneOfEachKind()) {
        SCOPED_TRACE(document.TrType);
        EXPECT_EQ(openLine(document, Request::View).title(), "View Record");
        EXPECT_FALSE(clerk.canUse("?INT2:QT"));
        // Depth counts the open windows, so 0 means that OK closed the view.
        EXPECT_EQ(clerk.press("?OK").depth(), 0);
        // The order matters: the refused delete must leave the line with its 2 pieces for the
        // confirmed delete that follows.
        EXPECT_EQ(openLine(document, Request::Delete).no().response(), Response::Cancelled);
        EXPECT_EQ(storedLine(document).Qty, 2);
        EXPECT_EQ(openLine(document, Request::Delete).yes().response(), Response::Completed);
        EXPECT_EQ(rowsOf("INTransDtl", document), 0);
    }
}

TEST_P(EveryLine, EachKindHasItsOwnSlotsForTheRights) {
    struct Case {
        int kind;
        const char* accessName;
        int slot;
        const char* control;
    };
    const std::vector<INTRANSHDR> documents = oneOfEachKind();
    // Runs after the documents are stored because it updates existing headers. The copies in
    // `documents` may be older than the table, as openLine() finds the header again by its key.
    company.run("update DBA.INTransHdr set CustTaxTo='C1' where TransCode=20;");
    // A slot number means nothing without its form: ?INT2:UNITID hangs on slot 4 in fINDBAdjustDtl
    // but on slot 3 in fLocTransferDtl, and ?LIST:6 on 12, 10 or 11.
    for (const Case& each : std::vector<Case>{{0, "fINDBAdjustDtl", 4, "?INT2:UNITID"},
                                              {0, "fINDBAdjustDtl", 12, "?LIST:6"},
                                              {1, "fINCRAdjustDtl", 8, "?INT2:DESCRIPTION"},
                                              {1, "fINCRAdjustDtl", 9, "?INSERT:3"},
                                              {2, "fLocTransferDtl", 1, "?INT2:TAXABLE"},
                                              {2, "fLocTransferDtl", 3, "?INT2:UNITID"},
                                              {3, "fROTransferDtl", 6, "?INT2:DESCRIPTION"},
                                              {3, "fROTransferDtl", 10, "?LIST:6"},
                                              {4, "fROReceiptDtl", 10, "?INT2:QT"},
                                              {4, "fROReceiptDtl", 11, "?LIST:6"}}) {
        SCOPED_TRACE(std::string(each.accessName) + each.control);
        grantAllBut("CLERK", each.accessName, {each.slot});
        EXPECT_FALSE(changeLine(documents[each.kind]).canUse(each.control));
        grantAllBut("CLERK", each.accessName, {});
        // The same window must open the control once the right is back. This shows that the
        // missing slot had closed it, not the state of the document.
        EXPECT_TRUE(clerk.activate().canUse(each.control));
        cancel();
    }
}

TEST_P(EveryLine, AnAdjustmentSheetHasItsTabsInOrderAndKeepsItsLotTabsHiddenInLotMode) {
    // The control names are not uniform: the fourth tab is ?TAB:4 on the debit sheet and ?TAB4 on
    // the credit sheet. The debit sheet has seven tabs and two lot tabs, the credit sheet six and
    // one.
    const struct {
        const char* type;
        std::vector<std::string> tabs;
        std::vector<std::string> lotTabs;
    } kinds[] = {
        {"DB", {"?TAB:1", "?TAB:2", "?TAB:3", "?TAB:4", "?TAB5", "?TAB6", "?TAB7"}, {"?TAB:3", "?TAB:4"}},
        {"CR", {"?TAB:1", "?TAB:2", "?TAB:3", "?TAB4", "?TAB5", "?TAB6"}, {"?TAB:3"}},
    };
    putStock("LOT", "MAIN-LOT", 5, 50, {{"A", 5}});
    for (const auto& [type, tabs, lotTabs] : kinds) {
        SCOPED_TRACE(type);
        changeLine(putDocument({.type = type, .lines = {{"LOT", "MAIN-LOT", 1, 10, {{"A", 1}}}}}));
        std::vector<std::string> names;
        // The children include hidden tabs, so the order can be compared in full even though the
        // lot tabs are out of sight.
        for (const auto& tab : clerk["?CURRENTTAB"].children()) names.push_back(tab->name());
        EXPECT_EQ(names, tabs);
        EXPECT_TRUE(clerk.visible("?LIST"));
        for (const std::string& tab : lotTabs) EXPECT_FALSE(clerk.visible(tab)) << tab;
        cancel();
    }
}

TEST_P(EveryLine, OnlyTheCreditLineAsksForTheDiameterOfAVolumeItem) {
    putStock("VOLUME", "MAIN-A", 5);
    for (const auto& [type, asks] : std::vector<std::pair<std::string, bool>>{{"DB", false}, {"CR", true}}) {
        SCOPED_TRACE(type);
        const INTRANSHDR document = putDocument({.type = type});
        insertLine(document);
        EXPECT_TRUE(enter("VOLUME", "MAIN-A").visible("?TAB:2"));
        EXPECT_EQ(clerk.visible("?INT2:DIAMETER:PROMPT"), asks);
        EXPECT_EQ(clerk.visible("?INT2:DIAMETER"), asks);
        // The measures are filled in for both kinds, so the diameter is the one entry in which the
        // two passes differ.
        clerk.type("?INT2:QT", "1").type("?INT2:LENGTH_", "1").type("?INT2:WIDTH_", "1").type("?INT2:HEIGHT", "1");
        if (asks) clerk.type("?INT2:DIAMETER", "1.5");
        save();
        // The debit line never offered the entry and stores 0.
        EXPECT_EQ(storedLine(document).Diameter, asks ? 1.5_d : 0.0_d);
    }
}

TEST_P(EveryLine, AnAdjustmentLineShowsPricesAndQuantitiesWithItsKindsPlaces) {
    company.configure("IN_QtyFormat6", "4");
    // The setting is the process's.
    GLO.PICTUREPRICE = 4;
    // The quantity setting ends in 6, the credit form's transaction code, so four places reach CR
    // while DB stays at two. The price setting of 4 reaches both kinds, which differ in width: 25
    // against 21.
    const struct {
        const char* type;
        const char* price;
        const char* cost;
        const char* quantity;
    } kinds[] = {
        {"DB", "@n25.4", "@n-25.4", "@n25.2"},
        {"CR", "@n21.4", "@n-21.4", "@n25.4"},
    };
    for (const auto& [type, price, cost, quantity] : kinds) {
        SCOPED_TRACE(type);
        insertLine(putDocument({.type = type}));
        EXPECT_EQ(clerk["?INT2:UNITPRICE"].traits().picture, Picture(price));
        EXPECT_EQ(clerk["?INT2:COGSUNIT2"].traits().picture, Picture(cost));
        EXPECT_EQ(clerk["?INT2:QT"].traits().picture, Picture(quantity));
        cancel();
    }
    // Put back by hand, as the value would otherwise stay for the tests that run later in the same
    // process.
    GLO.PICTUREPRICE = 0;
}

TEST_P(EveryLine, ExtraFieldsFollowTheKindAndCanBeEditedAfterApproval) {
    // The field gets a name for all kinds, but is assigned to two of them: the adjustment out (CR)
    // and the inter-site receipt (IR). On the other three it stays closed.
    company.run("update DBA.ZKSetup set Dtl1Name='Colour';"
                "insert into DBA.ZKDetailTransaction (ID, Transcode) values ('DT1', 'Inventory Adjustment Out'),"
                "('DT1', 'Inter-Site Receipt');");
    for (const INTRANSHDR& document : oneOfEachKind()) {
        SCOPED_TRACE(document.TrType);
        EXPECT_EQ(changeLine(document).canUse("?INT2:STRING1"), document.TrType == "CR" || document.TrType == "IR");
        EXPECT_FALSE(clerk.visible("?EDITEXTRA"));
        cancel();
        putInState(document, DocumentState::Approved);
        // After approval the field itself is closed for all five, and ?EDITEXTRA, hidden until
        // then, is the way in.
        EXPECT_FALSE(changeLine(document).canUse("?INT2:STRING1"));
        EXPECT_TRUE(clerk.canUse("?EDITEXTRA"));
        cancel();
    }
}

TEST_P(EveryLine, AFailingGuardRefusesOk) {
    const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 2}}});
    changeLine(document).type("?INT2:QT", "5");
    {
        // Lives until the end of the block, so statements with "Approved=1" fail for the first OK
        // and work again for the second.
        const FailingStatements failing("Approved=1");
        EXPECT_EQ(clerk.press("?OK").box().title, "File Error");
    }
    EXPECT_EQ(storedLine(document).Qty, 2);
    // The form stayed open with the 5 still typed, so a second OK is enough to store it.
    save();
    EXPECT_EQ(storedLine(document).Qty, 5);
}

}  // namespace
}  // namespace stock
