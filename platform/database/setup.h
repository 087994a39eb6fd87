#pragma once

#include <string_view>

#include "platform/runtime/result.h"

namespace stock {

/// Makes a new database at `location` (see Database::open) with the schema and the rows of a company's `script`. It
/// refuses a database that exists, and leaves nothing behind when it fails. On a server the database may also be an
/// empty one that an administrator has made with the locale C. The tables belong to the creating role, which grants
/// them to the roles that bear the names of the company's logins. An error in the script begins with `scriptName`, when
/// there is one.
Status createCompany(std::string_view location, std::string_view script, std::string_view scriptName = {});

/// Runs statements that end in semicolons on db(), in one transaction. An error names the statement's first line.
Status runScript(std::string_view script);

}  // namespace stock
