#pragma once

#include "src/document/kind.h"

namespace stock {

/// Adds stock to locations against a contra account.
inline constexpr DocumentKind debitAdjustment{
    .transCode = TransCode::Debit,
    .lineTransCode = TransCode::Debit,
    .transactionName = "Inventory Adjustment IN",
    .approvalAmount = &VSUMINTRANSDTL::NetAmt1,
};

}  // namespace stock
