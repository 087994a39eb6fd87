#pragma once

#include <functional>
#include <memory>
#include <thread>

class QWidget;

namespace stock {

namespace desktop {
class PaneStack;
}

/// A thread whose windows and boxes are shown on the desktop. The object itself belongs to the GUI thread.
class WindowThread {
public:
    /// Runs `work` on a new thread and then `finished` on the GUI thread. What is typed into `launcher` before the
    /// first window is there goes to that window.
    explicit WindowThread(std::function<void()> work, QWidget* launcher = nullptr, std::function<void()> finished = {});
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;
    /// Quits, and keeps the GUI going until the thread has ended.
    ~WindowThread();

    /// Closes the thread's windows without a question, as soon as each waits.
    void quit();
    bool finished() const { return finished_; }
    /// The window or box that the user is to work; null when there is none.
    QWidget* topWindow() const;

    /// Whether every thread waits for the user and has acted on all that the user did.
    static bool allIdle();

private:
    std::unique_ptr<desktop::PaneStack> panes_;
    bool finished_ = false;
    std::thread thread_;
};

// For code under a window procedure that has widgets of its own. `parent` is the calling thread's top window, or null.
// Both answer false, and do nothing, on a thread that is no WindowThread.

/// Runs `work` on the GUI thread and waits for it. It should not wait for the user: see showOnDesktop().
bool onGuiThread(const std::function<void(QWidget* parent)>& work);
/// Shows the window that `make` creates, modal to the calling thread's windows only, and waits until it is closed. It
/// is then deleted.
bool showOnDesktop(const std::function<QWidget*(QWidget* parent)>& make);

}  // namespace stock
