#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/database/sql.h"
#include "platform/runtime/result.h"

namespace stock {

using ResultRow = std::vector<Value>;

/// How surely a commit outlives a crash of the machine that keeps the database.
enum class Durability {
    /// On disk before the commit returns.
    Flushed,
    /// On disk with the next flushed commit, or soon after. A power cut may lose the whole transaction, never a part
    /// of it, and never one that a later flushed commit depends on.
    Deferred,
};

/// One connection, used by one thread. A statement outside a transaction commits by itself.
class Database {
public:
    /// `location` is an SQLite file or a postgresql:// address. It must hold a company of this program's schema.
    static Result<std::unique_ptr<Database>> open(std::string_view location);
    ~Database();

    /// Runs a statement that answers no rows. "NoResultCall DBA.Name(…)" runs a stored routine in a transaction.
    Status execute(const Sql& statement);
    /// As execute(), answering the number of rows written.
    Result<std::int64_t> change(const Sql& statement);
    /// A write whose caller needs to know only that it wrote a row, and that fails with `ifNone` when it writes
    /// none. In a transaction the engine may send it only with the next statement, savepoint or commit: its failure
    /// then fails that one instead, with the message that the write would have given, and spoils the transaction as
    /// the write would have. So nothing that runs in between may rest on its answer. Outside a transaction it runs at
    /// once.
    Status changeLater(const Sql& statement, const Error& ifNone);
    /// The same for a query whose caller needs to know only that it finds a row: it fails with `ifNone` when it finds
    /// none, and in a transaction may go only with the next statement or the commit, which it then fails.
    Status requireLater(const Sql& query, const Error& ifNone);
    /// Every row, each column converted to the type stated for it. Null stays null.
    Result<std::vector<ResultRow>> query(const Sql& statement, std::span<const Type> columns);

    /// One of several queries that go together.
    struct Query {
        Sql statement;
        std::span<const Type> columns;
        /// As exists() and first() ask: at most this many rows.
        std::size_t most = std::numeric_limits<std::size_t>::max();
    };
    /// The query of exists().
    static Query existsQuery(Sql statement) { return {std::move(statement), {}, 1}; }
    /// The query of scalar<T>().
    template <class T>
    static Query scalarQuery(Sql statement) {
        static constexpr Type type = typeOf<T>();
        return {std::move(statement), {&type, 1}, 1};
    }
    /// The rows of each query, as query() has them. The queries run in order, in one round trip where the engine can,
    /// so that none may rest on what another answers; the first that fails fails them all, and `failed`, if given, is
    /// then its place, or the number of queries when it was none of them. In a transaction they may also be writes
    /// that answer rows.
    Result<std::vector<std::vector<ResultRow>>> queryTogether(std::span<const Query> queries,
                                                              std::size_t* failed = nullptr);

    /// Whether the query answers a row.
    Result<bool> exists(const Sql& statement);
    /// The first column of the first row; null when there is no row.
    Result<Value> first(const Sql& statement, Type type);
    /// The first column of the first row; zero or empty for null or no row.
    template <class T>
    Result<T> scalar(const Sql& statement) {
        TRY_VALUE(value, first(statement, typeOf<T>()));
        return value.template as<T>();
    }
    /// `for (auto& [lot, quantity] : *db().rows<std::string, Decimal>(…))`. Null reads as zero or empty.
    template <class... Columns>
    Result<std::vector<std::tuple<Columns...>>> rows(const Sql& statement) {
        static constexpr Type types[] = {typeOf<Columns>()...};
        TRY_VALUE(found, query(statement, types));
        std::vector<std::tuple<Columns...>> typed;
        [&]<std::size_t... At>(std::index_sequence<At...>) {
            for (const ResultRow& row : found) typed.emplace_back(row[At].template as<Columns>()...);
        }
        (std::index_sequence_for<Columns...>());
        return typed;
    }

