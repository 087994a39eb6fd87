/*
 * Checks decimal arithmetic against results written out as text, so no binary rounding can hide in
 * the comparison. The numbers sit at the edges of 38 digits and twenty decimal places, where a
 * result must round or overflow. Later tests follow a value outward: into a scaled 64-bit integer,
 * in from typed text, and into a bound field through FieldRef, whose fits tells whether the field
 * can hold it.
 */
#include "platform/runtime/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>

#include "platform/runtime/value.h"

namespace stock {
namespace {

// Thirty-eight nines leave no digit for a fraction: adding 0.5 rounds up into a thirty-ninth digit
// and overflows, while taking 0.4 away gives ...98.6, which rounds back to this same number.
const Decimal largest = 99999999999999999999999999999999999999_d;

TEST(Decimal, CalculatesExactly) {
    // Large results give up decimal places to stay within 38 digits:
    // 333333333333333333333.33333333333333332 has 21 digits before the point, which leaves 17
    // after it instead of twenty. A double enters by its short decimal form, so 0.1 does not
    // become a long binary fraction, and 5e-324 vanishes below the twentieth place.
    const std::pair<Decimal, const char*> cases[] = {
        {0.1_d + 0.2_d, "0.3"},
        {1.5_d - 4, "-2.5"},
        {-1.25_d - 0.005_d, "-1.255"},
        {largest - 0.4_d, "99999999999999999999999999999999999999"},
        {largest - 0.6_d, "99999999999999999999999999999999999998"},
        {999999999999999.9999_d * 999999999999999.9999_d, "999999999999999999800000000000.00000001"},
        {123456789012345.6789_d * -0.33333333333333333333_d, "-41152263004115.22629958847736995885"},
        {Decimal(2) / -3, "-0.66666666666666666667"},
        {Decimal(1) / 8, "0.125"},
        {largest / 7, "14285714285714285714285714285714285714"},
        {largest / 300000000000000000.00000000000000000001_d, "333333333333333333333.33333333333333332"},
        {Decimal::scaled(15, -2), "1500"},
        {9999999999999999999999999999999999.99995_d, "10000000000000000000000000000000000"},
        {Decimal::fromReal(0.1), "0.1"},
        {Decimal::fromReal(5e-324), "0"},
        {Decimal::fromReal(1e23), "100000000000000000000000"},
        {Decimal::fromReal(-1.2345678901234568e20), "-123456789012345680000"},
        {Decimal::fromReal(9.999999999999998e37), "99999999999999980000000000000000000000"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result.toString(), expected);
}

TEST(Decimal, RoundsHalfAwayFromZeroAndOnlyOnce) {
    EXPECT_EQ(Decimal4(2.00005_d), 2.0001_d);
    EXPECT_EQ(Decimal4(-2.00005_d), -2.0001_d);
    // Rounding in two steps would fail here: to five places this is 2.00005, which would then go
    // up to 2.0001.
    EXPECT_EQ(Decimal4(2.0000499999_d), 2);
    // A negative number that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_d).toString(2), "0.00");
    EXPECT_EQ((9.995_d).toString(2), "10.00");
    EXPECT_EQ((0.05_d).toString(4), "0.0500");
    EXPECT_EQ((-1.23455_d).toScaled(4), -12346);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(1.50_d, 1.5_d);
    EXPECT_LT(-2, -1.99_d);
    EXPECT_LT(0.00000000000000000001_d, largest);
    EXPECT_GT(-0.00000000000000000001_d, -largest);
}

TEST(Decimal, OverflowSpreadsAndNoFieldAcceptsIt) {
    Decimal4 amount;
    // Also where only the rounding carries into a thirty-ninth digit: the product ends in 99.9168.
    for (const Decimal& broken :
         {largest + 1, -largest - largest, largest * largest, largest / 0.1_d, Decimal(1) / 0, largest + 0.5_d,
          -117283776 * 852632848383053424200803357490.8093_d,
          Decimal::parse("99999999999999999999999999999999999999.5").value(), Decimal::fromReal(1e38),
          Decimal::fromReal(-1e300), Decimal::fromReal(NAN), Decimal::fromReal(INFINITY)}) {
        // Times zero plus one would be a valid 1 if either step forgot the overflow.
        EXPECT_FALSE((broken * 0 + 1).rounded(2).valid());
        // An overflow keeps no sign: -largest - largest also compares above the largest number.
        EXPECT_GT(broken, largest);
        EXPECT_FALSE(broken.toScaled(0));
        EXPECT_FALSE(FieldRef(amount).fits(broken));
    }
    // Times 10,000 this is 9223372036854775808, one more than a signed 64-bit integer holds.
    EXPECT_FALSE((922337203685477.5808_d).toScaled(4));
}

TEST(Decimal, ScalesToAWholeNumberOnlyWhenItFits) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    // The range is judged after rounding: 922337203685477580750 at -2 places is
    // 9223372036854775807.5, which rounds away from zero to one too many, while its negative lands
    // exactly on the least value.
    const std::tuple<Decimal, int, std::optional<std::int64_t>> cases[] = {
        {922337203685477.5807_d, 4, most},
        {-922337203685477.5808_d, 4, least},
        {-0.00005_d, 4, -1},
        {1, 19, std::nullopt},
        {0, 60, 0},
        {1250, -2, 13},
        {-1249.99_d, -2, -12},
        {922337203685477580750_d, -2, std::nullopt},
        {-922337203685477580750_d, -2, least},
        {9999999999999999999999.99999999999999999999_d, -3, std::nullopt},
        {largest, -1, std::nullopt},
        {largest, -19, std::nullopt},
        {largest, -20, 1000000000000000000},
        {-largest, -38, -1},
        {largest, -39, 0},
    };
    for (const auto& [number, places, scaled] : cases)
        EXPECT_EQ(number.toScaled(places), scaled) << number << " " << places;
}

TEST(Decimal, ReadsOnlyPlainNotation) {
    EXPECT_EQ(Decimal::parse("-.5"), -0.5_d);
    EXPECT_EQ(Decimal::parse("+007."), 7);
    // Either side of nineteen digits, and of twenty places, where short numbers take a quicker road.
    const std::pair<const char*, const char*> read[] = {
        {"-130000.0000", "-130000"},
        {"9999999999999999999", "9999999999999999999"},
        {"-99999999999999999999", "-99999999999999999999"},
        {"0000000000000000000000.5", "0.5"},
        {"0.1234567890123456789", "0.1234567890123456789"},
        {"0.00000000000000000001", "0.00000000000000000001"},
        {"0.000000000000000000015", "0.00000000000000000002"},
        {"-0.000000000000000000005", "-0.00000000000000000001"},
    };
    for (const auto& [text, number] : read) EXPECT_EQ(Decimal::parse(text)->toString(), number) << text;
    // A whole number of 39 digits is refused here, whereas 38 nines followed by .5 do parse, into
    // an overflowed value.
    for (const char* text : {"", "-", ".", "1e3", "1,000", " 1", "1.2.3", "100000000000000000000000000000000000000"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
}

TEST(FieldRef, RefusesWhatWouldWrapOrRoundOutOfRange) {
    int count = 0;
    Decimal4 amount;
    EXPECT_TRUE(FieldRef(count).fits(-2147483648LL));
    EXPECT_FALSE(FieldRef(count).fits(2147483648LL));
    EXPECT_TRUE(FieldRef(amount).fits(999999999999999.9999_d));
    // To the field's four places this rounds to -1000000000000000, which is out of range, so fits
    // must look at the rounded number.
    EXPECT_FALSE(FieldRef(amount).fits(-999999999999999.99995_d));
    FieldRef(amount).set(" 1.23456 ");
    EXPECT_EQ(amount, 1.2346_d);
}

}  // namespace
}  // namespace stock
