#pragma once

#include <string_view>

#include "platform/host/globals.h"
#include "platform/runtime/result.h"

namespace stock {

/// The context in which a login starts work, read through db(). An unknown login is an error.
Result<WorkingContext> loadWorkingContext(std::string_view login);

}  // namespace stock
