/*
 * Puts key presses, mouse gestures and the thread's requests into one order. An event filter on
 * the whole application takes keys before a widget sees them, and gestures come through the inTurn
 * of their pane; both end up in turns_. await, ask and host put up something that waits and then
 * call serve, which hands out turns until the wait is answered or the queue is empty. What is left
 * stays for the next wait. inFront_ decides whether a new pane may take the keyboard.
 */
#include "platform/desktop/pane_stack.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWindow>
#include <chrono>

#include "platform/desktop/message_pane.h"
#include "platform/desktop/window_pane.h"

namespace stock::desktop {
namespace {

using namespace std::chrono_literals;

constexpr auto busyCursorDelay = 300ms;
/// A closed pane stays on the screen until another has the keyboard, or keys would fall between the two; but no longer
/// than this.
constexpr auto longestHandOver = 250ms;
constexpr auto retirement = 2s;

/// An arrow or paging key that is held down must not move the list on long after it is let go.
bool overruns(const QKeyEvent& press, std::size_t waitingTurns) {
    // With three turns waiting, a repeated arrow is dropped. A repeated letter carries text and is
    // kept.
    constexpr std::size_t mostRepeatsAhead = 3;
    return press.isAutoRepeat() && press.text().isEmpty() && waitingTurns >= mostRepeatsAhead;
}

void bringForward(QWidget& window) {
    window.raise();
    window.activateWindow();
}

}  // namespace

PaneStack::PaneStack(QWidget* launcher) : launcher_(launcher) {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && !panes_.empty()) away_ = true;
    });
    busy_.setSingleShot(true);
    busy_.callOnTimeout([this] {
        // The thread may have begun to wait again by the time the timer fires, so both are checked
        // afresh.
        if (top() && !waiting()) top()->setCursor(Qt::BusyCursor);
    });
}

PaneStack::~PaneStack() {
    qApp->removeEventFilter(this);
    while (!panes_.empty()) pop();
    // A pane is made as the child of the one beneath, so deleting one may take others with it.
    // Their QPointers then read null, and deleting null does nothing.
    for (const QPointer<QWidget>& pane : std::exchange(retired_, {})) delete pane;
}

QWidget* PaneStack::top() const {
    // A guest hides the panes from the queue: while it exists it is the top and counts as waiting.
    if (guest_) return guest_;
    return panes_.empty() ? nullptr : panes_.back();
}

bool PaneStack::waiting() const { return guest_ || (!panes_.empty() && panes_.back()->waiting()); }

bool PaneStack::idle() const { return waiting() && turns_.empty(); }

WindowPane* PaneStack::paneOf(const Window& window) const {
    for (Pane* pane : panes_)
        if (auto* candidate = dynamic_cast<WindowPane*>(pane); candidate && candidate->shows(window)) return candidate;
    return nullptr;
}

void PaneStack::await(const Window& window, std::function<void(Input)> reply) {
    if (quitting_) return reply({.kind = Input::Kind::Quit});
    WindowPane* pane = paneOf(window);
    const bool isNew = pane == nullptr;
    if (isNew) pane = new WindowPane(window, top());
    // Reading comes before showing, so that a new window opens filled in and at its proper size.
    pane->read();
    if (isNew) push(pane);
    pane->await(std::move(reply));
    // Comes last, because keys typed ahead may answer this wait before serve returns.
    serve();
}

void PaneStack::ask(const Message& message, const Window* over, std::function<void(Answer)> reply) {
    if (quitting_) return reply(message.isQuestion ? Answer::No : Answer::Ok);
    if (WindowPane* pane = over ? paneOf(*over) : nullptr) pane->read();
    push(new MessagePane(message, top(), [this, reply = std::move(reply)](Answer answer) {
        // The box leaves the stack before the answer goes out, so whatever the answer sets off
        // finds the pane beneath on top.
        pop();
        reply(answer);
    }));
    serve();
}

void PaneStack::close(const Window& window) {
    // The pane taken off is the top one, so windows must be closed in the reverse of the order
    // they were opened. A window without a pane changes nothing.
    if (paneOf(window)) pop();
}

void PaneStack::host(QWidget* guest, std::function<void()> closed) {
    connect(guest, &QObject::destroyed, this, [this, closed = std::move(closed)] {
        // guest_ already reads null when this signal comes, so the last pane is the top again.
        if (inFront_ && !panes_.empty()) bringForward(*panes_.back());
        closed();
    });
    // The connection is already made, so `closed` is called for a guest turned away here too.
    if (quitting_) return guest->deleteLater();
    guest_ = guest;
    guest->setAttribute(Qt::WA_DeleteOnClose);
    guest->show();
    bringForward(*guest);
    serve();
}

void PaneStack::quit() {
    // Set before anything is answered, so that a request made in response is itself answered at
    // once. If nothing waits now, the next await or ask sees the flag.
    quitting_ = true;
    turns_.clear();
    if (guest_) return guest_->deleteLater();
    if (waiting()) panes_.back()->quit();
}

void PaneStack::push(Pane* pane) {
    if (top()) top()->unsetCursor();
    panes_.push_back(pane);
    pane->inTurn = [this, pane](Pane::Gesture gesture) { enqueue({std::move(gesture), pane}); };
    // Work that ends while the user types elsewhere must not take the keyboard away.
    pane->setAttribute(Qt::WA_ShowWithoutActivating, !inFront_);
    pane->show();
    if (inFront_) pane->activateWindow();
}

