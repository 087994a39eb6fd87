#pragma once

namespace stock {

/// The header form of an inter-site receipt.
/// Unless the request is to insert, the document stands in INT4. `ViewOnly` 1 makes a change read-only.
void FRORECEIPT(int ViewOnly);

}  // namespace stock
