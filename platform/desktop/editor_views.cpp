// Entries and text boxes: the only widgets that hold something which the window does not know yet.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QValidator>
#include <utility>

#include "platform/desktop/control_view.h"
#include "platform/desktop/look.h"

namespace stock::desktop {
namespace {

// Keeps the user's typing apart from the control's value. read() shows the value, edited_ marks
// typing that has not been handed over, and finishEdit() hands it over once. A derived class sets
// edited_ and installs this object as event filter on the widget that receives the mouse.
template <class Editor>
class EditorView : public ViewOf<Editor>, public QObject {
public:
    using ViewOf<Editor>::ViewOf;

protected:
    virtual QString text() const = 0;
    virtual void showText(const QString& text, bool selected) = 0;

    bool admits(const QString& text) const { return picture_.admits(text.toStdString()); }

    void read(const Control& control) override {
        picture_ = control.traits().picture;
        takesInput_ = control.takesInput();
        this->shown().setReadOnly(control.readOnly());
        const QString value = toQt(control.shownValue());
        // Typing in progress must survive a refresh. Even without an edit an equal value is not
        // shown again, as that would move the caret and change the selection.
        if (this->inUse() && (edited_ || value == text())) return;
        showText(value, this->focused());
        edited_ = false;
    }

    bool takeKey(const KeyStroke& stroke, Key meaning) override {
        // Key::None is a key without a meaning to the window, such as a letter. Keys not listed
        // here are left to the window by answering false.
        const bool edits =
            meaning == Key::None || meaning == Key::Home || meaning == Key::End || meaning == Key::Delete;
        if (edits) stroke.sendTo(this->shown());
        return edits;
    }

    Picture picture_;
    bool edited_ = false;

private:
    std::optional<std::string> finishEdit() override {
        // Clears the mark as it reads it, so a second call answers nothing until the user types
        // again.
        if (!std::exchange(edited_, false)) return std::nullopt;
        return text().toStdString();
    }

    /// The first click enters the field and selects its text; only then does the mouse move the caret or paste.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool outside = takesInput_ && !this->focused();
        if (event->type() == QEvent::MouseButtonPress) {
            // Decided at the press and kept until the next one, so the moves and the release of an
            // entering click are swallowed too.
            entering_ = outside;
            if (entering_) this->pane_.sendInTurn(this->input(Input::Kind::Focus));
        }
        // Not a mouse event to Qt, so the cast below would let it through.
        if (event->type() == QEvent::ContextMenu) return outside;
        return entering_ && dynamic_cast<QMouseEvent*>(event);
    }

    bool takesInput_ = false;
    bool entering_ = false;
};

class Admission : public QValidator {
public:
    Admission(std::function<bool(const QString&)> admits, QObject* parent)
        : QValidator(parent), admits_(std::move(admits)) {}
    // There is no Intermediate state, so the picture has to admit half-typed text as well, or it
    // could not be typed at all.
    State validate(QString& text, int&) const override { return admits_(text) ? Acceptable : Invalid; }

private:
    std::function<bool(const QString&)> admits_;
};

class EntryView : public EditorView<QLineEdit> {
public:
    EntryView(Control& control, ControlPane& pane) : EditorView(control, pane) {
        shown().installEventFilter(this);
        shown().setAcceptDrops(false);
        shown().setTextMargins(textPadding / 2, 0, textPadding / 2, 0);
        // Asks admits() at each change, so a picture replaced by read() counts at once.
        shown().setValidator(new Admission([this](const QString& text) { return admits(text); }, this));
        // textEdited reports the user's changes and not those of setText(), so showText() does not
        // set the mark.
        connect(&shown(), &QLineEdit::textEdited, this, [this] { edited_ = true; });
    }

private:
    void read(const Control& control) override {
        EditorView::read(control);
        shown().setAlignment(alignmentOf(picture_));
        width_ = valueWidth(picture_, control.traits().width);
        // The usual width stops at 17 characters, so the number actually shown is brought in as
        // well.
        if (picture_.kind() == Picture::Kind::Number) width_ = width_ | Span::fixed(widthFor(text()));
    }
    Extent extent() const override { return {width_, Span::fixed(lineHeight())}; }

