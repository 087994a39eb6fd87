#pragma once

#include "platform/records/documents.h"

// Stock goes to the account of the item's ledger group in the entity of the location, variances to that group's
// variance account, and an adjustment's total to its contra account. Goods in transit stay with the entity that
// shipped them. The document entity's system-error account stands in for any account that is not set up.
namespace stock {

/// Writes the balanced journal of a locked document.
Status writeJournal(const INTRANSHDR& document);
/// The same for the variances alone, if there are any, of a document that will never be posted.
Status writeVarianceJournal(const INTRANSHDR& document);
/// Refuses a document whose journal the general ledger has taken.
Status needsJournalOutsideLedger(const INTRANSHDR& document);
/// Removes the journal, unless the general ledger has taken it.
Status removeJournal(const INTRANSHDR& document);

}  // namespace stock
