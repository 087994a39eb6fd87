#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

namespace stock {

/// How a value is shown, and what may be typed for it. Letters are read without case.
///
///   @s25      text of at most 25 characters
///   @n-21.2   a number at most 21 wide, in groups of three ("-1,234.50"), with 2 places; negative only with the "-"
///   @n-7      a whole number, without groups          @n08    eight digits, with leading zeros
///   @d6-      31-12-2026        @d10-   2026-12-31        @d10   2026/12/31        @t4   23:59:59
///
/// A date may be typed short: 31/12/26, 311226, 31-12 or 3112 for this year, 31 for this month.
class Picture {
public:
    enum class Kind { Text, Number, Date, Time };

    /// Text of any length.
    Picture() = default;
    /// A picture that cannot be read is not valid() and acts as text of any length.
    Picture(std::string_view picture);
    Picture(const char* picture) : Picture(std::string_view(picture)) {}

    bool valid() const { return valid_; }
    Kind kind() const { return kind_; }
    /// The most characters that can be typed; 0 for no limit.
    int width() const { return width_; }
    int places() const { return places_; }
    bool allowsMinus() const { return allowsMinus_; }

    /// Never cuts a number or hides its sign, whatever the picture's width.
    std::string format(const Value& value) const;
    /// The value that typed text stands for, or what is wrong with it. Empty text is zero or empty. Too many digits or
    /// places are refused, never rounded away.
    Result<Value> parse(std::string_view typed) const;
    /// Whether the text is one that parse() accepts, or could become one by typing on.
    bool admits(std::string_view typedSoFar) const;

    bool operator==(const Picture&) const = default;

private:
    bool read(std::string_view picture);
    int wholeDigits() const;
    std::string formatNumber(const Decimal& number) const;
    std::string formatDate(Date date) const;
    Result<Value> parseNumber(std::string_view typed) const;

    Kind kind_ = Kind::Text;
    int width_ = 0;
    int places_ = 0;
    char dateSeparator_ = '/';
    bool yearFirst_ = false;
    bool zeroFilled_ = false;
    bool allowsMinus_ = false;
    bool valid_ = true;
};

/// A date as messages show it.
inline std::string shownDate(Date date) { return Picture("@d6-").format(date); }

}  // namespace stock
