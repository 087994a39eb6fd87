#pragma once

#include "platform/routines/stock_book.h"

// Lots count in the lot balances as soon as they are stored, before their line's quantity follows. Between two
// locations that keep lots, the leaving lots of a transfer and their details are mirrored to the companion; deleting
// either of the two deletes both.
namespace stock {

void registerLotRules();

/// Takes the lots of an entry along to its new item or locations.
Status moveLots(StockBook& book, const LineEntry& stored, const LineEntry& wanted);
/// Takes the lots of an entry off the balances. Their rows stay.
Status unbookLots(StockBook& book, const LineEntry& stored);

}  // namespace stock
