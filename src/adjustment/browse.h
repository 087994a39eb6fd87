#pragma once

#include <string>

#include "src/document/browse/browse.h"

namespace stock {

/// Runs a browse that also lists each document's contra account.
void browseAdjustments(BrowseTable table);

/// For posting: the document's entity has an account for what a journal cannot place. An entity that is missing passes.
Refusal needsSystemErrorAccount();
/// For unposting: the general ledger has not taken the document's journal. `title` is that of the refusal.
Check needsJournalNotPosted(std::string title);

}  // namespace stock
