#pragma once

#include "src/document/header/header_form.h"

namespace stock {

/// The version of the document's price list that was in force at its date.
struct PriceVersion {
    int number = 0;
    int held = 0;
};

/// The customer, terms and price list of a type that takes its prices from a list. They are fixed once the document
/// has lines. `version` is kept up to date for the line form.
void addPriceList(HeaderForm& form, PriceVersion& version);
/// Whether the document has the prices that its type asks for.
bool hasPrices(const HeaderForm& form, const PriceVersion& version);

}  // namespace stock
