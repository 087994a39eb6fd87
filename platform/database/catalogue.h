#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/database/syntax.h"
#include "platform/runtime/value.h"

namespace stock::dialect {

/// The type that `integer`, `varchar(30)` and their like stand for.
std::optional<Type> typeNamed(const Node& node);
/// Whether an item of `create table` is a key or a check rather than a column.
bool isTableConstraint(Nodes item);

/// What the translator knows of tables and functions. Every name is in lower case.
class Catalogue {
public:
    struct Column {
        std::string name;
        Type type = Type::Null;
        bool nullable = false;
    };

    /// Takes note of `create table`, `create function` and of the tables that a trigger or a cascade writes, and passes
    /// over any other statement.
    void learn(Nodes statement);
    /// Whether the statement creates a table or function that is not known yet.
    bool lacks(Nodes statement) const;

    /// Null when there is no such table.
    const std::vector<Column>* columnsOf(const std::string& table) const;
    /// Of every table, in the order of their names.
    std::vector<std::string> tableNames() const;
    /// Null when there is no such function.
    const std::vector<Column>* parametersOf(const std::string& function) const;
    /// What all columns of that name agree on: otherwise the type is null, or the column not nullable.
    Column anyColumn(const std::string& name) const;

    /// The table and those that its triggers and cascades write when it is written, and theirs in turn.
    std::set<std::string> writtenWith(const std::string& table) const;

    /// Gives each bare number and argument the type of the column or parameter that it meets. Without that, SQLite
    /// would take the 5 in `Qty > 5` for 0.0005.
    void fitValues(std::vector<Node>& nodes, std::span<const Value> arguments) const;

private:
    std::map<std::string, std::vector<Column>> tables_;
    std::map<std::string, std::vector<Column>> functions_;
    std::map<std::string, Column> columns_;
    std::map<std::string, std::set<std::string>> triggerWrites_;
};

/// The table that an insert, update or delete writes; nothing for any other statement, or one whose table it cannot
/// tell.
std::optional<std::string> writtenTable(Nodes statement);

/// Makes a bare literal or argument one of the type, where that changes how it is written.
void fit(Node& value, Type type, std::span<const Value> arguments);

}  // namespace stock::dialect
