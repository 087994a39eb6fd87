#pragma once

#include "src/document/browse/browse.h"

namespace stock {

/// Runs a browse that also prints tax invoices. `reportNames` are the kind's own, for report parameters.
void browseTransfers(BrowseTable table, const std::vector<std::pair<const char*, FieldRef>>& reportNames = {});

}  // namespace stock
