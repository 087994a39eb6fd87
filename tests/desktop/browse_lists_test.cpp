// What the lists of the document browses show the user as they scroll, size and head their columns.
#include <gmock/gmock.h>

#include <QImage>
#include <QScrollBar>

#include "platform/desktop/grid.h"
#include "platform/desktop/window_thread.h"
#include "platform/host/working_context.h"
#include "src/adjustment/credit/browse.h"
#include "src/adjustment/debit/browse.h"
#include "src/transfer/location/browse.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/company.h"

namespace stock {
namespace {

class BrowseLists : public testing::Test {
protected:
    void open(void (*browse)()) {
        thread_.emplace([this, browse] {
            const ThreadConnection connection(company.connect());
            GLO.adopt(*loadWorkingContext("SUPER"));
            browse();
        });
        user.settle();
    }
    desktop::Grid& grid() const { return dynamic_cast<desktop::Grid&>(user.widget("?LIST")); }
    /// Where the middle of the column stands across the grid.
    int middleOf(int column) const {
        const desktop::Grid& list = grid();
        return list.viewport()->x() + list.columnViewportPosition(column) + list.columnWidth(column) / 2;
    }

    Company company{Engine::SQLite};
    Typist user;

private:
    std::optional<WindowThread> thread_;
};

TEST_F(BrowseLists, TheStatesAndTheEntityOfATransferStayInPlaceWhileTheListScrollsSideways) {
    putStock("BOLT", "MAIN-A", 10, 100);
    putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-B", .lines = {{"BOLT", "", 2}}});
    open(TLOCTRANSFER);
    const int frozen = 5;
    const int columns = grid().columnCount();
    user.window().resize(user.widget("?LIST").sizeHint().width() / 2, user.window().height());
    user.settle().screenshot("transfers");
    ASSERT_GT(grid().horizontalScrollBar()->maximum(), 0) << "the list does not scroll";

    std::vector<int> middles;
    for (int column = 0; column < columns; ++column) {
        middles.push_back(middleOf(column));
        if (grid().isColumnHidden(column)) continue;
        const auto [header, seen] = grid().headerAt(middles.back());
        ASSERT_EQ(seen, column);
        EXPECT_EQ(header->sectionResizeMode(column) == QHeaderView::Fixed, column < frozen - 1) << column;
    }
    user.tabTo("?LIST");
    while (grid().horizontalScrollBar()->value() < grid().horizontalScrollBar()->maximum()) user.keys("{Right}");
    user.screenshot("transfers-scrolled");
    for (int column = 0; column < frozen; ++column) EXPECT_EQ(grid().headerAt(middles[column]).second, column);
    EXPECT_NE(grid().headerAt(middles[frozen]).second, frozen);
    EXPECT_EQ(grid().headerAt(middleOf(columns - 1)).second, columns - 1);
}

TEST_F(BrowseLists, FrozenColumnsWiderThanTheListStopAtItsEdge) {
    open(TLOCTRANSFER);
    user.window().resize(user.window().minimumWidth(), user.window().height());
    grid().setColumnWidth(4, grid().viewport()->width());
    user.settle().screenshot("transfers-narrow");
    const QList<QTableView*> overlays = grid().findChildren<QTableView*>();
    ASSERT_EQ(overlays.size(), 1);
    // Beside the viewport is the scroll bar, which stays free.
    EXPECT_EQ(overlays.front()->geometry().right(), grid().viewport()->geometry().right());
}

/// How far the ink of the approval column's header stands from the left and from the right of its section.
std::pair<int, int> approvalHeaderMargins(const desktop::Grid& grid) {
    constexpr int approval = 3;
    const QHeaderView& header = *grid.horizontalHeader();
    const QRect section(header.sectionViewportPosition(approval), 0, header.sectionSize(approval), header.height());
    const QImage picture = const_cast<QHeaderView&>(header).viewport()->grab(section).toImage();
    int left = picture.width(), right = -1;
    // The section's own right edge is a rule, not ink.
    for (int x = 0; x < picture.width() - 1; ++x)
        for (int y = 0; y < picture.height() - 1; ++y)
            if (picture.pixelColor(x, y).lightness() < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, picture.width() - 1 - right};
}

TEST_F(BrowseLists, TheApprovalHeaderStandsLeftInCreditsAndInTheMiddleInDebits) {
    open(TADJUSTCR);
    user.screenshot("credits");
    const auto [creditLeft, creditRight] = approvalHeaderMargins(grid());
    EXPECT_LT(creditLeft + 3, creditRight);
    user.keys("{Esc}");
    open(TADJUSTDB);
    user.screenshot("debits");
    const auto [debitLeft, debitRight] = approvalHeaderMargins(grid());
    EXPECT_NEAR(debitLeft, debitRight, 2);
    EXPECT_LT(creditLeft, debitLeft);
}

TEST_F(BrowseLists, TheClearButtonStandsBetweenTheSearchPromptAndTheLocator) {
    open(TADJUSTDB);
    EXPECT_LT(user.widget("?SEARCHPROMPT").x(), user.widget("?BUTTONLOCATORCLEAR").x());
    EXPECT_LT(user.widget("?BUTTONLOCATORCLEAR").x(), user.widget("?LOCATOR").x());
    EXPECT_EQ(user.keys("{Alt+R}").focus(), "?LOCATOR");
}

}  // namespace
}  // namespace stock
