/*
 * Does decimal arithmetic on a whole number of units and a count of decimal places, so that 12.34
 * is 1234 units with 2 places. Small operands take short paths in plain integers; the rest is
 * worked out in Wide, on magnitudes without a sign, and comes back through Builder::fitted(),
 * which cuts the result to the allowed places and 38 digits and rounds it once. Halves go away
 * from zero. A result whose whole part is too long, or a division by zero, becomes an invalid
 * number, which arithmetic passes on and toString() shows as "overflow".
 */
#include "platform/runtime/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace stock {
namespace {

using Units = Decimal::Units;
__extension__ using Magnitude = unsigned __int128;

// 10^38 is below 2^127, so a number of 38 digits fits a Magnitude with a bit to spare, which
// divideBy() needs to shift its remainder.
constexpr int maxDigits = 38;
constexpr int limbBits = 64;
/// The largest power of ten that fits a limb.
constexpr int limbDigits = 19;

constexpr auto powersOfTen = [] {
    std::array<Magnitude, maxDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

Magnitude magnitudeOf(Units units) { return units < 0 ? -static_cast<Magnitude>(units) : units; }
// Two such values add up to 20 digits at most, so operator+ can take its short path without
// fitting the sum.
bool isSmall(Units units) { return magnitudeOf(units) <= std::numeric_limits<std::int64_t>::max(); }
int signOf(Units units) { return (units > 0) - (units < 0); }

/// A whole number of 320 bits without a sign: room for any product, and for any dividend scaled up to its quotient's
/// places.
class Wide {
public:
    explicit Wide(Magnitude value)
        : limbs_{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> limbBits)} {}

    /// The units without their sign, times ten to the power of `digits`.
    static Wide shifted(Units units, int digits) {
        Wide wide(magnitudeOf(units));
        // Goes in steps of 19 digits at most: 25 digits multiply by 10^19 and then by 10^6. Zero
        // or fewer digits leave the units as they are, which scaled(), toScaled() and the
        // comparison count on.
        for (; digits > 0; digits -= limbDigits) wide = wide.times(powersOfTen[std::min(digits, limbDigits)]);
        return wide;
    }

    Wide times(Magnitude factor) const {
        const Wide other(factor);
        Wide product(0);
        for (std::size_t j = 0; j < 2; ++j) {
            Magnitude carry = 0;
            for (std::size_t i = 0; i + j < size; ++i, carry >>= limbBits) {
                // This can't overflow: a product of two limbs plus two more limbs, the carry and
                // what is already there, comes to 2^128 - 1 at most.
                carry += static_cast<Magnitude>(limbs_[i]) * other.limbs_[j] + product.limbs_[i + j];
                product.limbs_[i + j] = static_cast<std::uint64_t>(carry);
            }
        }
        return product;
    }

    /// Adds `other`, or takes it off, in which case it must not be the greater.
    Wide plus(const Wide& other, int sign) const {
        Wide sum(0);
        Units carry = 0;
        for (std::size_t i = 0; i < size; ++i, carry >>= limbBits) {
            // The carry is signed: when a limb falls below zero, the shift keeps it at -1, which
            // is the borrow from the next limb.
            carry += limbs_[i] + sign * static_cast<Units>(other.limbs_[i]);
            sum.limbs_[i] = static_cast<std::uint64_t>(carry);
        }
        return sum;
    }

    /// Leaves the quotient and answers the remainder. The divisor is below 2^127.
    Magnitude divideBy(Magnitude divisor) {
        // With a divisor of one limb, the remainder stays below 2^64 and can take in a whole limb
        // at a time. A longer one would push bits out, so it goes bit by bit, the quotient
        // entering each limb from below as the dividend leaves at the top.
        const bool byLimbs = divisor >> limbBits == 0;
        Magnitude remainder = 0;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            if (byLimbs) {
                remainder = remainder << limbBits | *limb;
                *limb = static_cast<std::uint64_t>(remainder / divisor);
                remainder %= divisor;
                continue;
            }
            for (int bit = 0; bit < limbBits; ++bit) {
                remainder = remainder << 1 | *limb >> (limbBits - 1);
                const bool goesIn = remainder >= divisor;
                *limb = *limb << 1 | goesIn;
                if (goesIn) remainder -= divisor;
            }
        }
        return remainder;
    }

    // Gives only the lowest 128 bits: callers first compare with a limit that keeps the rest zero.
    Magnitude narrowed() const { return static_cast<Magnitude>(limbs_[1]) << limbBits | limbs_[0]; }

    std::strong_ordering operator<=>(const Wide& other) const {
        return std::lexicographical_compare_three_way(limbs_.rbegin(), limbs_.rend(), other.limbs_.rbegin(),
                                                      other.limbs_.rend());
    }

private:
    static constexpr std::size_t size = 5;
    std::array<std::uint64_t, size> limbs_;  // The least significant first.
};

bool isDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

