/*
 * Decides whether a stored document or line may still be changed, and turns the answer into what a
 * window may do. The document's own state is tested before its period, so the period is read only
 * for a document that is otherwise editable. The check for a line may rewrite GLOBALREQUEST, so a
 * form must run it before it reads that request.
 */
#include "platform/siblings/locked_document.h"

#include "platform/host/globals.h"
#include "platform/host/request.h"
#include "platform/records/setup.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/message.h"

namespace stock {

Status needsUnlocked(const INTRANSHDR& document) {
    TRY(needsEditable(document));
    File<ZKPERIOD> period;
    TRY(period.read(period.KEY1, {document.PeriodID}));
    if (period.isClosed()) return refusalAbout(document, "is in a closed period");
    return {};
}

void readContextLine(File<INTRANSDTL>& line) {
    if (!line.find(GLO.SITEID, GLO.SYS, GLO.LINENO)) abandon(stop("The line no longer exists."));
}

void onlyShowIfLocked(const INTRANSDTL& line) {
    if (GLOBALREQUEST == Request::View) return;
    File<INTRANSHDR> document;
    document.find(line.SiteID, line.Sys);
    const Status unlocked = line.isLocked() ? Status(refused("This line is locked.")) : needsUnlocked(document);
    if (unlocked) return;
    // A change that meets a refusal is the one case that softens into a view. An insert or a
    // delete has nothing to show, and an error of another kind must not pass for a lock.
    if (GLOBALREQUEST != Request::Change || unlocked.error().kind != Error::Kind::Refused) orRefuse(unlocked);
    GLOBALREQUEST = Request::View;
}

}  // namespace stock
