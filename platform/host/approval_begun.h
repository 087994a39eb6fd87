#pragma once

#include <string_view>

#include "platform/database/database.h"

namespace stock {

/// What GETDETAILAPPROVED asks the database of an inventory document, to be asked together with other questions.
Database::Query detailApprovedQuery(std::string_view siteId, int sys);

}  // namespace stock
