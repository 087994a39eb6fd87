/*
 * Turns expression text into a tree of nodes and computes a value from it. The parser cuts the
 * lower-cased text into tokens and descends one level per operator precedence, and applied()
 * checks each operation as its node is made. Names are looked up during evaluation, so an unknown
 * one passes parse() and fails in evaluate(). Errors travel back as Result values.
 */
#include "platform/runtime/expression.h"

#include <algorithm>
#include <array>

#include "platform/runtime/expression_tree.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

using Node = Expression::Node;

// An expression comes from configuration data, so these bound the stack and the time that one can take.
constexpr std::size_t longestExpression = 4096;
constexpr int deepestNesting = 32;
// A chain such as 1+1+1 deepens the tree to the left without passing through nested(), so this
// count is what bounds the recursion of valueOf() on it.
constexpr int mostOperations = 256;

/// The operators between two operands, the loosest first.
constexpr std::array<std::string_view, 6> operatorLevels[] = {
    {"or"}, {"and"}, {"=", "<>", "<", "<=", ">", ">="}, {"&"}, {"+", "-"}, {"*", "/"},
};
constexpr std::size_t comparisonLevel = 2;
constexpr std::size_t operandLevel = std::size(operatorLevels);

constexpr std::string_view numberCharacters = "0123456789.";
// Digits may follow in a name but not start it: numberCharacters is tried first, so 5abc gives the
// tokens 5 and abc.
constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyz_0123456789:";
constexpr std::string_view pictureCharacters = "@sndt0123456789.-";

/// As a message quotes a part of the expression.
std::string shortened(std::string_view part) {
    constexpr std::size_t longestQuote = 40;
    const std::string shown = cut(part, longestQuote);
    return shown.size() < part.size() ? shown + "..." : shown;
}

// Holds one token ahead. start_ is its offset in both text_ and folded_, so lower() must keep byte
// positions. token_ and the copies that methods save of it point into folded_, which must not
// change during the parse.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), folded_(lower(text)) { advance(); }

    Result<Node> whole() {
        TRY_VALUE(node, expression(0));
        if (!token_.empty()) return unexpected();
        return std::move(node);
    }

