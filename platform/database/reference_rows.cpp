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
    /// When the count was last read: the turn and this connection's own writes that may have changed it.
    std::optional<std::uint64_t> checkedTurn;
    std::uint64_t checkedChanges = 0;
    std::unordered_map<std::string, std::vector<ResultRow>> answers;
    std::size_t rows = 0;

    void forget() {
        answers.clear();
        rows = 0;
    }

    /// Whether answers may be kept for this turn at all. A transaction sees the set-up as it was when the count was
    /// read only until it writes a table of the set-up: after that the database would answer with its own changes.
    bool serves(Database& connection) {
        if (!currentTurn()) return false;
        if (connection.inTransaction()) return database == &connection && counted(connection);
        if (database != &connection) {
            forget();
            database = &connection;
            count = -1;
            checkedTurn.reset();
            // A write of this connection's own to the set-up changes the count; the count read with its commit
            // tells by how much. The turn's first query brings the count along, for a read of the set-up may well
            // follow it.
            static constexpr Type counted[] = {Type::Integer};
            connection.readAlong(
                countOfChanges(), {std::begin(counted), std::end(counted)},
                [this, &connection] { return database == &connection && currentTurn() && !this->counted(connection); },
                [this, &connection](const Result<std::vector<ResultRow>>& rows) { countRead(connection, rows); });
        }
        return true;
    }

    /// Whether the count has been read this turn, since this connection last wrote the set-up.
    bool counted(const Database& connection) const {
        return checkedTurn == currentTurn() && checkedChanges == connection.changesReadAlong();
    }

    const std::vector<ResultRow>* kept(const std::string& key) const {
        const auto known = answers.find(key);
        return known == answers.end() ? nullptr : &known->second;
    }

    void keep(std::string key, const std::vector<ResultRow>& found) {
        if (rows + found.size() > mostRows) forget();
        rows += found.size() + 1;
        answers.emplace(std::move(key), found);
    }

    void agree(const Database& connection, int now, std::uint64_t turn) {
        if (now != count) forget();
        count = now;
        checkedTurn = turn;
        checkedChanges = connection.changesReadAlong();
    }

    /// Takes the count from the rows of its query.
    void agree(const Database& connection, const std::vector<ResultRow>& rows) {
        const Value now = rows.empty() || rows.front().empty() ? Value() : rows.front().front();
        agree(connection, now.as<int>(), currentTurn().value_or(0));
    }

    void countRead(const Database& connection, const Result<std::vector<ResultRow>>& rows) {
        if (database != &connection) return;
        if (!rows || !currentTurn()) {
            checkedTurn.reset();
            return;
        }
        agree(connection, *rows);
    }
};
thread_local ReferenceAnswers referenceAnswers;

}  // namespace

bool keepsReferenceRows() { return referenceAnswers.serves(db()); }

bool referenceRowsKept(const Sql& statement, std::span<const Type> columns) {
    ReferenceAnswers& known = referenceAnswers;
    Database& connection = db();
    // Should the count read with the turn's first query have moved, the answer is asked for by itself.
    return known.serves(connection) && known.kept(keyOf(statement, columns));
}

Result<std::vector<ResultRow>> referenceRows(const Sql& statement, std::span<const Type> columns) {
    Database& connection = db();
    ReferenceAnswers& known = referenceAnswers;
    if (!known.serves(connection)) return connection.query(statement, columns);
    std::string key = keyOf(statement, columns);
    if (!known.counted(connection)) {
        static constexpr Type counted[] = {Type::Integer};
        // Rows read after the count, in the same round trip, are as new as it.
        const bool withRows = !known.kept(key);
        const Database::Query queries[] = {{countOfChanges(), counted}, {statement, columns}};
        std::size_t failed = 0;
        auto answers = connection.queryTogether(std::span(queries).first(withRows ? 2 : 1), &failed);
        // The count only spares reads. Without it the rows are read from the database, and what kept it from being
        // read is told only if that read fails too, as the first word of what went wrong.
        if (!answers && withRows && failed == 1) return answers.error();
        if (!answers) {
            Result<std::vector<ResultRow>> rows = connection.query(statement, columns);
            if (!rows) return answers.error();
            return rows;
        }
        known.agree(connection, (*answers)[0]);
        if (withRows) {
            known.keep(std::move(key), (*answers)[1]);
            return std::move((*answers)[1]);
        }
    }
    if (const std::vector<ResultRow>* rows = known.kept(key)) return *rows;
    TRY_VALUE(rows, connection.query(statement, columns));
    known.keep(std::move(key), rows);
    return rows;
}

Result<Value> firstReference(const Sql& statement, Type type) {
    const Type columns[] = {type};
    TRY_VALUE(rows, referenceRows(statement, columns));
    return rows.empty() || rows[0].empty() ? Value() : rows[0][0];
}

}  // namespace stock
