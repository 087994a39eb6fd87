#pragma once

// A header is inserted nearly empty and gets its Sys and a temporary number. A store may set and clear Posted without
// a journal, but Approved, Void_ and the totals are the database's.
namespace stock {

void registerHeaderRules();

}  // namespace stock
