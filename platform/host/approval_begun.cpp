/*
 * Asks whether an inventory document has a row whose Approved is neither zero nor null;
 * GETDETAILAPPROVED runs the very statement that detailApprovedQuery() offers for asking along
 * with others, so the two cannot drift apart.
 */
#include "platform/host/approval_begun.h"

#include "platform/database/database.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "src/frame/outside_procedures.h"

namespace stock {

Database::Query detailApprovedQuery(std::string_view siteId, int sys) {
    return Database::existsQuery(
        sql("select 1 from DBA.INTransHdrApproval where SiteID=? and Sys=? and Approved<>0", siteId, sys));
}

int GETDETAILAPPROVED(std::string_view siteId, int sys, std::string_view app) {
    if (!sameText(app, "IN")) abandon(stop("Approvals are kept for inventory documents only."));
    return orRefuse(db().exists(detailApprovedQuery(siteId, sys).statement));
}

}  // namespace stock
