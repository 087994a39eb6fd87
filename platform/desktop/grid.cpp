/*
 * Shows one page of a list as a table and keeps its columns fitted to the room. read() fills cells
 * and column facts from the control, then fitColumns() turns them into spans and lets share() set
 * the widths. Frozen columns are a second view on the same model, laid over the first, which
 * followFrozen() keeps in step. Two flags tell the code's own resizing from the user's: fitting_
 * for the grid and following_ for the frozen view. What the user has moved or sized is written out
 * when the grid is destroyed and recalled on the first read that names a format.
 */
#include "platform/desktop/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>

#include "platform/desktop/control_view.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/look.h"
#include "platform/host/settings_file.h"
#include "platform/runtime/language.h"

namespace stock::desktop {
namespace {

// In characters: where columns start, before they have shown anything wider.
constexpr int shortText = 8;
constexpr int longText = 18;
// The most that a cell can add to the width of its column; see readCell().
constexpr int longestText = 44;
constexpr int shortFigure = 6;
constexpr int longFigure = 11;
/// A text whose picture is wider than this is a description, not a code.
constexpr int longestCode = 20;

constexpr int sortMarkWidth = 8;
constexpr int iconRole = Qt::UserRole;

/// Lists keep their formats in one section of the settings file that they are given, each under its own name.
QSettings keptFormats(const std::string& file) {
    return {QString::fromStdString(settingsFilePath(file).string()), QSettings::IniFormat};
}

QString formatKey(const QString& name) { return "ListFormats/" + name; }

/// A pipe or a device in the settings file's place would hold the window up for ever.
bool keepsFormats(const std::string& file) {
    std::error_code error;
    // With an error code the call does not throw. A file that does not exist yet passes the test
    // below, so a first format can be written.
    const std::filesystem::file_status status = std::filesystem::status(settingsFilePath(file), error);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

// Row heights, the two-tier header, heightFor() and roomForRows() all count in this, so they must
// change together.
int rowPitch() { return lineHeight() - 2; }

/// Rows that are chosen whole, one line high, and never edited in place. A click on a header sorts; Qt would have it
/// select the column.
void showAsList(QTableView& view) {
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(rowPitch());
    view.verticalHeader()->setDefaultSectionSize(rowPitch());
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setAlternatingRowColors(true);
    view.setShowGrid(false);
    view.setAutoScroll(false);
    // This works only after setHorizontalHeader(), which makes these connections. Both views set
    // their header before they call this.
    QObject::disconnect(view.horizontalHeader(), SIGNAL(sectionPressed(int)), &view, nullptr);
    QObject::disconnect(view.horizontalHeader(), SIGNAL(sectionEntered(int)), &view, nullptr);
}

// A width given by the column wins. Otherwise a number 9 wide starts at 9 with decimal places and
// at 6 without; a text 12 wide starts at 8, and one 30 wide or of no set width at 18.
int startingCharacters(const ListColumn& column) {
    const Picture& picture = column.picture;
    if (column.width > 0) return column.width;
    if (picture.kind() == Picture::Kind::Number)
        return std::min(picture.width(), picture.places() > 0 ? longFigure : shortFigure);
    return picture.width() == 0 || picture.width() > longestCode ? longText : std::min(picture.width(), shortText);
}

// While the contents fit, columns can shrink from wanted to needed, and spare room goes to
// descriptions or, without any, to all but icons. When they must be cut, only descriptions give
// way, down to a long figure's width but never below their header. The clamp is valid because
// needed() is at least column.least.
Span spanOf(const Grid::Column& column, bool mustCut) {
    if (!column.icon.isNull()) return Span::fixed(column.least);
    if (!mustCut) return {column.needed(), column.wanted(), column.stretches ? Claim::Text : Claim::Blank};
    const int shortest = std::clamp(widthFor(longFigure), column.least, column.needed());
    return {column.stretches ? shortest : column.needed(), column.needed()};
}

void paintText(QPainter& painter, const QRect& cell, Qt::Alignment alignment, const QString& text) {
    // Centred text takes the full width of the cell, as it has no edge to keep away from.
    const int padding = alignment.testFlag(Qt::AlignHCenter) ? 0 : textPadding;
    const QRect room = cell.adjusted(padding, 0, -padding, 0);
    painter.drawText(room, static_cast<int>(alignment),
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
}

class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(Grid* grid) : QStyledItemDelegate(grid), grid_(*grid) {}

private:
    // Draws the whole cell without the base class, so Qt's own focus frame and selected text
    // colour do not appear. The highlight comes from the palette that Grid::read() sets.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override {
        const Grid::Column& column = grid_.columnAt(cell.column());
        if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(grid_.isEnabled() ? colour::ink : colour::disabledInk);
        paintText(*painter, option.rect, column.alignment, cell.data().toString());
        // Set only by readCell() for icon columns. In other columns the role is empty and reads as
        // false.
        if (!cell.data(iconRole).toBool()) return;
        QRect square(0, 0, smallIconSize, smallIconSize);
        square.moveCenter(option.rect.center());
        column.icon.paint(painter, square);
    }

    const Grid& grid_;
};

/// Has a second tier where neighbouring columns share a heading.
class Header : public QHeaderView {
public:
    explicit Header(Grid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(*grid) {
        setSectionsMovable(true);
        setSectionsClickable(true);
        setMinimumSectionSize(smallIconSize);
    }

    QSize sizeHint() const override {
        // One visible column with a group is enough for two tiers. Hidden ones do not count, so
        // the frozen header may hint at another height than the grid's; followFrozen() sets it to
        // the grid's.
        for (int column = 0; column < count(); ++column)
            if (!isSectionHidden(column) && !grid_.columnAt(column).group.isEmpty()) return {0, 2 * rowPitch()};
        return {0, lineHeight()};
    }

private:
    void paintEvent(QPaintEvent* event) override {
        {
            // Fills the part beyond the last section too. The extra pixel on the right puts the
            // closing rule out of sight. The braces end this painter before the base class opens
            // its own on the same viewport.
            QPainter painter(viewport());
            paintCell(painter, viewport()->rect().adjusted(0, 0, 1, 0));
        }
        QHeaderView::paintEvent(event);
    }

    void paintSection(QPainter* painter, const QRect& area, int column) const override {
        // Each section of a group draws the whole shared heading, and the clip leaves only its own
        // part. The parts join up into one text centred over the group.
        painter->setClipRect(area);
        painter->setPen(isEnabled() ? colour::quietInk : colour::disabledInk);
        paintCell(*painter, area);
        if (const QString& group = grid_.columnAt(column).group; !group.isEmpty()) {
            const QRect heading = headingOver(column, area);
            paintCell(*painter, heading);
            paintText(*painter, heading, Qt::AlignCenter, group);
        }
        QRect title = area;
        // The title keeps to the bottom tier. In a header of one tier that is nearly the whole
        // area.
        title.setTop(std::max(area.top(), area.bottom() - rowPitch()));
        const Qt::Alignment alignment = grid_.columnAt(column).headerAlignment;
        paintText(*painter, title, alignment, model()->headerData(column, Qt::Horizontal).toString());
        // The mark stands at the end away from the text, and a centred title leaves neither end
        // free.
        if (column == sortIndicatorSection() && !alignment.testFlag(Qt::AlignHCenter))
            paintSortMark(*painter, title, alignment);
    }

    // The rule colour shows through as one pixel along the right and bottom edges.
    static void paintCell(QPainter& painter, const QRect& area) {
        painter.fillRect(area, colour::rule);
        painter.fillRect(area.adjusted(0, 0, -1, -1), colour::well);
    }

    void paintSortMark(QPainter& painter, const QRect& title, Qt::Alignment alignment) const {
        const qreal x =
            alignment.testFlag(Qt::AlignRight) ? title.left() + sortMarkWidth : title.right() - sortMarkWidth;
        const qreal y = title.center().y() + 1;
        // The y axis points down, so a positive rise puts the base below the tip: ascending points
        // up.
        const qreal rise = sortIndicatorOrder() == Qt::AscendingOrder ? 2.5 : -2.5;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::accent);
        painter.drawPolygon(QPolygonF{{{x - 4, y + rise}, {x + 4, y + rise}, {x, y - rise}}});
    }

