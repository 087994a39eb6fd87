#pragma once

#include "platform/records/documents.h"

// Every write of a line keeps the stock, its own cost, its companion and the totals of its header.
namespace stock {

void registerLineRules();

// Both take a locked document.

/// Values every line anew, and brings the totals in `document` up to date for the caller to store.
Status revalueLines(INTRANSHDR& document);
/// Gives back the stock, value and lots of all lines. The rows stay.
Status giveStockBack(const INTRANSHDR& document);

}  // namespace stock
