#pragma once

namespace stock {

/// Lists the inter-site receipts of the current period.
void TRORECEIPT();

}  // namespace stock
