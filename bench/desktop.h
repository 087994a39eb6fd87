#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/works.h"

namespace stock::bench {

/// From the start of a process until its first window is on the screen and painted, each the median of several
/// tries. The two take turns, so that a busy moment of the machine falls on both alike.
struct DesktopStart {
    /// A window of Qt's and nothing else.
    Seconds bareWindow = 0;
    /// The program, until its menu is shown.
    Seconds program = 0;
};
/// `arguments` are the program's own: the database and the login. Both programs work in `folder`, which keeps the
/// program's settings files and, in desktop.log, what either says on its error output.
DesktopStart desktopStart(const std::vector<std::string>& arguments, const std::filesystem::path& folder);

/// Of the program, from /proc, in bytes.
struct DesktopMemory {
    long peak = 0;
    long resident = 0;
};
/// With the debit adjustments' browse open and a new document's header form over it, opened by keyboard from the menu.
DesktopMemory desktopMemory(const std::vector<std::string>& arguments, const std::filesystem::path& folder);

}  // namespace stock::bench
