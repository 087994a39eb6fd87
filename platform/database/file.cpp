/*
 * Moves rows between a table and a record struct, and keeps beside the struct a copy of the row as
 * last read or written, `stored_`. Reads build a selection from key values, then load or clear the
 * buffer. insert() and store() run through write(), which restores the buffer on a rollback. That
 * rests on who replaces `stored_`: reads, clear() and restore() make a new one, while writes
 * change it in place. A thread-local list of buffers lets a bare field be traced to its buffer and
 * column.
 */
#include "platform/database/file.h"

#include <algorithm>
#include <cstdint>

#include "platform/database/rows.h"
#include "platform/runtime/error_handler.h"

namespace stock {
namespace {

/// The first buffer's constructor makes it, so it outlives every buffer of its thread.
std::vector<FILEMANAGER*>& filesOfThisThread() {
    thread_local std::vector<FILEMANAGER*> files;
    return files;
}

Error noRowRead(const Table& table) { return {"No record of " + std::string(table.name) + " has been read."}; }

}  // namespace

FILEMANAGER::FILEMANAGER(const Table& layout, void* record, std::size_t recordSize, std::string_view prefix,
                         RecordMaker makeRecord)
    : layout_(layout), record_(record), recordSize_(recordSize), prefix_(prefix), makeRecord_(makeRecord) {
    filesOfThisThread().push_back(this);
}

// A buffer has to be destroyed on the thread that made it: the erase looks in the calling thread's
// list, and would leave a dangling pointer in the other.
FILEMANAGER::~FILEMANAGER() { std::erase(filesOfThisThread(), this); }

bool FILEMANAGER::fetch() { return reported(readInto(layout_.primaryKey, keyIn(values()))); }

bool FILEMANAGER::refresh() {
    // Without a stored row the key comes from the fields. With one it comes from `stored_`, so
    // that a key field edited since the read does not lead to another row.
    if (stored_->empty()) return fetch();
    const auto row = select(layout_.primaryKey, keyIn(*stored_));
    if (!row) return reported(row.error());
    refreshFrom(*row);
    return row->has_value();
}

void FILEMANAGER::refreshFrom(const std::optional<ResultRow>& row) {
    if (!row) return clear();
    if (stored_->empty()) return load(*row);
    // Taken before load(), which overwrites both halves. With 5 stored and 7 typed, and 6 now in
    // the table, load() sets the field and the stored value to 6, and the loop puts the 7 back; 7
    // still differs from 6, so store() writes it.
    const Snapshot before = snapshot();
    load(*row);
    for (std::size_t at = 0; at < layout_.columns.size(); ++at)
        if (before.values[at] != before.stored[at]) field(layout_.columns[at]).set(before.values[at]);
}

Result<TableRead> FILEMANAGER::selectionOf(const TogetherRead& read) {
    const FILEMANAGER& file = *read.file;
    const bool refreshes = read.key.empty();
    const ResultRow key = !refreshes ? read.key : file.keyIn(file.stored_->empty() ? file.values() : *file.stored_);
    TRY_VALUE(selection, file.selection(file.layout_.primaryKey, key));
    return TableRead{&file.layout_, std::move(selection)};
}

std::vector<Database::Query> FILEMANAGER::queriesOf(std::span<const TogetherRead> reads) {
    std::vector<Database::Query> queries;
    for (const TogetherRead& read : reads) {
        const Result<TableRead> selection = selectionOf(read);
        // Left out are selections that cannot be built, whose error readTogether() reports, and
        // set-up tables. The result may thus be shorter than `reads`, and places in the two need
        // not match.
        if (selection && selection->table->use != TableUse::Reference)
            queries.push_back(selectQuery(*selection->table, selection->conditionAndOrder));
    }
    return queries;
}

std::vector<bool> FILEMANAGER::readTogether(std::span<const TogetherRead> reads) {
    // The selections are all built before a buffer is touched: a failure up to the answers leaves
    // the buffers as they were, and no read can take its key from a row that another of them
    // loads.
    std::vector<TableRead> selections;
    for (const TogetherRead& read : reads) {
        Result<TableRead> selection = selectionOf(read);
        if (!selection) return std::vector<bool>(reads.size(), reported(selection.error()));
        selections.push_back(std::move(*selection));
    }
    const auto answers = selectRowsTogether(selections);
    if (!answers) return std::vector<bool>(reads.size(), reported(answers.error()));
    std::vector<bool> found;
    for (std::size_t at = 0; at < reads.size(); ++at) {
        FILEMANAGER& file = *reads[at].file;
        const std::vector<ResultRow>& rows = (*answers)[at];
        const std::optional<ResultRow> row = rows.empty() ? std::nullopt : std::optional(rows.front());
        if (reads[at].key.empty())
            file.refreshFrom(row);
        else
            row ? file.load(*row) : file.clear();
        found.push_back(row.has_value());
    }
    return found;
}

Result<bool> FILEMANAGER::rowExists() const {
    if (stored_->empty()) return noRowRead(layout_);
    return rowsExist(layout_, keyCondition(columnsOf(layout_.primaryKey), keyIn(*stored_)));
}

std::optional<Database::Query> FILEMANAGER::rowExistsQuery() const {
    if (stored_->empty() || layout_.use == TableUse::Reference) return std::nullopt;
    return stock::rowsExistQuery(layout_, keyCondition(columnsOf(layout_.primaryKey), keyIn(*stored_)));
}

Result<bool> FILEMANAGER::read(TableKey key, std::initializer_list<Value> values) { return readInto(key, values); }

bool FILEMANAGER::reported(const Result<bool>& found) {
    if (!found) reportFailedRead(found.error());
    return found && *found;
}

Result<bool> FILEMANAGER::readInto(TableKey key, std::span<const Value> values) {
    TRY_VALUE(row, select(key, values));
    row ? load(*row) : clear();
    return row.has_value();
}

Result<std::optional<ResultRow>> FILEMANAGER::select(TableKey key, std::span<const Value> values) const {
    TRY_VALUE(condition, selection(key, values));
    TRY_VALUE(rows, selectRows(layout_, condition));
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0]));
}

