#pragma once

namespace stock {

/// Lists the location transfers of the current period.
void TLOCTRANSFER();

}  // namespace stock
