// Labels, displays, buttons, check boxes and drop lists.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "platform/desktop/control_view.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/look.h"
#include "platform/runtime/language.h"

namespace stock::desktop {
namespace {

Extent oneLine(Span width) { return {width, Span::fixed(lineHeight())}; }

class LabelView : public ViewOf<QLabel> {
public:
    LabelView(Control& control, ControlPane& pane) : ViewOf(control, pane) {
        // Captions are data, and Qt would otherwise guess whether one is rich text.
        shown().setTextFormat(Qt::PlainText);
        // Qt underlines the Alt letter only in a label that has a buddy.
        shown().setBuddy(&pane);
    }

private:
    void read(const Control& control) override { shown().setText(captionOf(control.caption())); }
    // A label with no text counts as absent and takes up no room.
    bool present() const override { return ControlView::present() && !shown().text().isEmpty(); }
    Extent extent() const override {
        const QSize size = shown().sizeHint();
        return {Span::fixed(size.width()), Span::fixed(std::max(size.height(), lineHeight()))};
    }
};

/// A figure stands in a well, so that the eye finds its right edge; a text stands free and is cut with an ellipsis.
class ValueLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Set by DisplayView at each read; paintEvent takes its room and background from it.
    bool inWell = false;

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (inWell) paintPanel(painter, rect(), colour::well, colour::well);
        const QRect room = inWell ? rect().adjusted(textPadding, 0, -textPadding, 0) : rect();
        painter.drawText(room, static_cast<int>(alignment()) | Qt::TextSingleLine,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

// True for the first child of a Field, which stands where a label would. The control is itself a
// child of that holder, so front() has something to return.
bool servesAsLabel(const Control& control) {
    const Control* holder = control.parent();
    return holder && holder->kind() == ControlKind::Field && holder->children().front().get() == &control;
}

class DisplayView : public ViewOf<ValueLabel> {
public:
    DisplayView(Control& control, ControlPane& pane) : ViewOf(control, pane) { shown().setTextFormat(Qt::PlainText); }

private:
    void read(const Control& control) override {
        const Picture& picture = control.traits().picture;
        const QString text = toQt(control.shownValue());
        shown().setText(text);
        shown().setAlignment(alignmentOf(picture));
        shown().inWell = picture.kind() != Picture::Kind::Text;
        width_ = valueWidth(picture, control.traits().width);
        if (servesAsLabel(control)) {
            // As a label it is just as wide as its present text, without the padding that a well
            // needs.
            width_ = Span::fixed(widthFor(text) - 2 * textPadding);
        } else if (width_.least == width_.wanted) {
            width_ = width_ | Span::fixed(widthFor(text));
        } else {
            // This width can give way, so the text may be cut; the tip is there to show it in
            // full.
            width_.claim = Claim::Blank;
            if (shown().toolTip().isEmpty()) shown().setToolTip(plainTip(text));
        }
    }
    Extent extent() const override { return oneLine(width_); }

    Span width_;
};

/// A click or the space bar presses it.
template <class Button>
class PressedView : public ViewOf<Button> {
public:
    PressedView(Control& control, ControlPane& pane) : ViewOf<Button>(control, pane) {
        // Qt emits clicked for the user's doing and not for setChecked, so bringing a check box up
        // to date sends no input.
        QObject::connect(&this->shown(), &Button::clicked,
                         [this] { this->pane_.sendInTurn(this->input(Input::Kind::Press)); });
    }

private:
    bool takeKey(const KeyStroke& stroke, Key) override {
        switch (stroke.key) {
            // A key that arrives here has had its turn and answers directly, whereas a click must
            // still queue.
            case Qt::Key_Space: this->pane_.send(this->input(Input::Kind::Press)); return true;
            case Qt::Key_Left: this->pane_.send({.key = Key::BackTab}); return true;
            case Qt::Key_Right: this->pane_.send({.key = Key::Tab}); return true;
            default: return false;
        }
    }
};

class ButtonView : public PressedView<QPushButton> {
public:
    ButtonView(Control& control, ControlPane& pane) : PressedView(control, pane) {
        shown().setIcon(iconOf(control.traits().icon));
        shown().setIconSize({smallIconSize, smallIconSize});
        shown().setDefault(control.traits().role == ButtonRole::Completes);
    }

private:
    void read(const Control& control) override { shown().setText(captionOf(control.caption())); }
    Extent extent() const override {
        const QString text = shown().text();
        // A button without a caption, or with three dots, is kept small whatever its icon.
        if (text.isEmpty() || text == "...") return oneLine(Span::fixed(lineHeight() + textPadding));
        const int icon = shown().icon().isNull() ? 0 : smallIconSize + textPadding;
        // TextShowMnemonic leaves the ampersand of the Alt letter out of the measure. If
        // textPadding were 4, a caption 50 wide without an icon would need at least 58 and want
        // 66, or the width of eight characters if that is more.
        const int least = shown().fontMetrics().size(Qt::TextShowMnemonic, text).width() + icon + 2 * textPadding;
        constexpr int usualCharacters = 8;
        return oneLine({least, std::max(least + 2 * textPadding, widthFor(usualCharacters))});
    }
};

class CheckView : public PressedView<QCheckBox> {
public:
    using PressedView::PressedView;

private:
    void read(const Control& control) override {
        shown().setText(captionOf(control.caption()));
        // Any value that is not blank shows as checked. This also overrides the state that Qt gave
        // the box on a click, so the field has the last word.
        shown().setChecked(!control.traits().field.get().isBlank());
        if (control.readOnly()) shown().setEnabled(false);
    }
    Extent extent() const override { return oneLine(Span::fixed(shown().sizeHint().width())); }
    // The ring keeps clear of the box's edges. For a check box at x = 20 it starts at 16: three
    // pixels from here and one more from markFocus.
    QRect focusArea() const override { return shown().geometry().adjusted(-3, 0, 1, 0); }
};

class DropBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> clicked;

private:
    // Qt would open the list on the press itself; here the press is only reported. `clicked` must
    // be set by then, since calling an empty function throws.
    void mousePressEvent(QMouseEvent*) override { clicked(); }
};

// What the user picks is sent as a Choose input, and the next read sets the row from the control.
// Keys either search by letters or go to Qt's combo box, whose activated signal comes back as a
// gesture.
class DropView : public ViewOf<DropBox> {
public:
    DropView(Control& control, ControlPane& pane) : ViewOf(control, pane) {
        constexpr int mostRowsShown = 16;
        shown().setMaxVisibleItems(mostRowsShown);
        shown().clicked = [this] { openInTurn(); };
        // Qt emits activated only when the user picks a row, so the setCurrentIndex in read sends
        // nothing back.
        QObject::connect(&shown(), &QComboBox::activated,
                         [this](int row) { pane_.sendInTurn(input(Input::Kind::Choose, row)); });
    }

private:
    /// Leaving the entry before it can change the choices, or be refused.
    void openInTurn() {
        // The Focus input ends the current wait, so the gesture after it runs only when the thread
        // waits again. By then the focus has moved or been refused, and a refusal leaves the list
        // shut.
        if (!focused()) pane_.sendInTurn(input(Input::Kind::Focus));
        pane_.inTurn([this] {
            if (focused()) shown().showPopup();
        });
    }