std::string digitsOf(Magnitude magnitude) {
    if (magnitude >> limbBits == 0) return std::to_string(static_cast<std::uint64_t>(magnitude));
    // The lower 19 digits get back their leading zeros: 5 * 10^19 + 42 splits into "5" and "42",
    // and 17 zeros go in between.
    const std::string low = digitsOf(magnitude % powersOfTen[limbDigits]);
    return digitsOf(magnitude / powersOfTen[limbDigits]) + std::string(limbDigits - low.size(), '0') + low;
}

}  // namespace

struct Decimal::Builder {
    static Decimal of(Units units, int places) {
        Decimal number;
        number.units_ = units;
        number.places_ = places;
        return number;
    }

    static Decimal invalid() { return of(0, -1); }

    /// Gives up places, rounding once, until the number fits.
    static Decimal fitted(Wide magnitude, int places, bool negative) {
        const Wide limit(powersOfTen[maxDigits]);
        Magnitude lastDropped = 0;
        for (; places > maxPlaces || magnitude >= limit; --places) {
            if (places == 0) return invalid();
            // Cutting first and then looking at the last digit dropped rounds once: 2449 without
            // three digits is 2, as the last one dropped is 4. Rounding at each step would give
            // 245, 25 and 3.
            lastDropped = magnitude.divideBy(10);
        }
        if (lastDropped >= 5) magnitude = magnitude.plus(Wide(1), 1);
        // A carry into a thirty-ninth digit, as when 99.95 becomes 100.0, leaves a zero to give up.
        if (magnitude >= limit) return fitted(magnitude, places, negative);
        const auto units = static_cast<Units>(magnitude.narrowed());
        return of(negative ? -units : units, places);
    }

    static Decimal withoutTrailingZeros(Decimal number) {
        for (; number.places_ > 0 && number.units_ % 10 == 0; --number.places_) number.units_ /= 10;
        return number;
    }
};

