/*
 * Shows one page of a list in a grid, beside a scroll bar that does not know the true position.
 * Clicks, the wheel and the bar become inputs for the program, and the state of the list comes
 * back through read(). The bar is therefore put back to its resting place after a move, and only
 * the distance is sent. The number of rows that fit goes to the program through news(), which
 * falls silent once the page last read has that capacity.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "platform/desktop/control_view.h"
#include "platform/desktop/grid.h"
#include "platform/desktop/look.h"

namespace stock::desktop {
namespace {

constexpr int fewestRows = 2;
constexpr int rowsInForm = 5;
constexpr int rowsInBrowse = 16;
// In characters.
constexpr int narrowestList = 28;
constexpr int widestInForm = 110;
constexpr int narrowestBrowse = 76;

/// Rows are never counted, so the scroll bar's handle stands at the top, in the middle or at the bottom. Its track is
/// so many pages long.
constexpr int trackPages = 6;

class ListView : public ViewOf<Grid> {
public:
    ListView(Control& control, ControlPane& pane, bool fillsWindow)
        : ViewOf(control, pane), pager_(new QScrollBar(Qt::Vertical, &pane)), fillsWindow_(fillsWindow) {
        using enum Input::Kind;
        shown().rowClicked = [this](int row) { pane_.sendInTurn(row < 0 ? input(Focus) : input(Choose, row)); };
        shown().rowDoubleClicked = [this] { pressInTurn(stock::Key::DoubleClick); };
        shown().wheelTurned = [this](int rows) { scrollInTurn(rows); };
        // The task is empty because the callback carries no size; news() compares the room and
        // reports it.
        shown().roomChanged = [this] { pane_.inTurn([] {}); };
        QObject::connect(shown().horizontalHeader(), &QHeaderView::sectionClicked,
                         [this](int column) { pane_.sendInTurn(input(Sort, column)); });
        QObject::connect(pager_, &QScrollBar::actionTriggered, [this](int action) { step(action); });
        QObject::connect(pager_, &QScrollBar::sliderReleased, [this] { dropHandle(); });
        pager_->setTracking(false);
        pager_->setContextMenuPolicy(Qt::NoContextMenu);
    }

private:
    void read(const Control& control) override {
        const ListPage& page = control.page;
        shown().read(control, focused());
        capacity_ = page.capacity;
        definedRows_ = control.traits().height;
        const bool allShown = page.atStart && page.atEnd;
        pager_->setEnabled(control.enabled() && !allShown);
        pager_->setRange(0, allShown ? 0 : trackPages * capacity_);
        pager_->setPageStep(capacity_);
        // With a capacity of 10 the track ends at 60, and the handle rests at 0, 30 or 60.
        resting_ = page.atStart ? 0 : page.atEnd ? pager_->maximum() : pager_->maximum() / 2;
        // Not while the user holds the handle, or a page that arrives meanwhile would pull it
        // away.
        if (!pager_->isSliderDown()) pager_->setValue(resting_);
        // What scrolls into sight later must not make the window grow.
        if (openingWidth_ == 0) openingWidth_ = shown().wantedWidth();
    }

    Extent extent() const override {
        const int width = fillsWindow_ ? std::max(openingWidth_, widthFor(narrowestBrowse))
                                       : std::clamp(openingWidth_, widthFor(narrowestList), widthFor(widestInForm));
        const int rowsOfForm = definedRows_ > 0 ? definedRows_ : rowsInForm;
        // A list in a form gets its defined rows, or 5 if it defines none; a browse gets 16 or
        // more. The least asked for below is two rows, but a form list defined with one row asks
        // for one.
        const int rows = fillsWindow_ ? std::max(definedRows_, rowsInBrowse) : rowsOfForm;
        return {Span{widthFor(narrowestList), width, Claim::Rows} + pager_->sizeHint().width(),
                {shown().heightFor(std::min(rows, fewestRows)), shown().heightFor(rows), Claim::Rows}};
    }

    void place(const QRect& room, Places& places) const override {
        const int pagerWidth = pager_->sizeHint().width();
        places[&widget()] = room.adjusted(0, 0, -pagerWidth, 0);
        places[pager_] = room.adjusted(room.width() - pagerWidth, 0, 0, 0);
    }

    QRect focusArea() const override { return shown().geometry() | pager_->geometry(); }

    std::optional<Input> news() const override {
        if (!shown().isVisible() || shown().roomForRows() == capacity_) return std::nullopt;
        return input(Input::Kind::Resize, shown().roomForRows());
    }

    bool takeKey(const KeyStroke& stroke, Key) override {
        if (stroke.key != Qt::Key_Left && stroke.key != Qt::Key_Right) return false;
        QScrollBar& bar = *shown().horizontalScrollBar();
        // Moves by half the narrowest list. The program is not told, and the bar stops at its own
        // ends.
        bar.setValue(bar.value() + (stroke.key == Qt::Key_Left ? -1 : 1) * widthFor(narrowestList) / 2);
        return true;
    }

    void scrollInTurn(int rows) { pane_.sendInTurn(input(Input::Kind::Scroll, rows)); }

    /// A key for this list, so none if the list could not get the focus.
    void pressInTurn(Key key) {
        pane_.inTurn([this, key] {
            // Tested when the turn comes and not when the key is queued, as a Focus input sent
            // just before may still have to take effect.
            if (focused()) pane_.send({.key = key});
        });
    }

    void step(int action) {
        if (pager_->isSliderDown()) return;
        // Qt has moved the slider position by now, but not yet the value. A page down from 30 with
        // a capacity of 10 gives 40 - 30 = 10 rows. At the end of the track a further page gives 0
        // and is dropped, while a single step still sends one row.
        int rows = pager_->sliderPosition() - resting_;
        if (action == QScrollBar::SliderSingleStepAdd || action == QScrollBar::SliderSingleStepSub)
            rows = action == QScrollBar::SliderSingleStepAdd ? 1 : -1;
        pager_->setSliderPosition(resting_);
        if (rows != 0) scrollInTurn(rows);
    }

    void dropHandle() {
        const int position = pager_->sliderPosition();
        pager_->setSliderPosition(resting_);
        if (position == resting_) return;
        // Dropped inside the track, the handle scrolls by its distance: from 30 to 45 is 15 rows.
        if (position > 0 && position < pager_->maximum()) return scrollInTurn(position - resting_);
        // Must go before the key, because pressInTurn() drops the key if the list has no focus.
        pane_.sendInTurn(input(Input::Kind::Focus));
        pressInTurn(position == 0 ? Key::Home : Key::End);
    }

    QScrollBar* pager_;
    bool fillsWindow_;
    int capacity_ = 0;
    int definedRows_ = 0;
    int openingWidth_ = 0;
    int resting_ = 0;
};

}  // namespace

ViewPointer listView(Control& control, ControlPane& pane, bool fillsWindow) {
    return std::make_unique<ListView>(control, pane, fillsWindow);
}

}  // namespace stock::desktop
