/*
 * Keeps one front end per thread, with a fallback that answers questions with No and has windows
 * quit. ThreadFrontEnd stores a bare pointer and its destructor sets it to null, so it must end on
 * the thread that made it.
 */
#include "platform/runtime/front_end.h"

#include <cstdio>

namespace stock {
namespace {

class Unattended : public FrontEnd {
    Input await(const Window&) override { return {.kind = Input::Kind::Quit}; }
    Answer ask(const Message& message, const Window*) override {
        std::fprintf(stderr, "%s\n", message.text.c_str());
        return message.isQuestion ? Answer::No : Answer::Ok;
    }
    void close(const Window&) override {}
};

thread_local FrontEnd* threadFrontEnd = nullptr;

}  // namespace

ThreadFrontEnd::ThreadFrontEnd(FrontEnd& frontEnd) { threadFrontEnd = &frontEnd; }

ThreadFrontEnd::~ThreadFrontEnd() { threadFrontEnd = nullptr; }

FrontEnd& frontEnd() {
    static Unattended unattended;
    return threadFrontEnd ? *threadFrontEnd : unattended;
}

}  // namespace stock
