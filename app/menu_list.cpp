/*
 * Shows the menu as one list in which headings and entries are both rows. `entries_` holds the
 * rows of the entries alone, in the caller's order, so a position in it is the index that the
 * caller gets back. Clicks, Enter and number keys all go through choose(), which turns a row into
 * that index. The painter tells the two kinds of row apart by whether a number is stored with
 * them.
 */
#include "app/menu_list.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/desktop/look.h"
#include "platform/runtime/language.h"

namespace stock {
namespace {

using namespace desktop;

// The title is the row's ordinary text; purpose and number are kept beside it under roles of their
// own.
constexpr int purposeRole = Qt::UserRole;
/// From 1; a heading has none.
constexpr int numberRole = Qt::UserRole + 1;
constexpr int inset = 10;

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

class EntryPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    // Room for the square with the entry's number and an inset on either side of it.
    static int textLeft() { return 2 * inset + lineHeight(); }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& row) const override {
        // A heading asks for no width, so the entries alone decide how wide the list is.
        if (!row.data(numberRole).isValid()) return {0, lineHeight() + textPadding};
        // The title is measured in bold because it is painted in bold; the plain font would give
        // too small a width.
        const int width = std::max(QFontMetrics(bold(option.font)).horizontalAdvance(row.data().toString()),
                                   option.fontMetrics.horizontalAdvance(row.data(purposeRole).toString()));
        return {textLeft() + width + 2 * inset, 2 * option.fontMetrics.height() + inset + textPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& row) const override {
        // paintEntry() leaves the pen and font changed, and the same painter goes on to the next
        // row.
        painter->save();
        if (row.data(numberRole).isValid()) {
            paintEntry(*painter, option, row);
        } else {
            painter->setPen(colour::quietInk);
            painter->drawText(option.rect.adjusted(inset, 0, 0, -textPadding), Qt::AlignBottom,
                              row.data().toString().toUpper());
        }
        painter->restore();
    }

    static void paintEntry(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& row) {
        // One pixel less above and below leaves a gap of two between neighbouring panels.
        const QRect area = option.rect.adjusted(0, 1, 0, -1);
        // Focus is tested first, so the current row has its strong colour while the list has the
        // keyboard and the quiet one when it does not.
        if (option.state & QStyle::State_HasFocus)
            paintPanel(painter, area, colour::chosenRow, colour::accent);
        else if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
            paintPanel(painter, area, colour::restingRow, colour::restingRow);

        // QRect rounds its centre down. In an area of 40 pixels from 0 the centre is 19, so a key
        // 20 high starts at 19 - 10 + 1 = 10 and leaves 10 on both sides.
        const QRect key(area.left() + inset, area.center().y() - lineHeight() / 2 + 1, lineHeight(), lineHeight());
        paintPanel(painter, key, colour::paper, colour::border);
        const QRect text = area.adjusted(textLeft(), textPadding, 0, -textPadding);
        painter.setPen(colour::quietInk);
        painter.drawText(key, Qt::AlignCenter, row.data(numberRole).toString());
        // Purpose and title share one rectangle, at its bottom and its top. The purpose is drawn
        // before the font turns bold.
        painter.drawText(text, Qt::AlignBottom, row.data(purposeRole).toString());
        painter.setPen(colour::ink);
        painter.setFont(bold(option.font));
        painter.drawText(text, Qt::AlignTop, row.data().toString());
    }
};

}  // namespace

MenuList::MenuList(const std::vector<MenuEntry>& entries, std::function<void(std::size_t)> chosen)
    : chosen_(std::move(chosen)) {
    setItemDelegate(new EntryPainter(this));
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the viewport repaint as the pointer comes and goes, which the colour under the pointer
    // depends on.
    viewport()->setAttribute(Qt::WA_Hover);
    for (std::size_t at = 0; at < entries.size(); ++at) {
        const MenuEntry& entry = entries[at];
        if (at == 0 || entry.heading != entries[at - 1].heading)
            (new QListWidgetItem(toQt(translated(entry.heading)), this))->setFlags(Qt::NoItemFlags);
        entries_.push_back(new QListWidgetItem(toQt(translated(entry.title)), this));
        entries_.back()->setData(purposeRole, toQt(translated(entry.purpose)));
        // Taken after the row was added, so the first entry gets 1.
        entries_.back()->setData(numberRole, static_cast<int>(entries_.size()));
    }
    if (!entries_.empty()) setCurrentItem(entries_.front());
    connect(this, &QListWidget::itemClicked, this, &MenuList::choose);
}

QSize MenuList::sizeHint() const {
    int height = 0;
    for (int row = 0; row < count(); ++row) height += sizeHintForRow(row);
    return {sizeHintForColumn(0), height};
}

void MenuList::choose(QListWidgetItem* item) {
    const auto found = std::ranges::find(entries_, item);
    // A heading, or the null that currentItem() gives for an empty list, is not among the entries
    // and does nothing.
    if (found == entries_.end()) return;
    setCurrentItem(item);
    chosen_(found - entries_.begin());
}

void MenuList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Holding Enter down would otherwise open the same entry again and again.
        if (!event->isAutoRepeat()) choose(currentItem());
    } else if (key == Qt::Key_Home && !entries_.empty()) {
        // The first row is a heading, which Qt would not go to.
        setCurrentItem(entries_.front());
    } else if (key >= Qt::Key_1 && key <= Qt::Key_9 && key - Qt::Key_1 < std::ssize(entries_)) {
        // Key 3 gives index 2. A digit beyond the last entry is left to the list's usual handling.
        choose(entries_[key - Qt::Key_1]);
    } else {
        QListWidget::keyPressEvent(event);
    }
}

}  // namespace stock
