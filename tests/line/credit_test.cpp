#include "tests/line/line_test.h"

namespace stock {
namespace {

std::string notEnough(const std::string& available) {
    return "Item's quantity in this location is not enough.|Maximum available quantity = " + available + " PCS";
}

class CreditLine : public LineTest {
protected:
    INTRANSHDR document = putDocument({.type = "CR"});
};
ON_BOTH_ENGINES(CreditLine);

TEST_P(CreditLine, RefusesMoreThanTheLocationHolds) {
    putStock("BOLT", "MAIN-A", 20.5_d, 41);
    insertLine(document);
    const Message box = enter("BOLT", "MAIN-A").choose("?INT2:UNITID", "BOX").type("?INT2:QT", "2").box();
    EXPECT_EQ(box.text, notEnough("20.5"));
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(clerk.focus(), "?INT2:QT");
    EXPECT_EQ(clerk.text("?INT2:QTY2"), "0.00");
    EXPECT_EQ(clerk.type("?INT2:LOCATIONID", "MAIN-B").message(), "Location ID \"MAIN-B\" unqualified");
    clerk.type("?INT2:QT", "1");
    save();
    EXPECT_EQ(storedLine(document).GrossAmt, 24);
}

TEST_P(CreditLine, MarksWhatOverdrawsALocationThatAllowsMinus) {
    putStock("BOLT", "MAIN-MINUS", 5);
    insertLine(document);
    EXPECT_TRUE(enter("BOLT", "MAIN-MINUS").type("?INT2:QT", "8").visible("?STRING6"));
    save();
    EXPECT_EQ(storedLine(document).Minus_, 1);
    changeLine(document).type("?INT2:QT", "5");
    save();
    EXPECT_EQ(storedLine(document).Minus_, 0);
}

TEST_P(CreditLine, AServiceNeedsNoStock) {
    insertLine(document);
    enter("SERVICE", "MAIN-A").type("?INT2:QT", "8");
    save();
    EXPECT_EQ(storedLine(document).Minus_, 0);
}

TEST_P(CreditLine, ItsOwnQuantityIsAvailableAtItsOwnLocationOnly) {
    putStock("BOLT", "MAIN-A", 10);
    putStock("BOLT", "MAIN-B", 3);
    putLine(document, {"BOLT", "MAIN-A", 10});
    EXPECT_EQ(changeLine(document).type("?INT2:LOCATIONID", "MAIN-B").type("?INT2:QT", "4").message(), notEnough("3"));
    EXPECT_EQ(clerk.type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "11").message(), notEnough("10"));
    clerk.type("?INT2:QT", "10");
    save();
}

TEST_P(CreditLine, TheDatabaseHasTheLastWordOnStockTakenMeanwhile) {
    putStock("BOLT", "MAIN-A", 5);
    insertLine(document);
    enter("BOLT", "MAIN-A").type("?INT2:QT", "5");
    putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 1}}});
    EXPECT_NE(clerk.press("?OK").message(), "");
    clerk.type("?INT2:QT", "4");
    save();
}

TEST_P(CreditLine, LeavingLotsGiveTheQuantityAndGoEvenWhenTheNewLocationIsOverdrawn) {
    putStock("LOT", "MAIN-LOT", 7, 70, {{"A", 7}});
    putDocument({.type = "CR", .lines = {{"LOT", "MAIN-MINUS", 3}}});
    insertLine(document);
    enter("LOT", "MAIN-LOT");
    EXPECT_EQ(addLot("A", "4").text("?INT2:GROSSAMT"), "40.00");
    save();

    EXPECT_EQ(changeLine(document).type("?INT2:LOCATIONID", "MAIN-MINUS").message(), notEnough("-3"));
    EXPECT_EQ(clerk.text("?INT2:LOCATIONID"), "MAIN-MINUS");
    EXPECT_EQ(lotStockOf("LOT", "MAIN-LOT", "A"), 7);
    EXPECT_EQ(stockOf("LOT", "MAIN-LOT"), 7);
}

TEST_P(CreditLine, ShowsTheLayersThatItDrew) {
    putStock("FIFO", "MAIN-A", 2, 20);
    putStock("FIFO", "MAIN-A", 2, 30);
    putLine(document, {"FIFO", "MAIN-A", 3});
    EXPECT_EQ(changeLine(document).click("?TAB5").focus(), "?LIST:2");
    EXPECT_THAT(clerk.column("Inv Quantity", "?LIST:2"), ElementsAre("2.00", "1.00"));
    EXPECT_THAT(clerk.column("COGS Unit", "?LIST:2"), ElementsAre("10.00", "15.00"));
}

TEST_P(CreditLine, ByHandTakesNothingThatIsValuedByLayerOrPiece) {
    company.configure("IN_UseSpecialIdentItem", "1");
    company.run("update DBA.INItem set UseSpecialIdentItem_=1 where ItemID='SERIAL';");
    putStock("SERIAL", "MAIN-LOT", 1, 0, {{"S1", 1}});
    putStock("BOLT", "MAIN-LOT", 1);
    insertLine(putDocument({.type = "CR", .manual = true}));
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "NONE").message(), "Item ID not found.");
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "LIFO").message(),
              "Cannot choose standard cost/FIFO/LIFO item in manual calculation adjustment");
    EXPECT_EQ(clerk.type("?INT2:ITEMID", "SERIAL").type("?INT2:LOCATIONID", "MAIN-LOT").message(),
              "Cannot choose used lot location for special identification item in manual calculation adjustment out");
    EXPECT_EQ(enter("BOLT", "MAIN-LOT").type("?INT2:ITEMID", "SERIAL").message(),
              "Cannot choose special identification item for used lot location in manual calculation adjustment out");
}

}  // namespace
}  // namespace stock
