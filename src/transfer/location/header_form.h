#pragma once

namespace stock {

/// The header form of a location transfer.
/// Unless the request is to insert, the document stands in INT4. `ViewOnly` 1 makes a change read-only.
void FLOCTRANSFER(int ViewOnly);

}  // namespace stock
