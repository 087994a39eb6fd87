/*
 * Converts the content of a Value from one type to another and moves it in and out of typed
 * fields. Numeric conversions meet in asDecimal(), while dates and times are parsed straight from
 * text. A FieldRef reads its field into a Value with get(), and set() runs the conversion that
 * matches the field's type. As set() stores the result without testing its range, input from the
 * user has to pass fits() first.
 */
#include "platform/runtime/value.h"

#include <cmath>
#include <utility>

#include "platform/runtime/text.h"

namespace stock {
namespace {

constexpr std::int64_t decimalFieldLimit = 1'000'000'000'000'000;
constexpr std::size_t isoDateLength = 10;
constexpr std::size_t timeLength = 8;

}  // namespace

// Text is compared as text, so "0" is not blank, but a text of blanks alone is. Integers and
// decimals share the default case.
bool Value::isBlank() const {
    switch (type()) {
        case Type::Null: return true;
        case Type::Text: return sameText(std::get<std::string>(content_), "");
        case Type::Date: return asDate().empty();
        case Type::Time: return asTime().empty();
        case Type::Real: return asReal() == 0;
        default: return asDecimal().isZero();
    }
}

std::int64_t Value::asInteger() const {
    // Returned directly; other types go through asDecimal(), and a result beyond 64 bits becomes
    // 0.
    if (const auto* whole = std::get_if<std::int64_t>(&content_)) return *whole;
    return asDecimal().toScaled(0).value_or(0);
}

Decimal Value::asDecimal() const {
    switch (type()) {
        case Type::Integer: return std::get<std::int64_t>(content_);
        case Type::Decimal: return std::get<Decimal>(content_);
        case Type::Real: return Decimal::fromReal(std::get<double>(content_));
        case Type::Text: return Decimal::parse(trimmed(std::get<std::string>(content_))).value_or(0);
        case Type::Date: return std::get<Date>(content_).dayNumber();
        case Type::Time: {
            // Seconds since midnight: 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723.
            const Time time = std::get<Time>(content_);
            return (time.hour() * 60 + time.minute()) * 60 + time.second();
        }
        default: return {};
    }
}

double Value::asReal() const {
    if (const auto* real = std::get_if<double>(&content_)) return *real;
    return asDecimal().toReal();
}

std::string Value::asText() const {
    switch (type()) {
        case Type::Null: return {};
        case Type::Text: return std::get<std::string>(content_);
        case Type::Date: return asDate().toString();
        case Type::Time: return asTime().toString();
        default: return asDecimal().toString();
    }
}

Date Value::asDate() const {
    if (const auto* date = std::get_if<Date>(&content_)) return *date;
    // Only the first ten characters are parsed, so "2024-05-17 10:30:00" is read as "2024-05-17".
    if (const auto* text = std::get_if<std::string>(&content_))
        return Date::parse(trimmed(*text).substr(0, isoDateLength)).value_or(Date());
    // A time has no day: without this, 10:30:00 would count as day number 37800.
    const std::int64_t days = type() == Type::Time ? 0 : asInteger();
    // A day number that no int holds gives an empty date instead of being wrapped by the cast.
    return std::in_range<int>(days) ? Date::fromDayNumber(static_cast<int>(days)) : Date();
}

Time Value::asTime() const {
    if (const auto* time = std::get_if<Time>(&content_)) return *time;
    if (const auto* text = std::get_if<std::string>(&content_))
        return Time::parse(trimmed(*text).substr(0, timeLength)).value_or(Time());
    return {};
}

Value Value::convertedTo(Type type) const {
    switch (type) {
        case Type::Integer: return asInteger();
        case Type::Decimal: return asDecimal();
        case Type::Real: return asReal();
        case Type::Text: return asText();
        case Type::Date: return asDate();
        case Type::Time: return asTime();
        default: return {};
    }
}

// The casts rely on type_ naming the real type of the object at address_.
Value FieldRef::get() const {
    switch (type_) {
        case Type::Integer: return *static_cast<int*>(address_);
        case Type::Decimal: return *static_cast<Decimal*>(address_);
        case Type::Real: return *static_cast<double*>(address_);
        case Type::Text: return *static_cast<std::string*>(address_);
        case Type::Date: return *static_cast<Date*>(address_);
        case Type::Time: return *static_cast<Time*>(address_);
        default: return {};
    }
}

bool FieldRef::fits(const Value& value) const {
    switch (type_) {
        case Type::Integer: {
            const auto whole = value.asDecimal().toScaled(0);
            return whole && std::in_range<int>(*whole);
        }
        // Rounds before comparing, as set() does, because rounding can add a digit: with two
        // places, 999999999999999.999 becomes 1000000000000000 and is refused.
        case Type::Decimal: return value.asDecimal().rounded(places_).abs() < decimalFieldLimit;
        case Type::Real: return std::isfinite(value.asReal());
        default: return true;
    }
}

void FieldRef::set(const Value& value) const {
    switch (type_) {
        // as<int>() narrows from 64 bits, so 4294967297 would be stored as 1 if fits() were not
        // asked first.
        case Type::Integer: *static_cast<int*>(address_) = value.as<int>(); break;
        case Type::Decimal: *static_cast<Decimal*>(address_) = value.asDecimal().rounded(places_); break;
        case Type::Real: *static_cast<double*>(address_) = value.asReal(); break;
        case Type::Text: *static_cast<std::string*>(address_) = value.asText(); break;
        case Type::Date: *static_cast<Date*>(address_) = value.asDate(); break;
        case Type::Time: *static_cast<Time*>(address_) = value.asTime(); break;
        case Type::Null: break;
    }
}

}  // namespace stock
