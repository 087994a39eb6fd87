#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace stock {

/// A value of a settings file, read afresh; `fallback` when the file, the section or the key is missing, and when the
/// file is no plain file that can be read.
/// The file's own name, the section and the key are found without regard to case, and "\" separates folders as "/"
/// does: ".\IN.INI" is also `in.ini` in the working folder.
std::string GETINI(std::string_view section, std::string_view key, std::string_view fallback, std::string_view file);
/// Where a settings file of that name is found, or would be made.
std::filesystem::path settingsFilePath(std::string_view file);

/// A settings file by name.
class INICLASS {
public:
    void INIT(std::string_view fileName) { fileName_ = fileName; }
    void KILL() { fileName_.clear(); }

    const std::string& fileName() const { return fileName_; }
    std::string TRYFETCH(std::string_view section, std::string_view key, std::string_view fallback = "") const {
        return GETINI(section, key, fallback, fileName_);
    }

private:
    std::string fileName_;
};

/// A spare one for each thread, which a window points at the file it needs.
extern thread_local INICLASS INIMGR2;

}  // namespace stock