std::optional<Database::Query> FILEMANAGER::readQuery(TableKey key, std::span<const Value> values) const {
    const Result<Sql> condition = selection(key, values);
    if (!condition || layout_.use == TableUse::Reference) return std::nullopt;
    return selectQuery(layout_, *condition);
}

Result<Sql> FILEMANAGER::selection(TableKey key, std::span<const Value> values) const {
    return keySelection(layout_, key, values);
}

/// Where the engine can, the record is read back with the commit, in its round trip; its key is known only once the
/// rules have written it. A read back that fails, or finds no row, fails the insert, and nothing is committed.
Status FILEMANAGER::insert(Durability durability) {
    for (const TableColumn& column : layout_.columns) TRY(checkFits(column, field(column).get()));
    // Inside an outer transaction the commit is not this call's to wait for, so the row is then
    // read back at once.
    const bool withCommit = db().readsAhead() && !db().inTransaction();
    std::vector<Value> key;
    std::optional<ReadAhead> readBack;
    const Error unread{"The new record of " + std::string(layout_.name) + " cannot be read back."};
    const auto takeRow = [&]() -> Status {
        TRY_VALUE(row, select(layout_.primaryKey, key));
        if (!row) return unread;
        // `stored_` is filled in place, not replaced, so that the rollback hook of write() still
        // finds it. It takes the fields' values rather than the row's, so later comparisons are
        // between like and like.
        assign(*row);
        *stored_ = values();
        return {};
    };
    TRY(write(
        [&]() -> Status {
            const auto rule = writeRulesOf(layout_).insert;
            TRY(rule ? rule(record_) : insertRow(layout_, record_));
            key = keyIn(values());
            readBack.reset();
            const auto query = withCommit ? readQuery(layout_.primaryKey, key) : std::nullopt;
            if (!query) return takeRow();
            readBack.emplace(std::span(&*query, 1), ReadAhead::When::WithCommit);
            return db().requireLater(query->statement, unread);
        },
        durability));
    return readBack ? takeRow() : Status();
}

Status FILEMANAGER::store() {
    if (stored_->empty()) return noRowRead(layout_);
    const ResultRow current = values();
    // There is nothing to write, yet a row deleted meanwhile still has to be reported.
    if (current == *stored_) {
        TRY_VALUE(found, rowExists());
        return found ? Status() : rowIsGone();
    }
    // Untouched columns are not checked, so a value that came from the table cannot block a change
    // elsewhere.
    for (std::size_t at = 0; at < current.size(); ++at)
        if (current[at] != (*stored_)[at]) TRY(checkFits(layout_.columns[at], current[at]));
    return write([&]() -> Status {
        const auto rule = writeRulesOf(layout_).update;
        const auto before = recordOf(*stored_);
        TRY(rule ? rule(before.get(), record_) : updateRow(layout_, before.get(), record_));
        *stored_ = current;
        return {};
    });
}

Status FILEMANAGER::remove() {
    if (stored_->empty()) return noRowRead(layout_);
    // Built from `stored_`, so edits in the fields cannot direct the deletion to another row.
    const auto row = recordOf(*stored_);
    const auto rule = writeRulesOf(layout_).remove;
    return db().transaction([&] { return rule ? rule(row.get()) : deleteRow(layout_, row.get()); });
}

