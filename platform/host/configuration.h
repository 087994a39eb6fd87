#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/text.h"
#include "src/frame/outside_procedures.h"

namespace stock {

/// A general system setting.
inline std::string configText(std::string_view key, std::string_view fallback = "") {
    return GETCONFIG(key, "G", "G", fallback);
}

/// A general system setting as a number: `fallback` when it is not configured, 0 when it is no number.
inline int configNumber(std::string_view key, int fallback = 0) {
    return numberIn(configText(key, std::to_string(fallback)));
}

}  // namespace stock
