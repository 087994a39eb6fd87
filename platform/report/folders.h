#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace stock {

/// Where report files are looked for, in this order. For the whole process.
void setReportFolders(std::vector<std::string> folders);

/// The text of a report file. The name comes from the database, so it must be that of a file in one of the folders and
/// no path.
Result<std::string> readReportFile(std::string_view name);

}  // namespace stock
