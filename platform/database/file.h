#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/table.h"
#include "platform/runtime/expression.h"

namespace stock {

struct TableRead;

/// A record buffer with the operations of its table, on the calling thread's connection.
///
/// It remembers the row as last read or stored, and store() writes only what differs from that: nobody's approval,
/// posting or counter is undone by a stale copy. A read that finds nothing clears the buffer. A key with fewer values
/// than columns finds the first row in key order. An empty date or time is null in the table. A write that
/// fails or is rolled back leaves the buffer as it was before, ready to be written again.
class FILEMANAGER {
public:
    FILEMANAGER(const FILEMANAGER&) = delete;
    FILEMANAGER& operator=(const FILEMANAGER&) = delete;

    // Reads for windows: true when the row was found. A failure goes through reportFailedRead().

    /// By the primary key as it stands in the buffer.
    bool fetch();
    /// By the primary key: `ZKT.find(INT4.TrType)`.
    template <class... Values>
    bool find(const Values&... values) {
        return reported(read(layout_.primaryKey, {Value(values)...}));
    }
    /// `INT6.findBy(INT6.KEY2, INT4.SiteID, INT4.Sys, GLO.CURRENTLOGIN)`.
    template <class... Values>
    bool findBy(TableKey key, const Values&... values) {
        return reported(read(key, {Value(values)...}));
    }
    /// Reads the row again but keeps the fields that were changed and not yet stored.
    bool refresh();
    /// Whether the row last read or stored is still in the table, as another user may have deleted it. It is an error
    /// when no row has been read.
    Result<bool> rowExists() const;
    /// The query of rowExists(), and of a store() that has nothing to write, to be read ahead (ReadAhead). None when
    /// no row has been read, or the table is of the set-up.
    std::optional<Database::Query> rowExistsQuery() const;

    /// The query that find() runs with these values, to be read ahead (ReadAhead). None for a table of the set-up,
    /// whose rows the thread keeps.
    template <class... Values>
    std::optional<Database::Query> findQuery(const Values&... values) const {
        const std::array<Value, sizeof...(Values)> given{Value(values)...};
        return readQuery(layout_.primaryKey, given);
    }

    /// The read for stored routines, which hand a failure on.
    Result<bool> read(TableKey key, std::initializer_list<Value> values);

    /// One read of readTogether(): by these values of the primary key, as find() has it, or, without them, refresh().
    struct TogetherRead {
        FILEMANAGER* file;
        ResultRow key;
    };
    /// The reads that a window makes at once, in one round trip where the engine can. Answers for each whether its row
    /// was found; a failure fails them all, and is reported once.
    static std::vector<bool> readTogether(std::span<const TogetherRead> reads);
    /// The queries of readTogether(), to be read ahead (ReadAhead).
    static std::vector<Database::Query> queriesOf(std::span<const TogetherRead> reads);

    /// Adds the row and reads it back, so that what the database assigned stands in the buffer.
    Status insert(Durability durability = Durability::Flushed);
    /// Writes the changed fields to the row that was last read or stored. It is an error when that row is gone.
    Status store();
    /// Deletes the row that was last read or stored, and all under it. The buffer keeps its values.
    Status remove();

    void clear();
    /// Whether the buffer holds a row that was read or stored, which a read that found nothing has not cleared.
    bool holdsRow() const { return !stored_->empty(); }
    bool changed() const;
    bool changed(FieldRef wanted) const;
    /// Takes the field as it stands for the stored one, so that store() leaves its column alone.
    void keepOutOfStore(FieldRef kept);

    /// The buffer and its memory of the stored row, to be put back after a detour.
    struct Snapshot {
        ResultRow values;
        ResultRow stored;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);
    /// Every field, in the order of the column list.
    ResultRow values() const;
    /// Takes a row that was read by other means, in the order of the column list.
    void load(const ResultRow& row);

    const Table& layout() const { return layout_; }
    /// The record's prefix, which is also the table's alias in a list's statement.
    std::string_view prefix() const { return prefix_; }
    FieldRef field(const TableColumn& column) const { return column.in(record_); }
    /// Whether the field is a member of the record, a column or not.
    bool holds(FieldRef field) const;
    std::vector<const TableColumn*> columnsOf(TableKey key) const;
    /// Binds every field as "PREFIX:Name".
    void bindFields(Bindings& names) const;

protected:
    using RecordMaker = std::shared_ptr<void> (*)();
    FILEMANAGER(const Table& layout, void* record, std::size_t recordSize, std::string_view prefix,
                RecordMaker makeRecord);
    ~FILEMANAGER();

private:
    static bool reported(const Result<bool>& found);
    std::optional<Database::Query> readQuery(TableKey key, std::span<const Value> values) const;
    /// The primary key's selection of one read of readTogether().
    static Result<TableRead> selectionOf(const TogetherRead& read);
    Result<std::optional<ResultRow>> select(TableKey key, std::span<const Value> values) const;
    /// The condition and order of select().
    Result<Sql> selection(TableKey key, std::span<const Value> values) const;
    /// What refresh() does with the row that it read.
    void refreshFrom(const std::optional<ResultRow>& row);
    Result<bool> readInto(TableKey key, std::span<const Value> values);
    ResultRow keyIn(const ResultRow& row) const;
    std::shared_ptr<void> recordOf(const ResultRow& row) const;
    void assign(const ResultRow& row);
    Status write(const std::function<Status()>& work, Durability durability = Durability::Flushed);

