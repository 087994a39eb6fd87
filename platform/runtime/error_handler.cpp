/*
 * Holds the process-wide handler that file errors are reported through, with a plain one in use
 * while the pointer is null. SETERRORS takes no ownership, so a handler must outlive its use.
 */
#include "platform/runtime/error_handler.h"

#include <atomic>

#include "platform/runtime/window.h"

namespace stock {
namespace {

std::atomic<ERRORCLASS*> chosenHandler = nullptr;

}  // namespace

ERRORSTATUSCLASS& ERRORSTATUSCLASS::ofThisThread() {
    thread_local ERRORSTATUSCLASS status;
    return status;
}

void ERRORCLASS::report(const Error& error) {
    Message box = fileError(error);
    if (error.kind == Error::Kind::Failure) box.origin = procedureName();
    show(box);
}

void SETERRORS(ERRORCLASS* handler) { chosenHandler = handler; }

ERRORCLASS& currentErrorHandler() {
    static ERRORCLASS plain;
    // Read once, so that a SETERRORS(nullptr) on another thread cannot slip in between the test
    // and the dereference.
    ERRORCLASS* chosen = chosenHandler;
    return chosen ? *chosen : plain;
}

void reportFailedRead(const Error& error) {
    currentErrorHandler().report(error);
    if (Window::innermost()) throw Interruption{};
}

}  // namespace stock
