#pragma once

#include "src/document/kind.h"

namespace stock {

/// Takes stock out of locations against a contra account.
inline constexpr DocumentKind creditAdjustment{
    .transCode = TransCode::Credit,
    .lineTransCode = TransCode::Credit,
    .transactionName = "Inventory Adjustment Out",
    .approvalAmount = &VSUMINTRANSDTL::NetAmt1,
};

}  // namespace stock
