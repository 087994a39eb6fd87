#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/catalogue.h"
#include "platform/database/syntax.h"

namespace stock::dialect {

enum class Target { SQLite, PostgreSQL };

/// Writes one statement of the dialect as an engine reads it. The result depends on the arguments' types only.
class Translator {
public:
    Translator(Target target, const Catalogue& catalogue, std::span<const Value> arguments)
        : target_(target), catalogue_(catalogue), arguments_(arguments) {}

    /// A definition may come out as several statements.
    Result<std::string> translate(std::vector<Node> statement);

private:
    bool forSQLite() const { return target_ == Target::SQLite; }
    std::string fail(std::string message);

    // Statements and expressions: translator.cpp.
    std::string write(Nodes nodes);
    std::string write(const Node& node);
    std::string writeInPlace(Nodes nodes, std::size_t at);
    std::string_view nullsOrder(Nodes nodes, std::size_t at) const;
    std::string textLiteral(std::string_view content) const;
    std::string decimalLiteral(const Node& node);
    std::string argument(const Node& node);
    std::string parameter(const Node& node);
    std::string function(const Node& node);
    std::string cast(const Node& node);
    std::string dateFormat(Nodes value, Nodes format);

    // The schema: definitions.cpp.
    std::string definition(Nodes statement);
    std::string table(Nodes statement);
    /// A column's definition; on PostgreSQL it adds to `domains` the domain that holds the column's check.
    std::string column(Nodes item, std::string& domains);
    std::string columnCheck(const Node& name, const Node& type) const;
    std::string index(Nodes statement);
    std::string storedFunction(Nodes statement);
    std::string trigger(Nodes statement);
    std::string typeName(const Node& type);

    Target target_;
    const Catalogue& catalogue_;
    std::span<const Value> arguments_;
    std::size_t argumentsUsed_ = 0;
    /// Of the function that is being defined.
    std::vector<std::string> parameters_;
    std::optional<Error> error_;
};

/// Whether the statement changes the schema.
bool isDefinition(Nodes statement);
/// In single quotes, with those inside doubled.
std::string quotedText(std::string_view content);

}  // namespace stock::dialect
