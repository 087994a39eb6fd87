#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/host/list_source.h"

namespace stock {

/// A point in a list's order: the values of its sort columns, or of the first few. Empty stands for either end.
using Position = std::vector<Value>;

/// Reads a list's rows in order from any position, by key: a page costs the same wherever it lies, and rows that others
/// add or delete shift nothing.
///
/// The order is that of one sort column, then of the primary key. Rows without a value in the sort column come first.
class ListOrder {
public:
    enum class Walk {
        From,    ///< Down the list, from the position itself.
        After,   ///< Down the list.
        Before,  ///< Up the list, nearest row first.
    };

    explicit ListOrder(const ListSource& source);

    const ListSource& source() const { return source_; }

    void sortBy(std::size_t place, bool descending);
    /// Nothing while the rows come in the order of the primary key.
    std::optional<std::size_t> sortPlace() const { return sortPlace_; }
    bool descending() const { return descending_; }

    /// Where the columns of the order stand in a row: the sort column, then the primary key.
    const std::vector<std::size_t>& columns() const { return columns_; }
    Position positionOf(const ResultRow& row) const;
    /// The primary key in a row, or in the values of the main file.
    Position keyOf(const ResultRow& row) const;

    /// A page's rows (ListSource::selectPage()).
    Result<std::vector<ResultRow>> read(Walk walk, const Position& start, std::size_t count) const;
    struct Around {
        std::vector<ResultRow> from;
        std::vector<ResultRow> before;
        /// The first row from the position, whole, when it was asked for and is there.
        std::optional<ResultRow> firstWhole;
    };
    /// As read() from the position and before it, in one statement; and, in the same round trip, the first row from
    /// the position whole, when `firstWhole`.
    Result<Around> readAround(const Position& position, std::size_t fromCount, std::size_t beforeCount,
                              bool firstWhole = false) const;
    /// The row, whole; nothing when the list has no row with that primary key.
    Result<std::optional<ResultRow>> find(const Position& key) const;

private:
    /// Rows in the order from one column on, each read by a select of its own.
    struct Stretch {
        Sql condition;
        std::size_t firstColumn;
        bool rising;
    };

    Sql comparison(std::size_t firstColumn, const char* relation, const Position& start) const;
    /// The stretch where the walk starts, and the one that it may go on into.
    std::vector<Stretch> stretches(Walk walk, const Position& start) const;
    ListSource::Selection selection(const Stretch& stretch, std::size_t count) const;
    Result<std::vector<ResultRow>> readWhere(const Stretch& stretch, std::size_t count) const;

    const ListSource& source_;
    std::vector<std::size_t> key_;
    /// The sort column, then the rest of the primary key.
    std::vector<std::size_t> columns_;
    std::optional<std::size_t> sortPlace_;
    bool descending_ = false;
};

}  // namespace stock
