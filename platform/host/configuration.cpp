#include "platform/host/configuration.h"

#include <map>
#include <optional>

#include "platform/database/database.h"
#include "platform/database/reference_rows.h"
#include "platform/database/table.h"
#include "platform/runtime/error_handler.h"
#include "platform/runtime/window.h"

namespace stock {
namespace {

/// The settings that the rules of the user's current turn have read, so that those which ask for the same one cost a
/// single read. Nothing is kept across a wait for the user, past a write of this thread's own or for another
/// connection, and a transaction asks referenceRows() each time, which reads afresh once the transaction has written.
struct TurnSettings {
    std::optional<std::uint64_t> turn;
    const Database* database = nullptr;
    std::uint64_t changes = 0;
    /// Null for a setting that is not stored.
    std::map<std::string, Value, std::less<>> values;

    /// Nothing when the turn may not keep what it reads.
    std::map<std::string, Value, std::less<>>* current() {
        const std::optional<std::uint64_t> now = currentTurn();
        const Database& connection = db();
        if (!now || connection.inTransaction()) return nullptr;
        if (turn != now || database != &connection || changes != connection.changes()) {
            values.clear();
            turn = now;
            database = &connection;
            changes = connection.changes();
        }
        return &values;
    }
};
thread_local TurnSettings turnSettings;

/// Settings switch checks on, so one that cannot be read must not pass for one that is not set.
std::string settingOr(std::string_view fallback, std::string name, const Sql& query, TableUse use) {
    auto* const kept = turnSettings.current();
    if (kept)
        if (const auto known = kept->find(name); known != kept->end())
            return known->second.isNull() ? std::string(fallback) : known->second.asText();
    const Result<Value> setting =
        use == TableUse::Reference ? firstReference(query, Type::Text) : db().first(query, Type::Text);
    if (!setting) reportFailedRead(setting.error());
    if (setting && kept) kept->emplace(std::move(name), *setting);
    return setting && !setting->isNull() ? setting->asText() : std::string(fallback);
}

/// One name for each stored value that a setting's parts pick out.
std::string nameOf(std::initializer_list<std::string_view> parts) {
    std::string name;
    for (std::string_view part : parts) name.append(part).push_back('\0');
    return name;
}

}  // namespace

std::string GETCONFIG(std::string_view key, std::string_view scope, std::string_view owner, std::string_view fallback) {
    return settingOr(fallback, nameOf({"config", key, scope, owner}),
                     sql("select ConfigValue from DBA.ZKConfig where ConfigID=? and Qualifier1=? and Qualifier2=?", key,
                         scope, owner),
                     TableUse::Reference);
}

std::string GETPRESERVED(std::string_view app, std::string_view login, std::string_view key, std::string_view fallback,
                         std::string_view section) {
    return settingOr(fallback, nameOf({"preserved", app, login, section, key}),
                     sql("select KeyValue from DBA.ZKPreserved where App=? and LoginID=? and Section=? and KeyName=?",
                         app, login, section, key),
                     TableUse::Documents);
}

}  // namespace stock