    /// Runs `work` in a transaction that commits when it succeeds and rolls back otherwise. Inside another
    /// transaction it is a savepoint. It never shows a box or waits for the user, and may be run again after a
    /// deadlock, so that nobody sees a lock error. A statement that fails spoils the innermost transaction, whatever
    /// `work` answers: to go on after a failure, give that statement a transaction of its own. Inside another
    /// transaction, `durability` is that of the outermost.
    Status transaction(const std::function<Status()>& work, Durability durability = Durability::Flushed);
    /// Has `undo` called if what was written so far in the open transaction is rolled back. Outside one it does
    /// nothing.
    void onRollback(std::function<void()> undo);
    /// Waits until no other transaction holds the name, and holds it to the end of this one. Names ignore case. The
    /// engine may take the lock, and wait for it, only with the next statement, which is what the lock guards. A lock
    /// named after a table guards that table: when the query read along (readAlong()) counts its changes, the lock
    /// counts as a change (changesReadAlong()), for its last holder may have written it.
    Status lock(std::string_view name);

    /// Runs `work`, outside any transaction, on the database as it stands at one moment and without holding up its
    /// writers. The engine refuses every write, and gives up on a statement that takes longer than `patience`.
    Status onlyReading(std::chrono::milliseconds patience, const std::function<Status()>& work);

    /// Has `statement`, a query without arguments, go along, while `wanted` answers true, with each commit of an
    /// outermost transaction, right after it, and with each query outside a transaction, right before it: in the same
    /// round trip where the engine can. Its rows, or its failure, are handed to `take`: after a commit only once the
    /// commit has succeeded; with a query, at once, and as failed when the query fails. Another call takes its place.
    void readAlong(Sql statement, std::vector<Type> columns, std::function<bool()> wanted,
                   std::function<void(Result<std::vector<ResultRow>>)> take);

    /// Whether a transaction is open.
    bool inTransaction() const;
    /// Whether queries read ahead go to the server together (ReadAhead), so that a read with a commit saves a round
    /// trip.
    bool readsAhead() const;
    /// Grows with each statement that may write, in a transaction or not, and with each commit, so that a value that
    /// was read before can be known to be no older than this connection's own last write.
    std::uint64_t changes() const;
    /// Grows with each statement, in a transaction or not, that may write a table that the query read along
    /// (readAlong()) reads, itself or through the triggers and cascades of the tables that it writes: while it stands,
    /// this connection's own writes have not changed what that query answers.
    std::uint64_t changesReadAlong() const;

    /// The role that the server authenticated; empty for a database file, which knows no logins.
    std::string authenticatedLogin() const;

    // For this folder's own use.
    class Connection;
    explicit Database(std::unique_ptr<Connection> connection);

private:
    friend class ReadAhead;
    std::unique_ptr<Connection> connection_;
};

/// The calling thread's connection.
Database& db();

/// Queries that the code in its scope is about to run one after another, in the same transaction or outside one, and
/// that need not wait for one another's answers: where the engine can, they go to the server together when it is made,
/// and with the set-up's change count when that is wanted (Database::readAlong()), or else with the next query that is
/// run, after it in its round trip, or else, made in a transaction, with the commit of the outermost one, in its
/// round trip: they are read before it, and one that fails fails the commit. Each of them that is then run as it was
/// given, with the same columns and nothing written in between, takes its answer from here, once; queries that go
/// together take theirs when all of them have one. Those read with a commit are taken outside the transaction. What is
/// not taken goes when the scope ends, and so do those still waiting for a commit. The one that fails fails when it is
/// run; the others then run by themselves. A commit or query in another turn takes none of them.
class ReadAhead {
public:
    enum class When { Now, WithNextQuery, WithCommit };
    explicit ReadAhead(std::span<const Database::Query> queries, When when = When::Now);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

private:
    Database& database_;
    When when_;
};

/// Makes a connection the calling thread's for as long as it lives.
class ThreadConnection {
public:
    explicit ThreadConnection(std::unique_ptr<Database> database);
    ThreadConnection(const ThreadConnection&) = delete;
    ThreadConnection& operator=(const ThreadConnection&) = delete;
    ~ThreadConnection();

private:
    std::unique_ptr<Database> database_;
    Database* previous_;
};

/// A stored routine that writes. It runs in a transaction on db(), for "NoResultCall DBA.Name(…)" and for
/// "select DBA.Name(…)", which answers its value.
using Routine = Result<Value> (*)(std::span<const Value> arguments);
void registerRoutine(std::string_view name, std::size_t argumentCount, Routine routine);

/// The seam through which tests make statements fail: `check` sees every statement of every thread, and "commit",
/// before it runs. An empty function removes it.
void checkStatementsWith(std::function<Status(const Sql&)> check);

}  // namespace stock
