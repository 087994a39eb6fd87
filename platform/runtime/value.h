#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/runtime/date.h"
#include "platform/runtime/decimal.h"

namespace stock {

enum class Type { Null, Integer, Decimal, Real, Text, Date, Time };

template <class T>
consteval Type typeOf() {
    if constexpr (std::is_integral_v<T>) return Type::Integer;
    if constexpr (std::is_base_of_v<Decimal, T>) return Type::Decimal;
    if constexpr (std::is_same_v<T, double>) return Type::Real;
    if constexpr (std::is_same_v<T, std::string>) return Type::Text;
    if constexpr (std::is_same_v<T, Date>) return Type::Date;
    if constexpr (std::is_same_v<T, Time>) return Type::Time;
    return Type::Null;
}

/// The content of a field, of a statement's argument or of an answer.
class Value {
public:
    Value() = default;
    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole> Value(Whole whole)
        : content_(static_cast<std::int64_t>(whole)) {}
    Value(const Decimal& number) : content_(number) {}
    Value(double real) : content_(std::in_place_type<double>, real) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(Date date) : content_(date) {}
    Value(Time time) : content_(time) {}

    Type type() const { return static_cast<Type>(content_.index()); }
    bool isNull() const { return type() == Type::Null; }
    /// Null, zero, or an empty text, date or time.
    bool isBlank() const;

    // Each converts from any type. Null, and text that is no such value, give zero or empty; so does a number that
    // no 64-bit whole number holds for asInteger(), where what the user gives is checked with Decimal::toScaled().
    std::int64_t asInteger() const;
    Decimal asDecimal() const;
    double asReal() const;
    std::string asText() const;
    Date asDate() const;
    Time asTime() const;
    Value convertedTo(Type type) const;

    template <class T>
    T as() const {
        if constexpr (typeOf<T>() == Type::Integer) return static_cast<T>(asInteger());
        if constexpr (typeOf<T>() == Type::Decimal) return asDecimal();
        if constexpr (typeOf<T>() == Type::Real) return asReal();
        if constexpr (typeOf<T>() == Type::Text) return asText();
        if constexpr (typeOf<T>() == Type::Date) return asDate();
        if constexpr (typeOf<T>() == Type::Time) return asTime();
    }

    /// The same type and exactly the same content.
    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, Decimal, double, std::string, Date, Time> content_;
};

/// Refers to a field of a record buffer or to a window's variable, which must outlive it.
class FieldRef {
public:
    FieldRef() = default;
    FieldRef(int& field) : address_(&field), type_(Type::Integer) {}
    FieldRef(Decimal& field) : address_(&field), type_(Type::Decimal) {}
    template <int Places>
    FieldRef(Fixed<Places>& field) : address_(static_cast<Decimal*>(&field)), type_(Type::Decimal), places_(Places) {}
    FieldRef(double& field) : address_(&field), type_(Type::Real) {}
    FieldRef(std::string& field) : address_(&field), type_(Type::Text) {}
    FieldRef(Date& field) : address_(&field), type_(Type::Date) {}
    FieldRef(Time& field) : address_(&field), type_(Type::Time) {}
    FieldRef(void* address, Type type, int places) : address_(address), type_(type), places_(places) {}

    explicit operator bool() const { return address_ != nullptr; }
    void* address() const { return address_; }
    Type type() const { return type_; }
    int places() const { return places_; }

    Value get() const;
    /// Whether the field can hold the value: a whole number must fit 32 bits, a decimal 15 digits before the point.
    bool fits(const Value& value) const;
    /// Converts the value to the field's type and rounds it to its places. Null clears the field.
    void set(const Value& value) const;
    void clear() const { set(Value{}); }

    bool operator==(const FieldRef& other) const { return address_ == other.address_; }

private:
    void* address_ = nullptr;
    Type type_ = Type::Null;
    int places_ = Decimal::maxPlaces;
};

}  // namespace stock