    QString text() const override { return shown().text(); }
    void showText(const QString& text, bool selected) override {
        shown().setText(text);
        // After setText() the caret is at the end, so moving home with selection marks the whole
        // text.
        shown().home(selected);
    }

    Span width_;
};

class TextBoxView : public EditorView<QPlainTextEdit> {
public:
    TextBoxView(Control& control, ControlPane& pane)
        : EditorView(control, pane),
          rows_(control.traits().height > 0 ? control.traits().height : usualRows),
          characters_(control.traits().width) {
        // In a scrolling widget the mouse events go to the viewport, not to the widget itself.
        shown().viewport()->installEventFilter(this);
        shown().setAcceptDrops(false);
        connect(&shown(), &QPlainTextEdit::textChanged, this, [this] { checkEdit(); });
    }

private:
    static constexpr int usualRows = 3;

    void read(const Control& control) override {
        EditorView::read(control);
        QPalette palette = pane_.palette();
        if (control.readOnly()) palette.setColor(QPalette::Base, colour::well);
        shown().setPalette(palette);
    }

    Extent extent() const override {
        const auto heightFor = [&](int rows) {
            return lineHeight() + (rows - 1) * shown().fontMetrics().lineSpacing();
        };
        Span width = valueWidth(picture_, characters_);
        width.claim = Claim::Text;
        // With three rows it can shrink to two and wants all three.
        return {width, {heightFor(std::min(rows_, 2)), heightFor(rows_) + 2, Claim::Text}};
    }

    bool takeKey(const KeyStroke& stroke, Key meaning) override {
        // Ctrl+Enter is not used here and so stays with the window.
        const bool breaksLine = meaning == Key::Enter && !stroke.modifiers.testFlag(Qt::ControlModifier);
        if (breaksLine) shown().insertPlainText("\n");
        return breaksLine ||
               EditorView::takeKey(stroke, meaning == Key::Up || meaning == Key::Down ? Key::None : meaning);
    }

    QString text() const override { return shown().toPlainText(); }
    void showText(const QString& text, bool selected) override {
        // textChanged also reports changes made by the program; unblocked, it would run
        // checkEdit() and mark the control's own value as edited.
        const QSignalBlocker ownChange(shown());
        shown().setPlainText(text);
        // Read back from the widget, which may hold line breaks in another form than the text it
        // was given.
        admitted_ = this->text();
        if (selected) shown().selectAll();
    }

    void checkEdit() {
        const QString typed = text();
        // A shorter text passes even if the picture refuses it, so that a value already outside
        // the picture can be cut down.
        if (admits(typed) || typed.size() < admitted_.size()) {
            admitted_ = typed;
            edited_ = true;
            return;
        }
        // Puts the caret back before the refused input: an "x" typed into "abcd" after "b" leaves
        // it at 3, and 3 - (5 - 4) is 2.
        const auto caret = shown().textCursor().position() - (typed.size() - admitted_.size());
        // The copy keeps the parameter apart from admitted_, which showText() assigns.
        showText(QString(admitted_), false);
        QTextCursor cursor = shown().textCursor();
        cursor.setPosition(static_cast<int>(std::max<qsizetype>(caret, 0)));
        shown().setTextCursor(cursor);
    }

    int rows_;
    int characters_;
    // The last text shown or accepted, to which checkEdit() returns.
    QString admitted_;
};

}  // namespace

ViewPointer entryView(Control& control, ControlPane& pane) { return std::make_unique<EntryView>(control, pane); }
ViewPointer textBoxView(Control& control, ControlPane& pane) { return std::make_unique<TextBoxView>(control, pane); }

}  // namespace stock::desktop
