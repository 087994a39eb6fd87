#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/result.h"

namespace stock {

enum class MessageIcon { None, Stop, Exclamation, Information, Question };
enum class Answer { Ok, Yes, No };

/// A modal box. A "|" in its text breaks the line.
struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    /// A question has the buttons Yes and No, with No the default; any other box has OK.
    bool isQuestion = false;
    /// The procedure in which a failure arose, for whoever is called to help. It stands under the text.
    std::string origin;
};

/// "Warning" with the stop icon.
Message stop(std::string text);
/// "Warning" with the exclamation icon.
Message warning(std::string text);
/// "Information" with the information icon.
Message information(std::string text);
/// No title and no icon.
Message plainBox(std::string text);
/// "File Error" with the stop icon and the driver's message; a business rule's refusal is a stop() instead.
Message fileError(const Error& error);
/// No title and no icon: the step's name if there is one, " : " and the driver's message.
Message stepError(std::string_view step, const Error& error);

/// Shows the box on the calling thread and waits for the user.
void show(const Message& message);
/// Asks with the question icon; true for Yes.
[[nodiscard]] bool confirm(std::string text, std::string title);

/// What a rule answers: `none` to go on, or no, with a box and a control to return to if the rule has them.
class [[nodiscard]] Refusal {
public:
    constexpr Refusal() = default;
    Refusal(Message message) : refused_(true), message_(std::move(message)) {}
    Refusal(Message message, std::string_view focus) : refused_(true), message_(std::move(message)), focus_(focus) {}

    /// True when the rule refuses.
    explicit operator bool() const { return refused_; }
    const std::optional<Message>& message() const { return message_; }
    const std::string& focus() const { return focus_; }

    friend Refusal silently(std::string_view focus);

private:
    bool refused_ = false;
    std::optional<Message> message_;
    std::string focus_;
};

inline const Refusal none;
/// Refuses without a box.
Refusal silently(std::string_view focus = {});

/// Shows the box, then drops whatever the innermost window's current event had still to do, as a refusal would. The
/// window stays open; one that was still opening does not open. Call it only under a window procedure.
[[noreturn]] void abandon(const Message& message);
/// Shows the driver's message and ends the innermost window. Call it only under a window procedure.
[[noreturn]] void halt(const Error& error);
/// Shows the box and ends the innermost window, for news after which its work cannot go on. Call it only under a window
/// procedure.
[[noreturn]] void endWindow(const Message& message);

/// How abandon() and halt() unwind to the window's event loop. It never leaves a window procedure.
struct Interruption {
    bool endsWindow = false;
};

// The ways in which a call site takes a statement that failed. A guard never goes on: a failure is not a "no".

/// For a guard: the "File Error" box, and the action is refused.
template <class T>
T orRefuse(Result<T> result) {
    if (!result) abandon(fileError(result.error()));
    return std::move(*result);
}
void orRefuse(const Status& status);

/// For a guard whose failure has a plain box that names the step.
template <class T>
T orRefuse(Result<T> result, std::string_view step) {
    if (!result) abandon(stepError(step, result.error()));
    return std::move(*result);
}

template <class T>
T orHalt(Result<T> result) {
    if (!result) halt(result.error());
    return std::move(*result);
}

/// Where work can go on without the answer: the "File Error" box, then zero or empty.
template <class T>
T orReport(Result<T> result) {
    if (result) return std::move(*result);
    show(fileError(result.error()));
    return T{};
}
/// True when it succeeded.
bool orReport(const Status& status);

}  // namespace stock
