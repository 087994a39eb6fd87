#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/database/driver.h"
#include "platform/database/storable.h"
#include "platform/runtime/text.h"

namespace stock {

// A real becomes the shortest decimal that reads back as it. A quotient cut off after five places rounds as the exact
// one does.
const char* const postgresGroundwork = R"(
create extension if not exists citext;
create function exact(numeric) returns numeric language sql immutable as 'select $1';
create function exact(float8) returns numeric language sql immutable as 'select $1::text::numeric';
create function muldiv(numeric, numeric, numeric) returns numeric language sql immutable as
    'select round(div($1 * $2 * 100000, $3) * 0.00001, 4)';
create function leading_integer(text) returns integer language sql immutable strict as
    $$select coalesce(substring($1 from '^\s*[-+]?\d+')::integer, 0)$$;
)";

// A role works as the login of its name. Roles made later are granted by the server's administrator in the same way.
const char* const postgresLoginGrants = R"(
do $$
declare
    worker text;
begin
    for worker in select r.rolname from pg_roles r join ZKLogin l on lower(r.rolname) = lower(l.LoginID)
                  where r.rolname <> current_user loop
        execute format('grant select, insert, update, delete on all tables in schema %I to %I', current_schema(), worker);
        execute format('grant usage, select, update on all sequences in schema %I to %I', current_schema(), worker);
    end loop;
end
$$;
)";

namespace {

using Handle = std::unique_ptr<PGconn, decltype([](PGconn* handle) { PQfinish(handle); })>;
using Reply = std::unique_ptr<PGresult, decltype([](PGresult* reply) { PQclear(reply); })>;

enum TypeId : Oid {
    Bool = 16,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Text = 25,
    Float8 = 701,
    Day = 1082,
    Clock = 1083,
    Numeric = 1700
};

TypeId typeIdOf(const Value& value) {
    switch (value.type()) {
        case Type::Integer: return value.asInteger() == value.as<std::int32_t>() ? Int4 : Int8;
        case Type::Decimal: return Numeric;
        case Type::Real: return Float8;
        case Type::Date: return Day;
        case Type::Time: return Clock;
        default: return Text;
    }
}

/// A statement's arguments as libpq takes them.
struct Parameters {
    explicit Parameters(std::span<const Value> arguments) {
        texts.reserve(arguments.size());
        for (const Value& value : arguments) {
            types.push_back(typeIdOf(value));
            const std::string& text = texts.emplace_back(textOf(value));
            values.push_back(text.empty() && value.type() != Type::Text ? nullptr : text.c_str());
        }
    }

    static std::string textOf(const Value& value) {
        if (value.type() != Type::Real) return value.asText();
        char digits[32];
        return {digits, std::to_chars(std::begin(digits), std::end(digits), value.asReal()).ptr};
    }

    int count() const { return static_cast<int>(types.size()); }

