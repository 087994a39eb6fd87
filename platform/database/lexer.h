#pragma once

#include <optional>
#include <string_view>

#include "platform/database/syntax.h"

namespace stock::dialect {

/// Reads the tokens of a text one by one, passing over blanks and comments.
class Lexer {
public:
    explicit Lexer(std::string_view source) : source_(source) {}

    /// Nothing at the end of the text.
    Result<std::optional<Node>> next();
    /// Where the last token starts and ends, and on which line it starts.
    std::size_t start() const { return start_; }
    std::size_t end() const { return at_; }
    int line() const { return line_; }

private:
    char peek(std::size_t ahead = 0) const { return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0'; }
    std::string_view takeWhile(bool (*belongs)(char));
    bool skipBlanksAndComments();
    Result<Node> token();
    Result<std::string> quoted();
    Result<Node> name();
    Node number();
    Result<Node> symbol();

    std::string_view source_;
    std::size_t at_ = 0;
    std::size_t start_ = 0;
    std::size_t arguments_ = 0;
    int line_ = 1;
};

}  // namespace stock::dialect
