/*
 * Learns tables, functions and triggers from their create statements, and uses them to fit the
 * values in later statements to the types of their columns and to tell which tables a write
 * reaches. Catalogue::learn fills the maps, so it must see the definitions before the queries are
 * of use. fitValues walks a statement's nodes, pairs values with columns or parameters, and leaves
 * each conversion to fit. Fitting replaces one node by one node, so spans and indexes into a list
 * stay valid meanwhile.
 */
#include "platform/database/catalogue.h"

#include <algorithm>

namespace stock::dialect {
namespace {

using Kind = Node::Kind;
using Columns = std::vector<Catalogue::Column>;

// `Qty decimal not null` gives a decimal column that is not nullable; a primary key counts as
// required too. A type that typeNamed does not know becomes Type::Null, which fit leaves alone.
// Table constraints and items of fewer than two nodes are passed over.
Columns declaredIn(Nodes list) {
    Columns columns;
    for (const Nodes item : split(list)) {
        if (item.size() < 2 || isTableConstraint(item)) continue;
        const bool required = find(item, "not") < item.size() || find(item, "primary") < item.size();
        columns.push_back({item[0].key, typeNamed(item[1]).value_or(Type::Null), !required});
    }
    return columns;
}

/// A sum or difference of operands, nothing else.
bool isSum(std::span<const Node> item) {
    // Operands stand at even places and signs at odd ones, so `a + 1 - b` has five nodes and an
    // even count cannot be a sum. A single operand passes.
    if (item.size() % 2 == 0) return false;
    for (std::size_t at = 1; at < item.size(); at += 2)
        if (!item[at].is("+") && !item[at].is("-")) return false;
    return true;
}

/// A value, or a sum that a decimal takes: each of its whole numbers counts as a decimal, for an expression of whole
/// numbers alone would otherwise be worked, and stored, as a whole number of ten-thousandths.
void fitItem(std::span<Node> item, Type type, std::span<const Value> arguments) {
    if (item.size() == 1) return fit(item[0], type, arguments);
    if (type == Type::Decimal && isSum(item))
        for (std::size_t at = 0; at < item.size(); at += 2) fit(item[at], type, arguments);
}

// Pairs by position and stops at the shorter list, leaving surplus values as they are.
void fitList(std::span<Node> list, const Columns& columns, std::span<const Value> arguments) {
    const auto items = split(list);
    for (std::size_t at = 0; at < std::min(items.size(), columns.size()); ++at)
        fitItem(items[at], columns[at].type, arguments);
}

/// The columns that `insert into Table` or `insert into Table(…)` fills, in order.
Columns filledBy(const Node& target, const Columns& all) {
    if (target.kind != Kind::Call) return all;
    Columns named;
    for (const Node& name : target.children) {
        if (name.is(",")) continue;
        const auto found = std::find_if(all.begin(), all.end(), [&](const auto& one) { return one.name == name.key; });
        // An unknown name still takes a place. In `T(a, x, b)` with x unknown, b would otherwise
        // be paired with the second value.
        named.push_back(found == all.end() ? Catalogue::Column{} : *found);
    }
    return named;
}

bool endsSelectList(const Node& node) {
    return node.is("from") || node.is("where") || node.is("union") || node.is("on") || node.is(";");
}

/// `source` is what follows the table of an insert.
void fitInserted(std::span<Node> source, const Columns& columns, std::span<const Value> arguments) {
    // find gives the size when a word is absent, so the smaller result cuts at whichever comes
    // first. Cutting at `conflict` leaves its `on` behind, which is why endsSelectList stops there
    // too.
    source = source.first(std::min(find(source, ";"), find(source, "conflict")));
    if (startsWith(source, {"values"})) {
        for (Node& row : source) fitList(row.children, columns, arguments);
        return;
    }
    // Each select of a union fills the same columns, so each list is fitted from the first column
    // on.
    for (auto node = source.begin(); node != source.end(); ++node)
        if (node->is("select"))
            fitList({node + 1, std::find_if(node, source.end(), endsSelectList)}, columns, arguments);
}

/// Adds the table of each write among the nodes and their children.
void collectWrites(Nodes nodes, std::set<std::string>& tables) {
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        if (const auto written = writtenTable(nodes.subspan(at))) tables.insert(*written);
        collectWrites(nodes[at].children, tables);
    }
}

}  // namespace

