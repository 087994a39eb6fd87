#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/database/file.h"

namespace stock {

/// The filter of a list that is to show nothing. The database is not asked.
inline Sql noRows() { return sql("1=2"); }

/// The files that a list or a drop list reads, and the way from their tables to their buffers.
///
/// A row holds every column of the main file, then the wanted columns of the joined files. A page's rows may hold only
/// some of them (readOnPages()), and null in place of the others.
class ListSource {
public:
    explicit ListSource(FILEMANAGER& file);

    /// An outer join, to at most one row.
    void join(FILEMANAGER& file, std::function<Sql()> on);
    /// Where the field stands in a row. A field of a joined file is read from now on; any other halts the window.
    std::size_t want(FieldRef field);
    void wantAll(FILEMANAGER& joined);
    /// A page's rows read only the columns at these places, and those named before: a list of a wide table shows a
    /// few of its columns, and a page costs a fraction of its rows. Until it is first called they read every column.
    void readOnPages(std::span<const std::size_t> places);
    bool readsWholeOnPages() const { return onPages_.empty(); }

    /// Composes the joins anew and takes the filter; true when they now select other rows.
    bool restrict(const Sql& filter);
    /// The rows of the filter that also meet the condition, each whole. `order` follows "order by".
    Result<std::vector<ResultRow>> select(const Sql& condition, const Sql& order) const;
    /// The same, as a page's rows.
    Result<std::vector<ResultRow>> selectPage(const Sql& condition, const Sql& order) const;
    struct Selection {
        Sql condition;
        /// Ends with a limit.
        Sql order;
    };
    /// The rows of each selection, as selectPage() answers them, in one statement; and last, when `whole` is given,
    /// the rows of that selection as select() answers them, in the same round trip.
    Result<std::vector<std::vector<ResultRow>>> selectEach(std::span<const Selection> selections,
                                                           const std::optional<Selection>& whole = {}) const;
    /// As select(), kept while the company's set-up stands when every table is of the set-up (see referenceRows()).
    Result<std::vector<ResultRow>> selectKept(const Sql& condition, const Sql& order) const;

    FILEMANAGER& file() const { return file_; }
    /// Where the columns of a key of the main file stand in a row.
    std::vector<std::size_t> placesOf(TableKey key) const;
    /// "INT4.TrNo".
    const Sql& expression(std::size_t place) const { return columns_[place].expression; }

    /// Puts the row into the buffers.
    void load(const ResultRow& row) const;
    void clearBuffers() const;

private:
    Result<std::vector<ResultRow>> select(const Sql& condition, const Sql& order, TableUse use) const;
    /// "select" and the columns that a page's rows, or whole ones, read; with their types.
    std::string selected(bool onPage, std::vector<Type>& types) const;
    Sql statement(std::string names, const Selection& selection) const;
    /// A page's row, read with the columns of selected(true), with null in place of those not read.
    ResultRow widened(ResultRow read) const;

    struct Join {
        FILEMANAGER* file;
        std::function<Sql()> on;
    };
    struct Selected {
        FieldRef field;
        Sql expression;
    };

    FILEMANAGER& file_;
    std::vector<Join> joins_;
    std::vector<Selected> columns_;
    /// Empty while a page's rows read every column.
    std::vector<bool> onPages_;
    Sql from_;
    Sql filter_;
};

}  // namespace stock
