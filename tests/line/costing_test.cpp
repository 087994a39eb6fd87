/*
 * Drives the line form as a clerk would and checks which price and amount a line gets. Manual
 * documents start from the sales price, automatic ones follow the cost of stock, and a price list
 * replaces both with a price per quantity step. The form is read after each entry, and some tests
 * then read the stored line or stock value back.
 */
#include "tests/line/line_test.h"

namespace stock {
namespace {

class LineCosting : public LineTest {
protected:
    std::string price() const { return clerk.text("?INT2:UNITPRICE") + " -> " + clerk.text("?INT2:GROSSAMT"); }

    /// BOLT costs 90 from 5 pieces up and 0.008 USD from 10 up. There is no price for a box.
    INTRANSHDR withPriceList() {
        company.run(
            "insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate) values "
            "('P', 1, ymd(2000, 1, 1), ymd(2100, 1, 1));"
            "insert into DBA.INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, Price, CurrencyID) values "
            "('P', 1, 'CASH', 'BOLT', 'PCS', 5.0, 90.0, 'IDR'), ('P', 1, 'CASH', 'BOLT', 'PCS', 10.0, 0.008, 'USD');");
        // The rows above exist only for version 1, so this setting has to name that version for
        // the line to find a price.
        priceList = {.UsePriceList = 1, .PriceVersionNo = 1};
        return putDocument({.manual = true, .with = [](INTRANSHDR& header) {
                                header.PriceID = "P";
                                header.TOP_ID = "CASH";
                            }});
    }
};
ON_BOTH_ENGINES(LineCosting);

TEST_P(LineCosting, ByHandStartsFromTheSalesPriceAndMayCarryAValueAlone) {
    company.run("update DBA.INItem set sales_unit='BOX', sales_price=1200.0 where ItemID='BOLT';");
    const INTRANSHDR document = putDocument({.manual = true});
    insertLine(document);
    enter("BOLT", "MAIN-A").type("?INT2:QT", "2");
    EXPECT_EQ(price(), "100.00 -> 200.00");
    clerk.choose("?INT2:UNITID", "BOX");
    EXPECT_EQ(price(), "1,200.00 -> 2,400.00");
    // With no quantity the price itself becomes the amount, so the line changes value and no
    // stock: 7.5 in all three amounts below.
    clerk.type("?INT2:UNITPRICE", "7.5").type("?INT2:QT", "0");
    save();
    const INTRANSDTL line = storedLine(document);
    EXPECT_THAT((std::vector<Decimal>{line.Qty, line.GrossAmt, line.Taxable, line.TransferAmt}),
                ElementsAre(0, 7.5_d, 7.5_d, 7.5_d));
}

TEST_P(LineCosting, AutomaticFollowsTheCostInTheUnitThatPricesTheItem) {
    // FIFO is priced per KG from here on, while BOLT keeps being priced per piece.
    company.run("update DBA.INItem set Unit2='KG', useQty2Calc_=1 where ItemID='FIFO';");
    putStock("BOLT", "MAIN-A", 4, 10);
    putStock("FIFO", "MAIN-A", 4, 10);
    const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 1}, {"FIFO", "MAIN-A", 1}}});
    EXPECT_FALSE(changeLine(document).canUse("?INT2:UNITPRICE"));
    // 4 pieces worth 10 cost 2.5 each, so a box of 12 costs 30 and two cost 60.
    clerk.type("?INT2:QT", "2").choose("?INT2:UNITID", "BOX");
    EXPECT_EQ(price(), "30.00 -> 60.00");
    cancel();
    changeLine(document, 2).type("?INT2:QT", "6");
    EXPECT_EQ(price(), "0.00 -> 0.00");
    // 6 pieces at 2.5 are worth 15, and over 3 KG that is 5 each. Until the second quantity is
    // typed there is nothing to divide by, hence the zero price above.
    clerk.type("?INT2:QTY2", "3");
    EXPECT_EQ(price(), "5.00 -> 15.00");
    cancel();

    insertLine(document);
    // The standard cost of 50 a piece makes 600 a box.
    enter("STD", "MAIN-A").type("?INT2:QT", "2").choose("?INT2:UNITID", "BOX");
    EXPECT_EQ(price(), "600.00 -> 1,200.00");
    save();
    EXPECT_EQ(stockValueOf("STD", "MAIN-A"), 1200);
}

TEST_P(LineCosting, ThePriceListPricesByQuantityOrKeepsTheLineFromBeingSaved) {
    const INTRANSHDR document = withPriceList();
    insertLine(document);
    // 9 falls in the step from 5, so it costs 9 * 90 = 810.
    enter("BOLT", "MAIN-A").type("?INT2:QT", "9");
    EXPECT_EQ(price(), "90.00 -> 810.00");
    EXPECT_EQ(clerk.choose("?INT2:UNITID", "BOX").message(), "Price List is not available");
    EXPECT_EQ(clerk.focus(), "?INT2:UNITID");
    EXPECT_EQ(clerk.choose("?INT2:UNITID", "PCS").message(), "Price List is not available");
    // 4 lies below the lowest step of 5. The refused quantity is emptied, and OK stays disabled
    // until a quantity with a price is typed.
    EXPECT_EQ(clerk.type("?INT2:QT", "4").message(), "Price List is not available");
    EXPECT_EQ(clerk.text("?INT2:QT"), "0.00");
    EXPECT_FALSE(clerk.canUse("?OK"));
    // 250 reaches the step in USD. Its 0.008 becomes 80.00 in the document's currency, a rate of
    // 10,000, and 250 * 80 = 20,000.
    clerk.type("?INT2:QT", "250");
    EXPECT_EQ(price(), "80.00 -> 20,000.00");
    save();

    // Version 2 has no rows, so the stored line is refused as soon as it opens, before anything is
    // typed.
    priceList = {.UsePriceList = 1, .PriceIDHeld = 1, .PriceVersionNo = 2};
    EXPECT_EQ(changeLine(document).message(), "Price List is not available");
    EXPECT_FALSE(clerk.canUse("?OK"));
    cancel();
    priceList.PriceVersionNo = 1;
    EXPECT_NE(changeLine(document).type("?INT2:QT", "4").message(), "");
    // 5 has a price in version 1, yet OK stays disabled after the refusal of 4.
    EXPECT_FALSE(clerk.type("?INT2:QT", "5").canUse("?OK"));
}

TEST_P(LineCosting, AnItemPricedByAUnitOutsideItsSetHasItsOwnPrice) {
    company.run("update DBA.INItem set Unit2='KG', useQty2Calc_=1 where ItemID='BOLT';");
    insertLine(withPriceList());
    // KG is the pricing unit here, so the amount is 2.5 * 100 and not 1 * 100. The price list
    // error shows but does not keep the line from being saved.
    enter("BOLT", "MAIN-A").type("?INT2:QT", "1").type("?INT2:QTY2", "2.5");
    EXPECT_TRUE(clerk.visible("?PLERROR"));
    EXPECT_EQ(price(), "100.00 -> 250.00");
    save();
}

}  // namespace
}  // namespace stock
