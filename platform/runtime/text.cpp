/*
 * Trims, folds, measures, splits and compares text byte by byte, without a locale. Case folding
 * touches only the letters A to Z, while lengthOf() and cut() count UTF-8 characters, not bytes.
 * Results are new strings, so they do not depend on the caller's buffer.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <charconv>

namespace stock {
namespace {

std::string_view withoutTrailing(std::string_view text, std::string_view blanks) {
    // For text that is all blanks, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

char upperOf(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }
char lowerOf(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    for (char& letter : result) letter = map(letter);
    return result;
}

}  // namespace

std::string clipped(std::string_view text) { return std::string(withoutTrailing(text, " ")); }

std::string trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n\f\v";
    text = withoutTrailing(text, whiteSpace);
    // Empty text needs its own case, since substr(npos) would throw.
    return std::string(text.substr(text.empty() ? 0 : text.find_first_not_of(whiteSpace)));
}

std::string upper(std::string_view text) { return mapped(text, upperOf); }
std::string lower(std::string_view text) { return mapped(text, lowerOf); }

std::size_t lengthOf(std::string_view text) { return std::count_if(text.begin(), text.end(), startsCharacter); }

std::string cut(std::string_view text, std::size_t length) {
    // `length` drops only at the first byte of a character, so a cut never falls inside one: "aéb"
    // cut to 2 keeps three bytes, "aé".
    for (std::size_t end = 0; end < text.size(); ++end)
        if (startsCharacter(text[end]) && length-- == 0) return std::string(text.substr(0, end));
    return std::string(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Empty text has no parts, yet "a," has two, the second empty.
    if (text.empty()) return parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::weak_ordering compareText(std::string_view left, std::string_view right) {
    left = withoutTrailing(left, " ");
    right = withoutTrailing(right, " ");
    // Both engines fold to lower case, which puts "_" before the letters.
    return std::lexicographical_compare_three_way(
        left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
            return static_cast<unsigned char>(lowerOf(a)) <=> static_cast<unsigned char>(lowerOf(b));
        });
}

int numberIn(std::string_view text) {
    const std::string digits = trimmed(text);
    const char* const end = digits.data() + digits.size();
    int number = 0;
    // from_chars() does not accept a "+", so it is skipped.
    const char* rest = std::from_chars(digits.data() + digits.starts_with('+'), end, number).ptr;
    if (rest != end && *rest == '.') rest = std::find_if(rest + 1, end, [](char c) { return c < '0' || c > '9'; });
    // A fraction is dropped, so "12.75" gives 12. Other trailing characters give 0, and so does a
    // number too large for int, because from_chars() then leaves `number` unchanged.
    return rest == end ? number : 0;
}

}  // namespace stock
