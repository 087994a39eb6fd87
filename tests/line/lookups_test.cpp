// The item and location lists that an adjustment line opens from its fields.
#include "tests/line/line_test.h"

namespace stock {
namespace {

// The document is made while the fixture is constructed, and GoogleTest constructs a new fixture
// for each test, so no test sees lines that another one left.
class Lookups : public LineTest {
protected:
    INTRANSHDR document = putDocument({});
};
ON_BOTH_ENGINES(Lookups);

TEST_P(Lookups, AChosenItemFillsTheLineAndACancelledListLeavesIt) {
    const struct {
        int entryMode;
        const char *button, *title, *chosen, *cancelled;
    } cases[] = {{0, "?CALLLOOKUP", "Select Item", "FIFO", "LIFO"},
                 {2, "?CALLLOOKUP:BARCODE", "Select Item by Barcode", "1002", "1003"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        setEntryMode(each.entryMode);
        // FIFO by its ID and 1002 by its barcode are the same row, so one set of expectations
        // serves both modes.
        insertLine(document).press(each.button);
        EXPECT_EQ(clerk.title(), each.title);
        clerk.highlight(each.chosen).press("?SELECT");
        EXPECT_EQ(clerk.text("?INT2:DESCRIPTION"), "Nut");
        // Another row is highlighted before Esc, so a list that wrote to the line on highlighting
        // would be caught here.
        clerk.press(each.button).highlight(each.cancelled).key(Key::Esc);
        // The record is read as well as the screen, for the description alone would not show a
        // changed ID or barcode.
        clerk.onThread([] { EXPECT_EQ(INT2.ItemID + " " + INT2.Barcode, "FIFO 1002"); });
        EXPECT_EQ(clerk.text("?INT2:DESCRIPTION"), "Nut");
        cancel();
    }
}

TEST_P(Lookups, TheLocationListOpensOnTheLinesLocationAndACancelledOneLeavesIt) {
    insertLine(document);
    enter("BOLT", "MAIN-B").press("?CALLLOOKUP:2");
    EXPECT_EQ(clerk.cell("Location ID"), "MAIN-B");
    clerk.highlight("MAIN-A").key(Key::Esc);
    EXPECT_EQ(clerk.text("?INT2:LOCATIONID") + " " + clerk.text("?INL:DESCRIPTION"), "MAIN-B Rack B");
    cancel();
}

}  // namespace
}  // namespace stock
