#pragma once

namespace stock {

/// Registers the stored routines and the write rules. Call it before a database is opened or created; a second call
/// does nothing.
void installRoutines();

}  // namespace stock
