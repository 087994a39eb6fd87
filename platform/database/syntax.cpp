/*
 * Turns statement text into a tree of nodes. Parser takes tokens from the lexer and keeps a stack
 * of open groups; a closing word folds the top group into the one below it. While nodes are
 * appended, names and brackets become calls and signs join their numbers; when a group or
 * statement is complete, its products, quotients and concatenations become calls too. parse
 * accepts a single statement, and statementsOf collects all those of a script with their text and
 * line.
 */
#include "platform/database/syntax.h"

#include <algorithm>
#include <utility>

#include "platform/database/lexer.h"

namespace stock::dialect {
namespace {

using Kind = Node::Kind;

constexpr std::size_t deepestNesting = 200;

Node word(Kind kind, std::string_view text) { return {kind, std::string(text), std::string(text)}; }

// Relies on Keyword and Symbol being the only kinds that are no operand, as isNumber below relies
// on Whole, Decimal and Real standing together in the enum.
bool isOperand(const Node& node) { return node.kind != Kind::Keyword && node.kind != Kind::Symbol; }
bool isNumber(const Node& node) { return node.kind >= Kind::Whole && node.kind <= Kind::Real; }

Node takeLast(std::vector<Node>& nodes) {
    Node last = std::move(nodes.back());
    nodes.pop_back();
    return last;
}

/// Appends a node, joined with those before it where they are one operand together.
void append(std::vector<Node>& nodes, Node node) {
    const bool follows = !nodes.empty();
    // Tells whether the last node stands behind an operand. In `a - 1` it does, so the minus stays
    // an operator; in `= -1` or `(-1)` it does not, and the minus becomes part of the number.
    const bool followsOperandAndWord = nodes.size() > 1 && isOperand(nodes[nodes.size() - 2]);
    if (follows && node.kind == Kind::Brackets && nodes.back().kind == Kind::Name) {
        // Any name directly before brackets becomes a call, even the table in `insert into T (A)`.
        nodes.back().kind = Kind::Call;
        nodes.back().children = std::move(node.children);
    } else if (follows && nodes.back().is("current") && (node.is("date") || node.is("time"))) {
        nodes.back() = call("current " + node.key, {});
    } else if (follows && nodes.back().is("-") && !followsOperandAndWord && isNumber(node)) {
        node.text.insert(0, "-");
        nodes.back() = std::move(node);
    } else if (followsOperandAndWord && (nodes.back().is("over") || nodes.back().is("filter"))) {
        Node keyword = takeLast(nodes);
        // `sum(A) over (...)` becomes one operand, so that a following `/ 2` divides the whole and
        // not just the brackets.
        nodes.back() = Node{.kind = Kind::Sequence, .children = {nodes.back(), std::move(keyword), std::move(node)}};
    } else {
        nodes.push_back(std::move(node));
    }
}

/// Turns `a * b`, `a / b` and `a || b` into calls, from left to right.
std::vector<Node> withOperatorsAsCalls(std::vector<Node> nodes) {
    std::vector<Node> result;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        const Node& sign = nodes[at];
        // In `a * -1` the minus follows an operand and a sign, so append has left it alone; here
        // `-` and `1` together become the second argument.
        const bool negated = at + 1 < nodes.size() && nodes[at + 1].is("-");
        const std::size_t right = at + (negated ? 2 : 1);
        // Without an operand on both sides, the star in `select *` or `count(*)` stays a symbol.
        const bool binary = (sign.is("*") || sign.is("/") || sign.is("||")) && !result.empty() &&
                            isOperand(result.back()) && right < nodes.size() && isOperand(nodes[right]);
        if (!binary) {
            result.push_back(std::move(nodes[at]));
            continue;
        }
        Node combined = call(sign.key, {});
        // The left operand is taken from the result, which groups from the left: `a * b / c`
        // becomes /(*(a, b), c). The comma lets the arguments be split like those of a written
        // call.
        combined.children.push_back(takeLast(result));
        combined.children.push_back(word(Kind::Symbol, ","));
        for (; at < right; ++at) combined.children.push_back(std::move(nodes[at + 1]));
        result.push_back(std::move(combined));
    }
    return result;
}

class Parser {
public:
    explicit Parser(std::string_view source) : source_(source), lexer_(source) {}