    // Walks outwards in visual order, past hidden columns, to the first one of another group. In
    // the middle of three columns of 50 with one group, both reaches are 50 and the heading is 150
    // wide. The bottom tier is cut off for the titles.
    QRect headingOver(int column, const QRect& area) const {
        const auto reach = [&](int step) {
            int width = 0;
            for (int at = visualIndex(column) + step; at >= 0 && at < count(); at += step) {
                const int neighbour = logicalIndex(at);
                if (isSectionHidden(neighbour)) continue;
                if (grid_.columnAt(neighbour).group != grid_.columnAt(column).group) break;
                width += sectionSize(neighbour);
            }
            return width;
        };
        return area.adjusted(-reach(-1), 0, reach(1), -rowPitch());
    }

    const Grid& grid_;
};

/// What the first columns of a grid show, over the grid's own, where they stay when the grid scrolls sideways. A click
/// on it is a click on the grid.
class FrozenColumns : public QTableView {
public:
    explicit FrozenColumns(Grid* grid) : QTableView(grid), grid_(*grid) {
        setModel(grid->model());
        setHorizontalHeader(new Header(grid));
        // This has to follow setModel(), which gives the view a selection model of its own.
        // Sharing the grid's makes a chosen row light up in both views.
        setSelectionModel(grid->selectionModel());
        setItemDelegate(grid->itemDelegate());
        horizontalHeader()->setSectionsMovable(false);
        showAsList(*this);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        // One signal feeds the other, so whoever listens to the grid's header hears clicks on
        // frozen headers too.
        connect(horizontalHeader(), &QHeaderView::sectionClicked, grid->horizontalHeader(),
                &QHeaderView::sectionClicked);
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    }

private:
    // Rows here are level with the grid's, so the row found here is the grid's row as well.
    void mousePressEvent(QMouseEvent* event) override { grid_.rowClicked(rowAt(event->position().toPoint().y())); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rowAt(event->position().toPoint().y()) >= 0) grid_.rowDoubleClicked();
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    // Sent to the grid's viewport, so that Grid::wheelEvent() gathers the turns from both views in
    // one remainder.
    void wheelEvent(QWheelEvent* event) override { QApplication::sendEvent(grid_.viewport(), event); }

