#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tests/support/clerk.h"

namespace stock {

/// The cells of a column of a pick list's first page, as "A B C". The list is opened to select and left again.
inline std::string offered(Clerk& clerk, std::function<void()> pickList, std::string_view header) {
    std::string cells;
    for (const std::string& cell : clerk.open(std::move(pickList), Request::Select).column(header))
        cells += (cells.empty() ? "" : " ") + cell;
    EXPECT_EQ(clerk.key(Key::Esc).response(), Response::Cancelled);
    return cells;
}

/// Picks the row in which a cell reads `text`.
inline Clerk& picked(Clerk& clerk, std::function<void()> pickList, std::string_view text) {
    clerk.open(std::move(pickList), Request::Select).highlight(text).key(Key::Enter);
    EXPECT_EQ(clerk.response(), Response::Completed);
    return clerk;
}

}  // namespace stock
