// The translator's part for tables, indexes, functions and triggers.

#include <algorithm>

#include "platform/database/translator.h"

namespace stock::dialect {
namespace {

using Kind = Node::Kind;

/// The engines report a broken check by its name, so the name is the message.
std::string namedCheck(const Node& column, const std::string& rule, const std::string& condition) {
    const std::string& name = column.text.starts_with('"') ? column.key : column.text;
    return " constraint \"" + name + " " + rule + "\" check (" + condition + ")";
}

/// Whether a select names a table anywhere, in a subquery too.
bool readsATable(Nodes nodes) {
    return std::ranges::any_of(nodes,
                               [](const Node& node) { return node.is("from") || readsATable(Nodes(node.children)); });
}

}  // namespace

std::string Translator::definition(Nodes statement) {
    if (startsWith(statement, {"create", "table"})) return table(statement);
    if (startsWith(statement, {"create", "function"})) return storedFunction(statement);
    if (startsWith(statement, {"create", "trigger"})) return trigger(statement);
    if (startsWith(statement, {"create", "index"}) || startsWith(statement, {"create", "unique", "index"}))
        return index(statement);
    return write(statement);
}

std::string Translator::table(Nodes statement) {
    if (statement.size() != 3 || statement[2].kind != Kind::Call) return fail("A table needs a name and its columns.");
    std::string domains, items;
    for (const Nodes item : split(Nodes(statement[2].children)))
        items += (items.empty() ? "" : ", ") + (isTableConstraint(item) ? write(item) : column(item, domains));
    return domains + "create table " + statement[2].text + " (" + items + (forSQLite() ? ") strict" : ")");
}

std::string Translator::column(Nodes item, std::string& domains) {
    if (item.size() < 2) return fail("A column needs a name and a type.");
    std::vector<Node> rest(item.begin() + 2, item.end());
    if (const std::size_t at = find(rest, "default") + 1; at < rest.size()) {
        fit(rest[at], typeNamed(item[1]).value_or(Type::Null), {});
        if (rest[at].kind == Kind::Call) rest[at] = Node{.kind = Kind::Brackets, .children = {rest[at]}};
    }
    const std::string tail = (forSQLite() ? " collate nocase " : " ") + write(rest);
    const std::string check = columnCheck(item[0], item[1]);
    if (forSQLite() || check.empty()) return item[0].text + " " + typeName(item[1]) + tail + check;

    // PostgreSQL reads a table's checks anew for every statement that writes to it, and a domain's only once per
    // connection: a domain for each column name and type keeps the check named for the column at a quarter of the cost.
    const std::string& name = item[0].text.starts_with('"') ? item[0].key : item[0].text;
    std::string type = item[1].key;
    if (!item[1].children.empty()) type += "(" + item[1].children[0].text + ")";
    const std::string domain = "\"" + name + " " + type + "\"";
    domains += "do $$ begin create domain " + domain + " as " + typeName(item[1]) + check +
               "; exception when duplicate_object then null; end $$; ";
    return item[0].text + " " + domain + tail;
}

/// What the column's type does not refuse by itself on this engine, as a check on the column or, on PostgreSQL, on
/// its domain.
std::string Translator::columnCheck(const Node& name, const Node& type) const {
    const std::string column = forSQLite() ? name.text : "value";
    if (type.key == "varchar" && type.children.size() == 1) {
        const std::string& length = type.children[0].text;
        return namedCheck(name, "holds at most " + length + " characters", "length(" + column + ") <= " + length);
    }
    // Both engines keep them as integers, which hold more.
    if (type.is("smallint")) return namedCheck(name, "is too large", column + " between -32768 and 32767");
    if (type.is("tinyint")) return namedCheck(name, "is too large", column + " between 0 and 255");
    // SQLite keeps ten-thousandths in 64 bits and refuses more; a column that held more could not be read back.
    if (type.is("decimal") && !forSQLite())
        return namedCheck(name, "is too large", column + " between -922337203685477.5807 and 922337203685477.5807");
    if (!forSQLite()) return {};
    if (type.is("integer")) return namedCheck(name, "is too large", column + " between -2147483648 and 2147483647");
    if (type.is("date")) return namedCheck(name, "is not a date", column + " is date(" + column + ", '+0 days')");
    if (type.is("time")) return namedCheck(name, "is not a time", column + " is time(" + column + ")");
    return {};
}

std::string Translator::index(Nodes statement) {
    const std::size_t at = find(statement, "on") + 1;
    if (at >= statement.size() || statement[at].kind != Kind::Call) return fail("An index needs a table and columns.");
    const Nodes terms = statement[at].children;
    std::string columns;
    for (const Nodes term : split(terms)) {
        const bool plain = term.empty() || term[0].kind == Kind::Name;
        columns += columns.empty() ? "" : ", ";
        columns += plain ? write(term) : "(" + write(term[0]) + ") " + write(term.subspan(1));
        if (!term.empty()) columns += nullsOrder(term, term.size() - 1);
    }
    return write(statement.first(at)) + " " + statement[at].text + " (" + columns + ") " +
           write(statement.subspan(at + 1));
}

std::string Translator::storedFunction(Nodes statement) {
    constexpr std::size_t bodyStart = 6;
    if (statement.size() <= bodyStart || !statement[3].is("returns") || !statement[5].is("as"))
        return fail("A function reads: create function Name(…) returns type as select ….");
    const Node& function = statement[2];
    std::string types;
    for (const Nodes item : split(Nodes(function.children))) {
        if (item.size() != 2 || item[0].kind != Kind::Parameter) return fail("A parameter reads: @Name type.");
        parameters_.push_back(item[0].key);
        // A count is a bigint, which PostgreSQL would not pass for an integer.
        types += (types.empty() ? "" : ", ") + (item[1].is("integer") ? "bigint" : typeName(item[1]));
    }
    const std::string result = typeName(statement[4]);
    const std::string select = write(statement.subspan(bodyStart));
    if (forSQLite())
        return "insert into StoredFunction values (" + quotedText(function.key) + ", " +
               std::to_string(parameters_.size()) + ", " + quotedText(select) + ")";
    const std::string head = "create function " + function.text + "(" + types + ") returns " + result;
    if (!readsATable(statement.subspan(bodyStart))) return head + " language sql stable as " + quotedText(select);
    // PostgreSQL plans a query function's select anew for each statement that calls it, which costs many times what
    // the select does; a procedural function keeps its plan for the connection's life. Its first row answers, as a
    // query function's does. The answer keeps every place that the select gives: a result type's size is not kept.
    const std::string answer = result.substr(0, result.find('('));
    return head + " language plpgsql stable as " +
           quotedText("declare answer " + answer + "; begin " + select + " into answer; return answer; end");
}

std::string Translator::trigger(Nodes statement) {
    const std::size_t forEach = find(statement, "for");
    const std::size_t when = find(statement, "when");
    if (forEach == statement.size() || forEach < 4 || !statement[3].is("after") || statement.back().kind != Kind::Block)
        return fail("A trigger reads: create trigger Name after … on Table for each row begin … end.");
    std::string body;
    for (const Nodes step : split(Nodes(statement.back().children), ";")) body += write(step) + "; ";
    const std::string condition =
        when < statement.size() ? write(statement.subspan(when + 1, statement.size() - when - 2)) : "";
    // The events are words of the trigger, not a statement: "delete" gains no "from".
    const std::size_t on = find(statement, "on");
    const auto words = [](Nodes nodes) {
        std::string text;
        for (const Node& node : nodes) text += (text.empty() ? "" : " ") + node.text;
        return text;
    };
    const std::string table = " " + write(statement.subspan(on, forEach - on)) + " for each row";
    const std::string head =
        "create trigger " + statement[2].text + " after " + words(statement.subspan(4, on - 4)) + table;
    if (forSQLite()) {
        // SQLite takes one event a trigger: "after insert or delete" becomes a trigger for each.
        std::string triggers;
        for (const Nodes event : split(statement.subspan(4, on - 4), "or"))
            triggers += (triggers.empty() ? "" : "; ") + std::string("create trigger ") + statement[2].text +
                        (on == 5 ? "" : "_" + event[0].key) + " after " + words(event) + table +
                        (condition.empty() ? "" : " when " + condition) + " begin " + body + "end";
        return triggers;
    }

    // The condition goes into the body, where PostgreSQL allows it a subquery.
    if (!condition.empty()) body = "if (" + condition + ") then " + body + "end if; ";
    const std::string function = statement[2].key + "_body()";
    return "create function " + function + " returns trigger language plpgsql as " +
           quotedText("begin " + body + "return null; end") + "; " + head + " execute function " + function;
}

/// On SQLite the two spellings of its integer tell a decimal column from a whole one.
std::string Translator::typeName(const Node& type) {
    switch (typeNamed(type).value_or(Type::Null)) {
        case Type::Integer: return "integer";
        case Type::Decimal: return forSQLite() ? "int" : "numeric(19,4)";
        case Type::Real: return forSQLite() ? "real" : "float8";
        case Type::Text: return forSQLite() ? "text" : "citext";
        case Type::Date: return forSQLite() ? "text" : "date";
        case Type::Time: return forSQLite() ? "text" : "time(0)";
        default: return fail("There is no type \"" + type.text + "\".");
    }
}

}  // namespace stock::dialect
