#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/result.h"

// The access-rights library behind the ds_ procedures.
namespace stock {

/// What a login may do in one window. An unknown login has neither a level nor any right.
struct Rights {
    std::uint32_t mask = 0;
    int level = 0;
};

/// The login's rights in the window, or else those it has for all windows.
Result<Rights> readRights(std::string_view application, std::string_view login, std::string_view accessName);
/// Stores the mask as the login's rights in that window.
Status storeRights(std::string_view application, std::string_view login, std::string_view accessName,
                   std::uint32_t mask);

/// What the application has set up. It is set while the application loads and unloads, when no window is open.
struct RightsSetup {
    /// Empty while the library is stopped.
    std::string path;
    // A wish only: the desktop draws all windows in the user's own font.
    std::string fontFace;
    int fontSize = 0;
    int fontWeight = 0;
};
const RightsSetup& rightsSetup();

}  // namespace stock
