#pragma once

namespace stock {

/// The header form of a credit adjustment.
/// Unless the request is to insert, the document stands in INT4. `ViewOnly` 1 makes a change read-only.
void FADJUSTCR2(int ViewOnly);

}  // namespace stock
