/*
 * Implements the operators and functions of expressions as a table that findOperation() searches.
 * The parser checks the number of arguments against the table, so the functions index them without
 * a check of their own. Operands are converted to the kind that an operation needs, and a text or
 * number that grows too large comes back as an Error.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/runtime/expression_tree.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

using Arguments = std::span<const Value>;
using Outcome = Result<Value>;

constexpr std::size_t longestText = 65536;
// Bounds the arguments of choose with the selecting one included, which leaves room for 31
// choices.
constexpr std::size_t mostChoices = 32;

Outcome text(std::string content) {
    if (content.size() > longestText) return Error{"The expression's value is too long."};
    return Value(std::move(content));
}

// Two texts, with null counting as one, compare as texts. Otherwise a date on either side decides,
// then a time, and what remains compares as numbers: '10' < '9' goes to compareText(), but '10' <
// 9 is a comparison of numbers.
std::weak_ordering order(const Value& left, const Value& right) {
    const auto isText = [](const Value& value) { return value.isNull() || value.type() == Type::Text; };
    if (isText(left) && isText(right)) return compareText(left.asText(), right.asText());
    if (left.type() == Type::Date || right.type() == Type::Date) return left.asDate() <=> right.asDate();
    if (left.type() == Type::Time || right.type() == Type::Time) return left.asTime() <=> right.asTime();
    return left.asDecimal() <=> right.asDecimal();
}

template <bool (*test)(std::partial_ordering) noexcept>
Outcome compare(Arguments sides) {
    return Value(test(order(sides[0], sides[1])));
}

/// A lone operand is a sign's.
template <class Operator>
Outcome calculate(Arguments operands) {
    const Decimal left = operands.size() == 1 ? Decimal() : operands[0].asDecimal();
    const Decimal result = Operator()(left, operands.back().asDecimal());
    // An operand that is not valid makes the result not valid either, so this one test covers
    // both.
    if (!result.valid()) return Error{"The expression divides by zero or gives too large a number."};
    return Value(result);
}

/// Days added to a date, or taken off it, give a date.
template <class Operator>
Outcome calculateOrShift(Arguments operands) {
    TRY_VALUE(result, calculate<Operator>(operands));
    // A date less 7 is a date, while a date less a date stays a number. For a sign both tests see
    // the same operand, so the result is a number.
    const bool shiftsDate = operands[0].type() == Type::Date && operands.back().type() != Type::Date;
    return shiftsDate ? Value(result.asDate()) : result;
}

/// A count that no whole number holds is refused rather than taken for none.
Result<std::size_t> countIn(const Value& value) {
    // Rounds half away from zero, so 2.5 counts as 3; a negative count becomes 0.
    const std::optional<std::int64_t> count = value.asDecimal().toScaled(0);
    if (!count) return Error{"The expression gives too large a count."};
    return static_cast<std::size_t>(std::max<std::int64_t>(*count, 0));
}

// Skips by the size of the head that cut() returns, not by the count itself, because substr()
// wants bytes.
std::string after(const std::string& whole, std::size_t skipped) { return whole.substr(cut(whole, skipped).size()); }

/// With a length, the first characters; without, the text less its leading blanks.
Outcome left(Arguments a) {
    const std::string whole = a[0].asText();
    // For a text of blanks alone the search gives npos, which min turns into an empty result
    // instead of an exception from substr().
    if (a.size() == 1) return text(whole.substr(std::min(whole.find_first_not_of(' '), whole.size())));
    TRY_VALUE(length, countIn(a[1]));
    return text(cut(whole, length));
}

Outcome right(Arguments a) {
    const std::string whole = clipped(a[0].asText());
    TRY_VALUE(length, countIn(a[1]));
    // The min keeps the unsigned difference from wrapping: for 'ab12' a length of 2 skips 2 and
    // gives '12', while 10 skips none and gives the whole.
    return text(after(whole, lengthOf(whole) - std::min(length, lengthOf(whole))));
}

/// The first character is number 1.
Outcome sub(Arguments a) {
    TRY_VALUE(first, countIn(a[1]));
    TRY_VALUE(length, countIn(a[2]));
    // sub('abcdef', 3, 2) skips 2 and gives 'cd'. A first of 0, which a negative one also becomes,
    // would wrap in first - 1, so it gives empty text.
    return text(first == 0 ? "" : cut(after(a[0].asText(), first - 1), length));
}

Outcome format(Arguments a) {
    const Picture picture(a[1].asText());
    if (!picture.valid()) return Error{"The expression has a picture that cannot be read."};
    return text(picture.format(a[0]));
}

/// The n-th choice for a number n; the last for any other, so that a condition picks the first or the second.
Outcome choose(Arguments a) {
    // choose(2, 'a', 'b', 'c') takes a[2], which is 'b'. With 0, 4 or a count that countIn()
    // refuses it takes 'c', without an error.
    const Result<std::size_t> chosen = countIn(a[0]);
    return chosen && *chosen >= 1 && *chosen < a.size() ? a[*chosen] : a.back();
}

// Names stand in lower case, as findOperation() compares them exactly. The + and - accept one
// operand so that they also serve as signs.
constexpr Operation operations[] = {
    {"or", 2, 2, [](Arguments a) -> Outcome { return Value(!a[0].isBlank() || !a[1].isBlank()); }},
    {"and", 2, 2, [](Arguments a) -> Outcome { return Value(!a[0].isBlank() && !a[1].isBlank()); }},
    {"not", 1, 1, [](Arguments a) -> Outcome { return Value(a[0].isBlank()); }},
    {"=", 2, 2, compare<std::is_eq>},
    {"<>", 2, 2, compare<std::is_neq>},
    {"<", 2, 2, compare<std::is_lt>},
    {"<=", 2, 2, compare<std::is_lteq>},
    {">", 2, 2, compare<std::is_gt>},
    {">=", 2, 2, compare<std::is_gteq>},
    {"&", 2, 2, [](Arguments a) { return text(a[0].asText() + a[1].asText()); }},
    {"+", 1, 2, calculateOrShift<std::plus<>>},
    {"-", 1, 2, calculateOrShift<std::minus<>>},
    {"*", 2, 2, calculate<std::multiplies<>>},
    {"/", 2, 2, calculate<std::divides<>>},
    {"clip", 1, 1, [](Arguments a) { return text(clipped(a[0].asText())); }},
    {"upper", 1, 1, [](Arguments a) { return text(upper(a[0].asText())); }},
    {"lower", 1, 1, [](Arguments a) { return text(lower(a[0].asText())); }},
    {"len", 1, 1, [](Arguments a) -> Outcome { return Value(lengthOf(a[0].asText())); }},
    {"left", 1, 2, left},
    {"right", 2, 2, right},
    {"sub", 3, 3, sub},
    {"format", 2, 2, format},
    {"choose", 3, mostChoices, choose},
    {"abs", 1, 1, [](Arguments a) -> Outcome { return Value(a[0].asDecimal().abs()); }},
    {"today", 0, 0, [](Arguments) -> Outcome { return Value(Date::today()); }},
    {"year", 1, 1, [](Arguments a) -> Outcome { return Value(a[0].asDate().year()); }},
    {"month", 1, 1, [](Arguments a) -> Outcome { return Value(a[0].asDate().month()); }},
    {"day", 1, 1, [](Arguments a) -> Outcome { return Value(a[0].asDate().day()); }},
};

}  // namespace

const Operation* findOperation(std::string_view name) {
    for (const Operation& operation : operations)
        if (operation.name == name) return &operation;
    return nullptr;
}

}  // namespace stock
