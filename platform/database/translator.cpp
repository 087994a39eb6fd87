/*
 * Turns one parsed statement into text for SQLite or PostgreSQL. translate() sends schema changes
 * to definition() and the rest to write(), which walks the nodes recursively and hands literals,
 * arguments and calls to writers of their own. On SQLite a decimal is an integer of
 * ten-thousandths and text needs its collation restated; on PostgreSQL they are numeric and
 * citext. A failure does not stop the walk: fail() keeps the message in error_, and translate()
 * looks at it at the end. Since translate() clears neither error_ nor argumentsUsed_, a translator
 * serves one statement.
 */
#include "platform/database/translator.h"

#include <algorithm>

#include "platform/database/storable.h"
#include "platform/runtime/text.h"

namespace stock::dialect {
namespace {

using Kind = Node::Kind;

// SQLite forgets a column's collation in most expressions, so it is stated again after them. Every column has this
// collation, whatever its type, or such an expression could not be looked up in an index.
constexpr std::string_view caseBlind = " collate nocase";

/// A function of the dialect. In its patterns, "#1" is the first argument and "#*" all of them.
struct Builtin {
    std::string_view name;
    /// Negative for any number.
    int arguments;
    // A pattern may repeat an argument, as "right" does with #2. A bound value can stand that,
    // because argument() writes it by number.
    std::string_view sqlite;
    std::string_view postgres;
    /// Its text literals keep their trailing blanks.
    bool takesBlanks = false;
};

// On SQLite the scale of 10000 must be taken out of a product and put back into a quotient: 1.5 *
// 2.5 is muldiv(15000, 25000, 10000) = 37500, or 3.75, and 1.5 / 2.5 is muldiv(15000, 10000,
// 25000) = 6000, or 0.6. "ymd" counts on from 1 January, so month 14 of 2024 is February 2025 on
// both engines.
constexpr Builtin builtins[] = {
    {"*", 2, "muldiv(#1, #2, 10000)", "round(exact(#1) * exact(#2), 4)"},
    {"/", 2, "muldiv(#1, 10000, #2)", "muldiv(exact(#1), 1, exact(#2))"},
    {"muldiv", 3, "muldiv(#*)", "muldiv(exact(#1), exact(#2), exact(#3))"},
    {"round", 2, "round_decimal(#*)", "round(exact(#1), cast(#2 as integer))"},
    {"todecimal", 1, "muldiv(#1, 10000, 1)", "cast(#1 as numeric)"},
    {"toreal", 1, "((#1) / 10000.0)", "cast(#1 as float8)"},
    {"isnull", -1, "coalesce(#*) collate nocase", "coalesce(#*)"},
    {"coalesce", -1, "coalesce(#*) collate nocase", "coalesce(#*)"},
    {"nullif", 2, "nullif(#*) collate nocase", "nullif(#*)"},
    {"||", 2, "(#1 || #2) collate nocase", "cast(cast(#1 as text) || cast(#2 as text) as citext)", true},
    {"locate", 2, "instr(lower(#1), lower(#2))", "strpos(lower(#1), lower(#2))", true},
    {"replace", 3, "replace(#*) collate nocase",
     "cast(replace(cast(#1 as text), cast(#2 as text), cast(#3 as text)) as citext)", true},
    {"left", 2, "substr(#1, 1, #2) collate nocase", "cast(left(#1, cast(#2 as integer)) as citext)"},
    {"right", 2, "substr(#1, -(#2), #2) collate nocase", "cast(right(#1, cast(#2 as integer)) as citext)"},
    {"substr", -1, "substr(#*) collate nocase", "cast(substr(#*) as citext)"},
    {"trim", 1, "trim(#1) collate nocase", "cast(trim(#1) as citext)"},
    {"upper", 1, "upper(#1) collate nocase", "cast(upper(#1) as citext)"},
    {"lower", 1, "lower(#1) collate nocase", "cast(lower(#1) as citext)"},
    {"current date", 0, "date('now', 'localtime')", "current_date"},
    {"current time", 0, "time('now', 'localtime')", "cast(date_trunc('second', localtimestamp) as time)"},
    {"now", -1, "datetime('now', 'localtime')", "date_trunc('second', localtimestamp)"},
    {"year", 1, "cast(strftime('%Y', #1) as integer)", "cast(extract(year from cast(#1 as date)) as integer)"},
    {"month", 1, "cast(strftime('%m', #1) as integer)", "cast(extract(month from cast(#1 as date)) as integer)"},
    {"day", 1, "cast(strftime('%d', #1) as integer)", "cast(extract(day from cast(#1 as date)) as integer)"},
    {"ymd", 3, "date(printf('%04d-01-01', #1), ((#2) - 1) || ' months', ((#3) - 1) || ' days')",
     "cast(make_date(cast(#1 as integer), 1, 1) + ((#2) - 1) * interval '1 month' + ((#3) - 1) * interval '1 day' as date)"},
};

const Builtin* builtinNamed(std::string_view name) {
    const auto found = std::find_if(std::begin(builtins), std::end(builtins),
                                    [&](const Builtin& builtin) { return builtin.name == name; });
    return found == std::end(builtins) ? nullptr : found;
}

// Scans the pattern alone, so a "#" inside an argument is copied as it stands. The digit is not
// checked against the arguments: function() must have compared their number first, and a row that
// takes any number may use "#*" but no digit.
std::string filled(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '#') {
            text += pattern[at];
        } else if (pattern[++at] != '*') {
            text += arguments[pattern[at] - '1'];
        } else {
            for (const std::string& argument : arguments)
                text += (&argument == arguments.data() ? "" : ", ") + argument;
        }
    }
    return text;
}

