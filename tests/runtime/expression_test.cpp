/*
 * Runs expression texts through parsing and evaluation against three bound fields and compares the
 * outcome as text. Errors from either stage come back as messages, so one table can hold both. The
 * tests cover precedence and comparison rules, the rereading of bound fields at evaluation, and
 * the limits on length, depth and size that turn extreme input into a plain error.
 */
#include "platform/runtime/expression.h"

#include <gtest/gtest.h>

namespace stock {
namespace {

class Expressions : public testing::Test {
protected:
    /// The value as text, or "!" and the error.
    std::string outcome(std::string_view text) {
        const auto parsed = Expression::parse(text);
        // A parse error is passed on as if evaluation had failed, so callers need not know which
        // stage refused the text.
        const auto value = parsed ? parsed->evaluate(names) : parsed.error();
        return value ? value->asText() : '!' + value.error().message;
    }

    static std::string repeated(std::string_view text, int times) {
        std::string result;
        while (times-- > 0) result += text;
        return result;
    }

    int code = 5;
    std::string entity = "Main ";
    Date date = Date::of(2026, 12, 31);
    // The bindings refer to the three fields above rather than copying them, which is why a test
    // can change a field and see the new value. Members are initialised in order of declaration,
    // so this one has to stay below them.
    Bindings names = Bindings().bind("ZKT:TransCode", code).bind("Glo:Entity1", entity).bind("INT4:TrDate", date);
};

TEST_F(Expressions, Evaluate) {
    // And binds tighter than or: 1 or 1 and 0 is 1, where reading from left to right would give 0.
    // A number against a text compares as numbers, so 5 < '10' holds, but two texts compare as
    // text, so '5' < '10' does not. The & joins after the sum, giving 3 from 1 + 2. A choose whose
    // number is out of range takes its last choice.
    const std::pair<const char*, const char*> cases[] = {
        {"zkt:transcode=5 AND (Glo:Entity1='MAIN' or 0)", "1"},
        {"1 or 1 and 0", "1"},
        {"not ZKT:TransCode = 6", "1"},
        {"ZKT:TransCode < '10'", "1"},
        {"'5' < '10'", "0"},
        {"10 - 2 - 3 * -0.5", "9.5"},
        {"clip(Glo:Entity1) & '''s No ' & 1 + 2", "Main's No 3"},
        {"upper(sub('añbcd', 2, 3)) & left('xyz', 1) & left('  k') & right('abc', 9) & len('añ')", "ñBCxkabc2"},
        {"format(INT4:TrDate + 1, @d6-) & ' ' & format(1234.5, '@n12.2')", "01-01-2027 1,234.50"},
        {"INT4:TrDate >= '2026-12-31' and year(today()) > 2000", "1"},
        {"choose(ZKT:TransCode = 6, 'out', 'in') & choose(2, 'a', 'b', 'c')", "inb"},
        {"choose(99999999999999999999, 'a', 'b') & choose(-99999999999999999999, 'c', 'd')", "bd"},
        {"INT4:TrNo", "!Unknown name: INT4:TrNo"},
        {"run('rm')", "!Unknown function: run"},
        {"sub('a')", "!Wrong number of arguments: sub"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(outcome(text), expected) << text;
}

TEST_F(Expressions, SeeTheFieldAsItIsNow) {
    // Parsed once and asked twice: the change of code between the two calls must show without
    // parsing again.
    const auto filter = Expression::parse("ZKT:TransCode=6");
    EXPECT_FALSE(*filter->holds(names));
    code = 6;
    EXPECT_TRUE(*filter->holds(names));
}

TEST_F(Expressions, HostileTextIsAClearErrorAndNothingWorse) {
    // One copy of this text is accepted, but joining it to itself makes 80,000 characters, which
    // is over the limit for a value.
    entity.assign(40000, 'x');
    // Quoted input is cut to 40 characters in a message. The text with a zero byte is built with
    // an explicit length, because a plain literal would end there; the message is 36 characters
    // plus that byte. Brackets and a chain of additions, both 4001 characters long, fail
    // differently: the first is too deep, the second too long.
    const std::pair<std::string, std::string> cases[] = {
        {"", "The expression ends too soon."},
        {"'", "A text in quotes is not closed: '"},
        {"'a''", "A text in quotes is not closed: 'a''"},
        {"Glo:Entity1 = 'abc", "A text in quotes is not closed: 'abc"},
        {"(1", "The expression ends too soon."},
        {"1)", "The expression cannot be read from: )"},
        {"1 2", "The expression cannot be read from: 2"},
        {"1 +", "The expression ends too soon."},
        {"clip(1,)", "The expression cannot be read from: )"},
        {"1/0", "The expression divides by zero or gives too large a number."},
        {"1 / (2 - 2.000)", "The expression divides by zero or gives too large a number."},
        {"1;--", "The expression cannot be read from: ;--"},
        {std::string("1\0", 2), std::string("The expression cannot be read from: \0", 37)},
        {"\xff", "The expression cannot be read from: \xff"},
        {"1e400", "The expression cannot be read from: e400"},
        {"1.2.3", "The number is too large or not valid: 1.2.3"},
        {repeated("9", 400), "The number is too large or not valid: " + repeated("9", 40) + "..."},
        {repeated("9999999999*", 10) + "1", "The expression divides by zero or gives too large a number."},
        {"INT4:TrNo & 1", "Unknown name: INT4:TrNo"},
        {"'x' & " + repeated("y", 300), "Unknown name: " + repeated("y", 40) + "..."},
        {"exec('rm -rf /')", "Unknown function: exec"},
        {"format(1, @n9999.9999)", "The expression has a picture that cannot be read."},
        {"left('abc', 99999999999999999999)", "The expression gives too large a count."},
        {"right('abc', ZKT:TransCode * 9999999999999999999)", "The expression gives too large a count."},
        {"sub('abc', 1, -99999999999999999999)", "The expression gives too large a count."},
        {"Glo:Entity1 & Glo:Entity1", "The expression's value is too long."},
        {repeated("(", 2000) + "1" + repeated(")", 2000), "The expression is nested too deeply."},
        {repeated("-", 4000) + "1", "The expression is nested too deeply."},
        {repeated("not ", 1000) + "1", "The expression is nested too deeply."},
        {repeated("left(", 100) + "'x'" + repeated(")", 100), "The expression is nested too deeply."},
        {repeated("1+", 2000) + "1", "The expression is too long."},
        {repeated("1", 100000), "The expression is too long."},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(outcome(text), '!' + message) << text.substr(0, 40);
        // The variant without errors must give an empty text for the same inputs.
        EXPECT_EQ(evaluateOrEmpty(text, names).asText(), "");
    }
}

}  // namespace
}  // namespace stock
