#pragma once

#include "platform/routines/stock_book.h"

// How a line moves quantity and value. Documents are kept in the first home currency.
namespace stock {

/// Undoes what the stored entry did to the stock and books the wanted one, whose costs it sets.
Status rebook(StockBook& book, const LineEntry& stored, LineEntry& wanted);
/// Undoes what the entry did to the stock.
Status unbook(StockBook& book, const LineEntry& stored);

}  // namespace stock
