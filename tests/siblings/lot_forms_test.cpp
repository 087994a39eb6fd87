/*
 * Tests the windows that enter lots and their details on a document line. A test puts stock in
 * place, makes a line current through workOn, opens a form with the limits it should respect, and
 * types a lot and quantity. Saving a lot also sets the line's quantity and moves stock, so the
 * checks read the messages, the line and the lot stock together. After each test the books must
 * balance.
 */
#include "platform/records/lots.h"
#include "src/frame/outside_procedures.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

void newLot() { FINTRANSLOT2(0, 0, 0, 0); }
void knownLot() { FINTRANSLOTALL(0, 0, 0, 0); }
// Builds a form opener whose fourth argument is the quantity still available. The number is
// captured by copy because the form is opened later, when the caller's argument may be gone.
auto leavingLot(const Decimal& available) {
    return [available] { FINTRANSLOT_OUT(0, 0, 0, available, 0); };
}

class LotForms : public WindowTest {
protected:
    // Runs after each test here, so a form that updates the lot but not the matching stock fails
    // even where the test did not look.
    void TearDown() override { expectBooksBalance(); }

    /// Makes the first line of the document the clerk's, and highlights one of its lots.
    void workOn(const INTRANSHDR& document, std::string_view lot = "") {
        // The forms read these globals and the current lot on the clerk's thread, so they must be
        // set there. The document's number is kept in sys_ as well, for the queries made from the
        // test.
        clerk.onThread([&] {
            GLO.SITEID = document.SiteID;
            GLO.SYS = document.Sys;
            GLO.LINENO = 1;
            INTL.find(document.SiteID, document.Sys, 1, lot);
        });
        sys_ = document.Sys;
    }
    // Enter in the quantity field submits the form, so a refusal can be read straight after this
    // call.
    Clerk& enter(std::string_view lot, std::string_view quantity) {
        return clerk.type("?INTL:LOTID", lot).type("?INTL:QT", quantity, Key::Enter);
    }
    // A column name cannot be bound as a value, so it goes into the statement as text; callers
    // here pass literals. Call workOn first, since sys_ starts at 0.
    Decimal ofLine(const char* column) {
        return company.value<Decimal>(
            sql("select ? from DBA.INTransDtl where Sys=? and LineNo=1", Sql::trusted(column), sys_));
    }

    int sys_ = 0;
};
ON_BOTH_ENGINES(LotForms);

TEST_P(LotForms, LeavingLotsArePickedFromStockAndMakeTheLinesExactQuantity) {
    const Date expiry = Date::today();
    putStock("LOT", "MAIN-LOT", 30, 300, {{"A", 20, expiry}, {"B", 10}});
    putStock("LOT", "MAIN-LOT2", 5, 50, {{"ELSEWHERE", 5}});
    // The line is in boxes of twelve pieces, so taking 10 pieces must give 10 in the base quantity
    // and 10 / 12 = 0.8333 in the line's own unit.
    const auto credit = putDocument(
        {.type = "CR",
         .lines = {{.item = "LOT", .location = "MAIN-LOT", .with = [](INTRANSDTL& line) { line.UnitID = "BOX"; }}}});
    workOn(credit);

    clerk.open(leavingLot(30), Request::Insert).press("?CALLLOOKUP");
    // ELSEWHERE is stock of another location and is not offered.
    EXPECT_EQ(clerk.column("Lot ID"), (Clerk::Texts{"A", "B"}));
    clerk.key(Key::Enter);
    EXPECT_EQ(clerk.focus(), "?INTL:QT");
    clerk.type("?INTL:QT", "10").choose("?INTL:UNITID", "PCS").press("?OK");
    EXPECT_EQ(ofLine("Qty"), 10);
    EXPECT_EQ(ofLine("QT"), 0.8333_d);
    // The expiry date was never typed; it comes along with the lot that was picked.
    EXPECT_EQ(company.value<Date>(sql("select Expired from DBA.INTransLot where Sys=?", sys_)), expiry);

    // Lower case still matches lot A, which the line already has.
    clerk.open(leavingLot(30), Request::Insert).type("?INTL:LOTID", "a");
    EXPECT_EQ(clerk.message(), "This lot is already on the line.");
    clerk.type("?INTL:LOTID", "NONE");
    EXPECT_EQ(clerk.message(), "This item has no such lot.");
    // Two boxes are 24 pieces, but the location has 30 - 10 = 20 left.
    enter("B", "2");
    EXPECT_EQ(clerk.message(), "The lots exceed the stock of the location.|Maximum quantity for this lot = 20 PCS");
    // One box is 12 pieces, which the location could supply but lot B, with 10, cannot.
    enter("B", "1");
    EXPECT_NE(clerk.message(), "") << "the lot holds less than a box";
    clerk.press("?CANCEL").yes();
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 20);

    workOn(credit, "A");
    // Deleting the lot takes its 10 pieces off the line and returns them to stock.
    clerk.open(leavingLot(30), Request::Delete).yes();
    EXPECT_EQ(ofLine("Qty"), 0);
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 20);
}

TEST_P(LotForms, ALotIsNotKeptWhenItsLineCannotBeWritten) {
    putStock("LOT", "MAIN-LOT", 5, 50, {{"A", 5}});
    workOn(putDocument({.type = "CR", .lines = {{"LOT", "MAIN-LOT"}}}));
    clerk.open(leavingLot(5), Request::Insert);
    {
        // Makes the update of the line fail until the end of this block. The lot and its line have
        // to be written together, so the lot stock must still be 5 afterwards.
        const FailingStatements failing("update DBA.INTransDtl");
        enter("A", "2");
        EXPECT_NE(clerk.message(), "");
        EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 5);
    }
    // The form kept what was typed, so pressing OK again is enough once the statement works.
    clerk.press("?OK");
    EXPECT_EQ(ofLine("Qty"), 2);
}

