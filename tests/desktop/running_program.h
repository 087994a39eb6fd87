#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "tests/desktop/typist.h"

namespace stock {

/// The whole program on a database, with the keyboard on its menu. It runs in the test's own process.
class RunningProgram {
public:
    RunningProgram(Typist& user, const Options& options);

    /// Opens the menu entry with this English title by keyboard, and answers its window.
    QWidget& open(std::string_view entry);
    QWidget& menu() { return *menu_; }

private:
    Typist& user_;
    std::optional<MainWindow> menu_;
};

}  // namespace stock
