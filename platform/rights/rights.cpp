/*
 * Answers what a login may do in a window and keeps, for each thread, the outcome of the last
 * question about the current login. The level and the refusal message draw on that outcome, so a
 * read that failed earlier can still be explained when the window is refused. The setup is shared
 * by all threads, and while its path is empty readRights finds no rights for anyone.
 */
#include "platform/rights/rights.h"

#include <optional>

#include "platform/database/database.h"
#include "platform/database/reference_rows.h"
#include "platform/host/globals.h"
#include "platform/runtime/message.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

RightsSetup setup;

/// What this thread learnt when it last asked for rights.
struct LastAnswer {
    std::string login;
    int level = 0;
    std::optional<Error> failure;
};
thread_local LastAnswer lastAnswer;

}  // namespace

// Must stand above AppNumQueue, which is built from it: objects in one file are initialised in the
// order of their definitions.
std::string AppNameDesc;
const RightsApplication AppNumQueue{AppNameDesc};

const RightsSetup& rightsSetup() { return setup; }

Result<Rights> readRights(std::string_view application, std::string_view login, std::string_view accessName) {
    if (setup.path.empty()) return Rights{};
    // The window's own mask replaces the usual one and is not added to it: own 0 and usual 7 give
    // 0. The left joins keep the login's row, and so its level, when it has neither mask.
    const Sql query = sql(R"(
        select isnull(own.Mask, usual.Mask), who.UserLevel from DBA.ZKLogin who
        left join DBA.SecRights own on own.App=? and own.LoginID=who.LoginID and own.AccessName=?
        left join DBA.SecRights usual on usual.App=? and usual.LoginID=who.LoginID and usual.AccessName='*'
        where who.LoginID=?)",
                          application, accessName, application, login);
    static constexpr Type columns[] = {Type::Integer, Type::Integer};
    TRY_VALUE(found, referenceRows(query, columns));
    if (found.empty()) return Rights{};
    return Rights{found.front()[0].as<std::uint32_t>(), found.front()[1].as<int>()};
}

Status storeRights(std::string_view application, std::string_view login, std::string_view accessName,
                   std::uint32_t mask) {
    // The mask is stored as a signed number, so one with the top bit set goes in as a negative.
    return db().execute(sql(R"(
        insert into DBA.SecRights (App, LoginID, AccessName, Mask) values (?, ?, ?, ?)
        on conflict (App, LoginID, AccessName) do update set Mask=excluded.Mask)",
                            application, login, accessName, static_cast<std::int32_t>(mask)));
}

std::uint32_t ds_Allowed(const RightsApplication& application, int, std::string_view accessName) {
    // No box here: a window asks whenever it regains the focus, and so would ask again after every box.
    const Result<Rights> rights = readRights(application.name, GLO.CURRENTLOGIN, accessName);
    if (!rights) {
        // The caller sees only a mask of 0, as for a login without rights; the reason waits here
        // for ds_SecwinMessage.
        lastAnswer = {GLO.CURRENTLOGIN, 0, rights.error()};
        return 0;
    }
    lastAnswer = {GLO.CURRENTLOGIN, rights->level, std::nullopt};
    return rights->mask;
}

int ds_CurrentLevel(const RightsApplication& application) {
    // The level belongs to the login and not to the application or window, so the last answer
    // serves whatever it was asked for.
    if (lastAnswer.login == GLO.CURRENTLOGIN && !lastAnswer.failure) return lastAnswer.level;
    // A failure stays on record until rights are read again, so that a window refused for it says why.
    const Result<Rights> rights = readRights(application.name, GLO.CURRENTLOGIN, "*");
    if (!rights) {
        lastAnswer = {GLO.CURRENTLOGIN, 0, rights.error()};
    } else if (lastAnswer.login != GLO.CURRENTLOGIN) {
        lastAnswer = {GLO.CURRENTLOGIN, rights->level, std::nullopt};
    }
    return rights ? rights->level : 0;
}

void ds_SecwinMessage(std::string_view name) {
    // Any other name is itself the text to show.
    if (name != "AccessRestricted") return show(stop(std::string(name)));
    if (lastAnswer.failure) return show(fileError(*lastAnswer.failure));
    show({"You have no access to this window.", "Access Restricted", MessageIcon::Stop});
}

void ds_SetPath(std::string_view path, std::string_view, std::string_view, int, int, int) { setup.path = path; }

void ds_SetDefaultFont(std::string_view face, int, int size, int, int, int, int weight, int) {
    setup.fontFace = face;
    setup.fontSize = size;
    setup.fontWeight = weight;
}

void ds_CloseTables() { setup.path.clear(); }

}  // namespace stock