TEST_P(LotForms, LotsOfATransferArriveAtTheCompanionWithinOrderAndStock) {
    putStock("LOT", "MAIN-A", 5, 50);
    workOn(putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-LOT", .lines = {{"LOT", "", 3}}}));
    // The order still allows 8 but the sending location holds 5, so 9 meets the first limit, 6
    // passes it and meets the second, and 3 passes both.
    clerk.open([] { FINTRANSLOT2(0, 0, 1, 8); }, Request::Insert);
    enter("NEW", "9");
    EXPECT_EQ(clerk.message(), "The lots exceed the outstanding quantity.|Maximum quantity for this lot = 8 PCS");
    enter("NEW", "6");
    EXPECT_EQ(clerk.message(), "The lots exceed the stock of the location.|Maximum quantity for this lot = 5 PCS");
    enter("NEW", "3");
    EXPECT_EQ(company.value<int>("select LineNo from DBA.INTransLot where TransCode=22"), 2);
}

// The line serves no order, and the lot form's maximum is not what holds it: the simulation line is.
TEST_P(LotForms, LeavingLotsStayWithinTheSimulationLineWhereTheLocationMayGoBelowZero) {
    company.run("update DBA.INLocation set AllowMinus=1 where LocationID='MAIN-LOT';");
    putStock("LOT", "MAIN-LOT", 1, 0, {{"A", 1}});
    putOrder({"CS1", OrderCode::Simulation, {{"LOT", 4, "", "MAIN-LOT"}}});
    // Ties the line to the first line of the simulation, whose quantity is 4.
    const auto servingSimulation = [](INTRANSDTL& line) {
        line.InvoiceNo = "CS1";
        line.OrderLineNo = 1;
    };
    workOn(putDocument(
        {.type = "LT", .from = "MAIN-LOT", .to = "MAIN-B", .lines = {{.item = "LOT", .with = servingSimulation}}}));
    clerk.open(leavingLot(30), Request::Insert);
    enter("A", "5");
    EXPECT_EQ(clerk.message(), "The lots exceed the outstanding quantity.|Maximum quantity for this lot = 4 PCS");
    // The refused entry must leave nothing behind on the line.
    EXPECT_EQ(ofLine("Qty"), 0);
    enter("A", "4");
    EXPECT_EQ(ofLine("Qty"), 4);
    // One in stock less four leaves -3, which this location allows.
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), -3);
}

TEST_P(LotForms, ASerialNumberIsOnePieceAndInStockOnce) {
    putStock("SERIAL", "MAIN-LOT2", 1, 10, {{"S1", 1}});
    workOn(putDocument({.lines = {{"SERIAL", "MAIN-LOT", 1}}}));
    // This form takes existing lots, so a new serial number is refused; the other form, opened
    // next, creates them.
    clerk.open(knownLot, Request::Insert).type("?INTL:LOTID", "S2");
    EXPECT_EQ(clerk.message(), "This item has no such lot.");
    // S1 is in stock at another location, and that is enough to refuse it.
    clerk.press("?CANCEL").open(newLot, Request::Insert).type("?INTL:LOTID", "S1", Key::Enter);
    EXPECT_EQ(clerk.message(), "This serial number is already in stock.");
    // No quantity is typed: a serial number counts as one piece.
    clerk.type("?INTL:LOTID", "S2", Key::Enter);
    EXPECT_EQ(lotStockOf("SERIAL", "MAIN-LOT", "S2"), 1);
}

TEST_P(LotForms, DetailsStayWithinTheirLotAndBothAreReadOnlyOnceLocked) {
    const auto debit = putDocument({.lines = {{"LOT", "MAIN-LOT", 3, 0, {{"A", 3}}}}});
    const auto detail = [] { FINTRANSLOTDTL(3, "PCS", "BOX"); };
    workOn(debit, "A");
    clerk.open(detail, Request::Insert).type("?INTLD:DTLID", "D1").type("?INTLD:QTY", "3");
    // Three pieces shown in boxes of twelve: 3 / 12 = 0.2500.
    EXPECT_EQ(clerk.text("?QTY2"), "0.2500");
    // D1 already uses all 3 pieces of the lot, so a second detail has no room.
    clerk.press("?OK").open(detail, Request::Insert).type("?INTLD:DTLID", "D2", Key::Enter);
    EXPECT_EQ(clerk.message(), "The details add up to more than the lot's quantity.");
    // The same rule from the other side: the lot may not shrink to 2 while its details add up to
    // 3.
    clerk.press("?CANCEL").yes().open(newLot, Request::Change).type("?INTL:QT", "2", Key::Enter);
    EXPECT_EQ(clerk.message(), "The details add up to more than the lot's quantity.");
    clerk.press("?CANCEL").yes();

    // Closing the periods locks the form first. They are then opened again, so that what locks the
    // next form is the approval and not the period.
    company.run("update DBA.ZKPeriod set PeriodStatus=1;");
    EXPECT_FALSE(clerk.open(newLot, Request::Change).canUse("?INTL:LOTID"));
    clerk.press("?CANCEL");
    company.run("update DBA.ZKPeriod set PeriodStatus=0 where PeriodID>1;");
    putInState(debit, DocumentState::Approved);
    EXPECT_FALSE(clerk.open(detail, Request::Change).canUse("?INTLD:QTY"));
    // OK on a read-only form counts as a cancel, so the caller does not take it for a change.
    clerk.press("?OK").onThread([] { EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled); });
    clerk.open([] { call(Request::Delete, newLot); });
    EXPECT_EQ(clerk.message(), "Document " + debit.TrNo + " is approved.");
}

}  // namespace
}  // namespace stock
