/*
 * Reads a picture string once into a kind, a width and flags, and uses these to format values and
 * to check typed text. parse() takes typed text apart with TypedNumber, typedDate() or typedTime()
 * and answers with a value or a refusal. admits() applies looser tests to unfinished input, and
 * both take their limit on whole digits from wholeDigits(). The helpers that take text by
 * reference eat what they recognise from its front, so the order of their calls is the grammar.
 */
#include "platform/runtime/picture.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/text.h"

namespace stock {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view dateCharacters = "0123456789-/. ";
constexpr std::string_view timeCharacters = "0123456789:. ";
constexpr int dateWidth = 10;
constexpr int timeWidth = 8;
constexpr int dayFirstStyle = 6;
constexpr int yearFirstStyle = 10;
constexpr int localDateStyle = 17;
constexpr int secondsStyle = 4;
constexpr std::size_t groupSize = 3;
/// A year typed with two digits lies at most this far ahead.
constexpr int yearsAhead = 20;

bool consistsOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

bool take(std::string_view& text, char first) {
    if (!text.starts_with(first)) return false;
    text.remove_prefix(1);
    return true;
}

// Eats at most four digits and gives 0 when there are none. A fifth digit stays in the text, which
// makes read() reject the picture.
int takeNumber(std::string_view& text) {
    constexpr std::size_t longest = 4;
    const std::string_view number = text.substr(0, std::min(text.find_first_not_of(digits), longest));
    text.remove_prefix(number.size());
    return numberIn(number);
}

std::string grouped(std::string number) {
    // Works leftwards from the point, or from the end if there is none: "1234567.89" becomes
    // "1234,567.89", then "1,234,567.89". The number must come without a sign, or "-123" would
    // become "-,123".
    for (std::size_t end = std::min(number.find('.'), number.size()); end > groupSize;)
        number.insert(end -= groupSize, 1, ',');
    return number;
}

/// A number as typed, taken apart.
struct TypedNumber {
    explicit TypedNumber(std::string_view text) : negative(take(text, '-')) {
        if (!negative) take(text, '+');
        const std::size_t point = text.find('.');
        hasPoint = point != std::string_view::npos;
        whole = text.substr(0, point);
        if (hasPoint) fraction = text.substr(point + 1);
        const std::string withCommas = whole;
        const bool hasCommas = std::erase(whole, ',') > 0;
        // Without a point, commas must stand just where grouped() puts them: "1,234" passes, but
        // "1,5" does not, as 15 has no comma. "0,123" matches its grouping, so the leading zero is
        // tested apart.
        strayComma = hasCommas && !hasPoint && (withCommas != grouped(whole) || whole.starts_with('0'));
    }

    bool wellFormed() const { return consistsOf(whole, digits) && consistsOf(fraction, digits); }
    int wholeDigits() const {
        // Leading zeros do not count: "007" has one digit and "000" has none.
        return static_cast<int>(whole.size() - std::min(whole.find_first_not_of('0'), whole.size()));
    }
    // Trailing zeros do not count: "500" is one place. For "00" nothing is found, and npos + 1
    // wraps to 0.
    int places() const { return static_cast<int>(fraction.find_last_not_of('0') + 1); }

    bool negative;
    bool hasPoint;
    /// A clerk who is used to the decimal comma must not get 15 for "1,5".
    bool strayComma;
    std::string whole;
    std::string fraction;
};

/// The numbers of a typed date or time. Digits without separators are read in pairs, but for a year of four.
std::vector<std::string> partsOf(std::string text, bool yearFirst) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return digits.find(c) == digits.npos; }, ' ');
    std::vector<std::string> parts = split(text, ' ');
    std::erase(parts, "");
    if (parts.size() != 1 || parts[0].size() <= 2) return parts;

    // A single run is cut by its length: "3112" into 31 and 12, "311226" into 31, 12 and 26.
    // Lengths that fit no pattern give no parts, which the callers refuse.
    const std::string run = parts[0];
    if (run.size() == 4) return {run.substr(0, 2), run.substr(2)};
    if (run.size() == 8 && yearFirst) return {run.substr(0, 4), run.substr(4, 2), run.substr(6)};
    if (run.size() == 6 || run.size() == 8) return {run.substr(0, 2), run.substr(2, 2), run.substr(4)};
    return {};
}

