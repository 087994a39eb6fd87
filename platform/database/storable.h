#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

namespace stock {

/// The places of every decimal in the database.
inline constexpr int storedPlaces = 4;
/// No decimal column holds a real from here on, so neither engine reads it as a decimal or a whole number.
inline constexpr double beyondEveryDecimal = 1e15;

/// Valid UTF-8: a NUL, and each byte that belongs to no character, becomes the replacement character.
std::string wellFormed(std::string_view text);

/// The value as both engines take it: text well-formed and without trailing blanks, a decimal rounded to four places.
/// A number that is not valid or too large is an error.
Result<Value> storable(const Value& value);

Error numberTooLarge();

}  // namespace stock
