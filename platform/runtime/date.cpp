/*
 * Turns calendar days and times of day into plain integers and back. Clock readings and parsed
 * texts go through of(), which gives the empty value for anything impossible, and parse() turns
 * that into no value. Year, hour and the other parts are worked out from the integer on request. A
 * day number out of range becomes the empty date, while adding and subtracting days stop at the
 * ends of the range.
 */
#include "platform/runtime/date.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <ostream>

namespace stock {
namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;
// The day before 0001-01-01, which makes that day 1 and leaves 0 for the empty date. 9999-12-31 is
// day 3652059.
constexpr chrono::sys_days dayZero = chrono::year(0) / 12 / 31;
constexpr int lastDay = (chrono::sys_days(chrono::year(lastYear) / 12 / 31) - dayZero).count();
constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;

chrono::year_month_day civil(int days) { return dayZero + chrono::days(days); }

// Clamps to 1 and not to 0, so arithmetic never turns a real date into the empty one. It takes a
// long long because the sum of two ints can overflow an int.
Date nearestDate(long long days) {
    return Date::fromDayNumber(static_cast<int>(std::clamp<long long>(days, 1, lastDay)));
}

std::tm localClock() {
    const std::time_t now = std::time(nullptr);
    std::tm clock{};
    localtime_r(&now, &clock);
    return clock;
}

/// The three numbers of a text that has exactly the given shape, in which a 9 stands for any digit.
std::optional<std::array<int, 3>> numbersIn(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return std::nullopt;
    std::array<int, 3> numbers{};
    auto number = numbers.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A digit extends the current number and a separator moves on to the next: "2026-12-31"
        // gives 2026, 12 and 31. With room for three numbers, a shape may hold two separators at
        // most.
        if (shape[i] == '9' && text[i] >= '0' && text[i] <= '9')
            *number = *number * 10 + (text[i] - '0');
        else if (text[i] == shape[i])
            ++number;
        else
            return std::nullopt;
    }
    return numbers;
}

template <class Moment>
std::optional<Moment> parsed(std::string_view text, std::string_view shape) {
    const auto numbers = numbersIn(text, shape);
    const Moment moment = numbers ? Moment::of((*numbers)[0], (*numbers)[1], (*numbers)[2]) : Moment();
    return moment.empty() ? std::nullopt : std::optional(moment);
}

std::string printed(const char* format, int first, int second, int third) {
    std::array<char, 16> text;
    std::snprintf(text.data(), text.size(), format, first, second, third);
    return text.data();
}

}  // namespace

Date Date::of(int year, int month, int day) {
    // Checked before chrono sees them: its month and day hold only small numbers, so a large one
    // could come out as another that is valid. ok() then refuses the likes of 30 February.
    if (year < 1 || year > lastYear || month < 1 || month > 12 || day < 1 || day > 31) return {};
    const chrono::year_month_day date = chrono::year(year) / month / day;
    return date.ok() ? fromDayNumber(static_cast<int>((chrono::sys_days(date) - dayZero).count())) : Date();
}

Date Date::fromDayNumber(int days) {
    Date date;
    if (days > 0 && days <= lastDay) date.days_ = days;
    return date;
}

std::optional<Date> Date::parse(std::string_view iso) { return parsed<Date>(iso, "9999-99-99"); }

Date Date::today() {
    const std::tm clock = localClock();
    return of(clock.tm_year + 1900, clock.tm_mon + 1, clock.tm_mday);
}

int Date::year() const { return empty() ? 0 : static_cast<int>(civil(days_).year()); }
int Date::month() const { return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil(days_).month())); }
int Date::day() const { return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil(days_).day())); }

std::string Date::toString() const { return empty() ? "" : printed("%04d-%02d-%02d", year(), month(), day()); }

Date Date::operator+(int days) const { return empty() ? *this : nearestDate(static_cast<long long>(days_) + days); }
Date Date::operator-(int days) const { return empty() ? *this : nearestDate(static_cast<long long>(days_) - days); }

std::ostream& operator<<(std::ostream& out, Date date) { return out << date.toString(); }

Time Time::of(int hour, int minute, int second) {
    Time time;
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
        time.seconds_ = hour * secondsPerHour + minute * secondsPerMinute + second;
    return time;
}

std::optional<Time> Time::parse(std::string_view text) { return parsed<Time>(text, "99:99:99"); }

Time Time::now() {
    const std::tm clock = localClock();
    // The C clock can give second 60 for a leap second, which of() would turn into the empty time.
    return of(clock.tm_hour, clock.tm_min, std::min(clock.tm_sec, 59));
}

int Time::hour() const { return empty() ? 0 : seconds_ / secondsPerHour; }
// Of 45296 seconds, 2096 are left after 12 full hours, which makes 34 minutes; 56 seconds remain.
int Time::minute() const { return empty() ? 0 : seconds_ % secondsPerHour / secondsPerMinute; }
int Time::second() const { return empty() ? 0 : seconds_ % secondsPerMinute; }

std::string Time::toString() const { return empty() ? "" : printed("%02d:%02d:%02d", hour(), minute(), second()); }

std::ostream& operator<<(std::ostream& out, Time time) { return out << time.toString(); }

}  // namespace stock
