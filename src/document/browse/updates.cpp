/*
 * Opens the header form for the updates of a browse and, around a deletion, stamps the user on the
 * document beforehand and logs the deletion afterwards.
 */
#include "platform/host/globals.h"
#include "src/document/browse/mechanisms.h"

namespace stock {
namespace {

/// The stamp stays when the user then keeps the document.
void stampDeleter() {
    INT4.Changed_by = GLO.CURRENTLOGIN;
    orRefuse(INT4.store());
}

void logDeleted() {
    const Status logged = db().execute(sql("NoResultCall DBA.ZK_EditDeleteLog('IN', ?, ?, ?, ?)", INT4.TransCode,
                                           INT4.TrType, INT4.TrNo, GLO.CURRENTLOGIN));
    // The deletion is already complete, so a failed log is shown and does not undo it.
    if (!logged) show(stepError("ZK_EditDeleteLog", logged.error()));
}

void openHeaderForm(const BrowseTable& table) {
    // Read once before the form runs, so that the step after it does not depend on what the form
    // leaves in GLOBALREQUEST.
    const bool deletes = GLOBALREQUEST == Request::Delete;
    if (deletes) stampDeleter();
    table.headerForm();
    if (deletes && GLOBALRESPONSE == Response::Completed && table.logsDeletions) logDeleted();
}

}  // namespace

void offerUpdates(DocumentBrowse& browse) {
    browse.rows.InitUpdate({.form = [&] { openHeaderForm(browse.table); }});
}

}  // namespace stock
