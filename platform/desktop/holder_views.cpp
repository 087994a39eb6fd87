// Boxes and sheets: a frame that lies beneath the widgets of its content.
#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <algorithm>

#include "platform/desktop/control_view.h"
#include "platform/desktop/look.h"
#include "platform/runtime/language.h"

namespace stock::desktop {
namespace {

// extent() adds it on both sides and place() takes it off again, so the room asked for matches the
// room used: 2 * 9 = 18 in each direction.
constexpr int inset = 9;

// Paints a panel with a heading at its top left. A box sets the heading and asks here for its
// measures; a sheet leaves it empty and uses only the panel.
class Frame : public QWidget {
public:
    using QWidget::QWidget;
    QString heading;

    QFont headingFont() const {
        QFont bold = font();
        bold.setBold(true);
        return bold;
    }
    // Nothing for an empty heading, so an untitled box loses no room. With a font 16 high it is 16
    // + 6 / 2 = 19.
    int headingHeight() const { return heading.isEmpty() ? 0 : fontMetrics().height() + textPadding / 2; }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintPanel(painter, rect(), colour::panel, colour::rule);
        painter.setFont(headingFont());
        painter.setPen(isEnabled() ? colour::quietInk : colour::disabledInk);
        painter.drawText(rect().adjusted(inset, textPadding, 0, 0), Qt::TextShowMnemonic, heading);
    }
};

class BoxView : public ViewOf<Frame> {
public:
    BoxView(Control& control, ControlPane& pane, const Content& content)
        : ViewOf(control, pane), content_(arrange(ControlKind::Column, content())) {}

private:
    void read(const Control& control) override {
        shown().heading = captionOf(control.caption()).trimmed();
        shown().update();
    }
    bool present() const override { return content_->present(); }
    bool isCompound() const override { return true; }

    Extent extent() const override {
        const Extent inner = content_->extent();
        const int heading = QFontMetrics(shown().headingFont()).horizontalAdvance(shown().heading);
        // The heading may be wider than the content, so both go into the width. The extra height
        // is what place() takes off: with a heading 19 high, 2 * 9 + 19 = 37.
        return {(inner.width | Span::fixed(heading)) + 2 * inset, inner.height + (2 * inset + shown().headingHeight())};
    }

    void place(const QRect& room, Places& places) const override {
        places[&widget()] = room;
        content_->place(room.adjusted(inset, inset + shown().headingHeight(), -inset, -inset), places);
    }

    std::unique_ptr<Piece> content_;
};

/// Its widget is the row of tabs. It is as large as its largest tab, so that nothing moves when the user turns them.
class SheetView : public ViewOf<QTabBar> {
public:
    SheetView(Control& control, ControlPane& pane, const Content& content)
        : ViewOf(control, pane), frame_(new Frame(&pane)), caption_(new QLabel(&pane)), tabs_(content()) {
        // The base class made the bar before the frame, and Qt puts later siblings on top. Without
        // this the frame would cover the foot of the front tab.
        frame_->stackUnder(&shown());
        caption_->setTextFormat(Qt::PlainText);
        caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown().setDrawBase(false);
        shown().setExpanding(false);
        shown().setUsesScrollButtons(false);
        // One blank tab for each view; read() fills in the captions. The bar's tabs, tabs_ and the
        // control's children must keep the same order, as one index serves for all three.
        for (std::size_t tab = 0; tab < tabs_.size(); ++tab) shown().addTab({});
        // Listens to clicks and not to every change of tab, so that setCurrentIndex() in read()
        // sends nothing back to the program.
        QObject::connect(&shown(), &QTabBar::tabBarClicked,
                         [this](int tab) { pane_.sendInTurn(input(Input::Kind::Choose, tab)); });
    }

private:
    void read(const Control& control) override {
        caption_->setText(toQt(translated(control.caption())));
        front_ = -1;
        offered_ = 0;
        captioned_ = false;
        for (int index = 0; index < shown().count(); ++index) {
            const Control& tab = *control.children()[index];
            const QString caption = captionOf(tab.caption());
            // A hidden tab keeps its index, which it would lose if it were removed.
            shown().setTabVisible(index, !tab.hidden());
            shown().setTabText(index, caption);
            shown().setTabTextColor(index, tab.enabled() ? colour::ink : colour::disabledInk);
            // Noted before hidden tabs are skipped, so a current tab that is hidden is still the
            // front one. It stays -1 if no child is the current tab.
            if (&tab == control.currentTab()) front_ = index;
            if (tab.hidden()) continue;
            ++offered_;
            captioned_ |= !caption.isEmpty();
        }
        shown().setCurrentIndex(front_);
    }

    bool present() const override {
        // The test for -1 must come before the lookup, and place() relies on it too. With two or
        // more tabs on offer the sheet stays even if the front one is empty, as the user can still
        // turn to another.
        return ControlView::present() && front_ >= 0 && (offered_ > 1 || tabs_[front_]->present());
    }
    bool isCompound() const override { return true; }

    /// The front tab covers the frame's edge, to be of one piece with it.
    QSize barSize() const { return captioned_ ? shown().sizeHint() : QSize(0, 1); }

    Extent extent() const override {
        Extent inner;
        for (const auto& tab : tabs_) {
            const Extent needs = tab->extent();
            inner = {inner.width | needs.width, inner.height | needs.height};
        }
        inner.height.claim = std::clamp(inner.height.claim, Claim::Blank, Claim::Text);
        // The page overlaps the bar by one pixel, hence the - 1. A bar 26 high adds 2 * 9 + 25 =
        // 43; without captions barSize() is 1 high and the bar adds nothing.
        return {(inner.width + 2 * inset) | Span::fixed(barSize().width() + caption_->sizeHint().width() + inset),
                inner.height + (2 * inset + barSize().height() - 1)};
    }

    void place(const QRect& room, Places& places) const override {
        if (captioned_) places[&widget()] = {room.topLeft(), barSize()};
        if (captioned_ && !caption_->text().isEmpty())
            places[caption_] = {room.topLeft() + QPoint(barSize().width(), 0),
                                QSize(room.width() - barSize().width(), barSize().height())};
        const QRect page = room.adjusted(0, barSize().height() - 1, 0, 0);
        places[frame_] = page;
        tabs_[front_]->place(page.adjusted(inset, inset, -inset, -inset), places);
    }

    // tabRect() counts from the bar's corner, so the bar's own position is added.
    QRect focusArea() const override { return shown().tabRect(front_).translated(shown().pos()); }

    // The bar is not turned here: the program gets the key, and the front tab is set in read().
    bool takeKey(const KeyStroke& stroke, Key) override {
        if (stroke.key != Qt::Key_Left && stroke.key != Qt::Key_Right) return false;
        pane_.send({.key = stroke.key == Qt::Key_Left ? Key::PreviousTab : Key::NextTab});
        return true;
    }

    Frame* frame_;
    /// The sheet's own, to the right of its tabs.
    QLabel* caption_;
    Pieces tabs_;
    int front_ = -1;
    int offered_ = 0;
    bool captioned_ = false;
};

}  // namespace

ViewPointer boxView(Control& control, ControlPane& pane, const Content& content) {
    return std::make_unique<BoxView>(control, pane, content);
}

ViewPointer sheetView(Control& control, ControlPane& pane, const Content& content) {
    return std::make_unique<SheetView>(control, pane, content);
}

}  // namespace stock::desktop
