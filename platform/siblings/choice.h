#pragma once

#include "platform/host/pick_list.h"

namespace stock {

/// Runs a pick list that opens on the value which its order's field has in the buffer. Unless a row is chosen, the
/// buffer is left as it was.
void pickFromBuffer(PickList list, FieldRef order);

}  // namespace stock
