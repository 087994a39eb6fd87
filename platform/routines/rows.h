#pragma once

#include <optional>
#include <utility>

#include "platform/database/file.h"

// Typed forms of the plain reads and writes, for the write rules. The writes pass by every rule.
namespace stock {

/// The first row for the condition, if there is one.
template <class Record>
Result<std::optional<Record>> selectRecord(const Sql& conditionAndOrder) {
    TRY_VALUE(records, selectRecords<Record>(conditionAndOrder));
    return records.empty() ? std::optional<Record>() : std::optional(std::move(records.front()));
}

/// The first row for the condition; `missing` is the refusal when there is none.
template <class Record>
Result<Record> requireRecord(const Sql& conditionAndOrder, std::string missing) {
    TRY_VALUE(record, selectRecord<Record>(conditionAndOrder));
    if (!record) return refused(std::move(missing));
    return std::move(*record);
}

/// Its failure may come only with the next statement or the commit: see insertRow().
template <class Record>
Status insertRecord(const Record& record) {
    return insertRow(Record::table(), &record);
}

template <class Record>
Status insertRecordNow(const Record& record) {
    return insertRowNow(Record::table(), &record);
}

/// Its failure may come only with the next statement or the commit: see updateRow().
template <class Record>
Status updateRecord(const Record& stored, const Record& wanted) {
    return updateRow(Record::table(), &stored, &wanted);
}

template <class Record>
Status updateRecordNow(const Record& stored, const Record& wanted) {
    return updateRowNow(Record::table(), &stored, &wanted);
}

template <class Record>
Status deleteRecord(const Record& record) {
    return deleteRow(Record::table(), &record);
}

/// Unlike the above, it inserts through the table's write rules.
template <class Record>
Status enter(const Record& record) {
    File<Record> file;
    file.record() = record;
    return file.insert();
}

/// The stored row with what a writer changed, from `before` to `after`, in a copy that may be stale.
template <class Record>
Record withChanges(Record stored, const Record& before, const Record& after) {
    applyChanges(Record::table(), &before, &after, &stored);
    return stored;
}

/// Gives the named fields of `target` the values that they have in `source`.
template <class Record, class... Fields>
void keep(Record& target, const Record& source, Fields Record::*... fields) {
    ((target.*fields = source.*fields), ...);
}

/// Whether the two differ in one of the named fields.
template <class Record, class... Fields>
bool differ(const Record& one, const Record& other, Fields Record::*... fields) {
    return ((one.*fields != other.*fields) || ...);
}

/// Makes `Insert(record)`, `Update(before, after)` and `Remove(record)` the write rules of the record's table.
template <class Record, auto Insert, auto Update, auto Remove>
void registerRules() {
    registerWriteRules(Record::table(),
                       {[](void* record) { return Insert(*static_cast<Record*>(record)); },
                        [](const void* before, const void* after) {
                            return Update(*static_cast<const Record*>(before), *static_cast<const Record*>(after));
                        },
                        [](const void* record) { return Remove(*static_cast<const Record*>(record)); }});
}

}  // namespace stock
