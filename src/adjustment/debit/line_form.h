#pragma once

namespace stock {

/// The form of a debit adjustment's line.
/// The header stands in INT4 and, unless the request is to insert, the line in INT2.
/// `UsePriceList` is 1 when prices come from version `PriceVersionNo` of the header's price list, and `PriceIDHeld`
/// is 1 when that version is held.
void FINDBADJUSTDTL(int UsePriceList, int PriceIDHeld, int PriceVersionNo);

}  // namespace stock