    /// The nodes up to the next semicolon that ends a statement; none at the end of the text.
    Result<std::vector<Node>> statement() {
        // The bottom group is the statement itself and has no closing word. While it is the only
        // one open, a semicolon ends the statement; inside a block it is an ordinary node.
        open_.assign(1, Node{Kind::Sequence});
        for (bool begun = false;;) {
            auto token = lexer_.next();
            // Follows each token until the first that counts, so stray semicolons are skipped. It
            // precedes the error check, so that an error in the first token has its line as well.
            if (!begun) {
                start_ = lexer_.start();
                line_ = lexer_.line();
            }
            if (!token) return token.error();
            if (!*token) break;
            if ((*token)->is(";") && open_.size() == 1) {
                if (begun) break;
                continue;
            }
            begun = true;
            TRY(take(std::move(**token)));
        }
        if (open_.size() > 1) return Error{"\"" + open_.back().key + "\" is missing."};
        return withOperatorsAsCalls(std::move(open_.back().children));
    }

    // Describes the statement read last, so it must be asked before statement() runs again. The
    // text is a view into the source.
    ScriptStatement last() const { return {source_.substr(start_, lexer_.end() - start_), line_}; }

private:
    Status take(Node token) {
        if (token.is("(")) return open(Kind::Brackets, ")");
        if (token.is("case")) return open(Kind::Case, "end");
        if (token.is("begin")) return open(Kind::Block, "end");
        if (token.is("if") && !namesSchemaObject()) {
            // `if a then b else c endif` gets the nodes of `case when a then b else c end`: the
            // group opens and the `when` is then appended like any token.
            TRY(open(Kind::Case, "endif"));
            token = word(Kind::Keyword, "when");
        }
        if (token.is(")") || token.is("end") || token.is("endif")) return close(token.key);
        append(open_.back().children, std::move(token));
        return {};
    }

    /// As in `drop table if exists`.
    bool namesSchemaObject() const {
        const std::vector<Node>& before = open_.back().children;
        return !before.empty() && (before.back().is("table") || before.back().is("view") || before.back().is("index"));
    }

    Status open(Kind kind, std::string closer) {
        // The statement itself counts as one, so 200 groups may be open at once. The limit also
        // bounds recursion over the tree, such as the destruction of nested nodes.
        if (open_.size() > deepestNesting) return Error{"The statement is nested too deeply."};
        open_.push_back({.kind = kind, .key = std::move(closer)});
        return {};
    }

    Status close(const std::string& closer) {
        // The bottom group's key is empty, so a closer without an opener fails here too, and the
        // bottom group is never taken off.
        if (open_.back().key != closer) return Error{"\"" + closer + "\" is out of place."};
        Node group = takeLast(open_);
        group.key.clear();
        // Must come before append, which may move these children into a call.
        group.children = withOperatorsAsCalls(std::move(group.children));
        append(open_.back().children, std::move(group));
        return {};
    }

    std::string_view source_;
    Lexer lexer_;
    /// The groups that are not closed yet, each with the word that closes it as its key.
    std::vector<Node> open_;
    std::size_t start_ = 0;
    int line_ = 1;
};

}  // namespace

bool Node::isComparison() const {
    return kind == Kind::Symbol && (key[0] == '=' || key[0] == '<' || key[0] == '>' || key[0] == '!');
}

Result<std::vector<Node>> parse(std::string_view statement) {
    Parser parser(statement);
    TRY_VALUE(nodes, parser.statement());
    // Reads on to make sure that nothing follows; a closing semicolon alone yields no nodes and
    // passes.
    TRY_VALUE(more, parser.statement());
    if (nodes.empty() || !more.empty()) return Error{"Exactly one statement is expected."};
    return std::move(nodes);
}

Result<std::vector<ScriptStatement>> statementsOf(std::string_view script) {
    Parser parser(script);
    std::vector<ScriptStatement> statements;
    while (true) {
        auto nodes = parser.statement();
        if (!nodes) return Error{"Line " + std::to_string(parser.last().line) + ": " + nodes.error().message};
        if (nodes->empty()) return statements;
        // The views point into `script`, which must outlive the result.
        statements.emplace_back(parser.last()).nodes = std::move(*nodes);
    }
}

Node call(std::string_view name, std::vector<Node> children) {
    return {Kind::Call, std::string(name), std::string(name), std::move(children)};
}

std::size_t find(Nodes nodes, std::string_view word, std::size_t from) {
    while (from < nodes.size() && !nodes[from].is(word)) ++from;
    return std::min(from, nodes.size());
}

bool startsWith(Nodes nodes, std::initializer_list<std::string_view> words) {
    // The length is compared first because std::equal would read past the end of a shorter list of
    // nodes.
    return nodes.size() >= words.size() &&
           std::equal(words.begin(), words.end(), nodes.begin(),
                      [](std::string_view word, const Node& node) { return node.is(word); });
}

}  // namespace stock::dialect
