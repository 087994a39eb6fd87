/*
 * Answers what may still be done with the document in INT4. Some tests read only the buffer,
 * others ask the database each time, and editGuard() trusts just the stored row. The publish
 * functions copy the key of the document or line into GLO, which has to happen before a form that
 * works from GLO is called.
 */
#include "src/document/state.h"

#include "platform/host/approval_begun.h"
#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/setup.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr std::string_view moduleCode = "IN";

Message worded(std::string_view wording, std::string_view state) {
    std::string text(wording);
    // The wording must contain "%": without it find() gives npos and replace() throws
    // std::out_of_range.
    return plainBox(text.replace(text.find('%'), 1, state));
}

}  // namespace

Sql ofDocument() { return sql("SiteID=? and Sys=?", INT4.SiteID, INT4.Sys); }

bool isApproved() { return INT4.Approved == 1; }
bool isPosted() { return INT4.Posted == 1; }
bool isVoid() { return INT4.Void_ != 0; }
// A number such as ":17" therefore still counts as none.
bool isUnnumbered() { return INT4.TrNo.empty() || INT4.TrNo.starts_with(':'); }

bool approvalBegun() { return GETDETAILAPPROVED(INT4.SiteID, INT4.Sys, moduleCode) == 1; }
Database::Query approvalBegunQuery() { return detailApprovedQuery(INT4.SiteID, INT4.Sys); }
bool hasLines() { return INDETAILSEXIST(INT4.SiteID, INT4.Sys) == 1; }
// Not the opposite of periodOpen(): for a missing period both are false.
bool periodClosed() { return ZKP.find(GLO.CURRENTPERIOD) && ZKP.isClosed(); }
bool periodOpen() { return ZKP.find(GLO.CURRENTPERIOD) && ZKP.isOpen(); }

Database::Query editGuardQuery() {
    static constexpr Type columns[] = {Type::Integer, Type::Integer};
    return {sql("select if h.Approved=1 or exists (select 1 from DBA.INTransHdrApproval a where a.SiteID=h.SiteID and "
                "a.Sys=h.Sys and a.Approved<>0) then 1 else 0 endif, h.Void_ from DBA.INTransHdr h where h.SiteID=? "
                "and h.Sys=?",
                INT4.SiteID, INT4.Sys),
            columns};
}

Refusal editGuard(std::string_view wording) {
    // One look at the stored document, which the browse or another user may have approved or voided meanwhile.
    const Database::Query guard = editGuardQuery();
    const auto stored = orRefuse(db().rows<int, int>(guard.statement));
    // A document that is not stored yet has nothing to lock, so the edit goes ahead.
    if (stored.empty()) return none;
    const auto [approved, voided] = stored.front();
    // A document that is both approved and voided is reported as approved.
    if (approved == 1) return worded(wording, "approved");
    if (voided == 1) return worded(wording, "voided");
    return none;
}

void publishDocument() {
    GLO.SITEID = INT4.SiteID;
    GLO.SYS = INT4.Sys;
    GLO.APP = moduleCode;
}

void publishLine() {
    GLO.SITEID = INT2.SiteID;
    GLO.SYS = INT2.Sys;
    GLO.LINENO = INT2.LineNo;
    GLO.APP = moduleCode;
}

}  // namespace stock
