#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/rights/rights.h"
#include "src/frame/outside_procedures.h"
#include "tests/support/company.h"

// Every login of the test company starts with every action of every window, "RestrictChangeNo" included.
namespace stock {

inline std::uint32_t maskOf(std::initializer_list<int> slots) {
    std::uint32_t mask = 0;
    for (const int slot : slots) mask |= 1U << slot;
    return mask;
}

/// Leaves the login just these slots of the window's action list.
inline void grantOnly(std::string_view login, std::string_view accessName, std::initializer_list<int> slots) {
    EXPECT_TRUE(succeeded(storeRights(AppNameDesc, login, accessName, maskOf(slots))));
}

/// Leaves the login all but these slots of the window's action list.
inline void grantAllBut(std::string_view login, std::string_view accessName, std::initializer_list<int> slots) {
    EXPECT_TRUE(succeeded(storeRights(AppNameDesc, login, accessName, ~maskOf(slots))));
}

}  // namespace stock
