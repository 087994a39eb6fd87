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

ListOrder::ListOrder(const ListSource& source)
    : source_(source), key_(source.placesOf(source.file().layout().primaryKey)), columns_(key_) {}

void ListOrder::sortBy(std::size_t place, bool descending) {
    sortPlace_ = place;
    descending_ = descending;
    columns_ = {place};
    std::ranges::remove_copy(key_, std::back_inserter(columns_), place);
}

Position ListOrder::positionOf(const ResultRow& row) const { return valuesAt(columns_, row); }

Position ListOrder::keyOf(const ResultRow& row) const { return valuesAt(key_, row); }

// A null compares with nothing, and the engines sort it to opposite ends. So the rows with and without a sort value are
// two stretches, each read by a statement of its own that an index can serve.
Result<std::vector<ResultRow>> ListOrder::read(Walk walk, const Position& start, std::size_t count) const {
    const bool rising = (walk == Walk::Before) == descending_;
    const char* relation = walk == Walk::From ? (rising ? ">=" : "<=") : (rising ? ">" : "<");
    const bool canBeNull = columns_.size() > key_.size();
    if (!canBeNull) return readWhere(comparison(0, relation, start), 0, rising, count);

    const Sql& sorted = source_.expression(columns_.front());
    const auto readStretch = [&](bool ofNulls, const Position& from, std::size_t wanted) {
        if (ofNulls) return readWhere(sql("? is null", sorted) && comparison(1, relation, from), 1, rising, wanted);
        return readWhere(from.empty() ? sql("? is not null", sorted) : comparison(0, relation, from), 0, rising,
                         wanted);
    };
    const bool startsInNulls = start.empty() ? rising : start.front().isNull();
    TRY_VALUE(rows, readStretch(startsInNulls, start, count));
    if (rows.size() < count && startsInNulls == rising) {
        TRY_VALUE(rest, readStretch(!startsInNulls, {}, count - rows.size()));
        std::ranges::move(rest, std::back_inserter(rows));
    }
    return std::move(rows);
}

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
    return columns.empty() ? Sql() : sql("(?) ? (?)", columns, Sql::trusted(relation), values);
}

Result<std::vector<ResultRow>> ListOrder::readWhere(const Sql& condition, std::size_t firstColumn, bool rising,
                                                    std::size_t count) const {
    Sql order;
    for (std::size_t at = firstColumn; at < columns_.size(); ++at) {
        const Sql& column = source_.expression(columns_[at]);
        order = listed(order, rising ? column : sql("? desc", column));
    }
    order += Sql::trusted("limit " + std::to_string(count));
    return source_.select(condition, order);
}

}  // namespace stock