std::optional<std::string> writtenTable(Nodes statement) {
    const auto named = [&](std::size_t at) -> std::optional<std::string> {
        if (at >= statement.size()) return std::nullopt;
        const Node& table = statement[at];
        // A table followed by its column list is a Call, as in `insert into T(a, b)`, and one
        // without is a Name.
        if ((table.kind != Kind::Name && table.kind != Kind::Call) || table.key.empty()) return std::nullopt;
        return table.key;
    };
    if (startsWith(statement, {"insert", "into"})) return named(2);
    if (startsWith(statement, {"update"})) return named(1);
    // Has to be tried before the bare `delete`, which would take the word `from` for the table.
    if (startsWith(statement, {"delete", "from"})) return named(2);
    if (startsWith(statement, {"delete"})) return named(1);
    return std::nullopt;
}

std::optional<Type> typeNamed(const Node& node) {
    static const std::map<std::string, Type> types{
        {"integer", Type::Integer}, {"smallint", Type::Integer}, {"tinyint", Type::Integer},
        {"decimal", Type::Decimal}, {"real", Type::Real},        {"varchar", Type::Text},
        {"text", Type::Text},       {"date", Type::Date},        {"time", Type::Time}};
    const auto found = types.find(node.key);
    return found == types.end() ? std::nullopt : std::optional(found->second);
}

bool isTableConstraint(Nodes item) {
    return startsWith(item, {"primary"}) || startsWith(item, {"foreign"}) || startsWith(item, {"unique"}) ||
           startsWith(item, {"check"}) || startsWith(item, {"constraint"});
}

void Catalogue::learn(Nodes statement) {
    if (statement.size() < 3) return;
    const Node& defined = statement[2];
    if (startsWith(statement, {"create", "function"})) functions_[defined.key] = declaredIn(defined.children);
    if (startsWith(statement, {"create", "trigger"})) {
        const std::size_t on = find(statement, "on");
        // Starts behind the trigger's table, so the events named before `on` are not taken for
        // writes of its body.
        if (on + 1 < statement.size()) collectWrites(statement.subspan(on + 2), triggerWrites_[statement[on + 1].key]);
        return;
    }
    if (!startsWith(statement, {"create", "table"})) return;
    // A row that goes with the one it refers to is written with it.
    for (const Nodes item : split(Nodes(defined.children))) {
        // If a detail table references a header table with cascade, a write to the header counts
        // as a write to the detail. The search for `cascade` begins at `references`.
        const std::size_t references = find(item, "references");
        if (references + 1 < item.size() && find(item, "cascade", references) < item.size())
            triggerWrites_[item[references + 1].key].insert(defined.key);
    }
    for (const Column& column : tables_[defined.key] = declaredIn(defined.children)) {
        // Merges all columns of one name across tables. If Qty is decimal in one table and integer
        // in another, its type becomes Null and stays so, and fitValues no longer touches
        // comparisons with it. It is nullable only while every declaration allows null.
        Column& agreed = columns_.try_emplace(column.name, column).first->second;
        if (agreed.type != column.type) agreed.type = Type::Null;
        agreed.nullable = agreed.nullable && column.nullable;
    }
}

bool Catalogue::lacks(Nodes statement) const {
    if (statement.size() < 3) return false;
    return (startsWith(statement, {"create", "table"}) && !columnsOf(statement[2].key)) ||
           (startsWith(statement, {"create", "function"}) && !parametersOf(statement[2].key));
}

// Null for a table not learned. Otherwise the pointer reaches into the catalogue itself and must
// not outlive it.
const Columns* Catalogue::columnsOf(const std::string& table) const {
    const auto found = tables_.find(table);
    return found == tables_.end() ? nullptr : &found->second;
}

std::vector<std::string> Catalogue::tableNames() const {
    std::vector<std::string> names;
    for (const auto& [name, columns] : tables_) names.push_back(name);
    return names;
}

