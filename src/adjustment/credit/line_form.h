#pragma once

namespace stock {

/// The form of a credit adjustment's line. It takes what FINDBADJUSTDTL takes.
void FINCRADJUSTDTL(int UsePriceList, int PriceIDHeld, int PriceVersionNo);

}  // namespace stock
