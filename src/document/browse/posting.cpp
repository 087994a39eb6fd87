/*
 * Posts or unposts the highlighted document from a single button. The header is fetched again
 * first, then a setting chooses between merely turning the posted mark and the full procedure with
 * the kind's checks. The list row is read again afterwards.
 */
#include "src/document/browse/posting.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "src/document/browse/mechanisms.h"
#include "src/document/state.h"

namespace stock {
namespace {

/// A company that keeps no journals only marks its documents, and asks for no checks.
void turnPostedMark() {
    // Unapproved or void documents stay as they are. For others the mark flips, so Posted 0
    // becomes 1 and a second press makes it 0 again.
    if (!isApproved() || isVoid()) return;
    INT4.Posted = isPosted() ? 0 : 1;
    orReport(INT4.store());
}

Refusal post(const Checks& checks) {
    if (Refusal refusal = firstRefusal(checks)) return refusal;
    IN_POST(INT4.SiteID, INT4.Sys);
    return none;
}

Refusal unpost(const Checks& checks) {
    if (Refusal refusal = firstRefusal(checks)) return refusal;
    orReport(db().execute(sql("NoResultCall DBA.IN_UnPosting(?, ?, ?)", INT4.SiteID, INT4.Sys, GLO.CURRENTLOGIN)));
    return none;
}

/// The stored state decides, whatever the button read.
Refusal postOrUnpost(const BrowseTable& table) {
    if (!INT4.fetch()) {
        show(information("This record has been deleted by another user."));
    } else if (configNumber("ZRV_IN_PostWithoutJurnal") != 0) {
        turnPostedMark();
    } else {
        // Only a document both approved and posted is unposted. One with Approved 1 and Posted 0
        // goes to post, as does an unapproved one, for which beforePosting has to decide.
        return isApproved() && isPosted() ? unpost(table.beforeUnposting) : post(table.beforePosting);
    }
    return none;
}

}  // namespace

Refusal needsNoMinusLines() {
    if (orHalt(db().exists(sql("select 1 from DBA.INTransDtl where ? and Minus_=1 and TransCode<>?", ofDocument(),
                               TransCode::TransferIn))))
        return stop("There are some details that have minus quantity.|It must be recalculate first.");
    return none;
}

void offerPosting(DocumentBrowse& browse) {
    browse.onAction("?POST", [&] { return postOrUnpost(browse.table); });
    // Added after the posting rule, so that the list shows the state that rule left behind.
    browse.onAction("?POST", [&] { browse.rows.RefreshRowFromTable(); });
}

}  // namespace stock