bool isOne(Nodes nodes, Kind kind) { return nodes.size() == 1 && nodes[0].kind == kind; }

// A comma before "from" means several columns, and such a row takes no collation. So "(select
// max(Day) from T)" qualifies and "(select A, B from T)" does not; >= also admits a query with
// neither comma nor "from".
bool isOneValueQuery(const Node& node) {
    return node.kind == Kind::Brackets && startsWith(node.children, {"select"}) &&
           find(node.children, ",") >= find(node.children, "from");
}

/// Whether the node is the alias in `update Table alias` or `delete [from] Table alias`, which SQLite wants after `as`.
bool isAliasOfWrittenTable(Nodes nodes, std::size_t at) {
    // The alias is node 2 in "update Item i" and "delete Item i", and node 3 in "delete from Item
    // i". Testing for at < 2 first keeps the look back inside the list.
    if (at < 2 || nodes[at].kind != Kind::Name || nodes[at - 1].kind != Kind::Name) return false;
    return at == 2 ? nodes[0].is("update") || nodes[0].is("delete") : at == 3 && startsWith(nodes, {"delete", "from"});
}

}  // namespace

bool isDefinition(Nodes statement) {
    return startsWith(statement, {"create"}) || startsWith(statement, {"drop"}) || startsWith(statement, {"alter"});
}

std::string quotedText(std::string_view content) {
    std::string text = "'";
    for (const char c : content) text.append(c == '\'' ? 2 : 1, c);
    return text + "'";
}

Result<std::string> Translator::translate(std::vector<Node> statement) {
    for (const std::string_view word : {"commit", "rollback", "savepoint", "release"})
        if (startsWith(statement, {word})) return Error{"A statement cannot begin or end a transaction."};
    catalogue_.fitValues(statement, arguments_);
    std::string text = isDefinition(statement) ? definition(statement) : write(statement);
    // This has to follow the writing, which is what counts the arguments. Too few fail as well as
    // too many: two "?" with one value give 2 against 1.
    if (argumentsUsed_ != arguments_.size()) fail("The statement does not have one argument for each \"?\".");
    if (error_) return *error_;
    return text;
}

// The first message wins and later ones are dropped. The empty text lets a writer return at once
// while its callers carry on; translate() then discards what they made.
std::string Translator::fail(std::string message) {
    if (!error_) error_ = Error{std::move(message)};
    return {};
}

// "select first Name from Item" becomes "select Name from Item limit 1". Brackets are written by a
// call of their own, so the limit of a subquery lands inside its brackets.
std::string Translator::write(Nodes nodes) {
    std::string text;
    bool onlyFirst = false;
    bool ordering = false;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        if (at > 0 && startsWith(nodes.subspan(at - 1), {"select", "first"})) {
            onlyFirst = true;
            continue;
        }
        if (at > 0) text += ' ';
        text += writeInPlace(nodes, at);
        if (ordering) text += nullsOrder(nodes, at);
        // Set after the node is written and never cleared, so what follows "order by" is offered
        // to nullsOrder() up to the end of this list.
        ordering = ordering || startsWith(nodes.subspan(at), {"order", "by"});
    }
    return onlyFirst ? text + " limit 1" : text;
}

