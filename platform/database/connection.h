#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/driver.h"
#include "platform/database/routine_call.h"
#include "platform/database/schema.h"

namespace stock {

/// A driver with the dialect before it and the same rules of transactions on both engines.
class Database::Connection {
public:
    /// A statement of the dialect, ready to run.
    struct Plan {
        std::string text;
        bool changesSchema = false;
        /// In place of the text.
        std::optional<RoutineCall> routine;
        /// The tables that it may write, through triggers and cascades too; "*" when that cannot be told.
        std::set<std::string> writes;
    };

    /// A query that goes with each commit of an outermost transaction, and with queries while it is wanted; and what
    /// takes its answer.
    struct ReadAlong {
        Sql statement;
        std::vector<Type> columns;
        std::function<bool()> wanted;
        std::function<void(Result<std::vector<ResultRow>>)> take;
    };

    explicit Connection(std::unique_ptr<Driver> driver) : driver_(std::move(driver)) {}

    /// `owner` is what a stored routine finds as db().
    Result<StatementOutcome> run(Database& owner, const Sql& statement, WantedRows wanted);
    /// What changeLater() and requireLater() do.
    Status holdBack(Database& owner, const Sql& statement, const Error& ifNone);
    Result<std::vector<StatementOutcome>> runTogether(std::span<const Database::Query> queries, std::size_t& failed);
    Status transaction(const std::function<Status()>& work, Durability durability);
    void onRollback(std::function<void()> undo);
    Status lock(std::string_view name);
    Status onlyReading(std::chrono::milliseconds patience, const std::function<Status()>& work);
    Driver& driver() { return *driver_; }
    void readAlong(ReadAlong read);
    /// What ReadAhead does.
    void readAhead(std::span<const Database::Query> queries, ReadAhead::When when);
    void dropHeldAnswers() {
        held_.clear();
        pending_.clear();
    }
    void dropReadsWithCommit() { withCommit_.clear(); }
    bool inTransaction() const { return !levels_.empty(); }
    std::uint64_t changes() const { return changes_; }
    std::uint64_t changesReadAlong() const { return changesReadAlong_; }

private:
    /// The transaction, or a savepoint in it.
    struct Level {
        /// The failure that has spoilt it. PostgreSQL would take no further statement, and commit nothing.
        std::optional<Error> failure;
        std::vector<std::function<void()>> undos;
    };

    Result<std::shared_ptr<const Plan>> planOf(const Sql& statement);
    Result<StatementOutcome> send(const Plan& plan, std::span<const Value> arguments, WantedRows wanted);
    Result<StatementOutcome> sendAccompanied(const Plan& plan, const std::vector<Value>& arguments, WantedRows wanted,
                                             bool withRead);
    Result<StatementOutcome> call(Database& owner, const RoutineCall& routine, std::span<const Value> arguments,
                                  WantedRows wanted);
    Status attempt(const std::function<Status()>& work, Durability durability);
    Status commit();
    Status commitOutermost(std::optional<Result<StatementOutcome>>& count);
    void rollBack();
    Status ready();
    Error spoil(const Error& error);
    Error engineFailed(const Error& error);

    std::unique_ptr<Driver> driver_;
    std::shared_ptr<const dialect::Catalogue> catalogue_ = schemaCatalogue();
    /// By text and argument types.
    std::unordered_map<std::string, std::shared_ptr<const Plan>> plans_;
    std::vector<Level> levels_;
    bool deadlocked_ = false;
    std::uint64_t changes_ = 0;
    std::optional<ReadAlong> readAlong_;
    /// The tables that the query read along reads, and how many statements may have written one of them.
    std::set<std::string> readAlongTables_;
    std::uint64_t changesReadAlong_ = 0;
    /// Counts a write of the plan's.
    void wrote(const Plan& plan);

    /// A query read ahead, and its answer once it has come.
    struct Held {
        Sql statement;
        std::vector<Type> columns;
        std::size_t most;
        Result<StatementOutcome> outcome = Error{"Not yet asked."};

        bool answers(const Sql& asked, WantedRows wanted) const;
    };
    std::optional<Result<StatementOutcome>> takeHeld(const Sql& statement, WantedRows wanted);
    std::vector<Held> held_;
    /// Those that go with the next query.
    std::vector<Held> pending_;
    /// The turn in which they were read ahead, and how deep in transactions.
    std::optional<std::uint64_t> heldTurn_;
    std::size_t heldDepth_ = 0;
    /// Those that go with the next commit of an outermost transaction, before it, and the turn in which they were
    /// read ahead.
    std::vector<Held> withCommit_;
    std::optional<std::uint64_t> withCommitTurn_;
    std::vector<Held> pendingInto(std::vector<std::string>& texts, std::vector<std::vector<Value>>& values,
                                  std::vector<WantedRows>& answers);
    /// Adds those of `queries` that can go together to the statements sent, and answers them; one that its check
    /// stops goes to `stopped`, failed.
    std::vector<Held> sendableInto(std::vector<Held> queries, std::vector<std::string>& texts,
                                   std::vector<std::vector<Value>>& values, std::vector<WantedRows>& answers,
                                   std::vector<Held>& stopped);
    /// Holds the answers of those read ahead, which come from `first` on, and leaves the others.
    void holdAfter(std::vector<Held>& after, std::vector<StatementOutcome>& outcomes, std::size_t first);
    /// Whether what failed was one read ahead, which then fails when it is asked.
    bool failedAfter(std::vector<Held>& after, std::size_t first, std::size_t failed, const Error& error);
};

/// Makes `database` the calling thread's db(), and answers the one that was.
Database* exchangeThreadDatabase(Database* database);

}  // namespace stock
