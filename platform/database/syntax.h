#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

// The shape of a statement, as far as the translator needs it: its tokens, with brackets, calls and products grouped.
namespace stock::dialect {

struct Node {
    enum class Kind {
        Keyword,
        Name,  ///< With its qualifiers but without the owner.
        Symbol,
        Text,
        Whole,
        Decimal,
        Real,
        Argument,   ///< "?"; `number` counts them from 0.
        Parameter,  ///< "@Name" in a function.
        Brackets,
        Call,      ///< A name with brackets. `*`, `/`, `||` and `current date` are calls too.
        Case,      ///< What stands between `case` and `end`; an `if` takes the same form.
        Block,     ///< What stands between `begin` and `end`.
        Sequence,  ///< Several nodes that are one operand.
    };

    Kind kind = Kind::Symbol;
    /// As the engines read it; of a text, its content.
    std::string text;
    /// In lower case and without quotes or qualifiers; empty for a literal.
    std::string key;
    std::vector<Node> children;
    std::size_t number = 0;

    /// Whether it is this keyword, word or symbol.
    bool is(std::string_view word) const { return kind <= Kind::Symbol && key == word && text.size() == word.size(); }
    bool isComparison() const;
};

using Nodes = std::span<const Node>;

struct ScriptStatement {
    std::string_view text;
    int line = 0;
    std::vector<Node> nodes;
};

/// One statement, with or without its semicolon.
Result<std::vector<Node>> parse(std::string_view statement);
/// An error names its line.
Result<std::vector<ScriptStatement>> statementsOf(std::string_view script);

Node call(std::string_view name, std::vector<Node> children);

/// The position of the first such word; the size when there is none.
std::size_t find(Nodes nodes, std::string_view word, std::size_t from = 0);
bool startsWith(Nodes nodes, std::initializer_list<std::string_view> words);

/// The runs between separators. Nothing after the last separator is no run.
template <class AnyNode>
std::vector<std::span<AnyNode>> split(std::span<AnyNode> nodes, std::string_view separator = ",") {
    std::vector<std::span<AnyNode>> runs;
    for (std::size_t start = 0; start < nodes.size();) {
        const std::size_t end = find(nodes, separator, start);
        runs.push_back(nodes.subspan(start, end - start));
        start = end + 1;
    }
    return runs;
}

}  // namespace stock::dialect
