/*
 * Sets up the browse of debit adjustments by handing browseAdjustments a table of the kind, the
 * layout, the header form, the reports and the checks for approval, posting and unposting.
 */
#include "src/adjustment/debit/browse.h"

#include "src/adjustment/approval_checks.h"
#include "src/adjustment/browse.h"
#include "src/adjustment/debit/header_form.h"
#include "src/adjustment/debit/kind.h"
#include "src/document/extra_fields.h"

namespace stock {

void TADJUSTDB() {
    // Unlike the credit table it has no fixed asset checks. The lambda around needsExtraFields
    // binds the kind, since the checks in these lists take no arguments.
    browseAdjustments({
        .kind = debitAdjustment,
        .name = "TAdjustDB",
        .layout = debitBrowseLayout(),
        .otherRefKey = "OtherRef_IN_DebitAdjustment",
        .headerForm = [] { FADJUSTDB2(0); },
        .logsDeletions = true,
        .keepsFormSetWhenGone = true,
        .beforeApproval = {needsFinalNumber, [] { return needsExtraFields(debitAdjustment); }, needsLines,
                           needsQuantitiesUnlessManual, needsFinalCostCentres},
        .beforePosting = {needsSystemErrorAccount, needsFinalCostCentres},
        .beforeUnposting = {needsJournalNotPosted("Unposting IN Debit Adjust")},
        .reports = {.firstId = 4000001, .title = "IN Debit Adjustment", .refreshAfter = {"?PRINT"}},
    });
}

}  // namespace stock
