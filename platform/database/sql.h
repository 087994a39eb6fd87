#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/value.h"

namespace stock {

/// A statement, or a piece of one, in the module's dialect (see dialect.h), with a typed argument for each "?".
class Sql {
public:
    Sql() = default;
    /// For names that the program itself declares and for the statements of a script; never for what a user typed.
    static Sql trusted(std::string text, std::vector<Value> arguments = {});

    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }
    const std::vector<Value>& arguments() const { return arguments_; }

    /// Appends the other piece after a blank.
    Sql& operator+=(const Sql& other);
    /// Both conditions, each in brackets. An empty piece is no condition.
    friend Sql operator&&(const Sql& left, const Sql& right);

private:
    friend class SqlFiller;
    std::string text_;
    std::vector<Value> arguments_;
};

/// Statement text that the compiler has seen, with as many "?" outside quotes as there are arguments.
template <std::size_t Arguments>
struct SqlTemplate {
    consteval SqlTemplate(const char* literal) : text(literal) {
        std::size_t marks = 0;
        bool quoted = false;
        for (char c : text) {
            if (c == '\'') quoted = !quoted;
            if (c == '?' && !quoted) ++marks;
        }
        if (marks != Arguments) argumentCountDiffersFromQuestionMarks();
    }
    static void argumentCountDiffersFromQuestionMarks();

    std::string_view text;
};

/// Puts arguments into a template from left to right.
class SqlFiller {
public:
    explicit SqlFiller(std::string_view text) : rest_(text) {}
    void put(const Value& value);
    void put(const Sql& piece);
    Sql finish();

private:
    void copyToNextMark();

    std::string_view rest_;
    Sql result_;
};

/// `sql("select 1 from DBA.INTransHdr where TrNo=? and ?", INT4.TrNo, otherCondition)`. A value becomes a bound
/// argument; an Sql is spliced in. Compare a decimal column with a Decimal, never with an int.
template <class... Arguments>
Sql sql(SqlTemplate<sizeof...(Arguments)> statement, const Arguments&... arguments) {
    SqlFiller filler(statement.text);
    (filler.put(arguments), ...);
    return filler.finish();
}

}  // namespace stock
