#pragma once

#include <string>
#include <vector>

#include "platform/host/browse.h"

namespace stock {

/// The window of a document browse, and what its "Sort By:" list offers.
struct BrowseLayout {
    WindowDefinition window;
    std::vector<SortChoice> sorts;
};

BrowseLayout debitBrowseLayout();
BrowseLayout creditBrowseLayout();
BrowseLayout locationTransferBrowseLayout();
BrowseLayout interSiteTransferBrowseLayout();
BrowseLayout interSiteReceiptBrowseLayout();

}  // namespace stock