const Columns* Catalogue::parametersOf(const std::string& function) const {
    const auto found = functions_.find(function);
    return found == functions_.end() ? nullptr : &found->second;
}

std::set<std::string> Catalogue::writtenWith(const std::string& table) const {
    std::set<std::string> written{table};
    std::vector<std::string> waiting{table};
    while (!waiting.empty()) {
        const auto triggered = triggerWrites_.find(waiting.back());
        waiting.pop_back();
        if (triggered == triggerWrites_.end()) continue;
        // Only a table that is new to the set is followed further, so triggers that write to each
        // other in a circle still come to an end. If A writes B and B writes C, the answer for A
        // is all three.
        for (const std::string& next : triggered->second)
            if (written.insert(next).second) waiting.push_back(next);
    }
    return written;
}

Catalogue::Column Catalogue::anyColumn(const std::string& name) const {
    const auto found = columns_.find(name);
    return found == columns_.end() ? Column{} : found->second;
}

void Catalogue::fitValues(std::vector<Node>& nodes, std::span<const Value> arguments) const {
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        Node& node = nodes[at];
        fitValues(node.children, arguments);
        // Tested before the Call case, so that the column list of an insert is not taken for a
        // function's arguments.
        if (at > 0 && nodes[at - 1].is("into")) {
            if (const Columns* columns = columnsOf(node.key))
                fitInserted(std::span(nodes).subspan(at + 1), filledBy(node, *columns), arguments);
        } else if (node.kind == Kind::Call) {
            if (const Columns* parameters = parametersOf(node.key)) fitList(node.children, *parameters, arguments);
        } else if (node.kind == Kind::Name && at + 2 < nodes.size()) {
            // Looks only to the right of a column: in `Qty > 5` the 5 is fitted, in `5 < Qty` it
            // is not. Without the table at hand, the type comes from the merged columns.
            const Node& sign = nodes[at + 1];
            const Type type = anyColumn(node.key).type;
            if ((type == Type::Decimal || type == Type::Real) && (sign.isComparison() || sign.is("+") || sign.is("-")))
                fit(nodes[at + 2], type, arguments);
        }
    }
}

void fit(Node& value, Type type, std::span<const Value> arguments) {
    // Literals, and arguments beyond those supplied, count as Type::Null here and so get no
    // conversion call.
    const bool bound = value.kind == Kind::Argument && value.number < arguments.size();
    const Type given = bound ? arguments[value.number].type() : Type::Null;
    if (type == Type::Decimal) {
        // Decimals are worked in ten-thousandths, so a 5 left as a whole number would count as
        // 0.0005. Text changes only if it parses as a decimal.
        if (value.kind == Kind::Whole || (value.kind == Kind::Text && Decimal::parse(value.text)))
            value.kind = Kind::Decimal;
        // One decimal factor makes a decimal product.
        if (value.kind == Kind::Brackets) fitItem(value.children, type, arguments);
        if (value.kind == Kind::Call && value.key == "*")
            if (const auto factors = split(std::span(value.children)); !factors.empty())
                fitItem(factors[0], type, arguments);
        if (given == Type::Integer) value = call("todecimal", {value});
        // A real argument becomes the product `? * 1.0`, whose second factor is a decimal.
        if (given == Type::Real) value = call("*", {value, {Kind::Symbol, ",", ","}, {Kind::Decimal, "1.0"}});
    } else if (type == Type::Real || type == Type::Integer) {
        if (value.kind == Kind::Decimal) value.kind = Kind::Real;
        if (given == Type::Decimal) value = call("toreal", {value});
    } else if (type == Type::Text) {
        // Only the kind changes, so the digits are kept as they were written.
        if (value.kind == Kind::Decimal) value.kind = Kind::Text;
    } else if ((type == Type::Date || type == Type::Time) && value.kind == Kind::Text && value.text.empty()) {
        // Applies to an empty literal only; an empty text passed as an argument is left as it is.
        value = {Kind::Name, "null", "null"};
    }
}

}  // namespace stock::dialect