Decimal Decimal::scaled(Units units, int places) {
    // So many places leave even the longest units below half of the last place, which rounds to
    // zero.
    if (units == 0 || places > maxPlaces + maxDigits + 1) return {};
    if (places < -maxDigits) return Builder::invalid();
    if (isSmall(units) && places >= 0 && places <= maxPlaces) return Builder::of(units, places);
    // Negative places are multiplied in: 12 units at -3 places become 12000 at 0.
    return Builder::fitted(Wide::shifted(units, -places), std::max(places, 0), units < 0);
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // isDigits() lets an empty part pass, so "5." and ".5" are read, but a lone point or sign is
    // not.
    if (!isDigits(whole) || !isDigits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;

    while (whole.starts_with('0')) whole.remove_prefix(1);
    if (whole.size() > maxDigits) return std::nullopt;
    // One digit beyond the last place is enough to round by, since a half goes away from zero
    // whatever follows.
    fraction = fraction.substr(0, maxPlaces + 1);
    if (whole.size() + fraction.size() <= limbDigits && fraction.size() <= maxPlaces) {
        // What the database gives back fits a limb: no rounding, and no wide arithmetic.
        std::uint64_t units = 0;
        for (const std::string_view digits : {whole, fraction})
            for (const char digit : digits) units = units * 10 + static_cast<std::uint64_t>(digit - '0');
        const auto places = static_cast<int>(fraction.size());
        return Builder::of(negative ? -static_cast<Units>(units) : static_cast<Units>(units), places);
    }
    Wide magnitude(0);
    for (const std::string_view digits : {whole, fraction})
        for (const char digit : digits) magnitude = magnitude.times(10).plus(Wide(digit - '0'), 1);
    return Builder::fitted(magnitude, static_cast<int>(fraction.size()), negative);
}

Decimal Decimal::fromReal(double real) {
    if (!std::isfinite(real)) return Builder::invalid();
    // The shortest digits that read back as `real`, and the power of ten that they go with: "-1.2345e+23". Written
    // out in full, 1e23 would be its binary value, 99999999999999991611392.
    std::array<char, 32> text;
    const std::string_view written(text.data(),
                                   std::to_chars(text.begin(), text.end(), real, std::chars_format::scientific).ptr);
    const std::size_t mark = written.find('e');
    const Decimal digits = parse(written.substr(0, mark)).value();
    std::string_view power = written.substr(mark + 1);
    if (power.starts_with('+')) power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    // For "-1.2345e+23", -12345 units with 4 places and exponent 23 make -12345 at -19 places.
    return scaled(digits.units_, digits.places_ - exponent);
}

Decimal Decimal::rounded(int places) const {
    if (!valid() || places >= places_) return *this;
    // Dropping more than 38 digits leaves less than a half, and powersOfTen goes no further.
    if (places < places_ - maxDigits) return {};
    const Magnitude divisor = powersOfTen[places_ - places];
    // Half the divisor is added to the magnitude, so -1250 to -2 places is 1300 / 100 = 13 units
    // and then -1300.
    return scaled(signOf(units_) * static_cast<Units>((magnitudeOf(units_) + divisor / 2) / divisor), places);
}

Decimal Decimal::abs() const { return units_ < 0 ? -*this : *this; }

std::optional<std::int64_t> Decimal::toScaled(int places) const {
    if (!valid()) return std::nullopt;
    // Worked out in full rather than through rounded(), whose 38 digits may not hold a rounding whose scaled value
    // fits: the largest number to -20 places is 10^18.
    const int digits = places - places_;
    if (units_ == 0 || digits < -maxDigits) return 0;
    if (digits > maxDigits) return std::nullopt;
    Wide magnitude = Wide::shifted(units_, digits);
    if (digits < 0) {
        const Magnitude divisor = powersOfTen[-digits];
        // For 12.345 to 2 places, 12345 divided by 10 leaves 1234 and remainder 5, which is half,
        // so the answer is 1235.
        if (magnitude.divideBy(divisor) >= divisor / 2) magnitude = magnitude.plus(Wide(1), 1);
    }
    const Magnitude most = static_cast<Magnitude>(std::numeric_limits<std::int64_t>::max()) + (units_ < 0);
    if (magnitude > Wide(most)) return std::nullopt;
    const auto units = static_cast<Units>(magnitude.narrowed());
    return static_cast<std::int64_t>(units_ < 0 ? -units : units);
}

double Decimal::toReal() const {
    double real = std::numeric_limits<double>::quiet_NaN();
    const std::string text = toString();
    // "overflow" can't be read as a number, so the NaN stays for an invalid one.
    std::from_chars(text.data(), text.data() + text.size(), real);
    return real;
}

std::string Decimal::toString() const { return toString(Builder::withoutTrailingZeros(*this).places_); }

std::string Decimal::toString(int places) const {
    const auto shown = static_cast<std::size_t>(std::max(places, 0));
    const Decimal number = rounded(static_cast<int>(shown));
    if (!number.valid()) return "overflow";
    std::string text = digitsOf(magnitudeOf(number.units_));
    // For 0.5 to 3 places, "5" grows to "500", then to "0500" to have a digit before the point,
    // then to "0.500".
    if (number.units_ != 0) text.append(shown - number.places_, '0');
    if (text.size() <= shown) text.insert(0, shown + 1 - text.size(), '0');
    if (shown > 0) text.insert(text.size() - shown, 1, '.');
    // The sign is that of the rounded number, so -0.004 to 2 places is "0.00".
    return number.units_ < 0 ? '-' + text : text;
}

Decimal Decimal::operator-() const { return Builder::of(-units_, places_); }

Decimal operator+(const Decimal& left, const Decimal& right) {
    using Builder = Decimal::Builder;
    if (!left.valid() || !right.valid()) return Builder::invalid();
    if (left.places_ == right.places_ && isSmall(left.units_) && isSmall(right.units_))
        return Builder::of(left.units_ + right.units_, left.places_);

    const int places = std::max(left.places_, right.places_);
    const Wide first = Wide::shifted(left.units_, places - left.places_);
    const Wide second = Wide::shifted(right.units_, places - right.places_);
    // With unlike signs the smaller magnitude is taken from the greater, whose sign wins: for 1.5
    // + -2.25, 225 - 150 leaves 75 units, hence -0.75.
    const int sign = (left.units_ < 0) == (right.units_ < 0) ? 1 : -1;
    return first >= second ? Builder::fitted(first.plus(second, sign), places, left.units_ < 0)
                           : Builder::fitted(second.plus(first, sign), places, right.units_ < 0);
}

Decimal operator-(const Decimal& left, const Decimal& right) { return left + -right; }

Decimal operator*(const Decimal& left, const Decimal& right) {
    if (!left.valid() || !right.valid()) return Decimal::Builder::invalid();
    return Decimal::Builder::fitted(Wide(magnitudeOf(left.units_)).times(magnitudeOf(right.units_)),
                                    left.places_ + right.places_, (left.units_ < 0) != (right.units_ < 0));
}

Decimal operator/(const Decimal& left, const Decimal& right) {
    using Builder = Decimal::Builder;
    if (!left.valid() || !right.valid() || right.isZero()) return Builder::invalid();
    constexpr int places = Decimal::maxPlaces + 1;  // The extra place decides the rounding.
    Wide quotient = Wide::shifted(left.units_, places - left.places_ + right.places_);
    // The remainder can go: the extra place in the quotient already tells which way to round.
    quotient.divideBy(magnitudeOf(right.units_));
    return Builder::withoutTrailingZeros(Builder::fitted(quotient, places, (left.units_ < 0) != (right.units_ < 0)));
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right) {
    // Invalid numbers equal each other and come after all valid ones.
    if (!left.valid() || !right.valid()) return right.valid() <=> left.valid();
    if (left.places_ == right.places_ || signOf(left.units_) != signOf(right.units_))
        return left.units_ <=> right.units_;
    const Wide first = Wide::shifted(left.units_, right.places_ - left.places_);
    const Wide second = Wide::shifted(right.units_, left.places_ - right.places_);
    return left.units_ < 0 ? second <=> first : first <=> second;
}

std::ostream& operator<<(std::ostream& out, const Decimal& number) { return out << number.toString(); }

Decimal operator""_d(const char* digits) {
    std::string text = digits;
    // A literal arrives as it is spelled, separators included; one that parse() refuses, such as
    // 1e5, makes value() throw.
    std::erase(text, '\'');
    return Decimal::parse(text).value();
}

}  // namespace stock
