/*
 * Opens the shared transfer browse for location transfers with their checks, header form and
 * report settings. Deletions are logged, tax invoices are printed in an open period, and four
 * further INT4 fields are handed over by name.
 */
#include "src/transfer/location/browse.h"

#include "src/document/browse/posting.h"
#include "src/document/extra_fields.h"
#include "src/transfer/approval_checks.h"
#include "src/transfer/browse.h"
#include "src/transfer/location/header_form.h"
#include "src/transfer/location/kind.h"

namespace stock {

void TLOCTRANSFER() {
    // needsExtraFields needs to know the document kind, so it is wrapped in a lambda to fit among
    // checks that are called without arguments.
    browseTransfers(
        {
            .kind = locationTransfer,
            .name = "TLocTransfer",
            .layout = locationTransferBrowseLayout(),
            .otherRefKey = "OtherRef_IN_LocationTransfer",
            .headerForm = [] { FLOCTRANSFER(0); },
            .logsDeletions = true,
            .beforeApproval = {needsFinalNumber, [] { return needsExtraFields(locationTransfer); }, needsSoundLotLinks,
                               needsLines, needsQuantities, needsTaxInformation},
            .beforePosting = {needsNoMinusLines},
            .reports = {.firstId = 4000011, .title = "IN Location Transfer", .refreshAfter = {"?PREVIEW", "?PRINT"}},
        },
        TaxInvoicePrinting::InOpenPeriod,
        {{"INT4:TOP_ID", INT4.TOP_ID},
         {"INT4:CustTaxTo", INT4.CustTaxTo},
         {"INT4:PriceID", INT4.PriceID},
         {"INT4:TrType", INT4.TrType}});
}

}  // namespace stock
