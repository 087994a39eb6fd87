#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stock {

struct MenuEntry {
    /// Neighbouring entries with one heading stand under it together. The texts are untranslated.
    std::string heading;
    std::string title;
    std::string purpose;
    std::function<void()> procedure;
};

/// The program's menu, in its order.
std::vector<MenuEntry> programMenu();

}  // namespace stock
