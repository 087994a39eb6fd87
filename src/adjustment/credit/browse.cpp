/*
 * Sets up the browse of credit adjustments by handing browseAdjustments a table of the kind, the
 * layout, the header form, the reports and the checks that guard approval, posting and unposting.
 */
#include "src/adjustment/credit/browse.h"

#include "src/adjustment/approval_checks.h"
#include "src/adjustment/browse.h"
#include "src/adjustment/credit/fixed_assets.h"
#include "src/adjustment/credit/header_form.h"
#include "src/adjustment/credit/kind.h"
#include "src/document/browse/posting.h"
#include "src/document/extra_fields.h"

namespace stock {

void TADJUSTCR() {
    // The 0 given to FADJUSTCR2 leaves changes editable. Fixed assets are checked at both ends:
    // their type before approval, and the additions made from the lines before unposting.
    browseAdjustments({
        .kind = creditAdjustment,
        .name = "TAdjustCR",
        .layout = creditBrowseLayout(),
        .otherRefKey = "OtherRef_IN_CreditAdjustment",
        .headerForm = [] { FADJUSTCR2(0); },
        .logsDeletions = true,
        .beforeApproval = {needsFinalNumber, [] { return needsExtraFields(creditAdjustment); }, needsLines,
                           needsQuantitiesUnlessManual, needsValidFixedAssetType, needsFinalCostCentres},
        .beforePosting = {needsSystemErrorAccount, needsNoMinusLines},
        .beforeUnposting = {needsJournalNotPosted("Unposting IN Credit Adjust"), needsFixedAssetsNotPosted},
        .reports = {.firstId = 4000006, .title = "IN Credit Adjustment", .refreshAfter = {"?PRINT"}},
    });
}

}  // namespace stock
