#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/translator.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

namespace stock {

/// What a caller wants to have of a statement's rows.
struct WantedRows {
    std::span<const Type> columns;
    std::size_t most = std::numeric_limits<std::size_t>::max();
};

struct StatementOutcome {
    std::vector<std::vector<Value>> rows;
    std::int64_t written = 0;
};

/// A connection to one engine, which takes statements in that engine's own words. Its errors are one line each, and
/// never hold a password.
class Driver {
public:
    /// More statements than the program has; only scripts and composed lists bring a cache to this size.
    static constexpr std::size_t mostCachedStatements = 2000;

    virtual ~Driver() = default;

    virtual dialect::Target target() const = 0;
    virtual std::string login() const = 0;

    /// One statement, which is kept prepared. The arguments are storable().
    virtual Result<StatementOutcome> run(const std::string& text, std::span<const Value> arguments,
                                         WantedRows wanted) = 0;
    /// Whether runLater() can hold back this statement, which is one of the dialect's writes or queries, translated.
    virtual bool defers(const std::string& /*text*/) const { return false; }
    /// Holds back a write, or a query whose rows nobody reads, of an open transaction until the next statement, which
    /// then fails with the statement's own failure, or with `ifNone` when the write wrote no row or the query found
    /// none; the engine has then given up the transaction.
    virtual void runLater(const std::string& /*text*/, std::span<const Value> /*arguments*/, const Error& /*ifNone*/) {}
    /// Queries that run in order, in one round trip where the engine can; the first that fails fails them all, and
    /// `failed` is then its place, or the number of queries when what failed came before them. The arguments are
    /// storable().
    virtual Result<std::vector<StatementOutcome>> runTogether(std::span<const std::string> texts,
                                                              std::span<const std::vector<Value>> arguments,
                                                              std::span<const WantedRows> wanted, std::size_t& failed) {
        std::vector<StatementOutcome> outcomes;
        for (failed = 0; failed < texts.size(); ++failed) {
            TRY_VALUE(outcome, run(texts[failed], arguments[failed], wanted[failed]));
            outcomes.push_back(std::move(outcome));
        }
        return outcomes;
    }
    /// Whether runTogether() sends its queries in one round trip.
    virtual bool sendsTogether() const { return false; }
    /// Any number of statements without arguments or rows.
    virtual Status command(const std::string& text) = 0;
    /// A command that changes the schema.
    virtual Status define(const std::string& text) { return command(text); }

    virtual Status begin(Durability durability) = 0;
    virtual Status commit() { return command("commit"); }
    /// Queries that go with a commit, and their storable() arguments.
    struct Reads {
        std::vector<std::string> texts;
        std::vector<std::vector<Value>> arguments;
        std::vector<WantedRows> wanted;
    };
    using ReadAnswers = std::vector<std::optional<Result<StatementOutcome>>>;
    /// Runs the queries `before`, commits, and runs those `after`, in one round trip where the engine can. One that
    /// fails before the commit fails it, and nothing is committed. Answers the commit's failure; once the commit has
    /// succeeded, `answers` holds an outcome for each query, those before it and then those after it. When one after
    /// it fails, those after that one have none, nor, where the engine cannot tell, those before; they can be asked
    /// again.
    virtual Status commitAmid(const Reads& before, const Reads& after, ReadAnswers& answers) {
        answers.assign(before.texts.size() + after.texts.size(), std::nullopt);
        for (std::size_t at = 0; at < before.texts.size(); ++at) {
            TRY_VALUE(outcome, run(before.texts[at], before.arguments[at], before.wanted[at]));
            answers[at] = std::move(outcome);
        }
        TRY(commit());
        for (std::size_t at = 0; at < after.texts.size(); ++at) {
            auto& answer = answers[before.texts.size() + at];
            answer = run(after.texts[at], after.arguments[at], after.wanted[at]);
            if (!*answer) break;
        }
        return {};
    }
    virtual Status rollBack() { return command("rollback"); }
    /// Rolls back to the innermost savepoint and lets go of it.
    virtual Status rollBackNested() { return command("rollback to nested; release nested"); }
    /// Begins a transaction that cannot write, and in which no statement runs for longer than `patience`.
    virtual Status beginReading(std::chrono::milliseconds patience) = 0;
    /// Lifts whatever of that the rollback would not.
    virtual void endReading() {}
    virtual Status lock(const std::string& name) = 0;
    /// Whether the last failure came of another transaction, so that trying again can succeed.
    virtual bool lostToAnother() const { return false; }
    /// Connects again if the connection was lost. Never call it in a transaction.
    virtual Status revive() { return {}; }
};

/// Fills a new database through a driver of its own, which it has let go of when it returns.
using DatabaseFiller = std::function<Status(std::unique_ptr<Driver>)>;

Result<std::unique_ptr<Driver>> openFile(const std::string& path);
Status createFile(const std::string& path, const DatabaseFiller& fill);

Result<std::unique_ptr<Driver>> connectToServer(const std::string& address);
Status createOnServer(const std::string& address, const DatabaseFiller& fill);

/// What each engine needs before the schema, in its own words.
extern const char* const sqliteGroundwork;
extern const char* const postgresGroundwork;
/// On a server, what the company's rows need after them: the roles that work as its logins may use its tables.
extern const char* const postgresLoginGrants;

// The errors that read the same on both engines.
inline Error divisionByZero() { return {"Division by zero."}; }
inline Error missingReference() { return {"The record refers to one that does not exist, or is still referred to."}; }
inline Error duplicateKey(const std::string& key) {
    return {"A record with this key already exists (" + key + ").", Error::Kind::Duplicate};
}
inline Error tookTooLong() { return {"The query takes too long."}; }
inline Error tooFewColumns() { return {"The query answers fewer columns than are asked for."}; }

}  // namespace stock
