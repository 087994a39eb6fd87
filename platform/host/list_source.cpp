/*
 * Composes a list's select statements, runs them and moves the rows into the file buffers. The
 * place of a column in columns_ is also its place in a whole or widened row, so the constructor,
 * want(), selected(), widened() and load() all count on one order. restrict() stores the joined
 * tables and the filter that statement() builds on, so it has to run before the first select and
 * again after a join is added. A page's rows come narrower from the database and are widened to
 * the same places.
 */
#include "platform/host/list_source.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/database/reference_rows.h"
#include "platform/runtime/message.h"

namespace stock {
namespace {

std::string aliasOf(const FILEMANAGER& file) {
    return std::string(file.prefix().empty() ? file.layout().name : file.prefix());
}

Sql tableOf(const FILEMANAGER& file) {
    return Sql::trusted("DBA." + std::string(file.layout().name) + " as " + aliasOf(file));
}

Sql nameOf(const FILEMANAGER& file, const TableColumn& column) {
    return Sql::trusted(aliasOf(file) + "." + std::string(column.name));
}

/// A figure that an outer join did not find shows as zero, so it must also sort as zero.
Sql joinedValue(const FILEMANAGER& file, const TableColumn& column) {
    const bool isFigure = column.type == Type::Decimal || column.type == Type::Integer;
    return isFigure ? sql("isnull(?, 0)", nameOf(file, column)) : nameOf(file, column);
}

// The arguments count as well as the text: "No=?" with 5 and with 6 read alike but select
// different rows.
bool same(const Sql& left, const Sql& right) {
    return left.text() == right.text() && left.arguments() == right.arguments();
}

}  // namespace

ListSource::ListSource(FILEMANAGER& file) : file_(file) {
    // The main file's columns come first and in layout order; placesOf() and load() rely on it.
    for (const TableColumn& column : file.layout().columns)
        columns_.push_back({file.field(column), nameOf(file, column)});
}

void ListSource::join(FILEMANAGER& file, std::function<Sql()> on) { joins_.push_back({&file, std::move(on)}); }

std::size_t ListSource::want(FieldRef field) {
    // A field that is already read keeps its place, so asking twice adds no column.
    const auto known = std::ranges::find(columns_, field, &Selected::field);
    if (known != columns_.end()) return known - columns_.begin();
    for (const Join& join : joins_) {
        for (const TableColumn& column : join.file->layout().columns) {
            if (join.file->field(column) != field) continue;
            columns_.push_back({join.file->field(column), joinedValue(*join.file, column)});
            // Once pages are narrowed, onPages_ must stay as long as columns_, for it is indexed
            // by the same places. The new column starts off the pages. While the flags are empty
            // they stay so, which means every column.
            if (!onPages_.empty()) onPages_.push_back(false);
            return columns_.size() - 1;
        }
    }
    halt({"The list of " + std::string(file_.layout().name) + " uses a field of a file that it does not read."});
}

void ListSource::wantAll(FILEMANAGER& joined) {
    for (const TableColumn& column : joined.layout().columns) want(joined.field(column));
}

bool ListSource::restrict(const Sql& filter) {
    Sql from = tableOf(file_);
    // Each on() is called anew here, so a join condition can follow values that have changed since
    // the last call. The left join keeps a main row that finds no partner.
    for (const Join& join : joins_) from += sql("left join ? on ?", tableOf(*join.file), join.on());
    if (same(from, from_) && same(filter, filter_)) return false;
    from_ = std::move(from);
    filter_ = filter;
    return true;
}

void ListSource::readOnPages(std::span<const std::size_t> places) {
    // The first call turns "every column" into one false flag per column; later calls only add
    // places. A place past the last column throws in at().
    onPages_.resize(columns_.size());
    for (std::size_t place : places) onPages_.at(place) = true;
}

Result<std::vector<ResultRow>> ListSource::select(const Sql& condition, const Sql& order) const {
    return select(condition, order, TableUse::Documents);
}

Result<std::vector<ResultRow>> ListSource::selectPage(const Sql& condition, const Sql& order) const {
    if (same(filter_, noRows())) return std::vector<ResultRow>();
    std::vector<Type> types;
    std::string names = selected(true, types);
    TRY_VALUE(rows, db().query(statement(std::move(names), {condition, order}), types));
    for (ResultRow& row : rows) row = widened(std::move(row));
    return std::move(rows);
}

// Each selection is a subquery of its own, so that its order and limit hold for it alone; they come one after the
// other, marked by their place, so that each keeps its order.
Result<std::vector<std::vector<ResultRow>>> ListSource::selectEach(std::span<const Selection> selections,
                                                                   const std::optional<Selection>& whole) const {
    // One part per selection, and one more for `whole`. The early return hands back the same
    // number of parts, all empty, so a caller can index them without a check.
    std::vector<std::vector<ResultRow>> parts(selections.size() + (whole ? 1 : 0));
    if (same(filter_, noRows()) || parts.empty()) return parts;
    std::vector<Type> types;
    const std::string names = selected(true, types);
    // The place number is read as one more column, after those of the page.
    types.push_back(Type::Integer);
    Sql paged;
    for (std::size_t at = 0; at < selections.size(); ++at) {
        const std::string place = std::to_string(at);
        // The place goes in as a literal last column: the second selection reads "select ..., 1
        // from ...", and its rows come back ending in 1.
        Sql part = statement(names + ", " + place, selections[at]);
        part = sql("select * from (?) as ?", part, Sql::trusted("Part" + place));
        paged = paged.empty() ? part : sql("? union all ?", paged, part);
    }
    std::vector<Database::Query> queries;
    if (!paged.empty()) queries.push_back({paged, types});
    std::vector<Type> wholeTypes;
    // Queued after the paged query, so its answer is the last one, or the only one when there are
    // no selections.
    if (whole) queries.push_back({statement(selected(false, wholeTypes), *whole), wholeTypes});
    std::vector<std::vector<ResultRow>> answers;
    if (queries.size() == 1) {
        // A query by itself takes along what goes with the turn's first query.
        TRY_VALUE(rows, db().query(queries[0].statement, queries[0].columns));
        answers.push_back(std::move(rows));
    } else {
        TRY_VALUE(together, db().queryTogether(queries));
        answers = std::move(together);
    }
    if (!paged.empty()) {
        for (ResultRow& row : answers.front()) {
            const auto place = static_cast<std::size_t>(row.back().asInteger());
            // The marker must go before widening: widened() returns the row as it is when pages
            // read every column, and the number would stay as a column too many.
            row.pop_back();
            parts.at(place).push_back(widened(std::move(row)));
        }
    }
    if (whole) parts.back() = std::move(answers.back());
    return parts;
}

Result<std::vector<ResultRow>> ListSource::selectKept(const Sql& condition, const Sql& order) const {
    const auto ofSetUp = [](const FILEMANAGER& file) { return file.layout().use == TableUse::Reference; };
    // One table outside the set-up is enough to make the query go to the database each time.
    // Without joins the main file alone decides.
    const bool kept =
        ofSetUp(file_) && std::ranges::all_of(joins_, [&](const Join& join) { return ofSetUp(*join.file); });
    return select(condition, order, kept ? TableUse::Reference : TableUse::Documents);
}

Result<std::vector<ResultRow>> ListSource::select(const Sql& condition, const Sql& order, TableUse use) const {
    if (same(filter_, noRows())) return std::vector<ResultRow>();
    std::vector<Type> types;
    const Sql whole = statement(selected(false, types), {condition, order});
    return use == TableUse::Reference ? referenceRows(whole, types) : db().query(whole, types);
}

std::string ListSource::selected(bool onPage, std::vector<Type>& types) const {
    std::string names;
    for (std::size_t place = 0; place < columns_.size(); ++place) {
        // widened() skips by the same flags, so the two must agree on which columns are read and
        // in what order.
        if (onPage && !onPages_.empty() && !onPages_[place]) continue;
        names.append(names.empty() ? "select " : ", ").append(columns_[place].expression.text());
        types.push_back(columns_[place].field.type());
    }
    return names;
}

Sql ListSource::statement(std::string names, const Selection& selection) const {
    Sql composed = sql("? from ?", Sql::trusted(std::move(names)), from_);
    // With nothing to filter by, the clause is left out, as a bare "where" is not valid SQL.
    if (const Sql where = selection.condition && filter_; !where.empty()) composed += sql("where ?", where);
    // Written in every case, so a selection needs a non-empty order.
    composed += sql("order by ?", selection.order);
    return composed;
}

ResultRow ListSource::widened(ResultRow read) const {
    if (onPages_.empty()) return read;
    // With four columns flagged yes, no, no, yes, a read row {a, b} becomes {a, null, null, b}.
    ResultRow row(columns_.size());
    std::size_t next = 0;
    for (std::size_t place = 0; place < columns_.size(); ++place)
        if (onPages_[place]) row[place] = std::move(read.at(next++));
    return row;
}

std::vector<std::size_t> ListSource::placesOf(TableKey key) const {
    std::vector<std::size_t> places;
    // The distance from the first column of the layout is the place in the row, which holds only
    // because columnsOf() points into that same array.
    for (const TableColumn* column : file_.columnsOf(key)) places.push_back(column - file_.layout().columns.data());
    return places;
}

void ListSource::load(const ResultRow& row) const {
    const std::size_t own = file_.layout().columns.size();
    // With 12 main columns and a row of 14, values 0 to 11 go to the main file at once, and 12 and
    // 13 to their joined fields one by one. The row must hold at least the main file's columns.
    file_.load({row.begin(), row.begin() + static_cast<std::ptrdiff_t>(own)});
    for (std::size_t place = own; place < row.size(); ++place) columns_[place].field.set(row[place]);
}

void ListSource::clearBuffers() const {
    file_.clear();
    // Reaches the joined files only through the columns that the list reads; their other fields
    // keep what they hold.
    for (const Selected& column : columns_) column.field.clear();
}

}  // namespace stock
