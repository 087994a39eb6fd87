#include "platform/host/configuration.h"

#include "platform/database/database.h"
#include "platform/runtime/error_handler.h"

namespace stock {
namespace {

/// Settings switch checks on, so one that cannot be read must not pass for one that is not set.
std::string settingOr(std::string_view fallback, const Sql& query) {
    const Result<Value> setting = db().first(query, Type::Text);
    if (!setting) reportFailedRead(setting.error());
    return setting && !setting->isNull() ? setting->asText() : std::string(fallback);
}

}  // namespace

std::string GETCONFIG(std::string_view key, std::string_view scope, std::string_view owner, std::string_view fallback) {
    return settingOr(fallback,
                     sql("select ConfigValue from DBA.ZKConfig where ConfigID=? and Qualifier1=? and Qualifier2=?", key,
                         scope, owner));
}

std::string GETPRESERVED(std::string_view app, std::string_view login, std::string_view key, std::string_view fallback,
                         std::string_view section) {
    return settingOr(
        fallback, sql("select KeyValue from DBA.ZKPreserved where App=? and LoginID=? and Section=? and KeyName=?", app,
                      login, section, key));
}

}  // namespace stock
