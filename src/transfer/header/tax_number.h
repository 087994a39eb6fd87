#pragma once

#include <functional>

#include "src/document/header/header_form.h"
#include "src/windows/transfer_header.h"

namespace stock {

/// Lets an approved document draw its tax-invoice number and change that number's status digit. The number is stored
/// with the header, and goes back to its series when the form closes without that. `onComposed` runs whenever a
/// number has been drawn, or its status digit typed as 0 or 1, even when the typed number is refused.
void addTaxNumber(
    HeaderForm& form, TaxNumberParts& parts, std::function<void()> onComposed = [] {});

}  // namespace stock
