#pragma once

#include <optional>
#include <string>

#include "platform/runtime/message.h"
#include "src/windows/transfer_header.h"

// Tax-invoice numbers for the transfer in the header buffer, and the series that they come from.
namespace stock {

/// Documents before 2007 have the series' prefix and seven digits, not a number in parts.
bool hasOldTaxForm();
TaxNumberParts splitTaxNumber(const std::string& number);
std::string composeTaxNumber(const TaxNumberParts& parts);

/// A number and its place in a series, which has been raised past it.
struct DrawnTaxNumber {
    std::string entity;
    std::string branch;
    int sequence = 0;
    std::string number;
};

/// Takes the next number of the type's series; no two users get the same. Where there is none to take, or a transfer or
/// a receivables document has it already, it shows why and the series stays as it was.
std::optional<DrawnTaxNumber> drawTaxNumber();
/// Lowers the series again, if the number is still its latest and no document holds it.
void giveBack(const DrawnTaxNumber& drawn);

/// For a number that was typed over: no other transfer of the site and no receivables document has it.
Refusal needsUnusedTaxNumber(const std::string& number);

}  // namespace stock
