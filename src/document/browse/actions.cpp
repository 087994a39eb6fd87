// Approve, Void and Change No act on the document as it was read when its row was highlighted. The database refuses
// what that document no longer allows.
#include "platform/host/globals.h"
#include "src/document/browse/mechanisms.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {

void offerApproval(DocumentBrowse& browse) {
    browse.onAction("?APPROVE", [&] {
        Refusal refusal = approve(browse.approver, browse.table.beforeApproval);
        // A refusal without a word means that the row was out of date.
        if (!refusal.message()) browse.rows.RefreshRowFromTable();
        return refusal;
    });
}

void offerVoiding(DocumentBrowse& browse) {
    browse.onAction("?VOID", [&] {
        if (isApproved() || isPosted() || approvalBegun()) return;
        if (!confirm("Are you sure you want to void this record ?|Voided records can not be restored.", "Void")) return;
        orReport(db().execute(sql("NoResultCall DBA.IN_Void(?, ?, ?)", INT4.SiteID, INT4.Sys, GLO.CURRENTLOGIN)));
        browse.rows.RefreshRowFromTable();
    });
}

void offerChangeOfNumber(DocumentBrowse& browse) {
    browse.onAction("?CHANGETRNO", [&] {
        call(Request::Change, CHANGETRNO);
        browse.rows.RefreshRowFromTable();
    });
}

}  // namespace stock