std::string Translator::writeInPlace(Nodes nodes, std::size_t at) {
    const Node& node = nodes[at];
    // In "on delete" and "after delete" the word names an event and must not gain a "from".
    const bool followsOn = at > 0 && (nodes[at - 1].is("on") || nodes[at - 1].is("after"));
    if (node.is("delete") && !followsOn && !startsWith(nodes.subspan(at + 1), {"from"})) return "delete from";
    if (isAliasOfWrittenTable(nodes, at)) return "as " + node.text;
    const bool compared = at > 0 && nodes[at - 1].isComparison();
    // SQLite compares by an explicit collation on either operand, so stating it on the one after
    // the operator is enough.
    if (forSQLite() && compared && (isOneValueQuery(node) || node.key == "max" || node.key == "min"))
        return write(node) + std::string(caseBlind);
    return write(node);
}

/// An empty date comes before every other, as it does on SQLite. Only columns that can be empty say so, because a key's
/// index on PostgreSQL serves no other order than its own.
std::string_view Translator::nullsOrder(Nodes nodes, std::size_t at) const {
    const bool endsTerm = at + 1 == nodes.size() || nodes[at + 1].is(",") || nodes[at + 1].is("limit");
    if (forSQLite() || !endsTerm) return {};
    const bool descending = nodes[at].is("desc");
    // In "order by Day desc" the term ends at "desc" and the column is the node before it; in
    // "order by Day" it is the last node itself.
    const Node& sorted = nodes[at > 0 && (descending || nodes[at].is("asc")) ? at - 1 : at];
    if (sorted.kind != Kind::Name || !catalogue_.anyColumn(sorted.key).nullable) return {};
    return descending ? " nulls last" : " nulls first";
}

std::string Translator::write(const Node& node) {
    switch (node.kind) {
        case Kind::Text: return textLiteral(clipped(node.text));
        case Kind::Decimal: return decimalLiteral(node);
        // PostgreSQL would read a bare 1.5 as numeric, not as a floating-point number.
        case Kind::Real: return forSQLite() ? node.text : "cast(" + node.text + " as float8)";
        case Kind::Argument: return argument(node);
        case Kind::Parameter: return parameter(node);
        case Kind::Brackets: return "(" + write(node.children) + ")";
        case Kind::Call: return function(node);
        case Kind::Case: return "case " + write(node.children) + " end" + std::string(forSQLite() ? caseBlind : "");
        case Kind::Block: return fail("\"begin\" is out of place.");
        case Kind::Sequence: return write(node.children);
        default: return node.text;
    }
}

/// A literal with other characters but no letter stays untyped, for it may be a date or a time.
std::string Translator::textLiteral(std::string_view content) const {
    const std::string literal = quotedText(content);
    // Without a letter both cases are equal, as in '2024-01-31' or '12:30'. An empty literal would
    // pass that test too, so it is excluded and typed as text.
    if (!content.empty() && upper(content) == lower(content)) return literal;
    return forSQLite() ? literal + std::string(caseBlind) : "cast(" + literal + " as citext)";
}

std::string Translator::decimalLiteral(const Node& node) {
    const std::optional<Decimal> number = Decimal::parse(node.text);
    const auto units = number ? number->toScaled(storedPlaces) : std::nullopt;
    // Covers a text that does not parse and a value too large to scale, so number holds a value
    // from here on. 12.5 gives 125000 units.
    if (!units) return fail("The number " + node.text + " is too large.");
    // More places are refused rather than rounded away: 1.00005 fails, 1.50000 does not.
    if (*number != number->rounded(storedPlaces))
        return fail("The number " + node.text + " has more than four places.");
    return forSQLite() ? std::to_string(*units) : number->toString(storedPlaces);
}

std::string Translator::argument(const Node& node) {
    // Counted before the null case below returns, or a null argument would look like a missing
    // one.
    argumentsUsed_ = std::max(argumentsUsed_, node.number + 1);
    const Type type = node.number < arguments_.size() ? arguments_[node.number].type() : Type::Null;
    const std::string number = std::to_string(node.number + 1);
    if (forSQLite()) return "?" + number + std::string(type == Type::Text ? caseBlind : "");
    // A null has no type to offer PostgreSQL, so the word is written in place of the placeholder.
    // The others keep their numbers: if the first of two is null, the text holds just $2.
    if (type == Type::Null) return "null";
    return type == Type::Text ? "cast($" + number + " as citext)" : "$" + number;
}

