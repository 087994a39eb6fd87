#pragma once

#include <string_view>

#include "platform/runtime/decimal.h"
#include "platform/runtime/result.h"

// Neither conversion rounds to a field's places, so that the answer for 1 can serve as a factor. Equal units or
// currencies give the amount back; those that nothing relates give 0.
namespace stock {

Result<Decimal> convertUnit(std::string_view unitSet, std::string_view from, std::string_view to,
                            const Decimal& quantity);
Result<Decimal> convertCurrency(int ratePeriod, std::string_view from, std::string_view to, const Decimal& amount);

}  // namespace stock
