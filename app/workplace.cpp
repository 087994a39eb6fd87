/*
 * Finds the database that the options mean, creates it where that is called for, and reads what
 * the main window needs to know. enterWorkplace() settles the location, fills the embedded
 * database on first use and then reads the company over a connection that lasts only for the
 * reading. The result carries the location, with which each window later opens its own connection.
 */
#include "app/workplace.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/database/setup.h"
#include "platform/host/working_context.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

constexpr std::string_view usualLogin = "SUPER";

Result<std::string> locationOf(const Options& options) {
    // A location that was given is passed on as it is; only the default one has its folder made.
    if (!options.database.empty()) return options.database;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/stock-movements";
    if (!QDir().mkpath(folder)) return Error{"The folder " + folder.toStdString() + " cannot be made."};
    return folder.toStdString() + "/company.db";
}

Result<std::string> loginOf(const Options& options) {
    // An empty role means that the database does not authenticate logins itself, so the option or
    // the usual login decides. Otherwise the role wins, and an option that names it too is
    // accepted.
    const std::string role = db().authenticatedLogin();
    if (role.empty()) return options.login.empty() ? std::string(usualLogin) : options.login;
    if (options.login.empty() || sameText(options.login, role)) return role;
    return refused("On a server the login is the role that connects, " + role + "; --login cannot choose another.");
}

Result<Workplace> readWorkplace(const std::string& location, const Options& options) {
    TRY_VALUE(database, Database::open(location));
    // Must stand before loginOf() and the queries, which reach the database through db().
    const ThreadConnection connection(std::move(database));
    TRY_VALUE(login, loginOf(options));
    TRY_VALUE(context, loadWorkingContext(login));
    TRY_VALUE(company, db().scalar<std::string>(sql("select CompanyName from DBA.ZKCompany")));
    TRY_VALUE(user, db().scalar<std::string>(sql("select LoginName from DBA.ZKLogin where LoginID=?", login)));
    // Both ends belong to the login's range: from B to D the sites B, C and D are offered.
    TRY_VALUE(sites,
              selectRecords<ZKSITE>(sql("SiteID>=? and SiteID<=? order by SiteID", context.SITEID1, context.SITEID2)));
    TRY_VALUE(entities, selectRecords<ZKENTITY>(
                            sql("EntityID>=? and EntityID<=? order by EntityID", context.ENTITY1, context.ENTITY2)));
    TRY_VALUE(periods, selectRecords<ZKPERIOD>(sql("1=1 order by PeriodID")));
    return Workplace{location, company, user, context, sites, entities, periods};
}

}  // namespace

Result<Workplace> enterWorkplace(const Options& options) {
    TRY_VALUE(location, locationOf(options));
    // Asked before anything is created, for afterwards the file would exist. A database named in
    // the options is never filled with the sample company.
    const bool firstUse = options.database.empty() && !QFile::exists(QString::fromStdString(location));
    if (firstUse) TRY(createCompany(location, sampleCompany()));
    Result<Workplace> workplace = readWorkplace(location, options);
    // Removes a new file that could not be read, so that the next start counts as first use again.
    if (firstUse && !workplace) QFile::remove(QString::fromStdString(location));
    return workplace;
}

Status createDatabase(const Options& options) {
    // The data file is opened first, so one that cannot be read stops the work before a folder or
    // database is made.
    QFile data(QString::fromStdString(options.create));
    if (!data.open(QIODevice::ReadOnly))
        return Error{options.create + " cannot be read: " + data.errorString().toStdString()};
    TRY_VALUE(location, locationOf(options));
    return createCompany(location, data.readAll().toStdString(), options.create);
}

std::string_view sampleCompany() {
    // The included file has to supply a single expression from which a string_view can be made.
    return
#include "sample_company.inc"
        ;
}

}  // namespace stock
