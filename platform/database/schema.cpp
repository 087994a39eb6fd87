#include "platform/database/schema.h"

namespace stock {
namespace {

/// A statement that cannot be read is passed over here: creating a database reports it with its line.
dialect::Catalogue readCatalogue() {
    dialect::Catalogue catalogue;
    for (const SchemaFile& file : schemaFiles())
        if (const auto statements = dialect::statementsOf(file.text))
            for (const dialect::ScriptStatement& statement : *statements) catalogue.learn(statement.nodes);
    return catalogue;
}

}  // namespace

std::shared_ptr<const dialect::Catalogue> schemaCatalogue() {
    static const auto catalogue = std::make_shared<const dialect::Catalogue>(readCatalogue());
    return catalogue;
}

}  // namespace stock
