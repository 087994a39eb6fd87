/*
 * Connects the write rules and the procedures called by name to the database layer.
 * installRoutines runs install through a once_flag, so threads that call it together wait until
 * the first has finished.
 */
#include "platform/routines/routines.h"

#include <mutex>

#include "platform/routines/approval.h"
#include "platform/routines/copying.h"
#include "platform/routines/cost_centres.h"
#include "platform/routines/document_entry.h"
#include "platform/routines/header_rules.h"
#include "platform/routines/line_rules.h"
#include "platform/routines/logs.h"
#include "platform/routines/lot_rules.h"
#include "platform/routines/posting.h"
#include "platform/routines/procedure.h"
#include "platform/routines/remark_rules.h"

namespace stock {
namespace {

void install() {
    registerHeaderRules();
    registerLineRules();
    registerLotRules();
    registerApprovalRules();
    registerRemarkRules();

    // Callers find a procedure by this string, and its argument count and types come from the
    // function's signature, so changing either affects them.
    registerProcedure<buildApprovers>("INCreate_INTransHdr_Approval");
    registerProcedure<unpostDocument>("IN_UnPosting");
    registerProcedure<voidDocument>("IN_Void");
    registerProcedure<logException>("ZKInsert_ZKExceptionLog");
    registerProcedure<logDeletion>("ZK_EditDeleteLog");
    registerCopyRoutines();
    registerCostCentreRoutines();
    registerEntryRoutines();
}

}  // namespace

void installRoutines() {
    static std::once_flag installed;
    // If install throws, the flag stays unset and the next call runs it again.
    std::call_once(installed, install);
}

}  // namespace stock
