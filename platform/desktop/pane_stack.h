#pragma once

#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "platform/desktop/pane.h"
#include "platform/runtime/front_end.h"

namespace stock::desktop {

class WindowPane;

/// The GUI thread's side of one window thread: its panes, one above the other, and the queue of what the user did.
///
/// Every key pressed in any of the panes joins the queue, and leaves it for the pane that is on top when the thread
/// next waits. That is all there is to typing ahead. The mouse reaches only the top pane. Nothing here is modal to Qt,
/// so other threads' windows go on working.
class PaneStack : public QObject {
public:
    /// Keys pressed in `launcher` count as this stack's until its first pane has the keyboard.
    explicit PaneStack(QWidget* launcher);
    ~PaneStack() override;

    void await(const Window& window, std::function<void(Input)> reply);
    void ask(const Message& message, const Window* over, std::function<void(Answer)> reply);
    void close(const Window& window);
    /// Shows a window that is no pane above them all, and calls `closed` when it is gone.
    void host(QWidget* guest, std::function<void()> closed);
    /// From now on every wait is answered at once, as the end of the program requires.
    void quit();
    void releaseLauncher() { launcher_ = nullptr; }

    /// Null before the first pane and after the last.
    QWidget* top() const;
    /// The thread waits, and everything that the user did has been acted on.
    bool idle() const;

private:
    struct Turn {
        /// Null for a key.
        Pane::Gesture gesture;
        QPointer<Pane> origin;
        KeyStroke stroke;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterInput(QWidget& window, QEvent& event);
    void noteActivation(QWidget& window);
    QWidget* ownWindow(const QObject* handle) const;

    void push(Pane* pane);
    void pop();
    WindowPane* paneOf(const Window& window) const;
    void enqueue(Turn turn);
    void serve();
    bool waiting() const;
    void take(const Turn& turn);

    std::vector<Pane*> panes_;
    /// Closed, but kept for the keys that are still on their way to them.
    QList<QPointer<QWidget>> retired_;
    QPointer<QWidget> launcher_;
    QPointer<QWidget> guest_;
    std::deque<Turn> turns_;
    QTimer busy_;
    /// Whether the window that was activated last is one of these.
    bool inFront_ = true;
    bool away_ = false;
    bool serving_ = false;
    bool quitting_ = false;
};

}  // namespace stock::desktop
