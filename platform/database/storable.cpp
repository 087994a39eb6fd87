/*
 * Brings values into a form that can be stored, or refuses them. storable chooses by type: text is
 * repaired by wellFormed and then clipped, reals and decimals are checked for range, and other
 * types pass unchanged. wellFormed walks through the text one character at a time, as
 * characterLength measures it.
 */
#include "platform/database/storable.h"

#include <cmath>

#include "platform/runtime/text.h"

namespace stock {
namespace {

constexpr std::string_view replacementCharacter = "\uFFFD";

/// The well-formed sequences of UTF-8. The range of the second byte rules out surrogates and over-long forms.
struct Sequence {
    unsigned char firstLow, firstHigh, secondLow, secondHigh;
    std::size_t length;
};
constexpr Sequence sequences[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

/// The bytes of the first character; 0 when there is none to be stored.
std::size_t characterLength(std::string_view text) {
    const auto within = [&](std::size_t at, unsigned char low, unsigned char high) {
        return at < text.size() && static_cast<unsigned char>(text[at]) >= low &&
               static_cast<unsigned char>(text[at]) <= high;
    };
    if (within(0, 0x01, 0x7F)) return 1;
    for (const Sequence& sequence : sequences) {
        // The ranges of the first byte do not overlap, so the first row that matches decides and a
        // failure after it is final.
        if (!within(0, sequence.firstLow, sequence.firstHigh)) continue;
        if (!within(1, sequence.secondLow, sequence.secondHigh)) return 0;
        for (std::size_t at = 2; at < sequence.length; ++at)
            if (!within(at, 0x80, 0xBF)) return 0;
        return sequence.length;
    }
    return 0;
}

}  // namespace

std::string wellFormed(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        result += length ? text.substr(0, length) : replacementCharacter;
        // Only one byte is skipped after a failure, so a character that begins right behind it
        // survives: E2 82 41 becomes two replacement characters and "A".
        text.remove_prefix(length ? length : 1);
    }
    return result;
}

Result<Value> storable(const Value& value) {
    switch (value.type()) {
        case Type::Text: return Value(clipped(wellFormed(value.asText())));
        // Infinity and NaN are refused; SQLite would turn a NaN into null.
        case Type::Real: return std::isfinite(value.asReal()) ? Result<Value>(value) : numberTooLarge();
        case Type::Decimal: {
            const Decimal number = value.asDecimal();
            // The range is tested before rounding, so 1.23456 passes and becomes 1.2346, while a
            // number too large for the scaled form is an error.
            if (!number.valid() || !number.toScaled(storedPlaces)) return numberTooLarge();
            return Value(number.rounded(storedPlaces));
        }
        default: return value;
    }
}

Error numberTooLarge() { return {"The number is too large or not valid."}; }

}  // namespace stock
