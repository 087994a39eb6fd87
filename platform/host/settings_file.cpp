#include "platform/host/settings_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

namespace stock {
namespace {

namespace fs = std::filesystem;

std::string withoutByteOrderMark(const std::string& line) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return line.substr(line.starts_with(mark) ? mark.size() : 0);
}

std::string unquoted(const std::string& value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Where the files that the current turn asked for were found: the rules of one keystroke that read several values
/// look through the folder once.
struct TurnPaths {
    std::optional<std::uint64_t> turn;
    std::map<std::string, fs::path, std::less<>> paths;
};
thread_local TurnPaths turnPaths;

fs::path foundPath(std::string_view file) {
    std::string name(file);
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path path = fs::path(".") / name;
    std::error_code error;
    if (fs::exists(path, error)) return path;
    for (fs::directory_iterator entry(path.parent_path(), error), end; entry != end; entry.increment(error))
        if (sameText(entry->path().filename().native(), path.filename().native())) return entry->path();
    return path;
}

}  // namespace

thread_local INICLASS INIMGR2;

fs::path settingsFilePath(std::string_view file) {
    const std::optional<std::uint64_t> now = currentTurn();
    if (!now) return foundPath(file);
    if (turnPaths.turn != now) turnPaths = {now, {}};
    const auto known = turnPaths.paths.find(file);
    if (known != turnPaths.paths.end()) return known->second;
    return turnPaths.paths.emplace(std::string(file), foundPath(file)).first->second;
}

std::string GETINI(std::string_view section, std::string_view key, std::string_view fallback, std::string_view file) {
    // A pipe or a device in its place would never end, or never begin.
    const fs::path path = settingsFilePath(file);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::string(fallback);
    std::ifstream lines(path);
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(withoutByteOrderMark(line));
        const std::size_t equals = line.find('=');
        if (line.starts_with('['))
            inSection = sameText(trimmed(line.substr(1, line.find(']') - 1)), section);
        else if (inSection && equals != std::string::npos && sameText(trimmed(line.substr(0, equals)), key))
            return unquoted(trimmed(line.substr(equals + 1)));
    }
    return std::string(fallback);
}

}  // namespace stock
