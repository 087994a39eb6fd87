/*
 * Runs a clerk's windows on a thread of their own, which alternates with the test's under one
 * mutex and the flag testsTurn_. The test leaves work, an input or an answer, gives the turn away
 * in takeTurns and gets it back once the clerk waits again. The clerk waits in waitForTest,
 * whether it is idle in live or inside a window's await or ask.
 */
#include "tests/support/desk.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/host/working_context.h"

namespace stock {
namespace {

/// A window that never comes back would otherwise hang the whole run.
constexpr std::chrono::minutes patience{3};

}  // namespace

Clerk::Desk::Desk(const std::string& database, std::string_view login) {
    std::unique_lock lock(mutex_);
    thread_ = std::thread([this, database, login = std::string(login)] { live(database, login); });
    turned_.wait(lock, [this] { return testsTurn_; });
}

Clerk::Desk::~Desk() {
    {
        // Once quitting_ is set, await returns Quit and ask returns No, so open windows can unwind
        // and live can end; join waits for that.
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        testsTurn_ = false;
    }
    turned_.notify_all();
    thread_.join();
}

void Clerk::Desk::live(const std::string& database, const std::string& login) {
    const ThreadFrontEnd screen(*this);
    auto opened = Database::open(database);
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().message.c_str());
        std::abort();
    }
    const ThreadConnection connection(std::move(*opened));
    if (auto context = loadWorkingContext(login))
        GLO.adopt(*context);
    else
        ADD_FAILURE() << context.error().message;
    do waitForTest();
    while (!quitting_);
}

void Clerk::Desk::waitForTest() {
    std::unique_lock lock(mutex_);
    while (!quitting_) {
        testsTurn_ = true;
        turned_.notify_all();
        turned_.wait(lock, [this] { return !testsTurn_; });
        if (!work_) return;
        // Emptied before it runs, because the work may open a window that waits here again and
        // would otherwise find the same work. The lock is released for the same reason: the nested
        // wait takes the mutex itself.
        const std::function<void()> work = std::exchange(work_, nullptr);
        lock.unlock();
        work();
        lock.lock();
    }
}

void Clerk::Desk::takeTurns() {
    std::unique_lock lock(mutex_);
    testsTurn_ = false;
    turned_.notify_all();
    if (turned_.wait_for(lock, patience, [this] { return testsTurn_; })) return;
    std::fputs("A window does not come back to the user.\n", stderr);
    std::abort();
}

void Clerk::Desk::run(std::function<void()> work) {
    work_ = std::move(work);
    takeTurns();
}

void Clerk::Desk::send(Input input) {
    input_ = std::move(input);
    takeTurns();
}

void Clerk::Desk::reply(Answer answer) {
    answer_ = answer;
    takeTurns();
}

Input Clerk::Desk::await(const Window& window) {
    if (windows.empty() || windows.back() != &window) windows.push_back(&window);
    waitForTest();
    return quitting_ ? Input{.kind = Input::Kind::Quit} : input_;
}

Answer Clerk::Desk::ask(const Message& message, const Window*) {
    box = message;
    waitForTest();
    box.reset();
    return quitting_ ? Answer::No : answer_;
}

void Clerk::Desk::close(const Window& window) { std::erase(windows, &window); }

}  // namespace stock
