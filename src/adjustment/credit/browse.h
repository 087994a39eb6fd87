#pragma once

namespace stock {

/// Lists the credit adjustments of the current period.
void TADJUSTCR();

}  // namespace stock
