#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/result.h"

namespace stock {

/// What one thread knows of its errors. It lives as long as the thread.
struct ERRORSTATUSCLASS {
    std::string procedureName;

    static ERRORSTATUSCLASS& ofThisThread();
};

/// Reports the failures of file objects. One object serves all threads; its state is the calling thread's status.
class ERRORCLASS {
public:
    virtual ~ERRORCLASS() = default;

    void setProcedureName(std::string_view name) { ERRORSTATUSCLASS::ofThisThread().procedureName = name; }
    const std::string& procedureName() const { return ERRORSTATUSCLASS::ofThisThread().procedureName; }
    /// Shows the error and, unless the user can mend it, the procedure in which it arose.
    virtual void report(const Error& error);
};

/// The handler through which every file object of every thread reports. Null restores a plain one.
void SETERRORS(ERRORCLASS* handler);
ERRORCLASS& currentErrorHandler();

/// Reports a read that failed. Under a window procedure it then abandons the event, so that the failure cannot pass
/// for "not found"; elsewhere it returns.
void reportFailedRead(const Error& error);

}  // namespace stock
