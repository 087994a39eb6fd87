#include "platform/database/rows.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "platform/database/reference_rows.h"
#include "platform/database/storable.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

struct RuleBook {
    std::mutex mutex;
    std::map<const Table*, WriteRules> rules;
};

RuleBook& ruleBook() {
    static RuleBook instance;
    return instance;
}

/// What every read and write of a table needs, worked out once.
struct TableFacts {
    Sql name;
    Sql columnList;
    std::vector<Type> types;
    std::vector<const TableColumn*> primaryKey;
};

const TableFacts& factsOf(const Table& table) {
    thread_local std::map<const Table*, TableFacts> known;
    if (const auto found = known.find(&table); found != known.end()) return found->second;
    std::string list;
    std::vector<Type> types;
    for (const TableColumn& column : table.columns) {
        list += (list.empty() ? "" : ",") + quotedName(column);
        types.push_back(column.type);
    }
    return known[&table] = {Sql::trusted("DBA." + std::string(table.name)), Sql::trusted(list), types,
                            keyColumns(table, table.primaryKey)};
}

Result<Sql> rowCondition(const Table& table, const void* record) {
    const auto& key = factsOf(table).primaryKey;
    if (key.empty()) return Error{std::string(table.name) + " has no key to write by."};
    ResultRow values;
    for (const TableColumn* column : key) values.push_back(valueOf(*column, record));
    return keyCondition(key, values);
}

}  // namespace

std::vector<const TableColumn*> keyColumns(const Table& table, TableKey key) {
    std::vector<const TableColumn*> columns;
    if (key.columns.empty()) return columns;
    for (const std::string& piece : split(key.columns, ',')) {
        const std::string name = trimmed(piece);
        const auto found = std::find_if(table.columns.begin(), table.columns.end(), [&](const TableColumn& column) {
            return column.name.size() == name.size() && sameText(column.name, name);
        });
        if (found == table.columns.end()) throw std::logic_error(std::string(table.name) + " has no column " + name);
        columns.push_back(&*found);
    }
    return columns;
}

std::string quotedName(const TableColumn& column) { return '"' + std::string(column.name) + '"'; }

Sql keyCondition(std::span<const TableColumn* const> columns, std::span<const Value> values) {
    std::string text;
    ResultRow arguments;
    for (std::size_t at = 0; at < std::min(columns.size(), values.size()); ++at) {
        const Type type = columns[at]->type;
        const bool isNull = (type == Type::Date || type == Type::Time) && values[at].isBlank();
        text += (at > 0 ? " and " : "") + quotedName(*columns[at]) + (isNull ? " is null" : "=?");
        if (!isNull) arguments.push_back(values[at].convertedTo(type));
    }
    return Sql::trusted(text.empty() ? "1=1" : std::move(text), std::move(arguments));
}

Value valueOf(const TableColumn& column, const void* record) { return column.in(const_cast<void*>(record)).get(); }

void registerWriteRules(const Table& table, WriteRules rules) {
    const std::lock_guard lock(ruleBook().mutex);
    ruleBook().rules[&table] = rules;
}

WriteRules writeRulesOf(const Table& table) {
    const std::lock_guard lock(ruleBook().mutex);
    const auto found = ruleBook().rules.find(&table);
    return found == ruleBook().rules.end() ? WriteRules{} : found->second;
}

Status checkFits(const TableColumn& column, const Value& value) {
    if (value.isBlank()) return {};
    const auto stored = storable(value);
    const auto tooLarge = [&] {
        return Error{"The number in " + std::string(column.name) + " is too large or not valid."};
    };
    if (!stored) return tooLarge();
    if (column.type == Type::Integer) {
        const auto whole = stored->asDecimal().toScaled(0);
        if (!whole || *whole < column.range.least || *whole > column.range.most) return tooLarge();
    }
    if (column.type == Type::Text && column.length > 0 &&
        lengthOf(stored->asText()) > static_cast<std::size_t>(column.length))
        return Error{std::string(column.name) + " holds at most " + std::to_string(column.length) + " characters."};
    return {};
}

/// News rather than a failure: nothing is broken, and the user can only take note of it.
Error rowIsGone() { return refused("The record no longer exists; another user may have deleted it."); }

namespace {

Result<Sql> insertOf(const Table& table, const void* record) {
    std::string marks;
    ResultRow values;
    values.reserve(table.columns.size());
    for (const TableColumn& column : table.columns) {
        TRY(checkFits(column, values.emplace_back(valueOf(column, record))));
        marks += marks.empty() ? "?" : ",?";
    }
    const TableFacts& facts = factsOf(table);
    return Sql::trusted(
        "insert into " + facts.name.text() + " (" + facts.columnList.text() + ") values (" + marks + ")",
        std::move(values));
}

}  // namespace

