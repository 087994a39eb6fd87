#pragma once

namespace stock {

/// Lists the debit adjustments of the current period.
void TADJUSTDB();

}  // namespace stock
