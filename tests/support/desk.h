#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/support/clerk.h"

namespace stock {

/// The clerk's thread, and the front end of its windows. That thread and the test's take turns, so the test may read
/// the public members whenever it is running.
class Clerk::Desk : public FrontEnd {
public:
    Desk(const std::string& database, std::string_view login);
    ~Desk() override;

    // Each gives the turn away and returns when the clerk's thread waits again.
    void run(std::function<void()> work);
    void send(Input input);
    void reply(Answer answer);

    std::vector<const Window*> windows;
    std::optional<Message> box;
    Response response = Response::None;

private:
    Input await(const Window& window) override;
    Answer ask(const Message& message, const Window* over) override;
    void close(const Window& window) override;

    void live(const std::string& database, const std::string& login);
    /// Leaves the turn to the test, doing the work that it sends, until it sends anything else.
    void waitForTest();
    void takeTurns();

    std::mutex mutex_;
    std::condition_variable turned_;
    bool testsTurn_ = false;
    bool quitting_ = false;
    std::function<void()> work_;
    Input input_;
    Answer answer_ = Answer::Ok;
    std::thread thread_;
};

}  // namespace stock
