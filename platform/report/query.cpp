/*
 * Turns the text of a select into a statement for the database and into columns that know how to
 * show their values. The text is cut into tokens, the outermost select list gives the columns, and
 * the tokens are joined again with the pictures left out and a question mark for each parameter.
 * The names behind the question marks are kept in order, so a parsed query can run again with
 * other values.
 */
#include "platform/report/query.h"

#include <algorithm>

#include "platform/database/lexer.h"
#include "platform/runtime/text.h"

namespace stock::report {
namespace {

using Kind = dialect::Node::Kind;

constexpr std::size_t mostTokens = 2000;
constexpr std::size_t mostRows = 50'000;
constexpr int storedPlaces = 4;

struct Token {
    dialect::Node node;
    std::string_view source;
    /// How many brackets are around it.
    int depth = 0;
    // Set by columnOf and read by Query::parse, which leaves such a token out of the statement.
    bool isPicture = false;

    bool isOuter(std::string_view word) const { return depth == 0 && node.is(word); }
};

Result<std::vector<Token>> tokensOf(std::string_view text) {
    dialect::Lexer lexer(text);
    std::vector<Token> tokens;
    // The end has to be seen while there is still room, so 1999 tokens pass and 2000 do not.
    for (int depth = 0; tokens.size() < mostTokens;) {
        TRY_VALUE(node, lexer.next());
        if (!node && depth == 0) return tokens;
        // Brackets must balance within the text, since run puts the statement in a pair of its
        // own.
        if (!node || (node->is(")") && --depth < 0)) return Error{"The brackets do not match."};
        // Both brackets of a pair get the depth outside them: in "sum(x)" only x has depth 1.
        tokens.push_back({*node, text.substr(lexer.start(), lexer.end() - lexer.start()), depth});
        if (node->is("(")) ++depth;
    }
    return Error{"The query is too long."};
}

Type typeShownBy(const Picture& picture) {
    switch (picture.kind()) {
        case Picture::Kind::Number: return picture.places() > 0 ? Type::Decimal : Type::Integer;
        case Picture::Kind::Date: return Type::Date;
        case Picture::Kind::Time: return Type::Time;
        default: return Type::Text;
    }
}

/// An entry of a select list ends in its name, or in its name and its picture.
Result<Column> columnOf(std::span<Token> entry) {
    Column column;
    if (entry.size() > 1 && entry.back().node.kind == Kind::Text) {
        std::string picture = entry.back().node.text;
        entry.back().isPicture = true;
        entry = entry.first(entry.size() - 1);
        column.exact = picture.ends_with('+');
        if (column.exact) picture.pop_back();
        column.picture = Picture(picture);
        column.type = typeShownBy(column.picture);
        // Only a column with decimals can be exact, so a "+" after a picture without places is an
        // error.
        if (!column.picture.valid() || (column.exact && column.type != Type::Decimal))
            return Error{"'" + picture + "' is no picture for that column."};
    }
    if (entry.empty() || entry.back().node.kind != Kind::Name || entry.back().source.ends_with('*'))
        return Error{"Every column needs a name."};
    const std::string_view name = entry.back().source;
    column.name = name.substr(name.rfind('.') + 1);
    std::erase(column.name, '"');
    return column;
}

Result<std::vector<Column>> columnsOf(std::span<Token> tokens) {
    // The selects of a "with" clause stand in brackets, so the first outer one is the main select.
    auto at = std::ranges::find_if(tokens, [](const Token& token) { return token.isOuter("select"); });
    if (at == tokens.end() || (at != tokens.begin() && !tokens.front().node.is("with")))
        return Error{"A query must be a select."};
    std::vector<Column> columns;
    do {
        const auto start = ++at;
        at = std::find_if(start, tokens.end(),
                          [](const Token& token) { return token.isOuter(",") || token.isOuter("from"); });
        TRY_VALUE(column, columnOf({start, at}));
        columns.push_back(std::move(column));
    } while (at != tokens.end() && at->node.is(","));
    return columns;
}

}  // namespace

Value* parameterNamed(Parameters& parameters, std::string_view name) {
    const auto found = std::ranges::find_if(parameters, [&](const auto& each) { return sameText(each.first, name); });
    return found == parameters.end() ? nullptr : &found->second;
}

std::string Column::format(const Value& value) const {
    // An exact column gains places until rounding no longer changes the value: with a two-place
    // picture 1.5 keeps two and 1.125 gets three.
    if (value.isNull()) return {};
    int places = picture.places();
    while (exact && places < storedPlaces && value.asDecimal().rounded(places) != value.asDecimal()) ++places;
    return trimmed(places == picture.places() ? picture.format(value)
                                              : Picture("@n-25." + std::to_string(places)).format(value));
}

Result<Query> Query::parse(std::string_view text, Parameters& declared) {
    TRY_VALUE(tokens, tokensOf(text));
    if (!tokens.empty() && tokens.back().node.is(";")) tokens.pop_back();
    // Has to come before the loop, which relies on the pictures being marked.
    TRY_VALUE(columns, columnsOf(tokens));
    Query query;
    query.columns_ = std::move(columns);
    for (const Token& token : tokens) {
        const bool isParameter = token.node.kind == Kind::Parameter;
        if (token.node.is(";")) return Error{"A query is one statement."};
        if (token.node.kind == Kind::Argument || (isParameter && !parameterNamed(declared, token.node.text)))
            return Error{std::string(token.source) + " is no parameter of this report."};
        // A parameter used twice is listed twice, as each question mark takes a value of its own.
        if (isParameter) query.arguments_.push_back(token.node.text);
        if (!token.isPicture) query.statement_.append(isParameter ? "?" : token.source).append(" ");
    }
    return query;
}

Result<std::vector<ResultRow>> Query::run(Parameters& parameters) const {
    std::vector<Value> arguments;
    // The names were found among the declared parameters during parsing, and the map given here
    // must still hold them.
    for (const std::string& name : arguments_) arguments.push_back(*parameterNamed(parameters, name));
    std::vector<Type> types;
    for (const Column& column : columns_) types.push_back(column.type);

    // As a subquery it can call no stored routine either.
    const std::string bounded = "select * from (" + statement_ + ") report limit " + std::to_string(mostRows + 1);
    TRY_VALUE(rows, db().query(Sql::trusted(bounded, std::move(arguments)), types));
    // The limit is one above the allowed number, so 50,000 rows pass and a 50,001st shows that
    // there are too many.
    if (rows.size() > mostRows) return Error{"The query answers too many rows."};
    return std::move(rows);
}

}  // namespace stock::report
