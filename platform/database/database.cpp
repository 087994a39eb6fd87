/*
 * Passes each Database call on to the Connection it owns and cuts the StatementOutcome that comes
 * back down to what the caller asked for: a count, rows, a yes or no, or one value. A thread-local
 * pointer says which Database db() answers. ThreadConnection sets that pointer and puts it back,
 * and ReadAhead works on the Database that db() gives when it is made.
 */
#include "platform/database/database.h"

#include <stdexcept>

#include "platform/database/connection.h"

namespace stock {
namespace {

// Does not own what it points to; null until a ThreadConnection is made on this thread.
thread_local Database* threadDatabase = nullptr;

}  // namespace

Database::Database(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
// Defined here because deleting the Connection needs its full type, which database.h only
// declares.
Database::~Database() = default;

Status Database::execute(const Sql& statement) {
    TRY(change(statement));
    return {};
}

Result<std::int64_t> Database::change(const Sql& statement) {
    TRY_VALUE(outcome, connection_->run(*this, statement, {}));
    return outcome.written;
}

Status Database::changeLater(const Sql& statement, const Error& ifNone) {
    return connection_->holdBack(*this, statement, ifNone);
}

Status Database::requireLater(const Sql& query, const Error& ifNone) {
    return connection_->holdBack(*this, query, ifNone);
}

Result<std::vector<ResultRow>> Database::query(const Sql& statement, std::span<const Type> columns) {
    TRY_VALUE(outcome, connection_->run(*this, statement, {columns}));
    return std::move(outcome.rows);
}

Result<std::vector<std::vector<ResultRow>>> Database::queryTogether(std::span<const Query> queries,
                                                                    std::size_t* failed) {
    std::size_t failedAt = 0;
    auto outcomesOrError = connection_->runTogether(queries, failedAt);
    // Written before the error is looked at, so that the caller learns the place of a failure too.
    if (failed) *failed = failedAt;
    if (!outcomesOrError) return outcomesOrError.error();
    auto& outcomes = *outcomesOrError;
    std::vector<std::vector<ResultRow>> rows;
    rows.reserve(outcomes.size());
    for (StatementOutcome& outcome : outcomes) rows.push_back(std::move(outcome.rows));
    return rows;
}

Result<bool> Database::exists(const Sql& statement) {
    // No columns are asked for, so only the number of rows counts: with 500 matches one row comes
    // back, and the answer is true.
    TRY_VALUE(outcome, connection_->run(*this, statement, {.most = 1}));
    return !outcome.rows.empty();
}

Result<Value> Database::first(const Sql& statement, Type type) {
    // The span points at the parameter itself, which outlives the call.
    TRY_VALUE(outcome, connection_->run(*this, statement, {{&type, 1}, 1}));
    return outcome.rows.empty() ? Value() : std::move(outcome.rows[0][0]);
}

Status Database::transaction(const std::function<Status()>& work, Durability durability) {
    return connection_->transaction(work, durability);
}
void Database::onRollback(std::function<void()> undo) { connection_->onRollback(std::move(undo)); }
Status Database::lock(std::string_view name) { return connection_->lock(name); }
Status Database::onlyReading(std::chrono::milliseconds patience, const std::function<Status()>& work) {
    return connection_->onlyReading(patience, work);
}
void Database::readAlong(Sql statement, std::vector<Type> columns, std::function<bool()> wanted,
                         std::function<void(Result<std::vector<ResultRow>>)> take) {
    connection_->readAlong({std::move(statement), std::move(columns), std::move(wanted), std::move(take)});
}
bool Database::inTransaction() const { return connection_->inTransaction(); }
bool Database::readsAhead() const { return connection_->driver().sendsTogether(); }
std::uint64_t Database::changes() const { return connection_->changes(); }
std::uint64_t Database::changesReadAlong() const { return connection_->changesReadAlong(); }
std::string Database::authenticatedLogin() const { return connection_->driver().login(); }

Database& db() {
    if (!threadDatabase) throw std::logic_error("This thread has no database connection.");
    return *threadDatabase;
}

ReadAhead::ReadAhead(std::span<const Database::Query> queries, When when) : database_(db()), when_(when) {
    database_.connection_->readAhead(queries, when);
}

// Clears every answer held or pending on the connection, so the end of an inner scope drops those
// of an outer one too.
ReadAhead::~ReadAhead() {
    if (when_ == When::WithCommit) database_.connection_->dropReadsWithCommit();
    database_.connection_->dropHeldAnswers();
}

Database* exchangeThreadDatabase(Database* database) { return std::exchange(threadDatabase, database); }

// The pointer is taken from database_, which must therefore stay declared before previous_.
ThreadConnection::ThreadConnection(std::unique_ptr<Database> database)
    : database_(std::move(database)), previous_(exchangeThreadDatabase(database_.get())) {}

// Runs before database_ is destroyed, so db() does not find a dead object. Nested ones must end in
// reverse order: if A ended before B, B would put back a pointer to A's destroyed Database.
ThreadConnection::~ThreadConnection() { exchangeThreadDatabase(previous_); }

}  // namespace stock
