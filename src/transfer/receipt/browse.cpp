/*
 * Describes the inter-site receipt to the shared transfer browse: its layout, header form, report
 * and the checks that come before approval and posting.
 */
#include "src/transfer/receipt/browse.h"

#include "src/document/browse/posting.h"
#include "src/document/extra_fields.h"
#include "src/transfer/approval_checks.h"
#include "src/transfer/browse.h"
#include "src/transfer/receipt/header_form.h"
#include "src/transfer/receipt/kind.h"

namespace stock {

void TRORECEIPT() {
    // The form gets 0, so opening a receipt from here does not force it read-only. The extra field
    // check sits in a lambda because it needs the document kind, which the other checks do
    // without.
    browseTransfers(
        {
            .kind = interSiteReceipt,
            .name = "TROReceipt",
            .layout = interSiteReceiptBrowseLayout(),
            .otherRefKey = "OtherRef_IN_InterSiteReceipt",
            .headerForm = [] { FRORECEIPT(0); },
            .beforeApproval = {needsFinalNumber, [] { return needsExtraFields(interSiteReceipt); }, needsSoundLotLinks,
                               needsLines, needsQuantities},
            .beforePosting = {needsNoMinusLines},
            .reports = {.firstId = 4000017, .title = "IN Replenishment Order Receipt", .refreshAfter = {"?PRINT"}},
        },
        TaxInvoicePrinting::AlsoInClosedPeriod);
}

}  // namespace stock
