/*
 * Opens the shared transfer browse for the inter-site kind, handing it the header form, the checks
 * that run before approval and before posting, and the report settings.
 */
#include "src/transfer/intersite/browse.h"

#include "src/document/browse/posting.h"
#include "src/document/extra_fields.h"
#include "src/transfer/approval_checks.h"
#include "src/transfer/browse.h"
#include "src/transfer/intersite/header_form.h"
#include "src/transfer/intersite/kind.h"

namespace stock {

void TROTRANSFER() {
    // The header form gets ViewOnly 0 from here, so a change opened through this browse is not
    // made read-only by that argument.
    browseTransfers(
        {
            .kind = interSiteTransfer,
            .name = "TROTransfer",
            .layout = interSiteTransferBrowseLayout(),
            .otherRefKey = "OtherRef_IN_InterSiteTransfer",
            .headerForm = [] { FROTRANSFER(0); },
            .beforeApproval = {needsFinalNumber, [] { return needsExtraFields(interSiteTransfer); }, needsSoundLotLinks,
                               needsLines, needsQuantities, needsTaxInformation},
            .beforePosting = {needsNoMinusLines},
            .reports = {.firstId = 4000023, .title = "IN Replenishment Order Transfer"},
        },
        TaxInvoicePrinting::AlsoInClosedPeriod);
}

}  // namespace stock
