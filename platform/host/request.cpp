/*
 * Passes a request to a window procedure and returns its response, through variables that each
 * thread has for itself.
 */
#include "platform/host/request.h"

#include "platform/runtime/message.h"

namespace stock {

thread_local Request GLOBALREQUEST = Request::None;
thread_local Response GLOBALRESPONSE = Response::None;

Response call(Request request, const std::function<void()>& procedure) {
    GLOBALREQUEST = request;
    // Stands as the answer when the procedure sets none.
    GLOBALRESPONSE = Response::Cancelled;
    try {
        procedure();
    } catch (const Interruption&) {
        GLOBALRESPONSE = Response::Cancelled;
    }
    GLOBALREQUEST = Request::None;
    return GLOBALRESPONSE;
}

}  // namespace stock
