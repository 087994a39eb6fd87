#pragma once

#include "src/document/kind.h"

namespace stock {

/// Ships stock against another site's replenishment order, into the order's in-transit location.
inline constexpr DocumentKind interSiteTransfer{
    .transCode = TransCode::Transfer,
    .RO_ = TransferKind::InterSite,
    .lineTransCode = TransCode::TransferOut,
    .transactionName = "Inter-Site Transfer",
    .approvalAmount = &VSUMINTRANSDTL::COGS1,
};

}  // namespace stock
