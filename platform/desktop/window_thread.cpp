/*
 * Lets a worker thread show windows and boxes that live on the GUI thread. The worker's front end
 * turns a call into a task queued to the PaneStack, then sleeps on a future until the task's reply
 * is called. When the work returns, one last queued task joins the thread on the GUI side and
 * marks it finished, which the destructor waits for.
 */
#include "platform/desktop/window_thread.h"

#include <QCoreApplication>
#include <algorithm>
#include <future>
#include <vector>

#include "platform/desktop/pane_stack.h"

namespace stock {
namespace {

using desktop::PaneStack;

/// Only the GUI thread touches it.
std::vector<const WindowThread*> windowThreads;

class DesktopFrontEnd : public FrontEnd {
public:
    explicit DesktopFrontEnd(PaneStack& panes) : panes_(panes) {}

    /// Blocks until the GUI thread has run `start` and the reply that it was given has been called.
    template <class Outcome, class Start>
    Outcome handOver(Start start) {
        // Shared because std::promise cannot be copied, while the reply is copied into the queued
        // task and handed on from there.
        const auto promise = std::make_shared<std::promise<Outcome>>();
        std::future<Outcome> outcome = promise->get_future();
        // The pack is empty for a void outcome and holds one value otherwise. The reply must be
        // called exactly once: a second set_value() throws, and without a first the worker sleeps
        // on.
        const auto reply = [promise](auto... given) { promise->set_value(std::move(given)...); };
        // `start` is copied, but what it captured by reference stays on the worker's stack. That
        // holds as long as `start` uses it before the reply, since get() blocks until then.
        QMetaObject::invokeMethod(
            &panes_, [&panes = panes_, start, reply] { start(panes, reply); }, Qt::QueuedConnection);
        return outcome.get();
    }

    Input await(const Window& window) override {
        return handOver<Input>([&](PaneStack& panes, auto reply) { panes.await(window, reply); });
    }

    Answer ask(const Message& message, const Window* over) override {
        return handOver<Answer>([&](PaneStack& panes, auto reply) { panes.ask(message, over, reply); });
    }

    void close(const Window& window) override {
        handOver<void>([&](PaneStack& panes, auto done) {
            panes.close(window);
            done();
        });
    }

private:
    PaneStack& panes_;
};

// On a thread with another front end the cast gives null, so `start` is not run and the answer is
// false.
template <class Start>
bool handOverIfOnDesktop(Start start) {
    auto* desktop = dynamic_cast<DesktopFrontEnd*>(&frontEnd());
    if (desktop) desktop->handOver<void>(start);
    return desktop != nullptr;
}

}  // namespace

WindowThread::WindowThread(std::function<void()> work, QWidget* launcher, std::function<void()> finished)
    : panes_(std::make_unique<PaneStack>(launcher)) {
    windowThreads.push_back(this);
    // Runs on the GUI thread as the last thing the worker posts, so join() is brief and
    // `finished_` needs no lock.
    const auto finish = [this, finished = std::move(finished)] {
        thread_.join();
        finished_ = true;
        panes_->releaseLauncher();
        if (finished) finished();
    };
    thread_ = std::thread([work = std::move(work), finish, panes = panes_.get()] {
        DesktopFrontEnd desktop(*panes);
        const ThreadFrontEnd shown(desktop);
        work();
        QMetaObject::invokeMethod(panes, finish, Qt::QueuedConnection);
    });
}

WindowThread::~WindowThread() {
    quit();
    while (!finished_) {
        // Called in a loop like this one, processEvents() leaves deferred deletions pending, so
        // they are sent by hand. User input is held back meanwhile, and the queued `finish` is
        // what ends the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    std::erase(windowThreads, this);
}

void WindowThread::quit() { panes_->quit(); }

QWidget* WindowThread::topWindow() const { return panes_->top(); }

bool WindowThread::allIdle() {
    // A finished thread counts as idle without its panes being asked, and with no threads at all
    // the answer is true.
    return std::ranges::all_of(windowThreads,
                               [](const WindowThread* each) { return each->finished_ || each->panes_->idle(); });
}

bool onGuiThread(const std::function<void(QWidget*)>& work) {
    return handOverIfOnDesktop([&](PaneStack& panes, auto done) {
        work(panes.top());
        done();
    });
}

bool showOnDesktop(const std::function<QWidget*(QWidget*)>& make) {
    return handOverIfOnDesktop([&](PaneStack& panes, auto closed) { panes.host(make(panes.top()), closed); });
}

}  // namespace stock
