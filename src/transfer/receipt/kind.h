#pragma once

#include "src/document/kind.h"

namespace stock {

/// Takes a shipment out of transit into the ordering site's destination location.
inline constexpr DocumentKind interSiteReceipt{
    .transCode = TransCode::Transfer,
    .RO_ = TransferKind::Receipt,
    .lineTransCode = TransCode::TransferOut,
    .transactionName = "Inter-Site Receipt",
    .approvalAmount = &VSUMINTRANSDTL::COGS1,
};

}  // namespace stock
