#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace stock {

/// An exact decimal number: a 128-bit whole number and its count of places.
///
/// Sums and products are exact. A quotient, or a product with more digits than fit, keeps as many places as fit, up
/// to `maxPlaces`. The one rounding rule is half away from zero. A result whose whole part does not fit, or a division
/// by zero, gives a number that is not valid(); so does all arithmetic on it, and no field or statement accepts it.
class Decimal {
public:
    __extension__ using Units = __int128;
    static constexpr int maxPlaces = 20;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_(whole) {}
    Decimal(double) = delete;

    /// `units` divided by ten to the power of `places`.
    static Decimal scaled(Units units, int places);
    /// Plain notation only: an optional sign, digits, an optional point.
    static std::optional<Decimal> parse(std::string_view text);
    /// The shortest decimal that reads back as `real`, rounded to `maxPlaces`. From 10^38 on, as for an infinity or
    /// NaN, the number is not valid.
    static Decimal fromReal(double real);

    bool valid() const { return places_ >= 0; }
    bool isZero() const { return valid() && units_ == 0; }
    Decimal rounded(int places) const;
    Decimal abs() const;
    /// The number times ten to the power of `places`, rounded; nothing when that does not fit.
    std::optional<std::int64_t> toScaled(int places) const;
    double toReal() const;
    /// Plain notation without trailing zeros: "12.5", "-3".
    std::string toString() const;
    /// Plain notation, rounded or padded to exactly `places`.
    std::string toString(int places) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right);
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    friend Decimal operator/(const Decimal& left, const Decimal& right);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    /// By value, so 1.50 equals 1.5. A number that is not valid is greater than every valid one.
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right) { return (left <=> right) == 0; }
    friend std::ostream& operator<<(std::ostream& out, const Decimal& number);

private:
    struct Builder;

    Units units_ = 0;
    int places_ = 0;  // Negative when the number is not valid.
};

/// A decimal field: whatever is stored in it is rounded to its places.
template <int Places>
class Fixed : public Decimal {
public:
    constexpr Fixed() = default;
    template <std::integral Whole>
    constexpr Fixed(Whole whole) : Decimal(whole) {}
    Fixed(const Decimal& value) : Decimal(value.rounded(Places)) {}

    Fixed& operator+=(const Decimal& other) { return *this = *this + other; }
    Fixed& operator-=(const Decimal& other) { return *this = *this - other; }
};

/// Quantities, prices and amounts.
using Decimal4 = Fixed<4>;

/// An exact literal: `12.5_d`.
Decimal operator""_d(const char* digits);

}  // namespace stock
