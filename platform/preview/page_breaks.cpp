#include "platform/preview/page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace stock::preview {
namespace {

using Band = Pages::Band;

/// A place where a page may start, and the head that it then repeats.
struct Break {
    qreal at = 0;
    Band head;
};

QRectF areaOf(const QTextBlock& block) { return block.document()->documentLayout()->blockBoundingRect(block); }

qreal topOfRow(const QTextTable& table, int row) {
    qreal top = std::numeric_limits<qreal>::max();
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        const qreal padding =
            format.hasProperty(QTextFormat::TableCellTopPadding) ? format.topPadding() : table.format().cellPadding();
        top = std::min(top, areaOf(cell.firstCursorPosition().block()).top() - padding - format.topBorder());
    }
    return top;
}

/// A row that goes on from the one above: its first cell is empty, as beside the lots of a line, or spans from above.
bool continues(const QTextTable& table, int row) {
    const QTextTableCell first = table.cellAt(row, 0);
    if (first.row() != row) return true;
    QTextCursor text = first.firstCursorPosition();
    text.setPosition(first.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return text.selectedText().trimmed().isEmpty();
}

void addBreaksOf(const QTextTable& table, std::vector<Break>& breaks) {
    const qreal top = topOfRow(table, 0);
    breaks.push_back({top});
    const int headRows = table.format().headerRowCount();
    if (headRows <= 0 || headRows >= table.rows()) return;
    const Band head{top, topOfRow(table, headRows)};
    // Neither the head nor the last row, which holds the totals, is left alone on a page.
    for (int row = headRows + 1; row < table.rows() - 1; ++row)
        if (!continues(table, row)) breaks.push_back({topOfRow(table, row), head});
}

std::vector<Break> breaksOf(const QTextDocument& strip) {
    std::vector<Break> breaks;
    for (auto part = strip.rootFrame()->begin(); !part.atEnd(); ++part) {
        if (const auto* table = qobject_cast<const QTextTable*>(part.currentFrame()))
            addBreaksOf(*table, breaks);
        else if (part.currentBlock().isValid() && !part.currentBlock().text().isEmpty())
            breaks.push_back({areaOf(part.currentBlock()).top()});
    }
    std::ranges::stable_sort(breaks, {}, &Break::at);
    return breaks;
}

/// From top to bottom.
std::vector<Band> textLinesOf(const QTextDocument& strip) {
    std::vector<Band> lines;
    for (QTextBlock block = strip.begin(); block.isValid(); block = block.next()) {
        const qreal top = areaOf(block).top();
        for (int at = 0; !block.text().isEmpty() && at < block.layout()->lineCount(); ++at) {
            const QTextLine line = block.layout()->lineAt(at);
            lines.push_back({top + line.y(), top + line.y() + line.height()});
        }
    }
    std::ranges::sort(lines, {}, &Band::top);
    return lines;
}

/// For what is longer than a page: the lowest place in the room that cuts no line of text, if its lower half has one.
qreal cutBetweenLines(const std::vector<Band>& lines, const Band& room) {
    const auto below = std::ranges::lower_bound(lines, room.bottom, {}, &Band::top);
    const qreal middle = room.top + room.height() / 2;
    qreal cut = room.bottom;
    for (auto line = std::make_reverse_iterator(below); line != lines.rend() && line->top > middle; ++line)
        if (line->bottom > cut) cut = line->top;
    return cut;
}

}  // namespace

std::vector<Pages::Page> breakIntoPages(const QTextDocument& strip, qreal pageHeight) {
    const qreal length = strip.size().height();
    const std::vector<Break> breaks = breaksOf(strip);
    const std::vector<Band> lines = textLinesOf(strip);
    const qreal lastText = lines.empty() ? 0 : lines.back().bottom;

    std::vector<Pages::Page> pages;
    for (Break start;;) {
        if (start.head.height() > pageHeight / 2) start.head = {};
        const Band room{start.at, start.at + pageHeight - start.head.height()};
        if (lastText <= room.bottom) {
            pages.push_back({start.head, {room.top, std::min(length, room.bottom)}});
            return pages;
        }
        const auto beyond = std::ranges::upper_bound(breaks, room.bottom, {}, &Break::at);
        // A break above the page's first line would leave it blank.
        const auto firstLine = std::ranges::lower_bound(lines, room.top, {}, &Band::top);
        const bool hasBreak = beyond != breaks.begin() && firstLine != lines.end() && beyond[-1].at > firstLine->top;
        const Break next = hasBreak ? beyond[-1] : Break{cutBetweenLines(lines, room), start.head};
        pages.push_back({start.head, {room.top, next.at}});
        start = next;
    }
}

}  // namespace stock::preview
