/*
 * Checks pictures in both directions, from value to shown text and from typed text to value, and
 * then the date and text helpers. Formatting shows a number even when it does not fit its picture,
 * while reading refuses whatever it would have to guess at or round.
 */
#include "platform/runtime/picture.h"

#include <gtest/gtest.h>

#include "platform/runtime/text.h"

namespace stock {
namespace {

TEST(Picture, Formats) {
    const Date date = Date::of(2026, 3, 7);
    // A value too wide or negative for its picture is still shown in full, as -12345 in @n3,
    // instead of being cut to a wrong number. An empty date shows as nothing.
    const std::tuple<Picture, Value, const char*> cases[] = {
        {"@n-21.2", -1234567.895_d, "-1,234,567.90"},
        {"@N-25.4", 123, "123.0000"},
        {"@n-21.2", -0.001_d, "0.00"},
        {"@n-14", 1234567, "1234567"},
        {"@n3", -12345, "-12345"},
        {"@n08", 42, "00000042"},
        {"@D6-", date, "07-03-2026"},
        {"@d10-", date, "2026-03-07"},
        {"@d10", date, "2026/03/07"},
        {"@d6-", Date(), ""},
        {"@t4", Time::of(0, 5, 9), "00:05:09"},
    };
    for (const auto& [picture, value, shown] : cases) EXPECT_EQ(picture.format(value), shown);
    for (const char* broken : {"", "@", "@n", "@n2.5", "@x5", "@s10x", "@d99"}) EXPECT_FALSE(Picture(broken).valid());
}

TEST(Picture, ReadsWhatAClerkTypes) {
    const Date newYearsEve = Date::of(2026, 12, 31);
    const Date today = Date::today();
    // Missing date parts come from today: 31-12 takes this year, and 5 takes this month as well.
    // Of the two-digit years, 26 is read as 2026 but 99 as 1999. In @s3 the é counts as one
    // character, although it takes two bytes in UTF-8.
    const std::tuple<Picture, const char*, Value> cases[] = {
        {"@n-21.2", " -1,234.5", -1234.5_d},
        {"@n-21.2", "1,234", 1234_d},
        {"@n-21.2", "", 0_d},
        {"@n25.4", "999999999999999.9999", 999999999999999.9999_d},
        {"@d6-", "31-12-2026", newYearsEve},
        {"@d6-", "31/12/26", newYearsEve},
        {"@d6-", "311226", newYearsEve},
        {"@d6-", "31122026", newYearsEve},
        {"@d6-", "2026-12-31", newYearsEve},
        {"@d10-", "20261231", newYearsEve},
        {"@d6-", "1.2.99", Date::of(1999, 2, 1)},
        {"@d6-", "31-12", Date::of(today.year(), 12, 31)},
        {"@d6-", "5", Date::of(today.year(), today.month(), 5)},
        {"@d6-", "", Date()},
        {"@t4", "9:30", Time::of(9, 30, 0)},
        {"@t4", "235959", Time::of(23, 59, 59)},
        {"@s3", "é'; ", "é';"},
    };
    for (const auto& [picture, typed, expected] : cases) {
        const auto value = picture.parse(typed);
        // Stops the test before the empty result would be read below.
        ASSERT_TRUE(value) << typed;
        EXPECT_TRUE(*value == expected) << typed << " gave " << value->asText();
        EXPECT_TRUE(picture.admits(clipped(typed))) << typed;
    }
}

TEST(Picture, RefusesRatherThanGuesses) {
    // Commas count towards the width even when they are not typed: 1000000000000000 in @n25.4
    // would show as 1,000,000,000,000,000.0000, which is 26 characters. Five digits such as 31122
    // could be split into a date in more than one way.
    const std::pair<Picture, const char*> cases[] = {
        {"@n25.4", "-1"},       {"@n-21.2", "1.005"}, {"@n-21.2", "1,5"}, {"@n-21.2", "0,500"},
        {"@n-21.2", "-"},       {"@n-21.2", "1e3"},   {"@n3", "1000"},    {"@n25.4", "1000000000000000"},
        {"@d6-", "29-02-2026"}, {"@d6-", "1-1-202"},  {"@d6-", "31122"},  {"@d6-", "99999999999-1-1"},
        {"@t4", "24:00"},       {"@s3", "four"},
    };
    for (const auto& [picture, typed] : cases) EXPECT_FALSE(picture.parse(typed)) << typed;
    // A lone minus sign is admitted because it may begin a number, though parse refuses it as a
    // finished one.
    EXPECT_TRUE(Picture("@n-21.2").admits("-"));
    for (const char* typed : {"-", "1.001", "x", "123456"}) EXPECT_FALSE(Picture("@n9.2").admits(typed)) << typed;
}

TEST(Date, CountsDaysAcrossLeapYearsAndStopsAtTheCalendarsEnd) {
    EXPECT_EQ(Date::of(2024, 2, 28) + 2, Date::of(2024, 3, 1));
    // 2100 is not a leap year, so it has 365 days.
    EXPECT_EQ(Date::of(2101, 1, 1) - Date::of(2100, 1, 1), 365);
    // Going past either end stops at the calendar's last or first day and does not wrap.
    EXPECT_EQ(Date::of(2026, 1, 1) + 2147483647, Date::of(9999, 12, 31));
    EXPECT_EQ(Date::of(2026, 1, 1) - 2147483647, Date::of(1, 1, 1));
    for (const char* text : {"2026-02-30", "2026-1-1", "2026/01/01", ""}) EXPECT_FALSE(Date::parse(text)) << text;
}

TEST(Text, CountsCharactersAndOrdersAsTheDatabase) {
    EXPECT_EQ(cut("añb", 2), "añ");
    EXPECT_TRUE(sameText("Main  ", "MAIN"));
    // In ASCII the underscore comes after the capital letters, so comparing bytes would fail here;
    // this order puts it between digits and letters.
    EXPECT_TRUE(textBetween("_X", "9", "A"));
    EXPECT_EQ(numberIn(" -12 "), -12);
    for (const char* text : {"", "+", "4x", "99999999999"}) EXPECT_EQ(numberIn(text), 0) << text;
}

}  // namespace
}  // namespace stock
