#pragma once

#include <string>
#include <string_view>

#include "platform/records/documents.h"

namespace stock {

/// The constants that a kind's browse, header form and line form have in common. What only one of them needs stands
/// in that window's own table. Shared code reads these values and never asks which kind it serves.
struct DocumentKind {
    int transCode = 0;
    /// Tells the transfers apart.
    int RO_ = 0;
    int lineTransCode = 0;
    /// The name under which extra fields are set up for the kind.
    std::string_view transactionName;
    /// The total that decides who must approve.
    Decimal4 VSUMINTRANSDTL::*approvalAmount = nullptr;

    /// A configuration key that ends in the kind's code: "IN_QuickForm" gives "IN_QuickForm5".
    std::string key(std::string_view stem) const { return std::string(stem) + std::to_string(transCode); }
    /// Whether a form stays open for the next insert.
    bool usesQuickForm() const;
    /// Whether quantities show four places in place of two.
    bool showsFourPlaces() const;
};

}  // namespace stock
