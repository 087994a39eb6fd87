#pragma once

#include <span>
#include <vector>

#include "platform/database/database.h"

namespace stock {

/// Rows of the tables that the company's set-up keeps and documents only read: settings, items, locations,
/// warehouses, units, periods, transaction types, logins, their entities and rights. Their triggers count every change
/// in `DBA.ZKReferenceChanges`, and an answer is given again without asking the database while that count stands as it
/// did when the answer was read. The count is read once a turn of the user's (with the turn's first query, in its round
/// trip), and again after a write of this connection's own that may have changed it, itself or through triggers and
/// cascades (with a commit, in the commit's own round trip), so a change that another user makes is seen at the next
/// turn, as a setting is. A transaction is answered from what is kept while it has written nothing of the set-up and
/// the count has been read in the turn; otherwise, on a thread that runs no window, and while the count cannot be
/// read, every read goes to the database.
Result<std::vector<ResultRow>> referenceRows(const Sql& statement, std::span<const Type> columns);

/// Whether referenceRows() may answer from what is kept, now, on the calling thread's connection.
bool keepsReferenceRows();
/// Whether referenceRows() would answer this one from what is kept, without asking the database, as long as the count
/// stands: what a rule reads ahead need not hold it.
bool referenceRowsKept(const Sql& statement, std::span<const Type> columns);

/// The first column of the first row of referenceRows(); null when there is no row.
Result<Value> firstReference(const Sql& statement, Type type);

}  // namespace stock