void PaneStack::pop() {
    Pane* pane = panes_.back();
    panes_.pop_back();
    // A signal that a retired widget still sends must not put anything in the queue.
    pane->inTurn = [](const Pane::Gesture&) {};
    retired_.removeAll(nullptr);
    retired_ << pane;
    if (inFront_ && top()) bringForward(*top());
    // Only a pane that holds the keyboard, with another to take over, lingers; noteActivation
    // hides it as soon as the top pane becomes active.
    if (top() && QApplication::activeWindow() == pane)
        QTimer::singleShot(longestHandOver, pane, &QWidget::hide);
    else
        pane->hide();
    // The hidden pane lives on for a while so that ownWindow still recognises keys sent to it.
    QTimer::singleShot(retirement, pane, &QObject::deleteLater);
}

void PaneStack::enqueue(Turn turn) {
    // What a widget makes of a key belongs in that key's place.
    turns_.insert(serving_ ? turns_.begin() : turns_.end(), std::move(turn));
    // The queued call lets Qt finish the present event first. While serving, the running loop
    // finds the turn by itself.
    if (!serving_) QMetaObject::invokeMethod(this, &PaneStack::serve, Qt::QueuedConnection);
}

void PaneStack::serve() {
    // A turn can lead back here through a new request; the outer loop then carries on with the
    // queue.
    if (serving_ || !waiting()) return;
    const QScopedValueRollback serving(serving_, true);
    top()->unsetCursor();
    if (!guest_) panes_.back()->catchUp();
    // Each turn may end the wait. If Enter answers, an A typed after it stays queued for whatever
    // is on top at the next wait.
    while (waiting() && !turns_.empty()) {
        const Turn turn = std::move(turns_.front());
        turns_.pop_front();
        take(turn);
    }
    if (!waiting()) busy_.start(busyCursorDelay);
}

void PaneStack::take(const Turn& turn) {
    if (turn.gesture) {
        if (turn.origin == top()) turn.gesture();
        return;
    }
    QWidget* popup = QApplication::activePopupWidget();
    // An open popup, such as a drop list, comes before the guest, and the guest before the panes.
    // A popup counts only while this stack is in front, as it may belong to another thread's
    // window.
    QWidget* foreign = popup && inFront_ ? popup : guest_.data();
    if (!foreign) return panes_.back()->takeKey(turn.stroke);
    turn.stroke.sendTo(foreign->focusWidget() ? *foreign->focusWidget() : *foreign);
}

QWidget* PaneStack::ownWindow(const QObject* handle) const {
    for (Pane* pane : panes_)
        if (pane->windowHandle() == handle) return pane;
    for (const QPointer<QWidget>& pane : retired_)
        if (pane && pane->windowHandle() == handle) return pane;
    return launcher_ && launcher_->windowHandle() == handle ? launcher_.data() : nullptr;
}

bool PaneStack::eventFilter(QObject* watched, QEvent* event) {
    // Keys are caught at the QWindow, ahead of its widgets. Those replayed by sendTo go straight
    // to a widget and so are not queued twice.
    if (watched->isWindowType()) {
        QWidget* window = ownWindow(watched);
        return window && !QApplication::activePopupWidget() && filterInput(*window, *event);
    }
    if (!watched->isWidgetType()) return false;
    auto& widget = static_cast<QWidget&>(*watched);
    if (event->type() == QEvent::WindowActivate && widget.isWindow()) noteActivation(widget);
    if (event->type() != QEvent::InputMethod || !ownWindow(widget.window()->windowHandle())) return false;
    // A composed letter comes as no key, and must wait its turn all the same.
    const QString composed = static_cast<QInputMethodEvent*>(event)->commitString();
    // A letter for the top pane goes straight in when nothing is ahead of it; otherwise it is
    // queued as a stroke with text and no key.
    if (composed.isEmpty() || (idle() && widget.window() == top())) return false;
    enqueue({.stroke = {.text = composed}});
    return true;
}

bool PaneStack::filterInput(QWidget& window, QEvent& event) {
    switch (event.type()) {
        // Accepting this keeps Qt from using the key as a shortcut, so that it arrives as a
        // KeyPress and can be queued.
        case QEvent::ShortcutOverride: event.accept(); return true;
        case QEvent::KeyPress: {
            const auto& press = static_cast<QKeyEvent&>(event);
            if (!overruns(press, turns_.size())) enqueue({.stroke = {press.key(), press.modifiers(), press.text()}});
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Close:
            // Using the launcher with the mouse makes it an ordinary window again: ownWindow no
            // longer finds it, and the event goes through.
            if (&window == launcher_) launcher_ = nullptr;
            if (!ownWindow(window.windowHandle()) || &window == top()) return false;
            if (top()) bringForward(*top());
            event.ignore();
            return true;
        case QEvent::Wheel: return &window != top() && &window != launcher_;
        default: return false;
    }
}

void PaneStack::noteActivation(QWidget& window) {
    if (&window == launcher_) return;
    const bool isPane = ownWindow(window.windowHandle()) != nullptr;
    const bool isGuest = guest_ && (&window == guest_ || window.parentWidget() == guest_);
    launcher_ = nullptr;
    inFront_ = isPane || isGuest;
    if (!inFront_) {
        away_ = !panes_.empty();
        return;
    }
    if (!top() || isGuest) return;
    // Activating the top pane brings this method round again, and that second call does the rest.
    if (&window != top()) return bringForward(*top());
    for (const QPointer<QWidget>& pane : std::as_const(retired_))
        if (pane) pane->hide();
    if (!std::exchange(away_, false)) return;
    panes_.back()->noteReturn();
    // An empty gesture is enough to make serve run, and its catchUp then reports the return.
    panes_.back()->inTurn([] {});
}

}  // namespace stock::desktop
