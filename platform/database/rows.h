#pragma once

#include <span>
#include <vector>

#include "platform/database/file.h"

// What file objects share with the plain writes.
namespace stock {

/// A key that names a column which the record lacks is a mistake in the program, and throws.
std::vector<const TableColumn*> keyColumns(const Table& table, TableKey key);
/// The column's name as a statement spells it.
std::string quotedName(const TableColumn& column);
/// "A=? and B=?" for as many of the columns as there are values.
Sql keyCondition(std::span<const TableColumn* const> columns, std::span<const Value> values);
Value valueOf(const TableColumn& column, const void* record);

WriteRules writeRulesOf(const Table& table);
/// Refuses, by the field's name, a text that is too long and a number that is too large.
Status checkFits(const TableColumn& column, const Value& value);
/// The row to be written was deleted since it was read, most likely by another user.
Error rowIsGone();

}  // namespace stock