/// Were the buffer to remember a write that was rolled back, storing it again would find nothing to write.
Status FILEMANAGER::write(const std::function<Status()>& work, Durability durability) {
    return db().transaction(
        [&] {
            // Registered before the work, so that a failure midway is covered. If 5 was stored and
            // 7 written, a rollback sets the stored value back to 5, and the 7 counts as a change
            // again. The weak pointer expires when the buffer has since taken another row, been
            // cleared or been destroyed; the hook then touches nothing, `this` included.
            db().onRollback([this, sameRow = std::weak_ptr(stored_), before = snapshot()] {
                if (sameRow.expired()) return;
                assign(before.values);
                *stored_ = before.stored;
            });
            return work();
        },
        durability);
}

void FILEMANAGER::clear() {
    for (const TableColumn& column : layout_.columns) field(column).clear();
    // A new object, not an emptied one, so that hooks of earlier writes see the old one expire.
    stored_ = std::make_shared<ResultRow>();
}

bool FILEMANAGER::changed() const {
    return std::any_of(layout_.columns.begin(), layout_.columns.end(),
                       [this](const TableColumn& column) { return changed(field(column)); });
}

// With no row stored, a field counts as changed when it is not blank. A field that is no column of
// the table falls through to false.
bool FILEMANAGER::changed(FieldRef wanted) const {
    for (std::size_t at = 0; at < layout_.columns.size(); ++at)
        if (field(layout_.columns[at]) == wanted)
            return stored_->empty() ? !wanted.get().isBlank() : wanted.get() != (*stored_)[at];
    return false;
}

void FILEMANAGER::keepOutOfStore(FieldRef kept) {
    for (std::size_t at = 0; at < stored_->size(); ++at)
        if (field(layout_.columns[at]) == kept) (*stored_)[at] = kept.get();
}

FILEMANAGER::Snapshot FILEMANAGER::snapshot() const { return {values(), *stored_}; }

void FILEMANAGER::restore(const Snapshot& snapshot) {
    assign(snapshot.values);
    stored_ = std::make_shared<ResultRow>(snapshot.stored);
}

ResultRow FILEMANAGER::values() const {
    ResultRow row;
    row.reserve(layout_.columns.size());
    for (const TableColumn& column : layout_.columns) row.push_back(field(column).get());
    return row;
}

void FILEMANAGER::load(const ResultRow& row) {
    assign(row);
    stored_ = std::make_shared<ResultRow>(values());
}

void FILEMANAGER::assign(const ResultRow& row) {
    for (std::size_t at = 0; at < layout_.columns.size(); ++at) field(layout_.columns[at]).set(row.at(at));
}

// The write rules and plain writes take the table's own struct, so the row is spread over a blank
// one. The `shared_ptr<void>` still destroys it as the type it was made with.
std::shared_ptr<void> FILEMANAGER::recordOf(const ResultRow& row) const {
    std::shared_ptr<void> record = makeRecord_();
    for (std::size_t at = 0; at < layout_.columns.size(); ++at) layout_.columns[at].in(record.get()).set(row[at]);
    return record;
}

ResultRow FILEMANAGER::keyIn(const ResultRow& row) const {
    ResultRow key;
    // columnsOf() points into `layout_.columns`, so the difference of the pointers is the column's
    // place in the row: the third column gives 2.
    for (const TableColumn* column : columnsOf(layout_.primaryKey)) key.push_back(row[column - layout_.columns.data()]);
    return key;
}

std::vector<const TableColumn*> FILEMANAGER::columnsOf(TableKey key) const { return keyColumns(layout_, key); }

void FILEMANAGER::bindFields(Bindings& names) const {
    for (const TableColumn& column : layout_.columns)
        names.bind(std::string(prefix_) + ":" + std::string(column.name), field(column));
}

bool FILEMANAGER::holds(FieldRef field) const {
    // Compared as integers, because the order of pointers into unrelated objects is unspecified.
    // The range is half open: a record at 1000 with 200 bytes holds 1000 to 1199.
    const auto start = reinterpret_cast<std::uintptr_t>(record_);
    const auto address = reinterpret_cast<std::uintptr_t>(field.address());
    return address >= start && address < start + recordSize_;
}

FILEMANAGER* bufferHolding(FieldRef field) {
    for (FILEMANAGER* file : filesOfThisThread())
        if (file->holds(field)) return file;
    return nullptr;
}

std::optional<FieldOwner> ownerOf(FieldRef field) {
    for (FILEMANAGER* file : filesOfThisThread())
        for (const TableColumn& column : file->layout().columns)
            if (file->field(column) == field) return FieldOwner{file, &column};
    return std::nullopt;
}

}  // namespace stock