int yearIn(const std::string& typed, int thisYear) {
    if (typed.size() == 4) return numberIn(typed);
    if (typed.size() != 2) return 0;
    const int latest = thisYear + yearsAhead;
    // Picks the one year with these last two digits in the hundred years that end at `latest`. If
    // this year is 2026, `latest` is 2046: "46" gives 2046, and "47" gives 2046 - 99 = 1947.
    return latest - (latest - numberIn(typed)) % 100;
}

Date typedDate(const std::string& typed, bool yearFirst) {
    std::vector<std::string> parts = partsOf(typed, yearFirst);
    // The typed text itself is checked, because partsOf() takes any character that is not a digit
    // for a separator and would read "31x12" as a date.
    if (!consistsOf(typed, dateCharacters) || parts.empty() || parts.size() > 3) return {};
    // From here the order is day, month, year. A leading year of four digits is recognised in a
    // day-first picture too. A missing year or month is taken from today.
    if (yearFirst || (parts.size() == 3 && parts[0].size() == 4)) std::reverse(parts.begin(), parts.end());
    const Date today = Date::today();
    return Date::of(parts.size() > 2 ? yearIn(parts[2], today.year()) : today.year(),
                    parts.size() > 1 ? numberIn(parts[1]) : today.month(), numberIn(parts[0]));
}

Time typedTime(const std::string& typed) {
    std::vector<std::string> parts = partsOf(typed, false);
    if (!consistsOf(typed, timeCharacters) || typed.size() > timeWidth || parts.empty() || parts.size() > 3) return {};
    // Missing minutes and seconds become empty strings, which numberIn() reads as 0: "9:30" is 9,
    // 30, 0.
    parts.resize(3);
    return Time::of(numberIn(parts[0]), numberIn(parts[1]), numberIn(parts[2]));
}

}  // namespace

Picture::Picture(std::string_view picture) {
    // A failed read() may have set some members already, so they all go back to their defaults
    // before the picture is marked invalid.
    if (read(lower(trimmed(picture)))) return;
    *this = Picture();
    valid_ = false;
}

bool Picture::read(std::string_view picture) {
    if (!take(picture, '@')) return false;
    if (take(picture, 's')) {
        width_ = takeNumber(picture);
    } else if (take(picture, 'n')) {
        kind_ = Kind::Number;
        allowsMinus_ = take(picture, '-');
        zeroFilled_ = take(picture, '0');
        width_ = takeNumber(picture);
        if (take(picture, '.')) places_ = takeNumber(picture);
        // The width must leave room for at least one whole digit: "@n3.2" has 3 - 3 = 0 and is
        // rejected.
        if (places_ > Decimal::maxPlaces || wholeDigits() < 1) return false;
    } else if (take(picture, 'd')) {
        kind_ = Kind::Date;
        const int style = takeNumber(picture);
        yearFirst_ = style == yearFirstStyle;
        if (take(picture, '-') || style == localDateStyle) dateSeparator_ = '-';
        if (yearFirst_ || style == dayFirstStyle || style == localDateStyle) width_ = dateWidth;
    } else if (take(picture, 't')) {
        kind_ = Kind::Time;
        if (takeNumber(picture) == secondsStyle) width_ = timeWidth;
    }
    // Characters left over make the picture unreadable, and so does a width still 0, as after a
    // date style that is not handled above.
    return picture.empty() && width_ > 0;
}

int Picture::wholeDigits() const {
    // Takes the sign, the point and the places off the width, then one in four of what is left for
    // commas. "@n-10.3" leaves 10 - 1 - 4 = 5, less 5 / 4 = 1 comma: four digits, as in "1,234".
    const int room = width_ - allowsMinus_ - (places_ > 0 ? places_ + 1 : 0);
    const bool inGroups = places_ > 0 && !zeroFilled_;
    return inGroups ? room - room / static_cast<int>(groupSize + 1) : room;
}

