#pragma once

#include <compare>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace stock {

/// A calendar day, kept as a day number. The empty date is day 0 and comes before every other.
class Date {
public:
    constexpr Date() = default;
    /// The empty date when there is no such day.
    static Date of(int year, int month, int day);
    static Date fromDayNumber(int days);
    /// Reads "2026-12-31".
    static std::optional<Date> parse(std::string_view iso);
    /// By the workstation's clock.
    static Date today();

    bool empty() const { return days_ == 0; }
    int dayNumber() const { return days_; }
    int year() const;
    int month() const;
    int day() const;
    /// "2026-12-31", or nothing for the empty date.
    std::string toString() const;

    /// Stops at the first and last days of the years 1 to 9999. The empty date stays empty.
    Date operator+(int days) const;
    Date operator-(int days) const;
    int operator-(Date other) const { return days_ - other.days_; }
    auto operator<=>(const Date&) const = default;
    friend std::ostream& operator<<(std::ostream& out, Date date);

private:
    int days_ = 0;
};

/// A time of day, to the second. The empty time is not midnight, and comes before it.
class Time {
public:
    constexpr Time() = default;
    /// The empty time when there is no such time.
    static Time of(int hour, int minute, int second);
    /// Reads "23:59:59".
    static std::optional<Time> parse(std::string_view text);
    static Time now();

    bool empty() const { return seconds_ < 0; }
    int hour() const;
    int minute() const;
    int second() const;
    /// "23:59:59", or nothing for the empty time.
    std::string toString() const;

    auto operator<=>(const Time&) const = default;
    friend std::ostream& operator<<(std::ostream& out, Time time);

private:
    int seconds_ = -1;
};

}  // namespace stock
