#include "platform/database/reference_rows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/runtime/window.h"

namespace stock {
namespace {

/// Beyond this many rows kept the thread starts afresh, so that a long day's lookups cannot fill the memory.
constexpr std::size_t mostRows = 20000;

/// One statement and its arguments, as one text.
std::string keyOf(const Sql& statement, std::span<const Type> columns) {
    std::string key = statement.text();
    for (const Type type : columns) key += static_cast<char>('0' + static_cast<int>(type));
    for (const Value& argument : statement.arguments()) {
        key.push_back('\0');
        key += std::to_string(static_cast<int>(argument.type()));
        key.push_back(':');
        key += argument.isNull() ? std::string() : argument.asText();
    }
    return key;
}

const Sql& countOfChanges() {
    static const Sql statement = sql("select Changes from DBA.ZKReferenceChanges where ID=1");
    return statement;
}

struct ReferenceAnswers {
    const Database* database = nullptr;
    /// The count of reference changes that the answers agree with.
    int count = -1;
    /// When the count was last read: the turn and this connection's own writes.
    std::optional<std::uint64_t> checkedTurn;
    std::uint64_t checkedChanges = 0;
    std::unordered_map<std::string, std::vector<ResultRow>> answers;
    std::size_t rows = 0;

    void forget() {
        answers.clear();
        rows = 0;
    }

    /// Whether the answers kept may serve this turn; false when they must not be used at all.
    Result<bool> current() {
        const std::optional<std::uint64_t> turn = currentTurn();
        Database& connection = db();
        if (!turn || connection.inTransaction()) return false;
        if (database != &connection) {
            forget();
            database = &connection;
            count = -1;
            checkedTurn.reset();
            // A commit of this connection's own may have changed the set-up; the count read with it tells.
            static constexpr Type counted[] = {Type::Integer};
            connection.readAfterEachCommit(
                countOfChanges(), {std::begin(counted), std::end(counted)},
                [this, &connection](Result<std::vector<ResultRow>> rows) { countAfterCommit(connection, rows); });
        }
        if (checkedTurn == turn && checkedChanges == connection.changes()) return true;
        TRY_VALUE(now, connection.scalar<int>(countOfChanges()));
        agree(connection, now, *turn);
        return true;
    }

    void agree(const Database& connection, int now, std::uint64_t turn) {
        if (now != count) forget();
        count = now;
        checkedTurn = turn;
        checkedChanges = connection.changes();
    }

    void countAfterCommit(const Database& connection, const Result<std::vector<ResultRow>>& rows) {
        if (database != &connection) return;
        const std::optional<std::uint64_t> turn = currentTurn();
        if (!rows || !turn) {
            checkedTurn.reset();
            return;
        }
        const Value now = rows->empty() || rows->front().empty() ? Value() : rows->front().front();
        agree(connection, now.as<int>(), *turn);
    }
};
thread_local ReferenceAnswers referenceAnswers;

}  // namespace

Result<std::vector<ResultRow>> referenceRows(const Sql& statement, std::span<const Type> columns) {
    const Result<bool> current = referenceAnswers.current();
    // The count only spares reads. Without it the rows are read from the database, and what kept it from being read is
    // told only if that read fails too, as the first word of what went wrong.
    if (!current) {
        Result<std::vector<ResultRow>> rows = db().query(statement, columns);
        if (!rows) return current.error();
        return rows;
    }
    if (!*current) return db().query(statement, columns);
    std::string key = keyOf(statement, columns);
    if (const auto known = referenceAnswers.answers.find(key); known != referenceAnswers.answers.end())
        return known->second;
    TRY_VALUE(rows, db().query(statement, columns));
    if (referenceAnswers.rows + rows.size() > mostRows) referenceAnswers.forget();
    referenceAnswers.rows += rows.size() + 1;
    referenceAnswers.answers.emplace(std::move(key), rows);
    return rows;
}

Result<Value> firstReference(const Sql& statement, Type type) {
    const Type columns[] = {type};
    TRY_VALUE(rows, referenceRows(statement, columns));
    return rows.empty() || rows[0].empty() ? Value() : rows[0][0];
}

}  // namespace stock
