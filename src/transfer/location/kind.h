#pragma once

#include "src/document/kind.h"

namespace stock {

/// Moves stock between locations of one site.
inline constexpr DocumentKind locationTransfer{
    .transCode = TransCode::Transfer,
    .RO_ = TransferKind::Location,
    .lineTransCode = TransCode::TransferOut,
    .transactionName = "Location Transfer",
    .approvalAmount = &VSUMINTRANSDTL::COGS1,
};

}  // namespace stock
