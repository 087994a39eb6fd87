/*
 * Turns a position in a list into SQL conditions and orders, so that rows are read onward from
 * known values instead of by counting past rows. stretches() splits a walk into one or two
 * conditions, selection() adds order and limit to each, and read() or readAround() joins the rows
 * again. The primary key at the end of the order makes each row's position unique.
 */
#include "platform/host/list_order.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace stock {
namespace {

Position valuesAt(const std::vector<std::size_t>& places, const ResultRow& row) {
    Position values;
    for (std::size_t place : places) values.push_back(row.at(place));
    return values;
}

Sql listed(const Sql& list, const Sql& next) { return list.empty() ? next : sql("?, ?", list, next); }

}  // namespace

// columns_ copies key_, so key_ must stay declared before it in the class. The source is held by
// reference and must outlive this object.
ListOrder::ListOrder(const ListSource& source)
    : source_(source), key_(source.placesOf(source.file().layout().primaryKey)), columns_(key_) {}

void ListOrder::sortBy(std::size_t place, bool descending) {
    sortPlace_ = place;
    descending_ = descending;
    columns_ = {place};
    // A sort column that belongs to the key is not listed twice: with the key {0, 1}, sorting by 1
    // gives {1, 0} and sorting by 4 gives {4, 0, 1}.
    std::ranges::remove_copy(key_, std::back_inserter(columns_), place);
}

Position ListOrder::positionOf(const ResultRow& row) const { return valuesAt(columns_, row); }

Position ListOrder::keyOf(const ResultRow& row) const { return valuesAt(key_, row); }

// A null compares with nothing, and the engines sort it to opposite ends. So the rows with and without a sort value are
// two stretches, each read by a select of its own that an index can serve.
std::vector<ListOrder::Stretch> ListOrder::stretches(Walk walk, const Position& start) const {
    // Walking up a descending list meets rising values, just as walking down an ascending one
    // does.
    const bool rising = (walk == Walk::Before) == descending_;
    const char* relation = walk == Walk::From ? (rising ? ">=" : "<=") : (rising ? ">" : "<");
    // Only a sort column from outside the key makes columns_ longer than key_, and the columns of
    // a primary key hold no nulls.
    const bool canBeNull = columns_.size() > key_.size();
    if (!canBeNull) return {{comparison(0, relation, start), 0, rising}};

    const Sql& sorted = source_.expression(columns_.front());
    const auto stretch = [&](bool ofNulls, const Position& from) -> Stretch {
        // The null itself is left out of the comparison, which starts at the key columns behind
        // it.
        if (ofNulls) return {sql("? is null", sorted) && comparison(1, relation, from), 1, rising};
        return {from.empty() ? sql("? is not null", sorted) : comparison(0, relation, from), 0, rising};
    };
    // Nulls count as the lowest value. A rising walk with no start begins among them, and a
    // falling one ends there.
    const bool startsInNulls = start.empty() ? rising : start.front().isNull();
    // A rising walk that is already among the values has no nulls ahead, and a falling one among
    // the nulls has no values ahead, so one stretch is enough.
    if (startsInNulls != rising) return {stretch(startsInNulls, start)};
    return {stretch(startsInNulls, start), stretch(!startsInNulls, {})};
}

Result<std::vector<ResultRow>> ListOrder::read(Walk walk, const Position& start, std::size_t count) const {
    const std::vector<Stretch> walked = stretches(walk, start);
    TRY_VALUE(rows, readWhere(walked.front(), count));
    // The second stretch is read only for what is lacking: if 11 rows are wanted and the first
    // gives 4, it is asked for 7.
    if (rows.size() < count && walked.size() > 1) {
        TRY_VALUE(rest, readWhere(walked.back(), count - rows.size()));
        std::ranges::move(rest, std::back_inserter(rows));
    }
    return std::move(rows);
}

// Each stretch is read to the full count, for it is not known before how many rows the one before it has.
Result<ListOrder::Around> ListOrder::readAround(const Position& position, std::size_t fromCount,
                                                std::size_t beforeCount, bool firstWhole) const {
    const std::vector<Stretch> from = stretches(Walk::From, position);
    const std::vector<Stretch> before = stretches(Walk::Before, position);
    std::vector<ListSource::Selection> selections;
    for (const Stretch& stretch : from) selections.push_back(selection(stretch, fromCount));
    for (const Stretch& stretch : before) selections.push_back(selection(stretch, beforeCount));
    std::optional<ListSource::Selection> whole;
    if (firstWhole) whole = selection(from.front(), 1);
    TRY_VALUE(parts, source_.selectEach(selections, whole));
    Around around;
    // The whole row was asked for last, so its part is taken off before the loop below matches
    // parts to stretches by their index.
    if (whole) {
        if (!parts.back().empty()) around.firstWhole = std::move(parts.back().front());
        parts.pop_back();
    }
    // The parts come as the selections were listed, those from the position first. With 11 rows
    // wanted and parts of 8 and 11, all 8 and the first 3 of the next are kept.
    for (std::size_t at = 0; at < parts.size(); ++at) {
        const bool isFrom = at < from.size();
        std::vector<ResultRow>& rows = isFrom ? around.from : around.before;
        const std::size_t count = isFrom ? fromCount : beforeCount;
        for (ResultRow& row : parts[at])
            if (rows.size() < count) rows.push_back(std::move(row));
    }
    return around;
}

// The key needs a value for each primary key column, in the order of key_; at() throws on a
// shorter one.
Result<std::optional<ResultRow>> ListOrder::find(const Position& key) const {
    Sql condition;
    for (std::size_t at = 0; at < key_.size(); ++at)
        condition = condition && sql("?=?", source_.expression(key_[at]), key.at(at));
    TRY_VALUE(rows, source_.select(condition, source_.expression(key_.front())));
    return rows.empty() ? std::optional<ResultRow>() : std::move(rows.front());
}

Sql ListOrder::comparison(std::size_t firstColumn, const char* relation, const Position& start) const {
    Sql columns;
    Sql values;
    for (std::size_t at = firstColumn; at < start.size(); ++at) {
        columns = listed(columns, source_.expression(columns_[at]));
        values = listed(values, sql("?", start[at]));
    }
    // Rows are compared column by column from the left: (2, 8) and (3, 1) both come after (2, 7).
    // The relation enters as SQL text, so it must stay one of the fixed operators from
    // stretches(); the values are passed separately.
    return columns.empty() ? Sql() : sql("(?) ? (?)", columns, Sql::trusted(relation), values);
}

ListSource::Selection ListOrder::selection(const Stretch& stretch, std::size_t count) const {
    Sql order;
    // All columns run the same way, as the row comparison requires; mixed directions would skip or
    // repeat rows between pages. Among nulls the sort column is left out, being the same in each
    // row.
    for (std::size_t at = stretch.firstColumn; at < columns_.size(); ++at) {
        const Sql& column = source_.expression(columns_[at]);
        order = listed(order, stretch.rising ? column : sql("? desc", column));
    }
    order += Sql::trusted("limit " + std::to_string(count));
    return {stretch.condition, order};
}

Result<std::vector<ResultRow>> ListOrder::readWhere(const Stretch& stretch, std::size_t count) const {
    const ListSource::Selection selected = selection(stretch, count);
    return source_.selectPage(selected.condition, selected.order);
}

}  // namespace stock
