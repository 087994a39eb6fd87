/*
 * Shows the control tree of a window as widgets and turns what the user does into the single Input
 * that the thread waits for. The constructor walks the tree once and builds views, with arranged
 * pieces for plain holders. read refreshes the views, then sizes the window and places the
 * widgets, and await leaves the reply to call. A key goes first to the focused view and, if
 * refused, is sent by its meaning. send uses up the reply, so a new await must come before the
 * next input.
 */
#include "platform/desktop/window_pane.h"

#include <QScreen>
#include <algorithm>

#include "platform/desktop/look.h"
#include "platform/runtime/language.h"
#include "platform/runtime/window.h"

namespace stock::desktop {
namespace {

constexpr int margin = 12;
/// What the desktop draws around a window.
constexpr QMargins decoration{4, 32, 4, 4};

Key controlKey(const KeyStroke& stroke) {
    switch (stroke.key) {
        case Qt::Key_Tab: return stroke.modifiers.testFlag(Qt::ShiftModifier) ? Key::PreviousTab : Key::NextTab;
        case Qt::Key_PageDown: return Key::NextTab;
        // Qt reports Shift+Tab as Backtab on many platforms, so both forms are accepted.
        case Qt::Key_Backtab:
        case Qt::Key_PageUp: return Key::PreviousTab;
        case Qt::Key_Apostrophe: return Key::History;
        case Qt::Key_H: return Key::CtrlH;
        case Qt::Key_F8: return Key::CtrlF8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Enter;
        default: return Key::None;
    }
}

Key plainKey(int key) {
    switch (key) {
        case Qt::Key_Tab: return Key::Tab;
        case Qt::Key_Backtab: return Key::BackTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Enter;
        case Qt::Key_Escape: return Key::Esc;
        case Qt::Key_Insert: return Key::Insert;
        case Qt::Key_Delete: return Key::Delete;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_PageUp: return Key::PageUp;
        case Qt::Key_PageDown: return Key::PageDown;
        case Qt::Key_Home: return Key::Home;
        case Qt::Key_End: return Key::End;
        default: return Key::None;
    }
}

Key meaningOf(const KeyStroke& stroke) {
    if (stroke.modifiers & (Qt::AltModifier | Qt::MetaModifier)) return Key::None;
    if (stroke.modifiers & Qt::ControlModifier) return controlKey(stroke);
    const Key key = plainKey(stroke.key);
    // Shift changes nothing for Enter and turns Tab into BackTab. Other shifted keys mean None:
    // Shift+Home is left to the view, and the pane sends nothing for it.
    if (!stroke.modifiers.testFlag(Qt::ShiftModifier) || key == Key::Enter) return key;
    return key == Key::Tab || key == Key::BackTab ? Key::BackTab : Key::None;
}

bool isAltLetter(const KeyStroke& stroke) {
    // Alt together with Ctrl is left out, because Windows reports AltGr that way and it types
    // ordinary characters.
    return stroke.modifiers.testFlag(Qt::AltModifier) && !stroke.modifiers.testFlag(Qt::ControlModifier) &&
           stroke.key > Qt::Key_Space && stroke.key <= Qt::Key_AsciiTilde;
}

/// A browse or a pick list: one list, and no record to complete.
bool isBrowse(const Window& window) {
    const auto isList = [](const Control* each) { return each->kind() == ControlKind::List; };
    const auto completes = [](const Control* each) { return each->traits().role == ButtonRole::Completes; };
    return std::ranges::count_if(window.controls(), isList) == 1 && std::ranges::none_of(window.controls(), completes);
}

}  // namespace

WindowPane::WindowPane(const Window& window, QWidget* beneath) : ControlPane(beneath), window_(&window) {
    const QList<QWidget*> others = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The first control is the root of the tree, so the window must have at least one.
    content_ = pieceOf(*window.controls().front());
    // Keeps only the widgets made by the line above. New children are added at the end, so
    // skipping the earlier ones leaves out the focus ring.
    widgets_ = findChildren<QWidget*>(Qt::FindDirectChildrenOnly).mid(others.size());
}

// The widgets call back into their views, so they go first.
WindowPane::~WindowPane() { qDeleteAll(widgets_); }

Pieces WindowPane::piecesOf(const Control& holder) {
    Pieces pieces;
    for (const auto& child : holder.children()) {
        // A group has no piece of its own; its children take its place. A, a group of B and C,
        // then D come out as A, B, C, D.
        if (child->kind() == ControlKind::Group)
            std::ranges::move(piecesOf(*child), std::back_inserter(pieces));
        else
            pieces.push_back(pieceOf(*child));
    }
    return pieces;
}

std::unique_ptr<Piece> WindowPane::pieceOf(Control& control) {
    ViewPointer view = viewOf(control);
    if (!view) return arrange(control.kind(), piecesOf(control));
    // The tree under content_ owns the view, and views_ merely points into it.
    views_.emplace_back(&control, view.get());
    return view;
}

ViewPointer WindowPane::viewOf(Control& control) {
    // Passed as a function, so that a box or a sheet can have its children built from within its
    // own making.
    const Content content = [&] { return piecesOf(control); };
    switch (control.kind()) {
        case ControlKind::Box: return boxView(control, *this, content);
        case ControlKind::Sheet: return sheetView(control, *this, content);
        case ControlKind::Label: return labelView(control, *this);
        case ControlKind::Display: return displayView(control, *this);
        case ControlKind::Entry: return entryView(control, *this);
        case ControlKind::TextBox: return textBoxView(control, *this);
        case ControlKind::Check: return checkView(control, *this);
        case ControlKind::Drop: return dropView(control, *this);
        case ControlKind::List: return listView(control, *this, isBrowse(*window_));
        case ControlKind::Button: return buttonView(control, *this);
        // Null marks a plain holder, whose children pieceOf arranges by its kind.
        default: return nullptr;
    }
}

void WindowPane::read() {
    setWindowTitle(toQt(translated(window_->title())));
    focus_ = nullptr;
    for (const auto& [control, view] : views_) {
        const bool focused = control == window_->focus();
        view->refresh(focused, undisturbed_);
        if (focused) focus_ = view;
    }
    // Extents depend on what the views have just read, and places on the size set here, so the
    // order matters.
    fit();
    placeWidgets();
}

void WindowPane::fit() {
    const Extent needs = content_->extent();
    const QRect desk = screen()->availableGeometry().marginsRemoved(decoration);
    const auto windowFor = [&](int width, int height) {
        return QSize(width + 2 * margin, height + 2 * margin).boundedTo(desk.size());
    };
    const QSize wanted = windowFor(needs.width.wanted, needs.height.wanted);
    setMinimumSize(windowFor(needs.width.least, needs.height.least));
    // Height that nothing can use would be a hole.
    setMaximumHeight(needs.height.claim == Claim::None ? wanted.height() : QWIDGETSIZE_MAX);

    const QSize largest = largestWanted_.expandedTo(wanted);
    // The window is resized only when it wants more than ever before, which leaves the user's own
    // sizing alone. After 400 by 300, a wish for 350 by 200 changes nothing, while 380 by 320
    // raises the record to 400 by 320 and lets the window grow.
    if (std::exchange(largestWanted_, largest) == largest || isMaximized()) return;
    // A visible window grows from its top left corner and never shrinks here; a hidden one takes
    // the wanted size and is centred over its parent.
    QRect area(geometry().topLeft(), isVisible() ? size().expandedTo(wanted) : wanted);
    if (!isVisible()) area.moveCenter(parentWidget() ? parentWidget()->geometry().center() : desk.center());
    area.moveRight(std::min(area.right(), desk.right()));
    area.moveBottom(std::min(area.bottom(), desk.bottom()));
    // Left and top are put right last, so they win if the window is larger than the desk.
    area.moveTo(std::max(area.left(), desk.left()), std::max(area.top(), desk.top()));
    setGeometry(area);
}

void WindowPane::placeWidgets() {
    Places places;
    if (content_->present()) content_->place(rect().adjusted(margin, margin, -margin, -margin), places);
    for (QWidget* widget : std::as_const(widgets_)) {
        if (places.contains(widget)) widget->setGeometry(places[widget]);
        // A widget that was given no place is hidden, and if the content is absent that means all
        // of them.
        widget->setVisible(places.contains(widget));
    }
    // A focused control that is not on show gets no ring, and markFocus then takes the keyboard
    // focus away as well.
    const bool focusShows = focus_ && places.contains(&focus_->widget());
    markFocus(focusShows ? &focus_->widget() : nullptr, focusShows ? focus_->focusArea() : QRect());
}

void WindowPane::send(Input input) {
    undisturbed_ = input.kind == Input::Kind::Resize || input.kind == Input::Kind::Activate;
    // Text in the focused entry goes along with what the user did. A resize or a return to the
    // window leaves a half-typed entry open.
    if (focus_ && !undisturbed_) input.typed = focus_->finishEdit();
    // The reply is emptied before it is called, because the call may lead to a new await. There
    // must be one: calling an empty function throws.
    std::exchange(reply_, nullptr)(std::move(input));
}

void WindowPane::takeKey(const KeyStroke& stroke) {
    if (isAltLetter(stroke)) return send({.kind = Input::Kind::Letter, .number = stroke.key});
    const Key meaning = meaningOf(stroke);
    if (focus_ && focus_->takeKey(stroke, meaning)) return;
    // A key that the view refuses and that has no meaning is dropped, and the wait goes on.
    if (meaning != Key::None) send({.key = meaning});
}

void WindowPane::catchUp() {
    for (const auto& [control, view] : views_)
        if (const std::optional<Input> news = view->news()) return send(*news);
    if (std::exchange(returned_, false)) send({.kind = Input::Kind::Activate});
}

}  // namespace stock::desktop