    Grid& grid_;
};

Qt::Alignment headerAlignmentOf(HeaderAlignment alignment, Qt::Alignment values) {
    switch (alignment) {
        case HeaderAlignment::Left: return Qt::AlignVCenter | Qt::AlignLeft;
        case HeaderAlignment::Centre: return Qt::AlignCenter;
        case HeaderAlignment::Right: return Qt::AlignVCenter | Qt::AlignRight;
        case HeaderAlignment::AsValues: break;
    }
    return values;
}

}  // namespace

// The header comes before showAsList(), which cuts connections of the header that is in place at
// that moment.
Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    setHorizontalHeader(new Header(this));
    setItemDelegate(new CellPainter(this));
    showAsList(*this);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        // Any width set outside fitting_ counts as the user's. That includes a drag on a frozen
        // header, which arrives here through setColumnWidth().
        if (!fitting_) columns_[column].sizedByUser = true;
        followFrozen();
    });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &Grid::keepFrozenInPlace);
    connect(horizontalHeader(), &QHeaderView::geometriesChanged, this, &Grid::followFrozen);
}

Grid::~Grid() { keepFormat(); }

/// For each place, left to right: the column, and its width if the user chose one, else 0.
void Grid::keepFormat() const {
    // A grid that the user left alone writes nothing, so an earlier format stays as it was.
    const bool arranged = horizontalHeader()->sectionsMoved() || std::ranges::any_of(columns_, &Column::sizedByUser);
    if (formatName_.isEmpty() || !arranged || !keepsFormats(formatFile_)) return;
    QStringList format;
    for (int place = 0; place < columnCount(); ++place) {
        const int index = horizontalHeader()->logicalIndex(place);
        // "2:0" and then "0:120" mean that column 2 comes first with an automatic width, followed
        // by column 0 at 120 pixels.
        format << QString("%1:%2").arg(index).arg(columns_[index].sizedByUser ? columnWidth(index) : 0);
    }
    // The settings object lives for this statement only, and writes the change out as it is
    // destroyed.
    keptFormats(formatFile_).setValue(formatKey(formatName_), format);
}

void Grid::recallFormat() {
    if (!keepsFormats(formatFile_)) return;
    const QStringList format = keptFormats(formatFile_).value(formatKey(formatName_)).toStringList();
    // A format for another number of columns cannot be matched to these, and is ignored as a
    // whole.
    if (format.size() != columnCount()) return;
    for (int place = 0; place < columnCount(); ++place) {
        const int index = format[place].section(':', 0, 0).toInt();
        const int width = format[place].section(':', 1).toInt();
        if (index < 0 || index >= columnCount()) continue;
        // Places are filled from the left. Moving a section to this place shifts only those from
        // here on, so the places already filled stay right.
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(index), place);
        columns_[index].sizedByUser = width > 0;
        if (width > 0) setColumnWidth(index, width);
    }
}

