#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/result.h"

namespace stock {

/// The next number of a series, from 1. Others who draw from it wait for the end of the caller's transaction.
Result<int> nextInSeries(std::string_view series);

/// A number that no document has and nobody else was given: the type, the period's year and month, and a count, as in
/// "DB2612-00001".
Result<std::string> drawDocumentNumber(std::string_view trType, int period);

}  // namespace stock
