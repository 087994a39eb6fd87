// A window under its child stays on the screen, and so does what it showed.
#include <gmock/gmock.h>

#include <QTableWidget>

#include "platform/desktop/window_thread.h"
#include "platform/host/working_context.h"
#include "src/adjustment/debit/browse.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/company.h"

namespace stock {
namespace {

using testing::AllOf;
using testing::Contains;

/// Every text that the list's widget shows, row by row.
std::vector<std::string> cellsOf(const QWidget& window, const char* list = "?LIST") {
    const auto* table = window.findChild<QTableWidget*>(list, Qt::FindDirectChildrenOnly);
    std::vector<std::string> cells;
    if (!table) return cells;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* cell = table->item(row, column); cell && !table->isColumnHidden(column))
                cells.push_back(cell->text().toStdString());
    return cells;
}

// The list under a form is the context of the clerk's work: the form may cover it, but never empty it.
TEST(CoveredWindows, KeepShowingTheirRowsUnderTheirChildren) {
    Company company(Engine::SQLite);
    const INTRANSHDR first = putDocument({.lines = {{"BOLT", "MAIN-A", 2}}});
    const INTRANSHDR second = putDocument({.lines = {{"BOLT", "MAIN-A", 3}}});
    Typist user;
    const WindowThread thread([&] {
        const ThreadConnection connection(company.connect());
        GLO.adopt(*loadWorkingContext("CLERK"));
        TADJUSTDB();
    });
    QWidget& browse = user.settle().window();
    const std::vector<std::string> rows = cellsOf(browse);
    ASSERT_THAT(rows, AllOf(Contains(first.TrNo), Contains(second.TrNo)));

    QWidget& newDocument = user.keys("{Ins}").window();
    ASSERT_NE(&newDocument, &browse);
    ASSERT_EQ(user.message(), "");
    EXPECT_EQ(cellsOf(browse), rows);
    user.keys("{Esc}{Alt+Y}");

    QWidget& header = user.keys("{Enter}").window();
    ASSERT_NE(&header, &browse);
    EXPECT_EQ(cellsOf(browse), rows);
    const std::vector<std::string> lines = cellsOf(header);
    ASSERT_THAT(lines, Contains("BOLT"));
    QWidget& line = user.tabTo("?LIST").keys("{Enter}").window();
    ASSERT_NE(&line, &header);
    ASSERT_EQ(user.message(), "");
    EXPECT_EQ(cellsOf(header), lines);
    EXPECT_EQ(cellsOf(browse), rows);
}

}  // namespace
}  // namespace stock
