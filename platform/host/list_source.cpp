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

bool same(const Sql& left, const Sql& right) {
    return left.text() == right.text() && left.arguments() == right.arguments();
}

}  // namespace

ListSource::ListSource(FILEMANAGER& file) : file_(file) {
    for (const TableColumn& column : file.layout().columns)
        columns_.push_back({file.field(column), nameOf(file, column)});
}

void ListSource::join(FILEMANAGER& file, std::function<Sql()> on) { joins_.push_back({&file, std::move(on)}); }

std::size_t ListSource::want(FieldRef field) {
    const auto known = std::ranges::find(columns_, field, &Selected::field);
    if (known != columns_.end()) return known - columns_.begin();
    for (const Join& join : joins_) {
        for (const TableColumn& column : join.file->layout().columns) {
            if (join.file->field(column) != field) continue;
            columns_.push_back({join.file->field(column), joinedValue(*join.file, column)});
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
    for (const Join& join : joins_) from += sql("left join ? on ?", tableOf(*join.file), join.on());
    if (same(from, from_) && same(filter, filter_)) return false;
    from_ = std::move(from);
    filter_ = filter;
    return true;
}

Result<std::vector<ResultRow>> ListSource::select(const Sql& condition, const Sql& order) const {
    return select(condition, order, TableUse::Documents);
}

// Each selection is a subquery of its own, so that its order and limit hold for it alone; they come one after the
// other, marked by their place, so that each keeps its order.
Result<std::vector<std::vector<ResultRow>>> ListSource::selectEach(std::span<const Selection> selections) const {
    std::vector<std::vector<ResultRow>> parts(selections.size());
    if (selections.size() == 1) {
        TRY_VALUE(rows, select(selections[0].condition, selections[0].order));
        parts[0] = std::move(rows);
        return parts;
    }
    if (same(filter_, noRows()) || selections.empty()) return parts;
    std::string names;
    std::vector<Type> types;
    for (const Selected& column : columns_) {
        names.append(names.empty() ? "select " : ", ").append(column.expression.text());
        types.push_back(column.field.type());
    }
    types.push_back(Type::Integer);
    Sql statement;
    for (std::size_t at = 0; at < selections.size(); ++at) {
        const std::string place = std::to_string(at);
        Sql part = sql("?, ? from ?", Sql::trusted(names), Sql::trusted(place), from_);
        if (const Sql where = selections[at].condition && filter_; !where.empty()) part += sql("where ?", where);
        part += sql("order by ?", selections[at].order);
        part = sql("select * from (?) as ?", part, Sql::trusted("Part" + place));
        statement = statement.empty() ? part : sql("? union all ?", statement, part);
    }
    TRY_VALUE(rows, db().query(statement, types));
    for (ResultRow& row : rows) {
        const auto place = static_cast<std::size_t>(row.back().asInteger());
        row.pop_back();
        parts.at(place).push_back(std::move(row));
    }
    return parts;
}

Result<std::vector<ResultRow>> ListSource::selectKept(const Sql& condition, const Sql& order) const {
    const auto ofSetUp = [](const FILEMANAGER& file) { return file.layout().use == TableUse::Reference; };
    const bool kept =
        ofSetUp(file_) && std::ranges::all_of(joins_, [&](const Join& join) { return ofSetUp(*join.file); });
    return select(condition, order, kept ? TableUse::Reference : TableUse::Documents);
}

Result<std::vector<ResultRow>> ListSource::select(const Sql& condition, const Sql& order, TableUse use) const {
    if (same(filter_, noRows())) return std::vector<ResultRow>();
    std::string names;
    std::vector<Type> types;
    for (const Selected& column : columns_) {
        names.append(names.empty() ? "select " : ", ").append(column.expression.text());
        types.push_back(column.field.type());
    }
    Sql statement = sql("? from ?", Sql::trusted(std::move(names)), from_);
    if (const Sql where = condition && filter_; !where.empty()) statement += sql("where ?", where);
    statement += sql("order by ?", order);
    return use == TableUse::Reference ? referenceRows(statement, types) : db().query(statement, types);
}

std::vector<std::size_t> ListSource::placesOf(TableKey key) const {
    std::vector<std::size_t> places;
    for (const TableColumn* column : file_.columnsOf(key)) places.push_back(column - file_.layout().columns.data());
    return places;
}

void ListSource::load(const ResultRow& row) const {
    const std::size_t own = file_.layout().columns.size();
    file_.load({row.begin(), row.begin() + static_cast<std::ptrdiff_t>(own)});
    for (std::size_t place = own; place < row.size(); ++place) columns_[place].field.set(row[place]);
}

void ListSource::clearBuffers() const {
    file_.clear();
    for (const Selected& column : columns_) column.field.clear();
}

}  // namespace stock