void Grid::read(const Control& list, bool focused) {
    const ListPage& page = list.page;
    {
        // Hiding columns and recalling widths also report resized sections, which must not be
        // taken for the user's doing.
        const QScopedValueRollback fitting(fitting_, true);
        // This goes before setColumnCount(), because the header asks columnAt() about every
        // section it has.
        columns_.resize(list.traits().columns.size());
        setColumnCount(static_cast<int>(columns_.size()));
        setRowCount(static_cast<int>(page.rows.size()));
        for (int column = 0; column < columnCount(); ++column) readColumn(list, column);
        // Frozen columns come before recallFormat(), so that keepFrozenInPlace() already knows
        // their number when the kept order is applied.
        if (!frozen_ && list.traits().frozenColumns > 0) freeze(list.traits().frozenColumns);
        // Setting formatName_ makes this happen once. Later reads leave alone what the user has
        // changed since.
        if (formatName_.isEmpty() && !list.traits().formatName.empty()) {
            formatName_ = toQt(list.traits().formatName);
            formatFile_ = list.traits().formatFile;
            recallFormat();
        }
    }
    horizontalHeader()->setSortIndicator(page.sortColumn, page.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Group names are held in columns_, where Qt does not notice a change, so the header has to be
    // told to repaint.
    horizontalHeader()->viewport()->update();
    clearSelection();
    if (page.selected != ListPage::noRow) setRangeSelected({page.selected, 0, page.selected, columnCount() - 1}, true);
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, focused ? colour::chosenRow : colour::restingRow);
    setPalette(colours);
    // The header may have gained or lost its second tier. Its height must be settled before
    // fitColumns() ends in followFrozen(), which copies it.
    updateGeometries();
    fitColumns();
}

void Grid::readColumn(const Control& list, int index) {
    const ListColumn& defined = list.traits().columns[index];
    Column& column = columns_[index];
    const QString title = toQt(translated(defined.header));
    // The item and the icon are made on the first read only. Title, tip, group and visibility are
    // taken anew each time.
    if (!horizontalHeaderItem(index)) {
        setHorizontalHeaderItem(index, new QTableWidgetItem);
        column.icon = iconOf(defined.icon);
    }
    horizontalHeaderItem(index)->setText(title);
    horizontalHeaderItem(index)->setToolTip(plainTip(toQt(translated(defined.tip))));
    setColumnHidden(index, !list.showsColumn(index));
    const QHeaderView::ResizeMode sizing = defined.resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
    if (horizontalHeader()->sectionResizeMode(index) != sizing) horizontalHeader()->setSectionResizeMode(index, sizing);
    column.group = toQt(translated(defined.group));

    if (column.icon.isNull()) {
        const int pictureWidth = defined.picture.width();
        column.alignment = alignmentOf(defined.picture);
        column.stretches =
            defined.picture.kind() == Picture::Kind::Text && (pictureWidth == 0 || pictureWidth > longestCode);
        // The sort mark's room is always included, so sorting by a column does not cut its title.
        column.least = widthFor(title) + sortMarkWidth;
        column.usual = widthFor(startingCharacters(defined));
    } else {
        column.alignment = Qt::AlignCenter;
        column.least = std::max(widthFor(title), smallIconSize + 2 * textPadding);
    }
    column.headerAlignment = headerAlignmentOf(defined.headerAlignment, column.alignment);
    for (int row = 0; row < rowCount(); ++row) readCell(list, row, index);
}

void Grid::readCell(const Control& list, int row, int index) {
    // Cells are kept from page to page and only their contents change.
    if (!item(row, index)) setItem(row, index, new QTableWidgetItem);
    QTableWidgetItem& cell = *item(row, index);
    Column& column = columns_[index];
    // An icon column shows its picture wherever the value is not blank, and gets no text.
    if (!column.icon.isNull()) return cell.setData(iconRole, !list.page.rows[row][index].isBlank());

    // A hidden column is not formatted at all. Rows are one line high, so line breaks become
    // spaces.
    const QString text = list.showsColumn(index) ? toQt(list.cellText(row, index)).replace('\n', ' ') : QString();
    cell.setText(text);
    const int width = widthFor(text);
    cell.setToolTip(width > column.least && column.stretches ? plainTip(text) : QString());
    // This only grows, so columns do not narrow on a page of shorter texts. A text of 60
    // characters counts as 44.
    column.filled = std::max(column.filled, std::min(width, widthFor(longestText)));
}

/// When room is short, empty space goes first and the ends of descriptions next; after that the list scrolls sideways.
void Grid::fitColumns() {
    std::vector<int> fitted;
    int room = viewport()->width();
    int needed = 0;
    for (int index = 0; index < columnCount(); ++index) {
        if (isColumnHidden(index)) continue;
        if (columns_[index].sizedByUser) {
            room -= columnWidth(index);
        } else {
            fitted.push_back(index);
            needed += columns_[index].needed();
        }
    }
    std::vector<Span> spans;
    for (const int index : fitted) spans.push_back(spanOf(columns_[index], needed > room));
    const std::vector<int> widths = share(spans, room);
    const QScopedValueRollback fitting(fitting_, true);
    for (std::size_t at = 0; at < fitted.size(); ++at) setColumnWidth(fitted[at], widths[at]);
    // Needed even though resized sections call it too: if no width changed, no signal came, but
    // the viewport or header height may have.
    followFrozen();
}

