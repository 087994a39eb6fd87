#pragma once

namespace stock {

/// The header form of an inter-site transfer.
/// Unless the request is to insert, the document stands in INT4. `ViewOnly` 1 makes a change read-only.
void FROTRANSFER(int ViewOnly);

}  // namespace stock
