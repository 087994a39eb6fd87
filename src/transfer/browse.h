#pragma once

#include "src/document/browse/browse.h"

namespace stock {

/// When the Print Tax button offers a document's tax invoice.
enum class TaxInvoicePrinting {
    InOpenPeriod,        ///< Only a stored document with a number, in an open period.
    AlsoInClosedPeriod,  ///< As in an open period; in a period that is not open the button keeps its state.
};

/// Runs a browse that also prints tax invoices. `reportNames` are the kind's own, for report parameters.
void browseTransfers(BrowseTable table, TaxInvoicePrinting taxInvoice,
                     const std::vector<std::pair<const char*, FieldRef>>& reportNames = {});

}  // namespace stock