private:
    void advance() {
        start_ = std::min(folded_.find_first_not_of(" \t\r\n", start_ + token_.size()), folded_.size());
        const std::string_view rest = std::string_view(folded_).substr(start_);
        token_ = rest.substr(0, tokenLength(rest));
    }

    // The signs of two characters are tested first, or <= would be read as < and =. A picture
    // takes in minus signs, so a subtraction right after one needs a space. The result may be
    // npos, meaning up to the end.
    static std::size_t tokenLength(std::string_view rest) {
        if (rest.starts_with('\'')) return quotedLength(rest);
        if (rest.starts_with('@')) return rest.find_first_not_of(pictureCharacters);
        if (rest.starts_with("<>") || rest.starts_with("<=") || rest.starts_with(">=")) return 2;
        for (const std::string_view characters : {numberCharacters, nameCharacters})
            if (rest.find_first_of(characters) == 0) return rest.find_first_not_of(characters);
        return 1;
    }

    /// A doubled quote stands for one. Without its closing quote, the token is just the opening one.
    static std::size_t quotedLength(std::string_view rest) {
        // For 'it''s' the search stops at 3, a doubled quote, goes on from 5 and finds the closing
        // one at 6, so the length is 7.
        for (std::size_t quote = 1; (quote = rest.find('\'', quote)) != std::string_view::npos; quote += 2)
            if (!rest.substr(quote).starts_with("''")) return quote + 1;
        return 1;
    }

    bool take(std::string_view token) {
        if (token_ != token) return false;
        advance();
        return true;
    }

    std::string quoted(std::size_t length) const { return shortened(text_.substr(start_, length)); }

    Error unexpected() const {
        if (token_.empty()) return {"The expression ends too soon."};
        if (token_ == "'") return {"A text in quotes is not closed: " + quoted(std::string_view::npos)};
        // 1.2.3 is one token of number characters, yet no number; without this test it would get
        // the general message.
        if (token_.find_first_not_of(numberCharacters) == std::string_view::npos && !Decimal::parse(token_))
            return {"The number is too large or not valid: " + quoted(token_.size())};
        return {"The expression cannot be read from: " + quoted(std::string_view::npos)};
    }

    // The name must be in lower case, as in the table. The check of the count here is what lets
    // the table's functions index their arguments unchecked.
    Result<Node> applied(std::string_view name, std::vector<Node> arguments) {
        const Operation* operation = findOperation(name);
        if (!operation) return Error{"Unknown function: " + shortened(name)};
        if (arguments.size() < operation->fewestArguments || arguments.size() > operation->mostArguments)
            return Error{"Wrong number of arguments: " + shortened(name)};
        if (++operations_ > mostOperations) return Error{"The expression is too long."};
        return Node{.operation = operation, .arguments = std::move(arguments)};
    }

    // Reads operands joined by this level's operators, with each side read one level tighter:
    // 10-4-3 gives (10-4)-3, and 1+2*3 multiplies first.
    Result<Node> expression(std::size_t level) {
        if (level == operandLevel) return operand();
        // The operand is read at this same level and so takes in a whole comparison: not a=1 and b
        // means (not (a=1)) and b.
        if (level == comparisonLevel && (take("not") || take("~"))) return prefixed("not", level);
        const auto& operators = operatorLevels[level];
        Result<Node> left = expression(level + 1);
        // The shorter lists in operatorLevels are padded with empty views, which the empty token
        // at the end would match.
        while (left && !token_.empty() && std::count(operators.begin(), operators.end(), token_) > 0) {
            const std::string_view sign = token_;
            advance();
            TRY_VALUE(right, expression(level + 1));
            std::vector<Node> sides;
            sides.push_back(std::move(*left));
            sides.push_back(std::move(right));
            left = applied(sign, std::move(sides));
        }
        return left;
    }

    // Brackets, arguments, signs and "not" recurse through here, and the 33rd level is refused. A
    // refusal leaves depth_ raised, but it also ends the parse.
    Result<Node> nested(std::size_t level) {
        if (++depth_ > deepestNesting) return Error{"The expression is nested too deeply."};
        Result<Node> node = expression(level);
        --depth_;
        return node;
    }

    Result<Node> prefixed(std::string_view sign, std::size_t level) {
        TRY_VALUE(node, nested(level));
        return applied(sign, {std::move(node)});
    }

    Result<Node> operand() {
        const std::string_view token = token_;
        if (take("-") || take("+")) return prefixed(token, operandLevel);
        if (take("(")) {
            TRY_VALUE(node, nested(0));
            if (!take(")")) return unexpected();
            return std::move(node);
        }
        if (auto value = constant()) {
            advance();
            return Node{.constant = std::move(*value)};
        }
        if (token.find_first_of(nameCharacters) != 0 ||
            token.find_first_not_of(numberCharacters) == std::string_view::npos)
            return unexpected();
        const std::string name(text_.substr(start_, token.size()));
        advance();
        // The bracket decides: today() is a call, while today alone is a bound name.
        return take("(") ? call(token) : Node{.name = name};
    }

    std::optional<Value> constant() const {
        if (token_.starts_with('@')) return token_;
        if (const auto number = Decimal::parse(token_)) return *number;
        if (!token_.starts_with('\'') || token_.size() < 2) return std::nullopt;
        std::string content;
        // Read from text_ to keep the case. A quote inside the token is the first of a pair, so
        // stepping by 2 turns 'it''s' into it's.
        for (std::size_t i = start_ + 1; i + 1 < start_ + token_.size(); i += text_[i] == '\'' ? 2 : 1)
            content += text_[i];
        return content;
    }

    Result<Node> call(std::string_view function) {
        std::vector<Node> arguments;
        while (!take(")")) {
            if (!arguments.empty() && !take(",")) return unexpected();
            TRY_VALUE(argument, nested(0));
            arguments.push_back(std::move(argument));
        }
        return applied(function, std::move(arguments));
    }

    std::string_view text_;
    std::string folded_;
    std::string_view token_;  // In lower case; empty at the end.
    std::size_t start_ = 0;
    int depth_ = 0;
    int operations_ = 0;
};

// Computes every argument before the operation runs, with no shortcut: choose(x=0, 0, 1/x) fails
// when x is 0, although the first choice would be taken.
Result<Value> valueOf(const Node& node, const Bindings& names) {
    if (node.operation) {
        std::vector<Value> arguments;
        for (const Node& argument : node.arguments) {
            TRY_VALUE(value, valueOf(argument, names));
            arguments.push_back(std::move(value));
        }
        return node.operation->apply(arguments);
    }
    if (node.name.empty()) return node.constant;
    if (const FieldRef* field = names.find(node.name)) return field->get();
    return Error{"Unknown name: " + shortened(node.name)};
}

}  // namespace

Bindings& Bindings::bind(std::string_view name, FieldRef field) {
    fields_[lower(name)] = field;
    return *this;
}

const FieldRef* Bindings::find(std::string_view name) const {
    const auto found = fields_.find(lower(name));
    return found == fields_.end() ? nullptr : &found->second;
}

Result<Expression> Expression::parse(std::string_view text) {
    if (text.size() > longestExpression) return Error{"The expression is too long."};
    TRY_VALUE(root, Parser(text).whole());
    Expression expression;
    expression.root_ = std::make_shared<const Node>(std::move(root));
    return expression;
}

// A default-constructed Expression has no root and gives a default Value. Empty text is not that
// case, as parse() refuses it.
Result<Value> Expression::evaluate(const Bindings& names) const { return root_ ? valueOf(*root_, names) : Value(); }

Result<bool> Expression::holds(const Bindings& names) const {
    TRY_VALUE(value, evaluate(names));
    return !value.isBlank();
}

Value evaluateOrEmpty(std::string_view expression, const Bindings& names) {
    const auto parsed = Expression::parse(expression);
    // A parse error becomes a failed Result<Value>, so one test covers both failures; the message
    // is dropped.
    const auto value = parsed ? parsed->evaluate(names) : parsed.error();
    return value ? *value : Value("");
}

}  // namespace stock
