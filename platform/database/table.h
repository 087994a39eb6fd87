#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace stock {

/// The columns of a key, in order: `TableKey{"SiteID, Sys"}`.
struct TableKey {
    std::string_view columns;
};

/// The values of a whole-number field narrower than 32 bits: `COLUMN(TransCode, Short)`.
struct WholeRange {
    int least;
    int most;
};
/// SHORT, 16-bit signed.
inline constexpr WholeRange Short{-32768, 32767};
/// BYTE, 8-bit unsigned.
inline constexpr WholeRange Byte{0, 255};
inline constexpr WholeRange Long{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

/// Ties a field of a record to a column of its table.
struct TableColumn {
    /// Of the field and of the column alike.
    std::string_view name;
    Type type = Type::Null;
    int places = 0;
    /// The most characters of a text.
    int length = 0;
    /// What a whole number may hold; a store of any other value is refused, never wrapped.
    WholeRange range = Long;
    std::size_t offset = 0;

    template <class Record, class Field>
    TableColumn(std::string_view columnName, Field Record::*member, int textLength = 0)
        : name(columnName), length(textLength) {
        static Record sample;
        const FieldRef field(sample.*member);
        type = field.type();
        places = field.places();
        offset = static_cast<std::size_t>(static_cast<char*>(field.address()) - reinterpret_cast<char*>(&sample));
    }
    template <class Record>
    TableColumn(std::string_view columnName, int Record::*member, WholeRange wholeRange)
        : TableColumn(columnName, member) {
        range = wholeRange;
    }

    FieldRef in(void* record) const { return {static_cast<char*>(record) + offset, type, places}; }
};

/// Who writes a table's rows.
enum class TableUse {
    /// Documents and their routines.
    Documents,
    /// The company's set-up, which documents only read: its triggers count each change, and reads may be kept while
    /// the count stands (see referenceRows()).
    Reference,
};

/// The one column list of a record, which drives loading and storing. A record is a plain struct of `int`,
/// `Decimal4`, `double`, `std::string`, `Date` and `Time` fields with `static const Table& table()`.
struct Table {
    /// The table or view, without its owner.
    std::string_view name;
    TableKey primaryKey;
    std::vector<TableColumn> columns;
    TableUse use = TableUse::Documents;
};

}  // namespace stock
