/*
 * Appends one row to the exception log or the deletion log, dated by the database and timed by
 * Time::now(). Both functions first draw LogID from nextInSeries, each under its own series, so
 * the two logs count independently, and other writers of the same log wait until the caller's
 * transaction ends.
 */
#include "platform/routines/logs.h"

#include "platform/database/database.h"
#include "platform/routines/numbering.h"

namespace stock {

Status logException(int severity, std::string_view text, std::string_view app, std::string_view category,
                    std::string_view operation) {
    TRY_VALUE(id, nextInSeries("Exception log"));
    return db().execute(
        sql("insert into DBA.ZKExceptionLog (LogID, LogDate, LogTime, Severity, LogText, App, Category, Operation) "
            "values (?, current date, ?, ?, ?, ?, ?, ?)",
            id, Time::now(), severity, text, app, category, operation));
}

Status logDeletion(std::string_view app, int transCode, std::string_view trType, std::string_view trNo,
                   std::string_view login) {
    TRY_VALUE(id, nextInSeries("Deletion log"));
    return db().execute(
        sql("insert into DBA.ZKEditDeleteLog (LogID, LogDate, LogTime, App, TransCode, TrType, TrNo, LoginID) "
            "values (?, current date, ?, ?, ?, ?, ?, ?)",
            id, Time::now(), app, transCode, trType, trNo, login));
}

}  // namespace stock
