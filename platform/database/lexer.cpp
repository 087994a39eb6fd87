/*
 * Cuts SQL text into nodes, one for each successful call of next() until the text ends. A call
 * skips blanks and comments, counts the lines passed, and lets token() choose a reader by the
 * first character; that reader advances `at_` past what it took. `start_` marks where the current
 * token began, which name() and number() use to measure it.
 */
#include "platform/database/lexer.h"

#include <algorithm>
#include <set>

#include "platform/database/storable.h"
#include "platform/runtime/text.h"

namespace stock::dialect {
namespace {

using Kind = Node::Kind;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isInWord(char c) { return isLetter(c) || isDigit(c); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// The words that are no operand, and no function when brackets follow.
bool isKeyword(std::string_view word) {
    static const std::set<std::string_view> keywords{
        "all",     "and",          "as",    "begin",  "between",   "by",     "case",   "check",     "conflict",
        "default", "distinct",     "else",  "end",    "endif",     "except", "exists", "filter",    "first",
        "from",    "having",       "if",    "in",     "intersect", "is",     "join",   "key",       "like",
        "limit",   "materialized", "not",   "offset", "on",        "or",     "over",   "returning", "select",
        "set",     "then",         "union", "unique", "using",     "values", "when",   "where"};
    return keywords.contains(word);
}

}  // namespace

Result<std::optional<Node>> Lexer::next() {
    const bool commentsEnd = skipBlanksAndComments();
    // Counts from the start of the previous token, so line breaks inside a quoted text are
    // included, and has to run before `start_` moves. An unclosed comment leaves `at_` at its
    // opening, so the line is then the one where the comment begins.
    line_ += static_cast<int>(std::count(source_.begin() + start_, source_.begin() + at_, '\n'));
    start_ = at_;
    if (!commentsEnd) return Error{"A comment is not closed."};
    if (at_ == source_.size()) return std::optional<Node>();
    TRY_VALUE(found, token());
    return std::optional(std::move(found));
}

std::string_view Lexer::takeWhile(bool (*belongs)(char)) {
    const std::size_t from = at_;
    while (at_ < source_.size() && belongs(source_[at_])) ++at_;
    return source_.substr(from, at_ - from);
}

bool Lexer::skipBlanksAndComments() {
    constexpr std::string_view byteOrderMark = "\uFEFF";
    if (at_ == 0 && source_.starts_with(byteOrderMark)) at_ = byteOrderMark.size();
    while (true) {
        takeWhile(isBlank);
        if (peek() == '-' && peek(1) == '-') {
            takeWhile([](char c) { return c != '\n'; });
        } else if (peek() == '/' && peek(1) == '*') {
            const std::size_t close = source_.find("*/", at_ + 2);
            if (close == std::string_view::npos) return false;
            at_ = close + 2;
        } else {
            return true;
        }
    }
}

Result<Node> Lexer::token() {
    const char first = peek();
    if (isLetter(first) || first == '"') return name();
    if (isDigit(first) || (first == '.' && isDigit(peek(1)))) return number();
    if (first == '\'') {
        TRY_VALUE(content, quoted());
        return Node{Kind::Text, wellFormed(content)};
    }
    if (first == '?') {
        ++at_;
        return Node{.kind = Kind::Argument, .number = arguments_++};
    }
    if (first == '@') {
        ++at_;
        const std::string_view word = takeWhile(isInWord);
        return Node{Kind::Parameter, std::string(word), lower(word)};
    }
    return symbol();
}

Result<std::string> Lexer::quoted() {
    const char quote = source_[at_++];
    std::string content;
    for (; at_ < source_.size(); ++at_) {
        // In `'it''s'` the first inner quote steps onto the second, which is then added as one
        // quote. After the closing quote something else follows, and `at_` already stands behind
        // it.
        if (source_[at_] == quote && (++at_, peek() != quote)) return content;
        content += source_[at_];
    }
    return Error{"A quote is not closed."};
}

Result<Node> Lexer::name() {
    Node node{Kind::Name};
    // A dotted name becomes one node, whose key is the last part: `DBA.GetStdCost` gives the text
    // `GetStdCost` and the key `getstdcost`, since `dba` empties the text gathered so far.
    while (true) {
        if (peek() == '"') {
            TRY_VALUE(content, quoted());
            if (content.empty() || !std::all_of(content.begin(), content.end(), isInWord))
                return Error{"A name may hold only letters, digits and underscores."};
            // One engine folds plain names to lower case and takes quoted ones as they stand.
            node.key = lower(content);
            node.text += '"' + node.key + '"';
        } else {
            // token() enters with a letter or a quote, so a star can come up only after a point,
            // as in `t.*`.
            const std::string_view word = peek() == '*' ? source_.substr(at_++, 1) : takeWhile(isInWord);
            node.key = lower(word);
            node.text += word;
        }
        if (peek() != '.') break;
        ++at_;
        node.text = node.key == "dba" ? "" : node.text + '.';
    }
    // The lengths match for a single plain word. `"first"` takes 7 characters for a key of 5, and
    // `t.key` 5 for 3, so both remain names.
    if (at_ - start_ == node.key.size() && isKeyword(node.key)) node.kind = Kind::Keyword;
    return node;
}

Node Lexer::number() {
    Kind kind = Kind::Whole;
    takeWhile(isDigit);
    if (peek() == '.') {
        ++at_;
        takeWhile(isDigit);
        kind = Kind::Decimal;
    }
    const std::size_t sign = peek(1) == '-' || peek(1) == '+' ? 1 : 0;
    // An `e` belongs to the number if a digit follows, perhaps after a sign: `2e-3` is one real,
    // while `2else` gives 2 and then `else`.
    if ((peek() == 'e' || peek() == 'E') && isDigit(peek(1 + sign))) {
        at_ += 1 + sign;
        takeWhile(isDigit);
        kind = Kind::Real;
    }
    return {kind, std::string(source_.substr(start_, at_ - start_))};
}

Result<Node> Lexer::symbol() {
    // Where one symbol begins another, the longer stands first; otherwise `<=` would come out as
    // `<` and `=`.
    for (const std::string_view known :
         {",", "(", ")", "=", "<>", "<=", ">=", "!=", "||", "<", ">", "+", "-", "*", "/", "%", ";"}) {
        if (!source_.substr(at_).starts_with(known)) continue;
        at_ += known.size();
        return Node{Kind::Symbol, std::string(known), std::string(known)};
    }
    return Error{"The character \"" + cut(wellFormed(source_.substr(at_, 4)), 1) + "\" is out of place."};
}

}  // namespace stock::dialect
