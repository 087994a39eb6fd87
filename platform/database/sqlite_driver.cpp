/*
 * Runs statements on an SQLite file behind the Driver interface, and opens or creates such files.
 * Decimals travel as whole ten-thousandths: bind scales them on the way in, readColumn scales them
 * back, and SQL functions registered on the connection multiply, divide and round them. A
 * statement is prepared once, kept by its text, bound, stepped and reset. Functions whose bodies
 * are rows of a table are registered when the file is opened and again after each define. Errors
 * of SQLite become the module's own in lastError.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <map>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/database/driver.h"
#include "platform/database/storable.h"

namespace stock {

// Parameters is declared "integer" and not "int", because decimalColumns takes "int" for a
// decimal: a count of 2 would be read as 0.0002.
const char* const sqliteGroundwork =
    "create table StoredFunction (Name text primary key, Parameters integer not null, Body text not null) strict";

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;
using Handle = std::unique_ptr<sqlite3, decltype([](sqlite3* handle) { sqlite3_close_v2(handle); })>;

int waitForWriter(void*, int attempts) {
    // SQLite calls this again, with a higher count, as long as it answers nonzero. Five minutes in
    // pauses of 1 ms make 300,000 attempts; after that the statement fails as busy. A sleep may
    // last longer than asked, so the real wait can be longer too.
    constexpr auto pause = std::chrono::milliseconds(1);
    constexpr auto patience = std::chrono::minutes(5);
    std::this_thread::sleep_for(pause);
    return attempts < patience / pause;
}

/// A decimal is kept as a whole number of ten-thousandths. SQLite goes over to a real when a sum of them overflows.
Decimal decimalIn(sqlite3_value* value) {
    // A whole 25000 is 2.5, but a real 2.5 is already the number itself. A sum that overflowed 64
    // bits is beyond 9.2e18 and so over the limit; it becomes an invalid decimal, which
    // answerDecimal reports as an error.
    if (sqlite3_value_type(value) != SQLITE_FLOAT) return Decimal::scaled(sqlite3_value_int64(value), storedPlaces);
    const double real = sqlite3_value_double(value);
    return std::abs(real) < beyondEveryDecimal ? Decimal::fromReal(real) : Decimal(1) / Decimal(0);
}

void answerError(sqlite3_context* context, const Error& error) {
    sqlite3_result_error(context, error.message.c_str(), -1);
}

void answerDecimal(sqlite3_context* context, const Decimal& number) {
    const auto units = number.valid() ? number.toScaled(storedPlaces) : std::nullopt;
    units ? sqlite3_result_int64(context, *units) : answerError(context, numberTooLarge());
}

bool anyIs(int type, int count, sqlite3_value** values) {
    for (int at = 0; at < count; ++at)
        if (sqlite3_value_type(values[at]) == type) return true;
    return false;
}

// Computes a * b / c in one step and rounds once. The scale of one factor cancels that of the
// divisor, so whole numbers need no rescaling: 1 * 2 / 3 is 10000 * 20000 / 30000 = 6666,
// remainder 20000; twice the remainder holds the divisor once, which gives 6667, or 0.6667.
void multiplyAndDivide(sqlite3_context* context, int count, sqlite3_value** values) {
    // Returning without a result answers null, as SQL arithmetic does. This has to come before the
    // test for zero, since a null divisor reads as 0.
    if (anyIs(SQLITE_NULL, count, values)) return;
    if (sqlite3_value_double(values[2]) == 0) return answerError(context, divisionByZero());
    if (anyIs(SQLITE_FLOAT, count, values))
        return answerDecimal(context, decimalIn(values[0]) * decimalIn(values[1]) / decimalIn(values[2]));

    const Decimal::Units product = Decimal::Units{sqlite3_value_int64(values[0])} * sqlite3_value_int64(values[1]);
    const Decimal::Units divisor = sqlite3_value_int64(values[2]);
    // Twice the remainder holds the divisor once, with the quotient's sign, from one half on.
    const Decimal::Units rounded = product / divisor + 2 * (product % divisor) / divisor;
    answerDecimal(context, Decimal::scaled(rounded, storedPlaces));
}

void roundDecimal(sqlite3_context* context, int count, sqlite3_value** values) {
    if (anyIs(SQLITE_NULL, count, values)) return;
    answerDecimal(context, decimalIn(values[0]).rounded(sqlite3_value_int(values[1])));
}

// Numbers count from 1, as SQLite counts its marks. A text is bound as a text even when it is
// empty; a blank value of another type becomes null, and types without a branch of their own go in
// as their text.
void bind(sqlite3_stmt* statement, int number, const Value& value) {
    const Type type = value.type();
    if (type == Type::Integer) {
        sqlite3_bind_int64(statement, number, value.asInteger());
    } else if (type == Type::Decimal) {
        // 12.5 is bound as 125000. The decimal must fit, as storable makes sure; otherwise value()
        // throws.
        sqlite3_bind_int64(statement, number, value.asDecimal().toScaled(storedPlaces).value());
    } else if (type == Type::Real) {
        sqlite3_bind_double(statement, number, value.asReal());
    } else if (type == Type::Text || !value.isBlank()) {
        const std::string text = value.asText();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because `text` ends with
        // this block, before the statement is stepped.
        sqlite3_bind_text64(statement, number, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        sqlite3_bind_null(statement, number);
    }
}

/// Of each column wanted, whether its whole numbers are decimals: a table's own column is known for what it is; of an
/// expression, only the caller knows. The same for every row of a statement.
std::vector<bool> decimalColumns(sqlite3_stmt* statement, std::span<const Type> wanted) {
    std::vector<bool> decimal;
    decimal.reserve(wanted.size());
    for (std::size_t column = 0; column < wanted.size(); ++column) {
        // SQLite gives no declared type for an expression such as sum(Price), so there the wanted
        // type decides.
        const char* declared = sqlite3_column_decltype(statement, static_cast<int>(column));
        decimal.push_back(declared ? sqlite3_stricmp(declared, "int") == 0 : wanted[column] == Type::Decimal);
    }
    return decimal;
}

// Goes by what SQLite holds in this row and converts only if that differs from the type wanted. A
// null stays a blank value whatever was wanted. With `decimal`, a whole 125000 becomes 12.5 before
// any conversion.
Result<Value> readColumn(sqlite3_stmt* statement, int column, Type wanted, bool decimal) {
    Value value;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return value;
        case SQLITE_INTEGER: {
            const std::int64_t whole = sqlite3_column_int64(statement, column);
            value = decimal ? Value(Decimal::scaled(whole, storedPlaces)) : Value(whole);
            break;
        }
        case SQLITE_FLOAT:
            value = sqlite3_column_double(statement, column);
            // An overflowed sum arrives here as a huge real; it must fail rather than be converted
            // to a decimal or whole number.
            if ((wanted == Type::Decimal || wanted == Type::Integer) && std::abs(value.asReal()) >= beyondEveryDecimal)
                return numberTooLarge();
            break;
        default: value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }
    return value.type() == wanted ? std::move(value) : value.convertedTo(wanted);
}

// One connection with its cached statements. SQLite keeps pointers to this object and to entries
// of functions_, so it must stay at one address; openFile therefore makes it on the heap.
class SQLiteDriver final : public Driver {
public:
    explicit SQLiteDriver(Handle handle) : handle_(std::move(handle)) {}

    Status setUp() {
        sqlite3* handle = handle_.get();
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_handler(handle, waitForWriter, nullptr);
        // Otherwise a misspelt name in double quotes passes for a text.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
        sqlite3_create_function(handle, "muldiv", 3, pure, nullptr, multiplyAndDivide, nullptr, nullptr);
        sqlite3_create_function(handle, "round_decimal", 2, pure, nullptr, roundDecimal, nullptr, nullptr);
        TRY(command("pragma foreign_keys = on; pragma recursive_triggers = on; pragma synchronous = full;"
                    "pragma temp_store = memory; pragma cache_size = -8000"));
        return loadFunctions();
    }

    dialect::Target target() const override { return dialect::Target::SQLite; }
    std::string login() const override { return {}; }

    Result<StatementOutcome> run(const std::string& text, std::span<const Value> arguments,
                                 WantedRows wanted) override {
        // The cache is emptied as a whole, and before the reference into it is taken, since
        // clearing it later would finalize the statement in use.
        if (prepared_.size() >= mostCachedStatements) prepared_.clear();
        Statement& statement = prepared_[text];
        // When preparing fails, the empty entry stays; the next run with the same text finds it
        // empty and tries again.
        TRY(prepare(statement, text));
        for (std::size_t at = 0; at < arguments.size(); ++at)
            bind(statement.get(), static_cast<int>(at + 1), arguments[at]);
        // Patience is measured for each statement and not for the whole reading transaction.
        started_ = Clock::now();
        auto outcome = step(statement.get(), wanted);
        // step may stop at a row it does not need to go beyond. The reset ends that read and lets
        // the next run bind again; step has by then already turned a failure into an Error.
        sqlite3_reset(statement.get());
        return outcome;
    }

    Status command(const std::string& text) override {
        if (sqlite3_exec(handle_.get(), text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return lastError();
        return {};
    }

    Status define(const std::string& text) override {
        TRY(command(text));
        // The text may have added rows to StoredFunction, which statements can call only once they
        // are registered.
        return loadFunctions();
    }

    /// The one writer has the whole file from the start, which leaves nothing to lock.
    /// In WAL mode a normal commit leaves the log to be flushed by the next full one.
    Status begin(Durability durability) override {
        relaxed_ = durability == Durability::Deferred;
        return command(relaxed_ ? "pragma synchronous = normal; begin immediate" : "begin immediate");
    }
    Status commit() override { return ended(command("commit")); }
    Status rollBack() override { return ended(command("rollback")); }
    Status lock(const std::string&) override { return {}; }

    Status beginReading(std::chrono::milliseconds patience) override {
        constexpr int stepsBetweenLooks = 10'000;
        patience_ = patience;
        started_ = Clock::now();
        // Every 10,000 steps of its virtual machine SQLite asks hasLostPatience. A nonzero answer
        // interrupts the statement, which lastError reports as taking too long.
        sqlite3_progress_handler(handle_.get(), stepsBetweenLooks, hasLostPatience, this);
        return command("begin; pragma query_only = on");
    }

    // Lifts the time limit and the ban on writing, but leaves the transaction itself open for
    // commit or rollBack.
    void endReading() override {
        sqlite3_progress_handler(handle_.get(), 0, nullptr, nullptr);
        sqlite3_exec(handle_.get(), "pragma query_only = off", nullptr, nullptr, nullptr);
    }

private:
    using Clock = std::chrono::steady_clock;

    /// Every other transaction is flushed to disk as it commits.
    Status ended(Status outcome) {
        if (!relaxed_) return outcome;
        relaxed_ = false;
        TRY(command("pragma synchronous = full"));
        return outcome;
    }

    static int hasLostPatience(void* self) {
        const auto& driver = *static_cast<SQLiteDriver*>(self);
        return Clock::now() - driver.started_ > driver.patience_;
    }

    /// SQLite has no functions written in SQL, so their selects are kept in a table and run from here.
    struct StoredFunction {
        SQLiteDriver* driver;
        std::string body;
        Statement idle;
    };

    Status loadFunctions() {
        // Asked without a column, this only tells whether the table exists. A database that is
        // still empty has none, and that is no error.
        if (sqlite3_table_column_metadata(handle_.get(), nullptr, "StoredFunction", nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr) != SQLITE_OK)
            return {};
        static constexpr Type columns[] = {Type::Text, Type::Integer, Type::Text};
        TRY_VALUE(stored, run("select Name, Parameters, Body from StoredFunction", {}, {columns}));
        for (const auto& row : stored.rows) {
            // A name that is already registered is skipped, since SQLite holds the address of its
            // entry. Bodies are not prepared here but at the first call, so one may use a function
            // that is loaded after it.
            const auto [entry, isNew] = functions_.try_emplace(row[0].asText(), StoredFunction{this, row[2].asText()});
            if (isNew)
                sqlite3_create_function(handle_.get(), entry->first.c_str(), row[1].as<int>(), SQLITE_UTF8,
                                        &entry->second, callStoredFunction, nullptr, nullptr);
        }
        return {};
    }

    static void callStoredFunction(sqlite3_context* context, int count, sqlite3_value** values) {
        auto& function = *static_cast<StoredFunction*>(sqlite3_user_data(context));
        // Taking the statement out makes recursion work: when f(3) calls f(2), the inner call
        // finds none idle and prepares its own. On return the outer one puts its statement back,
        // which finalizes the inner one.
        Statement statement = std::move(function.idle);
        if (const Status ready = function.driver->prepare(statement, function.body); !ready)
            return answerError(context, ready.error());
        // A body may use fewer parameters than the function takes; binding the surplus would fail.
        count = std::min(count, sqlite3_bind_parameter_count(statement.get()));
        for (int at = 0; at < count; ++at) sqlite3_bind_value(statement.get(), at + 1, values[at]);
        const int state = sqlite3_step(statement.get());
        // SQLite copies the value, which would be gone after the reset below. A select without a
        // row sets no result and so answers null.
        if (state == SQLITE_ROW) sqlite3_result_value(context, sqlite3_column_value(statement.get(), 0));
        if (state != SQLITE_ROW && state != SQLITE_DONE) answerError(context, function.driver->lastError());
        sqlite3_reset(statement.get());
        function.idle = std::move(statement);
    }

    Status prepare(Statement& statement, const std::string& text) {
        if (statement) return {};
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v3(handle_.get(), text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr) != SQLITE_OK)
            return lastError();
        statement.reset(made);
        return {};
    }

    Result<StatementOutcome> step(sqlite3_stmt* statement, WantedRows wanted) {
        // Tested before the first step, so that a write with too few columns to return changes
        // nothing.
        if (wanted.columns.size() > static_cast<std::size_t>(sqlite3_column_count(statement))) return tooFewColumns();
        StatementOutcome outcome;
        const bool writes = !sqlite3_stmt_readonly(statement);
        int state = SQLITE_ROW;
        std::vector<bool> decimal;
        while ((state = sqlite3_step(statement)) == SQLITE_ROW) {
            if (outcome.rows.size() < wanted.most) {
                // Asked after the first step, because that step may prepare the statement anew
                // when the schema has changed.
                if (outcome.rows.empty()) decimal = decimalColumns(statement, wanted.columns);
                auto& row = outcome.rows.emplace_back();
                row.reserve(wanted.columns.size());
                for (std::size_t column = 0; column < wanted.columns.size(); ++column) {
                    TRY_VALUE(value,
                              readColumn(statement, static_cast<int>(column), wanted.columns[column], decimal[column]));
                    row.push_back(std::move(value));
                }
            }
            // A write is committed, or fails to be, only at its last step.
            if (!writes && outcome.rows.size() == wanted.most) return outcome;
        }
        if (state != SQLITE_DONE) return lastError();
        // Rows beyond `most` are dropped, but a write still runs to its end, so this counts all
        // rows that it changed.
        if (writes) outcome.written = sqlite3_changes64(handle_.get());
        return outcome;
    }

    // Must be called before the next call on the connection replaces the message. Of "UNIQUE
    // constraint failed: T.Code" the subject is "T.Code"; a message without a colon is its own
    // subject.
    Error lastError() const {
        const std::string message = sqlite3_errmsg(handle_.get());
        const std::size_t colon = message.find(": ");
        const std::string subject = colon == std::string::npos ? message : message.substr(colon + 2);
        switch (sqlite3_extended_errcode(handle_.get())) {
            case SQLITE_CONSTRAINT_PRIMARYKEY:
            case SQLITE_CONSTRAINT_UNIQUE: return duplicateKey(subject);
            case SQLITE_INTERRUPT: return tookTooLong();
            case SQLITE_CONSTRAINT_FOREIGNKEY: return missingReference();
            case SQLITE_CONSTRAINT_CHECK: return {"The value is refused: " + subject + "."};
            default:
                // Overflow shows itself in two ways: sum fails outright, while plain arithmetic
                // turns into a real that a strict decimal column refuses.
                const bool overflowed =
                    message == "integer overflow" || message.starts_with("cannot store REAL value in INT ");
                return overflowed ? numberTooLarge() : Error{message};
        }
    }

    // Declared before the statements and therefore destroyed after them, so they are finalized
    // while the connection is still open.
    Handle handle_;
    bool relaxed_ = false;
    std::unordered_map<std::string, Statement> prepared_;
    // A map, because its entries keep their addresses when others are added.
    std::map<std::string, StoredFunction> functions_;
    /// Of the statement that runs.
    Clock::time_point started_;
    std::chrono::milliseconds patience_{};
};

Error fileProblem(std::string_view action, const std::string& path, const std::string& reason) {
    return {"Cannot " + std::string(action) + " the database \"" + path + "\": " + reason + "."};
}

// WAL mode is recorded in the file, so openFile need not set it. It comes first because the mode
// cannot change inside a transaction that `fill` begins.
Status fillFile(const std::string& path, const DatabaseFiller& fill) {
    TRY_VALUE(driver, openFile(path));
    TRY(driver->command("pragma journal_mode = wal"));
    return fill(std::move(driver));
}

}  // namespace

Result<std::unique_ptr<Driver>> openFile(const std::string& path) {
    // SQLite would open a write-protected file for reading only and fail at the first write; this
    // refuses it at once, with the system's reason.
    if (access(path.c_str(), R_OK | W_OK) != 0)
        return fileProblem("open", path, std::generic_category().message(errno));
    // With a folder before it, no name has a special meaning to SQLite.
    const std::string plainPath = path.starts_with('/') ? path : "./" + path;
    sqlite3* opened = nullptr;
    const int state = sqlite3_open_v2(plainPath.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite mostly returns a handle even when opening fails, so it gets its owner before the
    // state is looked at.
    auto driver = std::make_unique<SQLiteDriver>(Handle(opened));
    if (state != SQLITE_OK) return fileProblem("open", path, sqlite3_errstr(state));
    if (const Status ready = driver->setUp(); !ready) return fileProblem("open", path, ready.error().message);
    return std::unique_ptr<Driver>(std::move(driver));
}

Status createFile(const std::string& path, const DatabaseFiller& fill) {
    constexpr mode_t asTheMaskAllows = 0666;
    // O_EXCL makes the test for an existing file and the creation one step, so of two callers only
    // one succeeds. SQLite takes the empty file for an empty database.
    const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, asTheMaskAllows);
    if (file < 0)
        return fileProblem("create", path,
                           errno == EEXIST ? "it already exists" : std::generic_category().message(errno));
    close(file);
    Status filled = fillFile(path, fill);
    // Only a file made by this call gets here, so a database that existed before is not removed.
    // The log and its index go too, since a later database of that name would find them.
    if (!filled)
        for (const char* suffix : {"", "-wal", "-shm"}) unlink((path + suffix).c_str());
    return filled;
}

}  // namespace stock
