#include "platform/database/setup.h"

#include <algorithm>

#include "platform/database/connection.h"
#include "platform/database/storable.h"

namespace stock {
namespace {

/// What looks like a mistyped address is not repeated in the error, for it may hold a password.
Result<bool> isServer(std::string_view location) {
    if (location.starts_with("postgresql://") || location.starts_with("postgres://")) return true;
    if (location.find(":/") != std::string_view::npos || location.find("password=") != std::string_view::npos)
        return Error{"The database must be a file or a postgresql:// address."};
    return false;
}

Status checkVersion(Database& database) {
    const auto version = database.scalar<int>(sql("select Version from DBA.SchemaVersion"));
    if (!version)
        return Error{"The database is not a company of this program, or may not be read (" + version.error().message +
                     ")."};
    if (*version == schemaVersion) return {};
    return Error{std::string("The database has ") + (*version > schemaVersion ? "a newer" : "an older") +
                 " schema (version " + std::to_string(*version) + ") than this program (version " +
                 std::to_string(schemaVersion) + ")."};
}

/// A script goes into the database as it stands: a byte that is no character refuses it, rather than be replaced.
Status needsWellFormed(std::string_view script) {
    const std::string kept = wellFormed(script);
    const auto at = std::ranges::mismatch(script, kept).in1;
    if (at == script.end()) return {};
    return Error{"Line " + std::to_string(std::count(script.begin(), at, '\n') + 1) + ": The text is not UTF-8."};
}

Status createSchema(Driver& driver) {
    TRY(driver.command(driver.target() == dialect::Target::SQLite ? sqliteGroundwork : postgresGroundwork));
    for (const SchemaFile& file : schemaFiles())
        if (const Status done = runScript(file.text); !done)
            return Error{std::string(file.name) + ": " + done.error().message};
    return db().execute(sql("insert into DBA.SchemaVersion (Version) values (?)", schemaVersion));
}

}  // namespace

Result<std::unique_ptr<Database>> Database::open(std::string_view location) {
    TRY_VALUE(onServer, isServer(location));
    TRY_VALUE(driver, (onServer ? connectToServer : openFile)(std::string(location)));
    auto database = std::make_unique<Database>(std::make_unique<Connection>(std::move(driver)));
    TRY(checkVersion(*database));
    return database;
}

Status createCompany(std::string_view location, std::string_view script, std::string_view scriptName) {
    TRY_VALUE(onServer, isServer(location));
    return (onServer ? createOnServer : createFile)(std::string(location), [&](std::unique_ptr<Driver> owned) {
        Driver& driver = *owned;
        const ThreadConnection connection(
            std::make_unique<Database>(std::make_unique<Database::Connection>(std::move(owned))));
        return db().transaction([&]() -> Status {
            TRY(createSchema(driver));
            if (const Status filled = runScript(script); !filled)
                return scriptName.empty() ? filled : Error{std::string(scriptName) + ": " + filled.error().message};
            return driver.target() == dialect::Target::SQLite ? Status() : driver.command(postgresLoginGrants);
        });
    });
}

Status runScript(std::string_view script) {
    TRY(needsWellFormed(script));
    TRY_VALUE(statements, dialect::statementsOf(script));
    return db().transaction([&]() -> Status {
        for (const dialect::ScriptStatement& statement : statements)
            if (const Status done = db().execute(Sql::trusted(std::string(statement.text))); !done)
                return Error{"Line " + std::to_string(statement.line) + ": " + done.error().message, done.error().kind};
        return {};
    });
}

}  // namespace stock
