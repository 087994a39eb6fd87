/*
 * Builds message boxes, shows them, and turns a failed Status into a box. Boxes reach the front
 * end through ask(), which show() and confirm() call. abandon(), halt() and endWindow() show their
 * box first and throw the Interruption once the user has answered; its endsWindow flag tells
 * ending the window from dropping only the current event.
 */
#include "platform/runtime/message.h"

#include "platform/runtime/language.h"
#include "platform/runtime/window.h"

namespace stock {
namespace {

Answer ask(Message message) {
    Window* window = Window::innermost();
    if (window) window->interruptInput();
    message.text = translated(message.text);
    message.title = translated(message.title);
    // Lives until ask() returns, so it spans the whole time in which the front end waits for the
    // answer.
    const UserWait waiting;
    return frontEnd().ask(message, window && window->waits() > 0 ? window : nullptr);
}

}  // namespace

Message stop(std::string text) { return {std::move(text), "Warning", MessageIcon::Stop}; }
Message warning(std::string text) { return {std::move(text), "Warning", MessageIcon::Exclamation}; }
Message information(std::string text) { return {std::move(text), "Information", MessageIcon::Information}; }
Message plainBox(std::string text) { return {std::move(text)}; }

Message fileError(const Error& error) {
    if (error.kind == Error::Kind::Refused) return stop(error.message);
    return {error.message, "File Error", MessageIcon::Stop};
}

Message stepError(std::string_view step, const Error& error) {
    return plainBox(step.empty() ? error.message : std::string(step) + " : " + error.message);
}

void show(const Message& message) { ask(message); }

bool confirm(std::string text, std::string title) {
    // Any answer but Yes counts as a no.
    return ask({std::move(text), std::move(title), MessageIcon::Question, true}) == Answer::Yes;
}

Refusal silently(std::string_view focus) {
    Refusal refusal;
    refusal.refused_ = true;
    refusal.focus_ = focus;
    return refusal;
}

void abandon(const Message& message) {
    show(message);
    throw Interruption{};
}

void halt(const Error& error) {
    show({error.message, "Error", MessageIcon::Stop});
    throw Interruption{.endsWindow = true};
}

void endWindow(const Message& message) {
    show(message);
    throw Interruption{.endsWindow = true};
}

void orRefuse(const Status& status) {
    // abandon() throws, so a return from here means that the statement succeeded.
    if (!status) abandon(fileError(status.error()));
}

bool orReport(const Status& status) {
    if (!status) show(fileError(status.error()));
    return static_cast<bool>(status);
}

}  // namespace stock
