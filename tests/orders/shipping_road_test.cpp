// A replenishment order shipped through the real windows: a clerk enters inter-site transfers in their browse, changes
// the lines that the order gave them and adds one of her own, and an approver approves them. What each transfer takes
// is held against the order's outstanding lines and the stock of both locations.
#include "src/transfer/intersite/browse.h"
#include "tests/orders/order_test.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShippingRoad : public OrderTest {
protected:
    void SetUp() override {
        putStock("BOLT", "MAIN-LOT", 30, 300);
        putStock("LOT", "MAIN-LOT", 9, 90, {{"A", 9}});
        putOrder({.lines = {{"BOLT", 2, "BOX"}, {"LOT", 8}}});
    }

    /// Line number, and what is still to ship in the order's unit and in the inventory unit.
    static Rows outstanding() {
        return rowsOf<int, Decimal, Decimal>(
            sql("select LineNo, QTOutStanding, QtyOutStanding from DBA.vRO_Outstanding order by 1"));
    }
    static INTRANSHDR lastDocument() {
        File<INTRANSHDR> header;
        const auto sys = db().scalar<int>(sql("select max(Sys) from DBA.INTransHdr where SiteID='MAIN'"));
        EXPECT_TRUE(sys && header.find("MAIN", *sys));
        return header.record();
    }

    /// Opens a new transfer against the order; the order's outstanding lines come into it.
    Clerk& begin() {
        clerk.press("?INSERT").choose("?LOC:TRTYPE", "Inter-site transfer").type("?INT4:ORDERNO", "RO1");
        clerk.type("?INT4:LOCATIONID", "MAIN-LOT");
        EXPECT_EQ(clerk.message(), "1 item(s) requires manual entry for lot/serial number");
        return clerk;
    }
    /// Gives the copied lot line its lot.
    void takeLot(std::string_view quantity) {
        clerk.highlight("LOT").press("?CHANGE").press("?INSERT").type("?INTL:LOTID", "A");
        clerk.type("?INTL:QT", quantity).press("?OK");
        EXPECT_EQ(clerk.press("?OK").depth(), 2) << "The line form stays open; the focus is on " << clerk.focus();
    }
    /// Saves the open transfer and has it approved.
    INTRANSHDR saveAndApprove() {
        EXPECT_EQ(clerk.press("?OK").depth(), 1) << "The header form stays open; the focus is on " << clerk.focus();
        const INTRANSHDR document = lastDocument();
        approver.open(TROTRANSFER).highlight(document.TrNo).press("?APPROVE").key(Key::Esc);
        return document;
    }

    Clerk clerk{company};
    Clerk approver{company, "APPROVER1"};
};
ON_BOTH_ENGINES(ShippingRoad);

TEST_P(ShippingRoad, AnOrderIsShippedInPartsUntilNothingIsOutstanding) {
    clerk.open(TROTRANSFER);

    // Lots of the first part, and bolts by the piece in place of the two boxes that the order proposes.
    begin();
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("2.00", "0.00"));
    takeLot("5");
    clerk.highlight("BOLT").press("?DELETE").yes();
    clerk.press("?INSERT").press("?CALLLOOKUP:3").highlight("BOLT").press("?SELECT");
    EXPECT_EQ(clerk.text("?INT2:QT"), "2.00");
    clerk.choose("?INT2:UNITID", "PCS").type("?INT2:QT", "10");
    EXPECT_EQ(clerk.text("?INT2:QTY"), "10.00");
    EXPECT_EQ(clerk.press("?OK").depth(), 2) << "The line form stays open; the focus is on " << clerk.focus();
    EXPECT_EQ(linesOf(saveAndApprove()), (Rows{"LOT 5 PCS 5 2", "BOLT 10 PCS 10 1"}));
    EXPECT_EQ(outstanding(), (Rows{"1 1.1667 14", "2 3 3"}));

    // What a cancelled transfer took goes back at once, and so does what a voided one took.
    begin();
    EXPECT_EQ(stockOf("BOLT", "MAIN-LOT"), 6);
    EXPECT_EQ(clerk.press("?CANCEL").answer(Answer::Yes), "Are you sure you want to cancel?");
    EXPECT_EQ(outstanding(), (Rows{"1 1.1667 14", "2 3 3"}));
    EXPECT_EQ(stockOf("BOLT", "MAIN-LOT"), 20);

    begin();
    takeLot("3");
    EXPECT_EQ(clerk.press("?OK").depth(), 1);
    EXPECT_EQ(outstanding(), (Rows{"1 0 0", "2 0 0"}));
    clerk.highlight(lastDocument().TrNo).press("?VOID").yes();
    EXPECT_EQ(outstanding(), (Rows{"1 1.1667 14", "2 3 3"}));
    EXPECT_EQ(stockOf("BOLT", "MAIN-LOT"), 20);
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 4);

    // The rest, exactly.
    begin();
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("14.00", "0.00"));
    takeLot("3");
    saveAndApprove();
    EXPECT_THAT(outstanding(), IsEmpty());
    EXPECT_THAT(rowsOf<std::string>(sql("select TRNo from DBA.vSO_Batch_Outstanding")), IsEmpty());
    EXPECT_EQ(company.value<int>("select Fulfilled from DBA.PSTransHdr"), 1);
    EXPECT_EQ(stockOf("BOLT", "TRANSIT"), 24);
    EXPECT_EQ(lotStockOf("LOT", "TRANSIT", "A"), 8);
    EXPECT_EQ(stockOf("BOLT", "MAIN-LOT"), 6);
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 1);
}

}  // namespace
}  // namespace stock
