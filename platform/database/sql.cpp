/*
 * Builds statements so that the text and the argument list grow in step: the arguments stand in
 * the order of the marks outside quotes. SqlFiller copies its template up to the next mark, puts a
 * value or a spliced piece there, and finish adds the rest and gives the result away.
 */
#include "platform/database/sql.h"

#include <utility>

namespace stock {

Sql Sql::trusted(std::string text, std::vector<Value> arguments) {
    Sql statement;
    statement.text_ = std::move(text);
    statement.arguments_ = std::move(arguments);
    return statement;
}

Sql& Sql::operator+=(const Sql& other) {
    if (other.empty()) return *this;
    if (!empty()) text_ += ' ';
    text_ += other.text_;
    arguments_.insert(arguments_.end(), other.arguments_.begin(), other.arguments_.end());
    return *this;
}

Sql operator&&(const Sql& left, const Sql& right) {
    if (left.empty()) return right;
    if (right.empty()) return left;
    return sql("(?) and (?)", left, right);
}

void SqlFiller::copyToNextMark() {
    // A doubled quote inside a quoted text toggles twice and so changes nothing. Without a further
    // mark the whole rest is copied.
    std::size_t mark = 0;
    for (bool quoted = false; mark < rest_.size() && (quoted || rest_[mark] != '?'); ++mark)
        if (rest_[mark] == '\'') quoted = !quoted;
    result_.text_ += rest_.substr(0, mark);
    rest_.remove_prefix(std::min(mark + 1, rest_.size()));
}

void SqlFiller::put(const Value& value) {
    copyToNextMark();
    result_.text_ += '?';
    result_.arguments_.push_back(value);
}

void SqlFiller::put(const Sql& piece) {
    copyToNextMark();
    result_.text_ += piece.text_;
    result_.arguments_.insert(result_.arguments_.end(), piece.arguments_.begin(), piece.arguments_.end());
}

Sql SqlFiller::finish() {
    result_.text_ += rest_;
    return std::move(result_);
}

}  // namespace stock
