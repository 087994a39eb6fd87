/*
 * Runs a window's event loop and keeps its focus, its index of controls and the thread's count of
 * turns. nextEvent() hands out posted events first, then finishes the input held back in rest_,
 * then settles the focus, and waits for the user only when all that has posted nothing. Running
 * objects form a chain through outer_, so they must end in the reverse order of their start. The
 * innermost window and the turn are kept per thread.
 */
#include "platform/runtime/window.h"

#include <algorithm>
#include <utility>

namespace stock {
namespace {

thread_local Window* innermostWindow = nullptr;

/// A wait ends a turn when it begins and when it ends, so that nothing read during it, as by work that is run on the
/// thread meanwhile, counts as read in a turn. So does the end of the thread's last window: the next one that the
/// thread runs starts a turn of its own.
thread_local std::uint64_t turn = 0;
// A count and not a flag, because one wait can begin inside another on the same thread.
thread_local int userWaits = 0;

// Asked when the event is taken from the queue, not when it is posted, as an earlier event may
// have disabled the control meanwhile.
bool isDelivered(const Event& event) {
    if (event.kind != EventKind::Accepted) return true;
    const Control& control = *event.control;
    if (control.kind() == ControlKind::Button) return control.takesInput();
    return !control.disabled();
}

}  // namespace

Window::Window(WindowDefinition definition)
    : title_(std::move(definition.title)), root_(std::move(definition.content), nullptr) {
    // Done in the body because controls_ and byName_ are declared after root_ and do not exist
    // while it is built.
    index(root_);
}

void Window::index(Control& control) {
    // A parent is entered before its children, which gives the reading order that the tab stops
    // follow.
    controls_.push_back(&control);
    if (!control.name().empty() && !byName_.emplace(control.name(), &control).second)
        halt({"The window " + title_ + " has two controls " + control.name() + "."});
    if (!control.traits().picture.valid()) halt({"The control " + control.name() + " has no valid picture."});
    for (const auto& child : control.children()) index(*child);
}

Window* Window::innermost() { return innermostWindow; }

std::optional<std::uint64_t> currentTurn() {
    if (userWaits > 0 || !innermostWindow) return std::nullopt;
    return turn;
}

UserWait::UserWait() {
    ++turn;
    ++userWaits;
}

UserWait::~UserWait() {
    --userWaits;
    ++turn;
}

Window::Running::Running(Window& window) : window_(window), outer_(std::exchange(innermostWindow, &window)) {
    // When a handler opens a window, the outer one forgets the key or click that was still to
    // follow the typed text.
    if (outer_) outer_->interruptInput();
}

Window::Running::~Running() {
    innermostWindow = outer_;
    if (!outer_) ++turn;
    // A window that never waited is not closed at the front end, and the outer window gets no
    // GainFocus for it.
    if (window_.waits_ == 0) return;
    frontEnd().close(window_);
    if (outer_) outer_->post({EventKind::GainFocus});
}

Control* Window::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

Control& Window::operator[](std::string_view name) const {
    if (Control* control = find(name)) return *control;
    halt({"The window " + title_ + " has no control " + std::string(name) + "."});
}

void Window::setVisible(const ControlNames& names, bool visible) {
    for (const std::string& name : names) (*this)[name].setVisible(visible);
}

void Window::setEnabled(const ControlNames& names, bool enabled) {
    for (const std::string& name : names) (*this)[name].setEnabled(enabled);
}

void Window::bindKey(std::string_view control, Key key, std::string_view button) {
    // Both names are looked up now, so a wrong one halts here and not at the key press.
    bindings_.push_back({&(*this)[control], key, &(*this)[button]});
}

void Window::select(std::string_view name) {
    requested_ = &(*this)[name];
    interruptInput();
}

void Window::selectFirst() {
    for (Control* control : controls_)
        if (control->kind() == ControlKind::Sheet && !control->children().empty())
            control->children().front()->bringToFront();
    focus_ = requested_ = nullptr;
}

Control* Window::tabStopFrom(const Control* start, int step) const {
    const int count = static_cast<int>(controls_.size());
    const int from =
        start ? static_cast<int>(std::find(controls_.begin(), controls_.end(), start) - controls_.begin()) : 0;
    for (int distance = 1; distance <= count; ++distance) {
        // Wraps at both ends: with 5 controls, going back from 0 gives (0 - 1 + 5) % 5 = 4. The
        // start itself is tried last.
        Control* control = controls_[(from + step * distance + count) % count];
        if (control->takesInput() && control->onScreen() && !control->traits().skipped) return control;
    }
    return nullptr;
}

void Window::moveFocus(Control* control) {
    if (control == focus_) return;
    focus_ = control;
    if (control) post({EventKind::Selected, control});
}

void Window::settleFocus() {
    Control* wanted = focus_;
    if (requested_) {
        wanted = std::exchange(requested_, nullptr);
        // A hidden control's tab stays where it is; the focus then goes to the next tab stop after
        // the control.
        if (wanted->visible()) wanted->bringToFront();
    }
    if (wanted && wanted->takesInput() && wanted->onScreen()) return moveFocus(wanted);
    Control* next = tabStopFrom(wanted, 1);
    // A form starts in its first field, not on the tabs above it.
    if (!wanted && next && next->kind() == ControlKind::Sheet) next = tabStopFrom(next, 1);
    moveFocus(next);
}

std::optional<Event> Window::nextEvent() {
    while (true) {
        // rest_ is emptied before act() runs, so the input is carried out once. It waits for an
        // empty queue, so that the handler of Accepted can still drop it.
        if (posted_.empty() && rest_) act(*std::exchange(rest_, std::nullopt));
        if (posted_.empty()) settleFocus();
        if (posted_.empty()) {
            ++waits_;
            Input input = [&] {
                // Ends before receive() runs, so that the input is handled in a new turn.
                const UserWait waiting;
                return frontEnd().await(*this);
            }();
            if (input.kind == Input::Kind::Quit) return std::nullopt;
            receive(std::move(input));
            continue;
        }
        const Event event = posted_.front();
        posted_.pop_front();
        if (isDelivered(event)) return event;
    }
}

}  // namespace stock