    const Table& layout_;
    void* record_;
    std::size_t recordSize_;
    std::string_view prefix_;
    RecordMaker makeRecord_;
    /// Empty when the buffer holds no row. Each read starts a new one, which a rollback of earlier writes leaves alone.
    std::shared_ptr<ResultRow> stored_ = std::make_shared<ResultRow>();
};

/// `extern thread_local File<INTRANSHDR> INT4;` is a shared buffer; a local `File<INITEM> item;` disturbs nobody.
template <class Record>
class File : public Record, public FILEMANAGER {
public:
    explicit File(std::string_view prefix = {})
        : FILEMANAGER(Record::table(), static_cast<Record*>(this), sizeof(Record), prefix, blankRecord) {}

    Record& record() { return *this; }
    const Record& record() const { return *this; }

private:
    static std::shared_ptr<void> blankRecord() { return std::make_shared<Record>(); }
};

/// The file and column that a field of one of this thread's buffers belongs to.
struct FieldOwner {
    FILEMANAGER* file;
    const TableColumn* column;
};
std::optional<FieldOwner> ownerOf(FieldRef field);
/// The buffer of this thread that the field is a member of, though maybe of no column; null when there is none.
FILEMANAGER* bufferHolding(FieldRef field);

/// What the database side does when a file object writes a row of a table. Each rule runs in the write's transaction,
/// in place of the plain write, and gets the records as the table's own struct. Null means the plain write.
struct WriteRules {
    /// Completes the record (its key at least) and adds the row.
    Status (*insert)(void* record) = nullptr;
    /// `before` is the row as the writer last saw it; only the fields in which `after` differs are the writer's.
    Status (*update)(const void* before, const void* after) = nullptr;
    Status (*remove)(const void* record) = nullptr;
};
void registerWriteRules(const Table& table, WriteRules rules);

// The plain writes, for the write rules themselves.
/// In a transaction its failure may come only with the next statement or the commit (Database::changeLater()).
Status insertRow(const Table& table, const void* record);
/// The same, failing at once, for a caller that reads the failure rather than hands it on.
Status insertRowNow(const Table& table, const void* record);
/// Writes the columns in which `after` differs from `before`, to the row with the key of `before`. In a transaction
/// its failure may come only with the next statement or the commit (Database::changeLater()).
Status updateRow(const Table& table, const void* before, const void* after);
/// The same, failing at once, for a caller that reads the failure rather than hands it on.
Status updateRowNow(const Table& table, const void* before, const void* after);
Status deleteRow(const Table& table, const void* record);
/// Copies into `target` the fields in which `after` differs from `before`.
void applyChanges(const Table& table, const void* before, const void* after, void* target);

/// The condition and order that read the first row of a table by the first columns of `key`: the rest of the primary
/// key settles which of several is the first. Every read by a key is spelt so, and the set-up's answers are kept by
/// their text, so that one read serves each reader.
Result<Sql> keySelection(const Table& table, TableKey key, std::span<const Value> values);
/// The rows of a table for `conditionAndOrder`, which follows "where".
Result<std::vector<ResultRow>> selectRows(const Table& table, const Sql& conditionAndOrder);
/// The query that selectRows() runs, for a table that is not of the set-up.
Database::Query selectQuery(const Table& table, const Sql& conditionAndOrder);

/// Whether the table has a row for `condition`, which follows "where". Of the set-up, as selectRows() reads it.
Result<bool> rowsExist(const Table& table, const Sql& condition);
/// The query that rowsExist() runs, for a table that is not of the set-up.
Database::Query rowsExistQuery(const Table& table, const Sql& condition);

/// One read of selectRowsTogether().
struct TableRead {
    const Table* table;
    Sql conditionAndOrder;
};
/// The rows of each read, as selectRows() has them, in one round trip where the engine can, so that none may rest on
/// what another answers; but for those of the set-up while they are kept (keepsReferenceRows()), which come from what
/// the thread keeps.
Result<std::vector<std::vector<ResultRow>>> selectRowsTogether(std::span<const TableRead> reads);

template <class Record>
std::vector<Record> recordsOf(const std::vector<ResultRow>& rows) {
    const Table& table = Record::table();
    std::vector<Record> records(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < table.columns.size(); ++column)
            table.columns[column].in(&records[row]).set(rows[row][column]);
    return records;
}

/// `selectRecords<INTRANSLOT>(sql("SiteID=? and Sys=? order by LotID", site, sys))`.
template <class Record>
Result<std::vector<Record>> selectRecords(const Sql& conditionAndOrder) {
    TRY_VALUE(rows, selectRows(Record::table(), conditionAndOrder));
    return recordsOf<Record>(rows);
}

}  // namespace stock
