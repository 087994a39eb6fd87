/*
 * Stacks the sheets of a laid-out printout in a scrolling viewport and derives the current sheet
 * from the scroll position. The vertical scroll bar holds the place: keys and zooming set its
 * value, Qt answers a change with scrollContentsBy, and that repaints and calls moved. Vertical
 * distances are counted in pitch(), a zoomed sheet plus one gap, so the ranges must be refitted
 * whenever the zoom or the viewport changes.
 */
#include "platform/preview/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/desktop/look.h"

namespace stock::preview {
namespace {

constexpr int gap = 16;
constexpr int scrollStep = 40;
constexpr qreal zoomFactor = 1.2;
constexpr int mostZoomSteps = 5;

}  // namespace

PageView::PageView(std::shared_ptr<const Pages> pages) : pages_(std::move(pages)) {
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
}

QSize PageView::sheetSize() const { return (Pages::sheet * std::pow(zoomFactor, zoomSteps_)).toSize(); }
int PageView::pitch() const { return sheetSize().height() + gap; }
QSize PageView::sizeHint() const {
    return sheetSize() + QSize(2 * gap + verticalScrollBar()->sizeHint().width(), 2 * gap);
}

// Unzoomed, the pitch is 1123 + 16 = 1139. In a view 800 high the middle is 400, so the second
// sheet becomes current at a scroll of 739. Halving no more than one pitch keeps the first sheet
// current at the top of a very tall view.
int PageView::page() const {
    const int middle = std::min(viewport()->height(), pitch()) / 2;
    return std::min((verticalScrollBar()->value() + middle) / pitch(), pages_->count() - 1);
}

// Relies on the scroll bar to clamp: page -1 ends at 0 and count() at the maximum.
void PageView::turnTo(int page) { verticalScrollBar()->setValue(page * pitch()); }

void PageView::zoomBy(int steps) {
    const qreal place = qreal(verticalScrollBar()->value()) / pitch();
    zoomSteps_ = std::clamp(zoomSteps_ + steps, -mostZoomSteps, mostZoomSteps);
    // The new range must be in place first, or setValue would clamp to the old maximum.
    fitScrollBars();
    verticalScrollBar()->setValue(qRound(place * pitch()));
    // At the very top the value stays 0, so no scroll event would bring the repaint.
    viewport()->update();
}

void PageView::fitScrollBars() {
    const QSize room = viewport()->size();
    const int lastTop = (pages_->count() - 1) * pitch();
    // The last sheet can reach the top of the view even if the view is taller than it.
    verticalScrollBar()->setRange(0, lastTop + std::max(0, pitch() + gap - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setRange(0, std::max(0, sheetSize().width() + 2 * gap - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
}

void PageView::resizeEvent(QResizeEvent*) { fitScrollBars(); }

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    moved();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp: return turnTo(page() - 1);
        case Qt::Key_PageDown: return turnTo(page() + 1);
        case Qt::Key_Home: return turnTo(0);
        case Qt::Key_End: return turnTo(pages_->count());
        case Qt::Key_Plus:
        case Qt::Key_Equal: return zoomBy(1);
        case Qt::Key_Minus: return zoomBy(-1);
        default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desktop::colour::border);
    const QSize sheet = sheetSize();
    const int left = std::max(gap, (viewport()->width() - sheet.width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    const int last = std::min((scrolled + viewport()->height()) / pitch(), pages_->count() - 1);
    for (int page = scrolled / pitch(); page <= last; ++page) {
        painter.save();
        painter.translate(left, gap + page * pitch() - scrolled);
        painter.fillRect(QRect({}, sheet), desktop::colour::paper);
        const qreal scale = std::pow(zoomFactor, zoomSteps_);
        painter.scale(scale, scale);
        pages_->paint(painter, page);
        painter.restore();
    }
}

}  // namespace stock::preview
