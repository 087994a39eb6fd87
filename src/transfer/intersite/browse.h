#pragma once

namespace stock {

/// Lists the inter-site transfers of the current period.
void TROTRANSFER();

}  // namespace stock
