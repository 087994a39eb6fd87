#pragma once

#include <functional>

namespace stock {

enum class Request { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };
enum class Response { None = 0, Completed = 1, Cancelled = 2 };

/// What the caller asks of the window procedure that it calls next.
extern thread_local Request GLOBALREQUEST;
/// How that procedure ended.
extern thread_local Response GLOBALRESPONSE;

/// Calls a window procedure with a request. A failure that stops it before its window opens counts as cancelled.
Response call(Request request, const std::function<void()>& procedure);

}  // namespace stock
