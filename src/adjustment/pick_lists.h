#pragma once

namespace stock {

/// Picks the item of the adjustment line in INTRANSDTL into INITEM, from the list that suits the kind of line, the
/// document's project and the user's entry mode.
void IN_CHOOSE_ITEM3();

}  // namespace stock
