#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

namespace stock {

/// The names that an expression may use. Names are compared without case.
class Bindings {
public:
    /// The expression sees the field's value at the moment it is evaluated.
    Bindings& bind(std::string_view name, FieldRef field);
    /// Null when the name is not bound.
    const FieldRef* find(std::string_view name) const;

private:
    std::map<std::string, FieldRef, std::less<>> fields_;
};

/// A drop-list filter, a report parameter or a user-defined description:
/// `ZKT:TransCode=5 and (ZKT:EntityID>=Glo:Entity1 or ZKT:EntityID='')`, `clip(INI26:Supp_ItemID) & ' ' & 12`.
///
/// It sees only what is bound, and none of its functions has an effect. Texts compare as in the database.
///
/// Operators, the loosest first: `or`; `and`; `not`; `= <> < <= > >=`; `&`, which joins texts; `+ -`; `* /`.
/// Functions: clip, upper, lower, len, left, right, sub(text, first, length), format(value, picture),
/// choose(number or condition, …), abs, today, year, month, day.
class Expression {
public:
    static Result<Expression> parse(std::string_view text);

    Result<Value> evaluate(const Bindings& names) const;
    /// Whether the value is neither zero nor empty.
    Result<bool> holds(const Bindings& names) const;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
};

/// Parses and evaluates; empty text when either fails.
Value evaluateOrEmpty(std::string_view expression, const Bindings& names);

}  // namespace stock