    void read(const Control& control) override {
        // Letters typed before the focus left must not join those typed after it returns.
        if (!focused()) sought_.clear();
        QStringList choices;
        for (const std::string& choice : control.choices) choices << toQt(translated(choice));
        // The rows are refilled only when they differ. choices_ must match them row for row,
        // because the search reads it by row number.
        if (choices != choices_) {
            choices_ = choices;
            shown().clear();
            shown().addItems(choices);
        }
        // A stored value that is no longer on offer still shows.
        shown().setPlaceholderText(control.chosen() < 0 ? toQt(control.shownValue()) : QString());
        // With a negative index no row is current, and that is when Qt shows the placeholder.
        shown().setCurrentIndex(control.chosen());
        if (control.readOnly()) shown().setEnabled(false);
        width_ = valueWidth(control.traits().picture, control.traits().width);
        // Only the wanted width grows to fit the longest choice; the least stays, so a narrow
        // window can still squeeze the box.
        for (const QString& choice : choices) width_.wanted = std::max(width_.wanted, widthFor(choice));
    }

    Extent extent() const override { return oneLine(width_ + smallIconSize); }

    bool takeKey(const KeyStroke& stroke, Key meaning) override {
        if (continuesSearch(stroke)) {
            search(stroke.text);
            return true;
        }
        sought_.clear();
        using enum Key;
        // None is in the list so that keys without a meaning here reach Qt too, among them the
        // blank that opens the list. Tab, Enter and Esc are not, and go back to the pane.
        const auto own = {None, Up, Down, PageUp, PageDown, Home, End};
        if (std::find(own.begin(), own.end(), meaning) == own.end()) return false;
        stroke.sendTo(shown());
        return true;
    }

    /// A blank opens the list, unless it stands inside a name that is being typed.
    bool continuesSearch(const KeyStroke& stroke) const {
        return !stroke.text.isEmpty() && stroke.text[0].isPrint() && (stroke.text != " " || !sought_.isEmpty());
    }

    /// Goes to the choice that begins with all that was typed or, failing that, to the next with the last letter. Qt's
    /// own search goes by the clock, which keys typed ahead do not.
    void search(const QString& letter) {
        const int current = shown().currentIndex();
        // Take Amber, Bronze and Blue with Amber current. B finds nothing to extend and goes to
        // Bronze; L makes "bl", is sought from Bronze on and finds Blue. Another B makes "blb",
        // which fails, so the search starts afresh with "b" after Blue and wraps round to Bronze.
        int row = sought_.isEmpty() ? -1 : firstBeginning(sought_ += letter, std::max(current, 0));
        if (row < 0) row = firstBeginning(sought_ = letter, current + 1);
        // Nothing is sent for the row that is already current, so the wait goes on.
        if (row >= 0 && row != current) pane_.send(input(Input::Kind::Choose, row));
    }

    int firstBeginning(const QString& text, int from) const {
        const int count = shown().count();
        // Looks at each row once, wrapping past the end, so `from` may equal the count. With no
        // rows the loop does not run and nothing is divided by zero.
        for (int row = from; row < from + count; ++row)
            if (choices_[row % count].startsWith(text, Qt::CaseInsensitive)) return row % count;
        return -1;
    }

    QStringList choices_;
    QString sought_;
    Span width_;
};

}  // namespace

ViewPointer labelView(Control& control, ControlPane& pane) { return std::make_unique<LabelView>(control, pane); }
ViewPointer displayView(Control& control, ControlPane& pane) { return std::make_unique<DisplayView>(control, pane); }
ViewPointer buttonView(Control& control, ControlPane& pane) { return std::make_unique<ButtonView>(control, pane); }
ViewPointer checkView(Control& control, ControlPane& pane) { return std::make_unique<CheckView>(control, pane); }
ViewPointer dropView(Control& control, ControlPane& pane) { return std::make_unique<DropView>(control, pane); }

}  // namespace stock::desktop
