#pragma once

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/control.h"

namespace stock::desktop {

/// The table of a list: one page of rows under headers that the user can move and size. It never moves its own
/// highlight and never scrolls its own rows.
class Grid : public QTableWidget {
public:
    struct Column {
        QString group;
        QIcon icon;
        Qt::Alignment alignment;
        Qt::Alignment headerAlignment;
        /// What the header needs.
        int least = 0;
        /// What the picture suggests.
        int usual = 0;
        /// What the widest cell so far has needed.
        int filled = 0;
        /// A description takes spare room and may be cut; codes and figures never are.
        bool stretches = false;
        bool sizedByUser = false;

        int needed() const { return std::max(least, filled); }
        int wanted() const { return std::max(needed(), usual); }
    };

    explicit Grid(QWidget* parent);
    ~Grid() override;

    void read(const Control& list, bool focused);
    const Column& columnAt(int index) const { return columns_[index]; }

    int wantedWidth() const;
    int heightFor(int rows) const;
    int roomForRows() const;
    /// What the user sees at this place across the grid: the header there and its column, or none.
    std::pair<const QHeaderView*, int> headerAt(int x) const;

    /// The row is negative below the last one.
    std::function<void(int row)> rowClicked;
    std::function<void()> rowDoubleClicked;
    std::function<void(int rows)> wheelTurned;
    std::function<void()> roomChanged = [] {};

private:
    void readColumn(const Control& list, int index);
    void readCell(const Control& list, int row, int index);
    void fitColumns();
    void recallFormat();
    void keepFormat() const;
    void freeze(int columns);
    void followFrozen();
    /// No column moves into the frozen ones or out of them.
    void keepFrozenInPlace(int logical, int from, int to);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent* event) override;

    std::vector<Column> columns_;
    /// Lies over the first columns, so that they stay in place when the grid scrolls sideways. None without them.
    QTableView* frozen_ = nullptr;
    int frozenCount_ = 0;
    /// While the frozen columns take the grid's widths, rather than give it theirs.
    bool following_ = false;
    /// Empty while the format is not kept.
    QString formatName_;
    std::string formatFile_;
    int wheelRest_ = 0;
    bool fitting_ = false;
};

}  // namespace stock::desktop