std::string Translator::parameter(const Node& node) {
    const auto found = std::find(parameters_.begin(), parameters_.end(), node.key);
    if (found == parameters_.end()) return fail("There is no parameter @" + node.text + ".");
    const std::string number = std::to_string(found - parameters_.begin() + 1);
    return forSQLite() ? "?" + number + std::string(caseBlind) : "$" + number;
}

std::string Translator::function(const Node& node) {
    const std::vector<Nodes> given = split(Nodes(node.children));
    if (node.key == "cast") return cast(node);
    if (node.key == "dateformat" && given.size() == 2) return dateFormat(given[0], given[1]);
    // A whole factor needs no rounding, so the engines' own product is exact.
    if (node.key == "*" && (isOne(given[0], Kind::Whole) || isOne(given[1], Kind::Whole)))
        return "(" + write(given[0]) + " * " + write(given[1]) + ")";

    const Builtin* builtin = builtinNamed(node.key);
    if (!builtin) {
        // A name outside the table is passed on under its own name. The collation is added for
        // functions that the catalogue knows the parameters of.
        const bool stored = forSQLite() && catalogue_.parametersOf(node.key);
        return node.text + "(" + write(node.children) + ")" + std::string(stored ? caseBlind : "");
    }
    if (builtin->arguments >= 0 && given.size() != static_cast<std::size_t>(builtin->arguments))
        return fail(node.text + " takes " + std::to_string(builtin->arguments) + " argument(s).");
    // Whole literals must be scaled here like the decimals beside them: 5.0 / 4 is muldiv(50000,
    // 10000, 40000) = 12500, or 1.25, whereas a bare 4 would give a result 10000 times too large.
    const bool takesDecimals = node.key == "/" || node.key == "muldiv";
    std::vector<std::string> written;
    for (const Nodes one : given) {
        // Bypasses the clipping in write(), so that Name || ' ' really adds a blank. The pattern
        // supplies the collation or cast where one is needed.
        if (builtin->takesBlanks && isOne(one, Kind::Text))
            written.push_back(quotedText(one[0].text));
        else
            written.push_back(takesDecimals && isOne(one, Kind::Whole) ? decimalLiteral(one[0]) : write(one));
    }
    return filled(forSQLite() ? builtin->sqlite : builtin->postgres, written);
}

std::string Translator::cast(const Node& node) {
    const Nodes inside = node.children;
    if (inside.size() < 3 || !inside[inside.size() - 2].is("as")) return fail("A cast needs a value and a type.");
    const std::string value = write(inside.first(inside.size() - 2));
    // PostgreSQL's own cast raises an error on a text like '12ab', which SQLite reads as 12.
    if (!forSQLite() && inside.back().is("integer")) return "leading_integer(cast(" + value + " as text))";
    return "cast(" + value + " as " + typeName(inside.back()) + ")" + std::string(forSQLite() ? caseBlind : "");
}

std::string Translator::dateFormat(Nodes value, Nodes format) {
    struct Field {
        std::string_view name, sqlite, postgres;
    };
    static constexpr Field fields[] = {{"yyyy", "%Y", "YYYY"}, {"mm", "%m", "MM"}, {"dd", "%d", "DD"},
                                       {"hh", "%H", "HH24"},   {"nn", "%M", "MI"}, {"ss", "%S", "SS"}};
    // The format is translated here and not by the engine, so its text must be known now.
    if (!isOne(format, Kind::Text)) return fail("dateformat takes its format as a literal.");
    const std::string wanted = lower(format[0].text);
    std::string native;
    for (std::string_view rest = wanted; !rest.empty();) {
        // Takes a known field or else copies one character: "dd.mm.yyyy hh:nn" becomes "%d.%m.%Y
        // %H:%M" or "DD.MM.YYYY HH24:MI". Minutes are "nn" because "mm" is the month.
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const Field& one) { return rest.starts_with(one.name); });
        const bool known = field != std::end(fields);
        native += !known ? rest.substr(0, 1) : forSQLite() ? field->sqlite : field->postgres;
        rest.remove_prefix(known ? field->name.size() : 1);
    }
    return filled(forSQLite() ? "strftime(#2, #1)" : "cast(to_char(#1, #2) as citext)",
                  {write(value), quotedText(native)});
}

}  // namespace stock::dialect