void Grid::freeze(int columns) {
    frozenCount_ = columns;
    frozen_ = new FrozenColumns(this);
    // The user sizes a frozen column on its header.
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Widths that came from the grid are not sent back to it, which would mark them as the
        // user's.
        if (!following_ && columnWidth(column) != width) setColumnWidth(column, width);
    });
    // A child made after its parent is on screen stays hidden until it is shown.
    frozen_->show();
}

/// The frozen columns show what the grid's own do, as wide, under as high a header.
void Grid::followFrozen() {
    if (!frozen_) return;
    const QScopedValueRollback following(following_, true);
    int width = 0;
    for (int column = 0; column < columnCount(); ++column) {
        const bool frozen = column < frozenCount_ && !isColumnHidden(column);
        frozen_->setColumnHidden(column, !frozen);
        if (!frozen) continue;
        // A column that the user may not size must refuse it on the frozen header as well.
        frozen_->horizontalHeader()->setSectionResizeMode(column, horizontalHeader()->sectionResizeMode(column));
        frozen_->setColumnWidth(column, columnWidth(column));
        width += columnWidth(column);
    }
    QHeaderView& header = *frozen_->horizontalHeader();
    // With headers of equal height, the rows of both views lie level.
    header.setFixedHeight(horizontalHeader()->height());
    header.setSortIndicator(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
    header.viewport()->update();
    // Frozen columns wider than the list are cut at its edge, and leave its scroll bar free.
    frozen_->setGeometry(frameWidth(), frameWidth(), std::min(width, viewport()->width()),
                         horizontalHeader()->height() + viewport()->height());
}

void Grid::keepFrozenInPlace(int logical, int from, int to) {
    // With two frozen columns, column 0 dropped at place 3 is sent back, and so is column 3
    // dropped at place 1. The move back reports itself here as well, but then both sides agree and
    // it ends.
    if ((logical < frozenCount_) != (to < frozenCount_)) horizontalHeader()->moveSection(to, from);
}

// Takes x in the grid's own coordinates. The frozen view lies on top, so it is asked first.
// QTableView is named because Grid has a columnAt() of its own that hides it; the view's gives -1
// where there is no column.
std::pair<const QHeaderView*, int> Grid::headerAt(int x) const {
    if (frozen_ && !frozen_->isHidden() && x >= frozen_->x() && x <= frozen_->geometry().right())
        return {frozen_->horizontalHeader(), frozen_->columnAt(x - frozen_->x())};
    return {horizontalHeader(), QTableView::columnAt(x - viewport()->x())};
}

// Goes by contents and pictures, and leaves out widths that the user has chosen.
int Grid::wantedWidth() const {
    int width = 2 * frameWidth();
    for (int index = 0; index < columnCount(); ++index)
        if (!isColumnHidden(index)) width += columns_[index].wanted();
    return width;
}

// Uses the header's hint, not its present height, so the answer is right before the grid has been
// laid out.
int Grid::heightFor(int rows) const {
    return 2 * frameWidth() + horizontalHeader()->sizeHint().height() + rows * rowPitch();
}

// Counts whole rows, and at least one even in a viewport too low for it.
int Grid::roomForRows() const { return std::max(viewport()->height() / rowPitch(), 1); }

void Grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fitColumns();
    // Has an empty default, unlike the other callbacks, so a resize may come before the owner has
    // set it.
    roomChanged();
}

void Grid::mousePressEvent(QMouseEvent* event) { rowClicked(rowAt(event->position().toPoint().y())); }

// The first press of the pair has already gone to rowClicked(). Space below the last row does not
// count.
void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rowAt(event->position().toPoint().y()) >= 0) rowDoubleClicked();
}

void Grid::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    // A mostly sideways turn is left to Qt, which scrolls the columns.
    if (std::abs(turn.x()) > std::abs(turn.y())) return QTableWidget::wheelEvent(event);
    // Small turns add up until they make a row. At 3 lines a step, a turn of 30 leaves -90 and no
    // row; a second makes -180, which is one row up with -60 kept. Turning the wheel away gives
    // negative rows.
    wheelRest_ -= turn.y() * QApplication::wheelScrollLines();
    const int rows = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
    if (rows != 0) wheelTurned(rows);
}

}  // namespace stock::desktop
