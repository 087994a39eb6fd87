/*
 * Finds a report file by its bare name in a process-wide list of folders and returns its bytes.
 * The name is checked before any folder is touched; then the first folder with a regular file of
 * that name decides the result, even if reading it fails. One mutex guards the list.
 */
#include "platform/report/folders.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/runtime/language.h"

namespace stock {
namespace {

constexpr std::size_t largestFile = std::size_t{256} * 1024;

std::mutex foldersMutex;
std::vector<std::string> reportFolders;

bool isPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero character in the set; as a plain C string the set would end
    // before it. The leading dot rules out "..".
    return !name.starts_with('.') && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

Result<std::string> contentOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The extra byte tells a file of exactly 262144 bytes, which is accepted, from a longer one,
    // without reading the rest.
    std::string text(largestFile + 1, '\0');
    file.read(text.data(), std::ssize(text));
    // Reaching the end early sets the fail bit, which is normal for a file below the limit, so
    // bad() is asked instead.
    if (!file.is_open() || file.bad()) return Error{translated("The file cannot be read.")};
    text.resize(file.gcount());
    if (text.size() > largestFile) return Error{translated("The file is too large.")};
    return text;
}

}  // namespace

void setReportFolders(std::vector<std::string> folders) {
    const std::lock_guard lock(foldersMutex);
    reportFolders = std::move(folders);
}

Result<std::string> readReportFile(std::string_view name) {
    if (!isPlainName(name))
        return Error{translated("The name must be that of a file in the reports folder, without a path.")};
    const std::lock_guard lock(foldersMutex);
    std::string missing = translated("The file is not there.");
    for (const std::string& folder : reportFolders) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        // With an error code the query does not throw; a folder that cannot be examined counts as
        // one without the file.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return contentOf(path);
        missing += "|" + translated("Looked in") + " " + folder;
    }
    return Error{missing};
}

}  // namespace stock
