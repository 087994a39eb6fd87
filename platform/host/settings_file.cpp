#include "platform/host/settings_file.h"

#include <algorithm>
#include <chrono>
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

/// Where a file was found, and the folder as it stood then: a file is added, removed or renamed only with a change of
/// its folder, so the folder is looked through again only after that. A folder changed within the last second may
/// change again without its time moving, as the file system's clock is coarse, and is looked through every turn.
struct FoundFile {
    fs::path path;
    fs::path folder;
    fs::file_time_type folderChanged;
    std::optional<std::uint64_t> turn;
};
thread_local std::map<std::string, FoundFile, std::less<>> foundFiles;

/// The folder that a file's name leads to from here, and when it last changed; no time when it cannot be read.
std::pair<fs::path, std::optional<fs::file_time_type>> folderOf(std::string_view file) {
    std::string name(file);
    std::replace(name.begin(), name.end(), '\\', '/');
    std::error_code error;
    fs::path folder = (fs::current_path(error) / name).parent_path();
    const fs::file_time_type changed = fs::last_write_time(folder, error);
    if (error) return {folder, std::nullopt};
    return {folder, changed};
}

}  // namespace

thread_local INICLASS INIMGR2;

fs::path settingsFilePath(std::string_view file) {
    const std::optional<std::uint64_t> now = currentTurn();
    if (!now) return foundPath(file);
    const auto known = foundFiles.find(file);
    if (known != foundFiles.end() && known->second.turn == now) return known->second.path;
    const auto [folder, changed] = folderOf(file);
    if (!changed) return foundPath(file);
    const bool settled = fs::file_time_type::clock::now() - *changed > std::chrono::seconds(1);
    if (settled && known != foundFiles.end() && known->second.folder == folder &&
        known->second.folderChanged == *changed) {
        known->second.turn = now;
        return known->second.path;
    }
    return foundFiles.insert_or_assign(std::string(file), FoundFile{foundPath(file), folder, *changed, now})
        .first->second.path;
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
