#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8, and a length counts characters. Case is folded for ASCII letters only, as the database folds it.
namespace stock {

/// Without trailing blanks.
std::string clipped(std::string_view text);
/// Without leading or trailing white space.
std::string trimmed(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
std::size_t lengthOf(std::string_view text);
/// The first `length` characters.
std::string cut(std::string_view text, std::size_t length);
/// Keeps empty parts, but an empty text has none.
std::vector<std::string> split(std::string_view text, char separator);

/// Orders texts as the database does: without case and without trailing blanks.
std::weak_ordering compareText(std::string_view left, std::string_view right);
inline bool sameText(std::string_view left, std::string_view right) { return compareText(left, right) == 0; }
/// Both ends are included.
inline bool textBetween(std::string_view text, std::string_view low, std::string_view high) {
    return compareText(text, low) >= 0 && compareText(text, high) <= 0;
}

/// A setting read as a number: 0 for text that is none.
int numberIn(std::string_view text);

}  // namespace stock
