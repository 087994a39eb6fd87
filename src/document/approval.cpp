/*
 * Approves and unapproves the document in INT4 by marking rows of its approver table. Both ways
 * first make sure that the document is live, then run the caller's checks, then see whose turn it
 * is, and write only after that. The order of approvers comes from the approval set's detail:
 * none, by group through database functions, or by neighbouring row number. Approver rows are read
 * into local files, so the shared buffers keep their contents.
 */
#include "src/document/approval.h"

#include "platform/host/globals.h"
#include "platform/records/transaction_types.h"
#include "platform/runtime/text.h"
#include "src/document/state.h"

namespace stock {
namespace {

using ApproverRow = File<INTRANSHDRAPPROVAL>;

bool isOwn(const INTRANSHDRAPPROVAL& row) { return sameText(row.ApproverID, GLO.CURRENTLOGIN); }

// Number, login and group must all still match, since the rows may have been rebuilt after the
// user saw them. The row is filled even when the answer is false.
bool readOwnRow(ApproverRow& row, Approver approver) {
    return row.find(INT4.SiteID, INT4.Sys, approver.number) && isOwn(row) && row.GroupNo == approver.group;
}

// The buffer is tested first and the database is queried only if it shows a live document. The
// query catches one that was posted or voided after the buffer was read.
Refusal needsLiveDocument() {
    const Sql finished = sql("select 1 from DBA.INTransHdr where ? and (Posted<>0 or Void_<>0)", ofDocument());
    return isVoid() || isPosted() || orRefuse(db().exists(finished)) ? silently() : none;
}

/// Read at each approval, since rebuilt rows may come from another detail. Without one there is no order.
ZKAPPROVALSETDTL approvalTerms() {
    File<ZKAPPROVALSETDTL> terms;
    terms.find(approvalDetailId());
    return terms.record();
}

// Unless Sequential_ is 1, approvers may act in any order. With groups the database function
// decides, and 0 means not yet.
Refusal needsTurnToApprove(Approver approver) {
    const ZKAPPROVALSETDTL terms = approvalTerms();
    if (terms.Sequential_ != 1) return none;
    if (terms.Group_ != 0) {
        const Sql allowed = sql("select DBA.ZK_AllowedToApprove(?, ?, 'IN', ?, ?)", INT4.SiteID, INT4.Sys,
                                approver.number, approver.group);
        if (orRefuse(db().scalar<int>(allowed), "") == 0)
            return stop("Access denied !|Another group must approve first.");
        return none;
    }
    // Looking one row back is enough when each approver has waited for the one before: number 3
    // needs only row 2. An approver with no row before it may go ahead.
    ApproverRow earlier;
    if (earlier.find(INT4.SiteID, INT4.Sys, approver.number - 1) && earlier.Approved == 0)
        return stop("Access denied !|Another user must approve first.");
    return none;
}

// The mirror image of approving: the next row must be withdrawn first, so number 2 is refused
// while row 3 is still approved. The last approver finds no later row and may go ahead.
Refusal needsTurnToUnapprove(Approver approver) {
    const ZKAPPROVALSETDTL terms = approvalTerms();
    if (terms.Sequential_ != 1) return none;
    if (terms.Group_ != 0) {
        const Sql allowed =
            sql("select DBA.ZK_AllowedToUnapprove(?, ?, 'IN', ?)", INT4.SiteID, INT4.Sys, approver.group);
        if (orRefuse(db().scalar<int>(allowed), "") == 0)
            return stop("Access denied !|Another group must unapprove first.");
        return none;
    }
    ApproverRow later;
    if (later.find(INT4.SiteID, INT4.Sys, approver.number + 1) && later.Approved == 1)
        return stop("Access denied !|Another user must unapprove first.");
    return none;
}

void mark(ApproverRow& row, int approved, Date approvedOn) {
    row.Approved = approved;
    row.ApprovedDate = approvedOn;
    orRefuse(row.store());
}

void logWithdrawal(const INTRANSHDRAPPROVAL& row, std::string_view category) {
    // The row can belong to somebody else, in which case the log names the current login as
    // supervisor.
    const std::string who = isOwn(row) ? "User " + GLO.CURRENTLOGIN : "Supervisor (" + GLO.CURRENTLOGIN + ")";
    orReport(db().execute(sql("NoResultCall DBA.ZKInsert_ZKExceptionLog(0, ?, 'IN', ?, 'Approve')",
                              who + " unapprove trno: " + INT4.TrNo, category)));
}

}  // namespace

// An empty list refuses nothing, so a caller without checks can pass one.
Refusal firstRefusal(const Checks& checks) {
    for (const Check& check : checks)
        if (Refusal refusal = check()) return refusal;
    return none;
}

Refusal needsFinalNumber() {
    if (isUnnumbered()) return stop("Cannot approve document with malformed transaction number (:nnn...).");
    return none;
}

Refusal needsLines() {
    if (!hasLines()) return stop("Access denied !|Transaction detail is empty.");
    return none;
}

Refusal needsQuantities() {
    // Lines coded TransferIn are left out, so a zero quantity on one of them does not block
    // approval.
    if (orRefuse(db().exists(sql("select 1 from DBA.INTransDtl where ? and QT<=0 and TransCode<>?", ofDocument(),
                                 TransCode::TransferIn))))
        return stop("Access denied !|One or more item(s) has no quantity.");
    return none;
}

std::optional<Approver> ownApprover() {
    ApproverRow row;
    if (!row.findBy(row.KEY2, INT4.SiteID, INT4.Sys, GLO.CURRENTLOGIN)) return std::nullopt;
    return Approver{row.ApproverNo, row.GroupNo};
}

bool isOwnRow(Approver approver) {
    ApproverRow row;
    return readOwnRow(row, approver);
}

int approvalDetailId() {
    return orRefuse(db().scalar<int>(sql("select DBA.GetPK_Approval(?, ?, 'IN')", INT4.SiteID, INT4.Sys)));
}

// The row is read after the checks and the turn, close to the write, so that a change made
// meanwhile is noticed. That refusal has no message, which the browse takes as a sign that its own
// row is out of date.
Refusal approve(Approver approver, const Checks& checks, Date approvedOn) {
    if (Refusal refusal = needsLiveDocument()) return refusal;
    if (Refusal refusal = firstRefusal(checks)) return refusal;
    if (Refusal refusal = needsTurnToApprove(approver)) return refusal;
    ApproverRow row;
    if (!readOwnRow(row, approver)) return silently();
    // The header is stored before the mark. The database derives its Approved from the rows, so
    // storing the buffer afterwards could put the old value back.
    orRefuse(INT4.store());
    mark(row, 1, approvedOn);
    return none;
}

Refusal unapprove(Approver approver, const Checks& checks, std::string_view logCategory) {
    if (Refusal refusal = needsLiveDocument()) return refusal;
    if (Refusal refusal = firstRefusal(checks)) return refusal;
    if (Refusal refusal = needsTurnToUnapprove(approver)) return refusal;
    ApproverRow row;
    // Found by number alone, without the test for the login that approve makes, so that someone
    // else's approval can be withdrawn too.
    if (!row.find(INT4.SiteID, INT4.Sys, approver.number)) return silently();
    mark(row, 0, Date());
    logWithdrawal(row, logCategory);
    return none;
}

// Rows are left alone once approval has begun, so that marks already given are not lost. The kind
// points to the VSU field that holds its total, so VSU must be loaded for this document
// beforehand.
void rebuildApproverRows(const DocumentKind& kind) {
    if (isApproved() || isVoid() || !periodOpen() || approvalBegun()) return;
    orReport(db().execute(sql("NoResultCall DBA.INCreate_INTransHdr_Approval(?, ?, ?, ?)", INT4.SiteID, INT4.Sys,
                              INT4.TrType, VSU.record().*kind.approvalAmount)));
}

}  // namespace stock
