#include "tests/support/failure_box.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/runtime/language.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

using namespace std::string_view_literals;

/// What only a failure says, in lower case: the engines' own messages, the statement layer's, a window's definition
/// found wanting, a test's injected failure, and the words of the standard library's exceptions.
constexpr std::array failureWords{
    // SQLite
    "syntax error"sv,
    "no such table"sv,
    "no such column"sv,
    "no such function"sv,
    "unrecognized token"sv,
    "constraint failed"sv,
    "datatype mismatch"sv,
    "sql logic error"sv,
    "string or blob too big"sv,
    "database is locked"sv,
    "disk image is malformed"sv,
    "out of memory"sv,
    // PostgreSQL
    "invalid input syntax"sv,
    "invalid byte sequence"sv,
    "value too long for type"sv,
    "out of range for type"sv,
    "numeric field overflow"sv,
    "violates "sv,
    "at or near"sv,
    "null character not permitted"sv,
    "current transaction is aborted"sv,
    "sqlstate"sv,
    // The statement layer and the connection
    "a quote is not closed."sv,
    "a comment is not closed."sv,
    R"(" is out of place.)"sv,
    "a name may hold only letters"sv,
    "there is no routine"sv,
    " argument(s)."sv,
    " has no key to write by."sv,
    " is too large or not valid."sv,
    "cannot be read back."sv,
    "the value is refused: "sv,
    "connection to the database server was lost"sv,
    "cannot reach the database"sv,
    "injected failure"sv,
    // A window's definition
    " has no control "sv,
    " has two controls "sv,
    " has no valid picture."sv,
    " uses a field of a file that it does not read."sv,
    " has no action "sv,
    // Exceptions
    "std::"sv,
    "basic_string"sv,
    "stoi"sv,
    "stod"sv,
    "map::at"sv,
    "vector::"sv,
    "bad_alloc"sv,
    "bad_optional_access"sv,
    "bad_variant_access"sv,
    "internal"sv,
    "exception"sv,
    "terminate called"sv,
};

}  // namespace

bool isFailure(const Message& box) {
    // A box's title is shown in the user's language.
    for (const std::string_view title : {"File Error"sv, "Error"sv})
        if (box.title == title || box.title == translated(title)) return true;
    if (box.text.empty()) return true;
    const std::string text = lower(box.text);
    return std::ranges::any_of(failureWords,
                               [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

}  // namespace stock