    std::vector<Oid> types;
    std::vector<std::string> texts;
    std::vector<const char*> values;
};

template <class Number>
Number numberFrom(std::string_view digits) {
    Number number{};
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

/// Puts the column's text into the row, read by its type on the server and then converted as the caller wants it;
/// false when a number is too large to keep.
bool readColumnInto(ResultRow& row, std::string_view text, Oid type, Type wanted) {
    const auto put = [&](Value value) {
        row.push_back(value.type() == wanted ? std::move(value) : value.convertedTo(wanted));
    };
    switch (type) {
        case Bool: put(text == "t"); return true;
        case Int2:
        case Int4:
        case Int8: put(numberFrom<std::int64_t>(text)); return true;
        case Float8: {
            const double real = numberFrom<double>(text);
            if ((wanted == Type::Decimal || wanted == Type::Integer) && !(std::abs(real) < beyondEveryDecimal))
                return false;
            put(real);
            return true;
        }
        case Numeric: {
            const std::optional<Decimal> number = Decimal::parse(text);
            if (!number || !number->toScaled(storedPlaces)) return false;
            put(*number);
            return true;
        }
        default:
            if (wanted == Type::Text)
                row.emplace_back(std::string(text));
            else
                put(text);
            return true;
    }
}

Result<StatementOutcome> outcomeOf(PGresult* reply, WantedRows wanted) {
    const std::size_t columns = wanted.columns.size();
    if (columns > static_cast<std::size_t>(PQnfields(reply))) return tooFewColumns();
    StatementOutcome outcome;
    if (!std::string_view(PQcmdStatus(reply)).starts_with("SELECT"))
        outcome.written = numberFrom<std::int64_t>(PQcmdTuples(reply));
    const int rows = static_cast<int>(std::min<std::size_t>(PQntuples(reply), wanted.most));
    std::vector<Oid> types(columns);
    for (std::size_t column = 0; column < columns; ++column) types[column] = PQftype(reply, static_cast<int>(column));
    outcome.rows.reserve(rows);
    for (int at = 0; at < rows; ++at) {
        ResultRow& row = outcome.rows.emplace_back();
        row.reserve(columns);
        for (int column = 0; column < static_cast<int>(columns); ++column) {
            if (PQgetisnull(reply, at, column)) {
                row.emplace_back();
                continue;
            }
            const std::string_view text(PQgetvalue(reply, at, column),
                                        static_cast<std::size_t>(PQgetlength(reply, at, column)));
            if (!readColumnInto(row, text, types[column], wanted.columns[column])) return numberTooLarge();
        }
    }
    return outcome;
}

std::string firstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

bool startsWithWord(std::string_view text, std::string_view word) {
    return text.size() > word.size() && sameText(text.substr(0, word.size()), word) && text[word.size()] == ' ';
}

/// A held-back write that writes no row, or query that finds none, fails on the server, so that nothing sent after it
/// in the same round trip, the commit included, takes effect. Its failure names this text.
constexpr std::string_view noRowWritten = "no row written";

/// A write, or a query, that fails on the server when it writes or finds no row.
std::string failingWithoutRow(const std::string& statement) {
    // The count in the text keeps the server from working the cast out, and failing, before the write has run.
    const std::string rows = startsWithWord(statement, "select") ? statement : statement + " returning 1";
    return "with written as (" + rows + ") select case when count(*) = 0 then ('" + std::string(noRowWritten) +
           " ' || count(*))::integer end from written";
}

/// A query that answers its rows, and fails on the server as failingWithoutRow() does when it finds none.
std::string rowsOrFailing(const std::string& query) {
    return "with found as (" + query + ") select found.* from (select case when count(*) = 0 then ('" +
           std::string(noRowWritten) +
           " ' || count(*))::integer end as missing from found) as counted left join found on true where "
           "counted.missing is null";
}

bool wroteNoRow(const PGresult* reply) {
    if (PQresultStatus(reply) != PGRES_FATAL_ERROR) return false;
    const char* state = PQresultErrorField(reply, PG_DIAG_SQLSTATE);
    const char* message = PQresultErrorField(reply, PG_DIAG_MESSAGE_PRIMARY);
    return state && std::string_view(state) == "22P02" && message &&
           std::string_view(message).find(noRowWritten) != std::string_view::npos;
}

/// libpq repeats what it cannot read of an address, and that may be a piece of the password.
Status checkReadable(const std::string& address) {
    PQconninfoOption* options = PQconninfoParse(address.c_str(), nullptr);
    bool readable = options != nullptr;
    for (const PQconninfoOption* option = options; option && option->keyword; ++option) {
        const std::string_view keyword = option->keyword;
        if (option->val && (keyword == "host" || keyword == "port" || keyword == "dbname"))
            readable = readable && std::string_view(option->val).find('@', 1) == std::string_view::npos;
    }
    PQconninfoFree(options);
    if (!readable) return Error{"The address of the database server cannot be read."};
    return {};
}

class PostgresDriver final : public Driver {
public:
    /// A `database` that is not empty takes the place of the one in the address.
    PostgresDriver(std::string address, std::string database)
        : address_(std::move(address)), database_(std::move(database)) {}

    Status connect() {
        TRY(checkReadable(address_));
        const char* keywords[] = {"connect_timeout", "dbname", "dbname", "client_encoding", nullptr};
        const char* values[] = {"10", address_.c_str(), database_.c_str(), "UTF8", nullptr};
        handle_.reset(PQconnectdbParams(keywords, values, 1));
        givenUp_ = false;
        prepared_.clear();
        deferred_.clear();
        if (!connected()) return Error{"Cannot reach the database: " + firstLine(PQerrorMessage(handle_.get()))};
        PQsetNoticeProcessor(
            handle_.get(), [](void*, const char*) {}, nullptr);
        // Compiling a query to machine code costs more than any of ours takes.
        return command("set datestyle = iso; set standard_conforming_strings = on; set extra_float_digits = 1;"
                       "set default_transaction_isolation = 'read committed'; set jit = off");
    }

    std::string databaseName() const { return handle_ && PQdb(handle_.get()) ? PQdb(handle_.get()) : ""; }

    dialect::Target target() const override { return dialect::Target::PostgreSQL; }
    std::string login() const override { return PQuser(handle_.get()); }

    Result<StatementOutcome> run(const std::string& text, std::span<const Value> arguments,
                                 WantedRows wanted) override {
        TRY_VALUE(reply, send(text, Parameters(arguments)));
        return outcomeOf(reply.get(), wanted);
    }

    Status command(const std::string& text) override {
        if (!deferred_.empty()) {
            // Extended queries, which a pipeline takes, hold one statement each.
            if (text.find(';') == std::string::npos) {
                TRY(send(text, Parameters({})));
                return {};
            }
            TRY(flushDeferred());
        }
        TRY(checked(PQexec(handle_.get(), text.c_str())));
        return {};
    }

    /// All go in one pipeline: the server skips what follows a failure, so that a read before the commit that fails
    /// leaves the commit unsent. After a failure the answers of those before it are not kept.
    Status commitAmid(const Reads& before, const Reads& after, ReadAnswers& answers) override {
        const std::size_t reads = before.texts.size() + after.texts.size();
        answers.assign(reads, std::nullopt);
        if (reads == 0) return commit();
        // A query that must find a row, and is read again before the commit, is asked once, and its read fails then.
        std::vector<std::optional<Error>> required;
        for (std::size_t at = 0; at < before.texts.size(); ++at)
            required.push_back(takeRequirement(before.texts[at], before.arguments[at]));
        const std::size_t first = deferred_.size();
        const std::size_t commitAt = first + before.texts.size();
        for (std::size_t at = 0; at < before.texts.size(); ++at)
            deferred_.push_back({required[at] ? rowsOrFailing(before.texts[at]) : before.texts[at],
                                 before.arguments[at], std::move(required[at]), true});
        if (!after.texts.empty()) deferred_.push_back({"commit", {}, std::nullopt, true});
        for (std::size_t at = 0; at + 1 < after.texts.size(); ++at)
            deferred_.push_back({after.texts[at], after.arguments[at], std::nullopt, true});
        Result<Reply> last = after.texts.empty() ? send("commit", Parameters({}))
                                                 : send(after.texts.back(), Parameters(after.arguments.back()));
        if (!last && (!connected() || firstFailed_ <= commitAt)) return last.error();
        // Among the statements sent, the commit comes between the reads before it and those after it.
        const auto answerAt = [&](std::size_t statement) {
            return statement < before.texts.size() ? statement : statement - 1;
        };
        if (!last) {
            answers[answerAt(firstFailed_ - first)] = last.error();
            return {};
        }
        std::vector<Reply> replies = std::exchange(answers_, {});
        replies.push_back(std::move(*last));
        for (std::size_t at = 0; at < replies.size(); ++at) {
            if (at == before.texts.size()) {
                if (std::string_view(PQcmdStatus(replies[at].get())) != "COMMIT")
                    return Error{"The server rolled the transaction back."};
                continue;
            }
            const WantedRows& wanted =
                at < before.texts.size() ? before.wanted[at] : after.wanted[at - before.texts.size() - 1];
            answers[answerAt(at)] = outcomeOf(replies[at].get(), wanted);
        }
        return {};
    }

    bool defers(const std::string& text) const override {
        const bool isWrite =
            startsWithWord(text, "update") || startsWithWord(text, "delete") || startsWithWord(text, "insert");
        return startsWithWord(text, "select") || (isWrite && lower(text).find("returning") == std::string::npos);
    }

    void runLater(const std::string& text, std::span<const Value> arguments, const Error& ifNone) override {
        deferred_.push_back({failingWithoutRow(text),
                             {arguments.begin(), arguments.end()},
                             ifNone,
                             false,
                             startsWithWord(text, "select") ? text : std::string()});
    }

    /// A COMMIT in a transaction that the server has given up answers ROLLBACK, and is no commit.
    Status commit() override {
        TRY_VALUE(reply, deferred_.empty() ? checked(PQexec(handle_.get(), "commit")) : send("commit", Parameters({})));
        if (std::string_view(PQcmdStatus(reply.get())) != "COMMIT")
            return Error{"The server rolled the transaction back."};
        return {};
    }

    /// The writes held back since the savepoint are undone with it, unsent.
    Status rollBackNested() override {
        std::erase_if(deferred_, [](const Deferred& statement) { return statement.ifNone.has_value(); });
        return command("rollback to nested; release nested");
    }

    bool sendsTogether() const override { return true; }

    Result<std::vector<StatementOutcome>> runTogether(std::span<const std::string> texts,
                                                      std::span<const std::vector<Value>> arguments,
                                                      std::span<const WantedRows> wanted,
                                                      std::size_t& failed) override {
        const std::size_t first = deferred_.size();
        for (std::size_t at = 0; at + 1 < texts.size(); ++at)
            deferred_.push_back({texts[at], arguments[at], std::nullopt, true});
        Result<Reply> last = send(texts.back(), Parameters(arguments.back()));
        if (!last) {
            failed = connected() && firstFailed_ >= first ? firstFailed_ - first : texts.size();
            return last.error();
        }
        std::vector<Reply> replies = std::exchange(answers_, {});
        replies.push_back(std::move(*last));
        std::vector<StatementOutcome> outcomes;
        for (failed = 0; failed < replies.size(); ++failed) {
            TRY_VALUE(outcome, outcomeOf(replies[failed].get(), wanted[failed]));
            outcomes.push_back(std::move(outcome));
        }
        return outcomes;
    }

    Status begin(Durability durability) override {
        deferred_.push_back({"begin", {}});
        if (durability == Durability::Deferred) deferred_.push_back({"set local synchronous_commit = off", {}});
        return {};
    }

    /// A transaction that the server has not yet heard of has nothing to roll back.
    Status rollBack() override {
        if (!deferred_.empty() && deferred_.front().text == "begin") {
            deferred_.clear();
            return {};
        }
        deferred_.clear();
        return command("rollback");
    }

    Status beginReading(std::chrono::milliseconds patience) override {
        return command("begin isolation level repeatable read read only; set local statement_timeout = " +
                       std::to_string(patience.count()));
    }

    Status lock(const std::string& name) override {
        deferred_.push_back({"select pg_advisory_xact_lock(hashtextextended($1, 0))", {name}});
        return {};
    }

    bool lostToAnother() const override { return lostToAnother_; }
    Status revive() override { return connected() ? Status() : connect(); }

private:
    /// A statement whose answer nobody waits for: it goes to the server with the next one that is waited for.
    struct Deferred {
        std::string text;
        std::vector<Value> arguments;
        /// For a write that must write a row.
        std::optional<Error> ifNone;
        /// For a query whose answer is wanted, which the pipeline keeps.
        bool answered = false;
        /// For a query that must find a row: the query itself.
        std::string required;
    };

    /// Takes out of what is held back the requirement that this query find a row, if there is one.
    std::optional<Error> takeRequirement(const std::string& text, const std::vector<Value>& arguments) {
        const auto same = std::ranges::find_if(deferred_, [&](const Deferred& statement) {
            return statement.ifNone && !statement.required.empty() && statement.required == text &&
                   statement.arguments == arguments;
        });
        if (same == deferred_.end()) return std::nullopt;
        std::optional<Error> ifNone = std::move(same->ifNone);
        deferred_.erase(same);
        return ifNone;
    }

    /// How far a statement is prepared, under the name in `prepared_`.
    enum class Preparation { None, Now, Done };

    bool connected() const { return !givenUp_ && PQstatus(handle_.get()) == CONNECTION_OK; }

    /// The name under which a statement runs, empty for one that is not prepared, and whether it is prepared now.
    struct Plan {
        std::string* name;
        Preparation preparation;
    };

    /// A statement is prepared when it comes for the second time: that spares those of a script a round trip.
    Plan planFor(const std::string& text, const Parameters& parameters) {
        std::string key = text;
        key.append(reinterpret_cast<const char*>(parameters.types.data()), parameters.types.size() * sizeof(Oid));
        const auto [entry, isNew] = prepared_.try_emplace(std::move(key));
        std::string& name = entry->second;
        if (isNew) return {&name, Preparation::None};
        if (!name.empty()) return {&name, Preparation::Done};
        name = "s" + std::to_string(++statementsNamed_);
        return {&name, Preparation::Now};
    }

    Result<Reply> send(const std::string& text, const Parameters& parameters) {
        if (prepared_.size() >= mostCachedStatements && deferred_.empty()) {
            TRY(checked(PQexec(handle_.get(), "deallocate all")));
            prepared_.clear();
        }
        if (!deferred_.empty()) return pipelined(text, parameters);
        const Plan plan = planFor(text, parameters);

        PGconn* handle = handle_.get();
        if (plan.preparation == Preparation::None)
            return checked(PQexecParams(handle, text.c_str(), parameters.count(), parameters.types.data(),
                                        parameters.values.data(), nullptr, nullptr, 0));
        if (plan.preparation == Preparation::Now) {
            Result<Reply> made = checked(
                PQprepare(handle, plan.name->c_str(), text.c_str(), parameters.count(), parameters.types.data()));
            if (!made) {
                plan.name->clear();
                return made.error();
            }
        }
        return checked(PQexecPrepared(handle, plan.name->c_str(), parameters.count(), parameters.values.data(), nullptr,
                                      nullptr, 0));
    }

    /// Queues one statement of a pipeline; answers how many results it gives, 0 when it could not be sent.
    int sendInPipeline(const std::string& text, const Parameters& parameters, const Plan& plan) {
        PGconn* handle = handle_.get();
        if (plan.preparation == Preparation::None)
            return PQsendQueryParams(handle, text.c_str(), parameters.count(), parameters.types.data(),
                                     parameters.values.data(), nullptr, nullptr, 0);
        const bool prepared =
            plan.preparation == Preparation::Done ||
            PQsendPrepare(handle, plan.name->c_str(), text.c_str(), parameters.count(), parameters.types.data());
        if (!prepared || !PQsendQueryPrepared(handle, plan.name->c_str(), parameters.count(), parameters.values.data(),
                                              nullptr, nullptr, 0))
            return 0;
        return plan.preparation == Preparation::Now ? 2 : 1;
    }

    /// Sends the deferred statements and this one together, and waits once for all their answers.
    Result<Reply> pipelined(const std::string& text, const Parameters& parameters) {
        PGconn* handle = handle_.get();
        firstFailed_ = 0;  // a lost connection fails them all
        const std::vector<Deferred> deferred = std::exchange(deferred_, {});
        if (!PQenterPipelineMode(handle)) return lostConnection();
        std::vector<Parameters> deferredParameters;
        deferredParameters.reserve(deferred.size());
        std::vector<Plan> plans;
        for (const Deferred& statement : deferred) {
            const Parameters& its = deferredParameters.emplace_back(statement.arguments);
            // A command has no plan to keep; a query has, with arguments or without.
            const bool isCommand = statement.arguments.empty() && !startsWithWord(statement.text, "select");
            plans.push_back(isCommand ? Plan{nullptr, Preparation::None} : planFor(statement.text, its));
        }
        // In the order sent, so that a statement that comes twice is prepared at its first coming.
        plans.push_back(planFor(text, parameters));
        // Every statement's result, and before it that of its preparation: the statement that each answers.
        std::vector<std::size_t> answering;
        bool sent = true;
        for (std::size_t at = 0; sent && at < plans.size(); ++at) {
            const bool last = at == deferred.size();
            const int results =
                sendInPipeline(last ? text : deferred[at].text, last ? parameters : deferredParameters[at], plans[at]);
            answering.insert(answering.end(), static_cast<std::size_t>(std::max(results, 0)), at);
            sent = results > 0;
        }
        const std::size_t expected = answering.size();
        sent = sent && PQpipelineSync(handle);

        std::vector<Reply> replies;
        while (sent && replies.size() < expected) {
            Reply reply(PQgetResult(handle));
            if (!reply) break;
            // Each statement's answer is followed by a null, which the pipeline's end is not.
            while (PGresult* more = PQgetResult(handle)) PQclear(more);
            replies.push_back(std::move(reply));
        }
        const bool complete = sent && replies.size() == expected;
        if (complete) Reply(PQgetResult(handle));
        const auto forgetNew = [&] {
            for (const Plan& each : plans)
                if (each.preparation == Preparation::Now) each.name->clear();
        };
        if (!PQexitPipelineMode(handle) || !complete) {
            forgetNew();
            return lostConnection();
        }
        answers_.clear();
        for (std::size_t at = 0; at + 1 < replies.size(); ++at) {
            const std::size_t statement = answering[at];
            if (statement < deferred.size() && deferred[statement].ifNone && wroteNoRow(replies[at].get())) {
                firstFailed_ = statement;
                forgetNew();
                lostToAnother_ = false;
                return *deferred[statement].ifNone;
            }
            Result<Reply> answered = checked(replies[at].release());
            // A statement's own answer comes after that of its preparation.
            const bool itsAnswer = answering[at + 1] != statement;
            if (answered && itsAnswer && statement < deferred.size() && deferred[statement].answered)
                answers_.push_back(std::move(*answered));
            if (answered) continue;
            answers_.clear();
            firstFailed_ = answering[at];
            forgetNew();
            return answered.error();
        }
        firstFailed_ = deferred.size();
        return checked(replies.back().release());
    }

    /// Sends what is deferred, when the next statement cannot go in a pipeline.
    Status flushDeferred() {
        TRY(send("select 1", Parameters({})));
        return {};
    }

    /// A connection whose state is no longer known is given up: the next statement outside a transaction connects
    /// anew, with the session's settings, and prepares its statements again.
    Error lostConnection() {
        lostToAnother_ = false;
        givenUp_ = true;
        return Error{"The connection to the database server was lost."};
    }

    Result<Reply> checked(PGresult* received) {
        Reply reply(received);
        lostToAnother_ = false;
        const ExecStatusType status = PQresultStatus(received);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return reply;

        const auto field = [&](int code) {
            const char* text = PQresultErrorField(received, code);
            return std::string(text ? text : "");
        };
        const std::string state = field(PG_DIAG_SQLSTATE);
        lostToAnother_ = state == "40P01" || state == "40001";
        if (!connected()) return Error{"The connection to the database server was lost."};
        if (state == "23505") return duplicateKey(field(PG_DIAG_CONSTRAINT_NAME));
        if (state == "23503") return missingReference();
        if (state == "23514") return Error{"The value is refused: " + field(PG_DIAG_CONSTRAINT_NAME) + "."};
        if (state == "22003") return numberTooLarge();
        if (state == "57014") return tookTooLong();
        if (state == "22012") return divisionByZero();
        return Error{firstLine(state.empty() ? PQerrorMessage(handle_.get()) : field(PG_DIAG_MESSAGE_PRIMARY))};
    }

    std::string address_;
    std::string database_;
    Handle handle_;
    /// By text and argument types; the name is empty until the statement is prepared.
    std::unordered_map<std::string, std::string> prepared_;
    std::size_t statementsNamed_ = 0;
    bool lostToAnother_ = false;
    std::vector<Deferred> deferred_;
    /// Of the last pipeline, the answers of the deferred queries that wanted them, in order.
    std::vector<Reply> answers_;
    /// Of the last pipeline: the statement whose answer was the first to fail, or, when none failed, the last.
    std::size_t firstFailed_ = 0;
    bool givenUp_ = false;
};

Status checkFitToFill(PostgresDriver& driver) {
    static constexpr Type columns[] = {Type::Integer, Type::Integer};
    TRY_VALUE(found, driver.run("select exists (select from pg_stat_user_tables),"
                                " datcollate = 'C' and datctype = 'C' and pg_encoding_to_char(encoding) = 'UTF8'"
                                " from pg_database where datname = current_database()",
                                {}, {columns}));
    const std::string cannot = "Cannot create the database \"" + driver.databaseName() + "\": ";
    if (found.rows.at(0)[0].asInteger()) return Error{cannot + "it already exists."};
    if (!found.rows.at(0)[1].asInteger()) return Error{cannot + "it must have the locale C and the encoding UTF8."};
    return {};
}

std::string quotedName(std::string_view name) {
    std::string text = "\"";
    for (const char c : name) text.append(c == '"' ? 2 : 1, c);
    return text + '"';
}

}  // namespace

Result<std::unique_ptr<Driver>> connectToServer(const std::string& address) {
    auto driver = std::make_unique<PostgresDriver>(address, "");
    TRY(driver->connect());
    return std::unique_ptr<Driver>(std::move(driver));
}

Status createOnServer(const std::string& address, const DatabaseFiller& fill) {
    auto driver = std::make_unique<PostgresDriver>(address, "");
    Status reached = driver->connect();
    if (reached) {
        TRY(checkFitToFill(*driver));
        return fill(std::move(driver));
    }

    PostgresDriver maintenance(address, "postgres");
    if (!maintenance.connect()) return reached;
    const std::string name = quotedName(driver->databaseName());
    TRY(maintenance.command("create database " + name + " template template0 encoding 'UTF8' locale 'C'"));
    Status filled = driver->connect();
    if (filled) filled = fill(std::move(driver));
    if (!filled && !maintenance.command("drop database " + name))
        return Error{filled.error().message + " The empty database " + name + " could not be removed."};
    return filled;
}

}  // namespace stock