std::string Picture::format(const Value& value) const {
    switch (kind_) {
        case Kind::Number: return formatNumber(value.asDecimal());
        case Kind::Date: return formatDate(value.asDate());
        case Kind::Time: return value.asTime().toString();
        default: return clipped(value.asText());
    }
}

std::string Picture::formatNumber(const Decimal& number) const {
    if (!number.valid()) return number.toString();
    // The sign comes from the rounded number, so a small negative that rounds to zero shows no
    // minus.
    const std::string sign = number.rounded(places_) < 0 ? "-" : "";
    const std::string text = number.abs().toString(places_);
    if (!zeroFilled_) return sign + (places_ > 0 ? grouped(text) : text);
    // The sign counts towards the width: -42 in "@n-08" gets five zeros, "-0000042". A number
    // wider than the picture gets none and is not cut.
    return sign + std::string(std::max(width_ - static_cast<int>(sign.size() + text.size()), 0), '0') + text;
}

std::string Picture::formatDate(Date date) const {
    std::vector<std::string> parts = split(date.toString(), '-');
    if (parts.empty()) return {};
    if (!yearFirst_) std::swap(parts.front(), parts.back());
    return parts[0] + dateSeparator_ + parts[1] + dateSeparator_ + parts[2];
}

Result<Value> Picture::parse(std::string_view typed) const {
    // Text keeps its leading spaces and loses only trailing ones, which therefore do not count
    // against the width.
    const std::string text = kind_ == Kind::Text ? clipped(typed) : trimmed(typed);
    switch (kind_) {
        case Kind::Number: return parseNumber(text);
        case Kind::Date: {
            const Date date = typedDate(text, yearFirst_);
            // typedDate() gives an empty date both for no input and for bad input; the text tells
            // them apart.
            if (date.empty() && !text.empty()) return refused("This is not a valid date.");
            return Value(date);
        }
        case Kind::Time: {
            const Time time = typedTime(text);
            if (time.empty() && !text.empty()) return refused("This is not a valid time.");
            return Value(time);
        }
        default:
            if (text.find('\0') != std::string::npos) return refused("The text has a character that cannot be stored.");
            if (!admits(text)) return refused("The text is too long.");
            return Value(text);
    }
}

Result<Value> Picture::parseNumber(std::string_view typed) const {
    if (typed.empty()) return Value(Decimal());
    const TypedNumber number(typed);
    // A lone "-" or "." passes wellFormed() but has no digits.
    if (!number.wellFormed() || (number.whole + number.fraction).empty()) return refused("This is not a valid number.");
    if (number.strayComma) return refused("Use a point for decimals, not a comma.");
    if (number.negative && !allowsMinus_) return refused("The number cannot be negative.");
    // Checked before the conversion, so surplus places are refused with their own message.
    if (number.places() > places_) return refused("The number has too many decimal places.");
    const auto value = Decimal::parse(number.whole + '.' + number.fraction);
    if (!value || number.wholeDigits() > wholeDigits()) return refused("The number is too large.");
    return Value(number.negative ? -*value : *value);
}

bool Picture::admits(std::string_view typedSoFar) const {
    const bool shortEnough = width_ == 0 || lengthOf(typedSoFar) <= static_cast<std::size_t>(width_);
    switch (kind_) {
        case Kind::Number: {
            // Unfinished input such as "-" or "1," must pass, so missing digits and stray commas
            // are left to parseNumber(). The limit here is on digits, not on the typed length.
            const TypedNumber number(trimmed(typedSoFar));
            return number.wellFormed() && (allowsMinus_ || !number.negative) && number.places() <= places_ &&
                   number.wholeDigits() <= wholeDigits();
        }
        case Kind::Date: return shortEnough && consistsOf(typedSoFar, dateCharacters);
        case Kind::Time: return shortEnough && consistsOf(typedSoFar, timeCharacters);
        default: return shortEnough;
    }
}

}  // namespace stock