Status insertRow(const Table& table, const void* record) {
    TRY_VALUE(insert, insertOf(table, record));
    // An insert that does not fail writes its row.
    return db().changeLater(insert, Error{"The new record of " + std::string(table.name) + " was not written."});
}

Status insertRowNow(const Table& table, const void* record) {
    TRY_VALUE(insert, insertOf(table, record));
    return db().execute(insert);
}

namespace {

/// Nothing when no column differs.
Result<std::optional<Sql>> updateOf(const Table& table, const void* before, const void* after) {
    std::string assignments;
    ResultRow values;
    for (const TableColumn& column : table.columns) {
        Value value = valueOf(column, after);
        if (value == valueOf(column, before)) continue;
        TRY(checkFits(column, value));
        assignments += (values.empty() ? "" : ",") + quotedName(column) + "=?";
        values.push_back(std::move(value));
    }
    if (values.empty()) return std::optional<Sql>();
    TRY_VALUE(condition, rowCondition(table, before));
    return std::optional<Sql>(sql("update ? set ? where ?", factsOf(table).name,
                                  Sql::trusted(std::move(assignments), std::move(values)), condition));
}

}  // namespace

Status updateRow(const Table& table, const void* before, const void* after) {
    TRY_VALUE(update, updateOf(table, before, after));
    return update ? db().changeLater(*update, rowIsGone()) : Status();
}

Status updateRowNow(const Table& table, const void* before, const void* after) {
    TRY_VALUE(update, updateOf(table, before, after));
    if (!update) return {};
    TRY_VALUE(written, db().change(*update));
    return written > 0 ? Status() : rowIsGone();
}

Status deleteRow(const Table& table, const void* record) {
    TRY_VALUE(condition, rowCondition(table, record));
    return db().execute(sql("delete from ? where ?", factsOf(table).name, condition));
}

void applyChanges(const Table& table, const void* before, const void* after, void* target) {
    for (const TableColumn& column : table.columns)
        if (const Value value = valueOf(column, after); value != valueOf(column, before)) column.in(target).set(value);
}

Result<bool> rowsExist(const Table& table, const Sql& condition) {
    if (table.use == TableUse::Reference) {
        TRY_VALUE(rows, selectRows(table, condition));
        return !rows.empty();
    }
    return db().exists(rowsExistQuery(table, condition).statement);
}

Database::Query rowsExistQuery(const Table& table, const Sql& condition) {
    return Database::existsQuery(sql("select 1 from ? where ?", factsOf(table).name, condition));
}

Result<std::vector<std::vector<ResultRow>>> selectRowsTogether(std::span<const TableRead> reads) {
    // The set-up may be read from what the thread keeps of it, each read by itself.
    const auto kept = [keeps = keepsReferenceRows()](const TableRead& read) {
        return keeps && read.table->use == TableUse::Reference;
    };
    std::vector<Database::Query> queries;
    for (const TableRead& read : reads) {
        if (kept(read)) continue;
        queries.push_back(selectQuery(*read.table, read.conditionAndOrder));
    }
    TRY_VALUE(together, db().queryTogether(queries));
    std::vector<std::vector<ResultRow>> answers(reads.size());
    auto next = together.begin();
    for (std::size_t at = 0; at < reads.size(); ++at) {
        if (!kept(reads[at])) {
            answers[at] = std::move(*next++);
            continue;
        }
        TRY_VALUE(rows, selectRows(*reads[at].table, reads[at].conditionAndOrder));
        answers[at] = std::move(rows);
    }
    return answers;
}

Result<Sql> keySelection(const Table& table, TableKey key, std::span<const Value> values) {
    std::vector<const TableColumn*> columns = keyColumns(table, key);
    if (values.size() > columns.size()) return Error{"The key of " + std::string(table.name) + " has fewer columns."};
    Sql condition = keyCondition(columns, values);
    if (key.columns != table.primaryKey.columns)
        for (const TableColumn* column : keyColumns(table, table.primaryKey))
            if (std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
    std::string order;
    for (std::size_t at = values.size(); at < columns.size(); ++at)
        order += (order.empty() ? "order by " : ",") + quotedName(*columns[at]);
    condition += Sql::trusted(order + " limit 1");
    return condition;
}

Database::Query selectQuery(const Table& table, const Sql& conditionAndOrder) {
    const TableFacts& facts = factsOf(table);
    return {sql("select ? from ? where ?", facts.columnList, facts.name, conditionAndOrder), facts.types};
}

Result<std::vector<ResultRow>> selectRows(const Table& table, const Sql& conditionAndOrder) {
    const Database::Query query = selectQuery(table, conditionAndOrder);
    return table.use == TableUse::Reference ? referenceRows(query.statement, query.columns)
                                            : db().query(query.statement, query.columns);
}

}  // namespace stock
