/*
 * Gives tests a company database that they can change freely without building it anew each time.
 * The first request for an engine builds one database from the script; after that SQLite hands out
 * copies of the file, while PostgreSQL keeps its one database and puts the rows back. Company
 * holds a connection to the result, and FailingStatements makes chosen statements fail through a
 * check that counts them. Errors in setting up throw, whereas errors in a test's own statements
 * are recorded and the test goes on.
 */
#include "tests/support/company.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/database/driver.h"
#include "platform/database/setup.h"
#include "platform/routines/routines.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

namespace fs = std::filesystem;

/// Without its company a test cannot go on; GoogleTest reports the exception as that test's failure.
void require(const Status& status) {
    if (!status) throw std::runtime_error("The test company: " + status.error().message);
}

template <class T>
T required(Result<T> result) {
    if (!result) require(result.error());
    return std::move(*result);
}

std::string serverAddress() {
    const char* address = std::getenv("STOCK_TEST_POSTGRES");
    return address ? address : "";
}

// The process id keeps test programs that run side by side apart, and the random number does so
// for names within one program. Lower-case letters, digits and underscores let PostgreSQL take the
// name without quotes.
std::string uniqueName() {
    return "stock_test_" + std::to_string(getpid()) + "_" + std::to_string(std::random_device()());
}

/// In memory where the system has such a folder, so that a durable commit costs nothing.
fs::path scratchFolder() { return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path(); }

void removeDatabaseFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) unlink((path + suffix).c_str());
}

/// The file of which every SQLite company is a copy.
struct TemplateFile {
    TemplateFile() { createTestCompany(place.location()); }
    EmptyLocation place{Engine::SQLite};
};

/// The one database of this process. Putting its rows back is a hundred times faster than making another.
class ServerDatabase {
public:
    ServerDatabase() {
        createTestCompany(location());
        keeper_ = required(connectToServer(location()));
        require(keeper_->command(keepFreshRows));
    }

    const std::string& location() const { return place_.location(); }
    // Has to run on the keeper's connection: its session has the replica role, in which foreign
    // keys are not checked, so tables can be emptied and filled in any order. A table that began
    // empty is only emptied; one with rows also gets them back from its copy in "fresh".
    void reset() { require(keeper_->command("select fresh.restore()")); }

private:
    // What a test defines lands in the schema "scratch", which is first on the search path.
    static constexpr const char* keepFreshRows = R"(
        create schema fresh;
        create schema scratch;
        set session_replication_role = replica;
        do $$
        declare
            name text;
            filled boolean;
            steps text := 'drop schema scratch cascade; create schema scratch;';
        begin
            for name in select tablename from pg_tables where schemaname = 'public' loop
                steps := steps || format('delete from public.%I;', name);
                execute format('select exists (select from public.%I)', name) into filled;
                continue when not filled;
                execute format('create table fresh.%1$I as table public.%1$I', name);
                steps := steps || format('insert into public.%1$I table fresh.%1$I;', name);
            end loop;
            execute format('create function fresh.restore() returns void language plpgsql as %L',
                           'begin ' || steps || ' end');
            execute format('alter database %I set search_path = scratch, public', current_database());
        end $$)";

    // Declared before keeper_ and so destroyed after it: the connection goes first, then the
    // database is dropped.
    EmptyLocation place_{Engine::PostgreSQL};
    std::unique_ptr<Driver> keeper_;
};

std::string freshCompany(Engine engine) {
    if (engine == Engine::PostgreSQL) {
        static ServerDatabase server;
        server.reset();
        return server.location();
    }
    static const TemplateFile original;
    const fs::path copy = scratchFolder() / uniqueName();
    // Copies the main file alone, so createTestCompany must have left nothing behind in a -wal
    // file.
    fs::copy_file(original.place.location(), copy);
    return copy;
}

}  // namespace

void createTestCompany(const std::string& location) {
    // The initialiser runs at the first call only, so the routines are installed once per process
    // and before the first database is made.
    [[maybe_unused]] static const bool installed = (installRoutines(), true);
    const std::ifstream file(STOCK_TEST_COMPANY);
    if (!file) throw std::runtime_error("Cannot read " STOCK_TEST_COMPANY);
    std::ostringstream script;
    script << file.rdbuf();
    require(createCompany(location, script.str()));
}

std::vector<Engine> enginesUnderTest() {
    if (serverAddress().empty()) return {Engine::SQLite};
    return {Engine::SQLite, Engine::PostgreSQL};
}

std::string nameOf(Engine engine) { return engine == Engine::SQLite ? "SQLite" : "PostgreSQL"; }
void PrintTo(Engine engine, std::ostream* out) { *out << nameOf(engine); }

Company::Company(Engine engine) : engine_(engine), location_(freshCompany(engine)) { connection_.emplace(connect()); }

Company::~Company() {
    connection_.reset();
    if (engine_ == Engine::SQLite) removeDatabaseFile(location_);
}

std::unique_ptr<Database> Company::connect() const { return required(Database::open(location_)); }

void Company::run(const Sql& statement) { EXPECT_TRUE(succeeded(db().execute(statement))) << statement.text(); }
void Company::run(std::string_view script) { EXPECT_TRUE(succeeded(runScript(script))) << script; }

void Company::configure(std::string_view key, std::string_view value) {
    run(sql("delete from DBA.ZKConfig where ConfigID=?", key));
    run(sql("insert into DBA.ZKConfig (ConfigID, ConfigValue) values (?, ?)", key, value));
}

Value Company::first(const Sql& query, Type type) {
    const Result<Value> answer = db().first(query, type);
    EXPECT_TRUE(succeeded(answer)) << query.text();
    return answer ? *answer : Value();
}

EmptyLocation::EmptyLocation(Engine engine) : engine_(engine), name_(uniqueName()) {
    const std::string server = serverAddress();
    // The database name joins parameters that the address may already have: one ending in "?a=1"
    // goes on with "&dbname=stock_test_7_9", one without any with "?dbname=stock_test_7_9".
    const char* separator = server.find('?') == std::string::npos ? "?" : "&";
    location_ = engine == Engine::SQLite ? (scratchFolder() / name_).string() : server + separator + "dbname=" + name_;
}

// Connects to the server's own address, because PostgreSQL does not drop the database that a
// session is connected to. A place that was never used is no error.
EmptyLocation::~EmptyLocation() {
    if (engine_ == Engine::SQLite)
        removeDatabaseFile(location_);
    else if (const auto server = connectToServer(serverAddress()))
        static_cast<void>((*server)->command("drop database if exists " + name_ + " with (force)"));
}

struct FailingStatements::Counts {
    std::atomic<int> matches = 0;
    std::atomic<int> failures = 0;
    std::mutex mutex;
    std::vector<std::string> failed;
};

FailingStatements::FailingStatements(std::string_view part, int spared, int failing)
    : counts_(std::make_shared<Counts>()) {
    // The check holds its own share of the counts, so a statement still running on another thread
    // can finish counting after this object is gone.
    checkStatementsWith([counts = counts_, part = lower(part), spared, failing](const Sql& statement) -> Status {
        // Only texts that hold the part are counted. With spared 1 and failing 2, the first match
        // runs, the second and third fail, and the fourth runs again.
        if (lower(statement.text()).find(part) == std::string::npos || ++counts->matches <= spared) return {};
        // Claims a failure first and gives it back when that is over the limit, so two threads
        // cannot both take the last one.
        if (++counts->failures > failing) {
            --counts->failures;
            return {};
        }
        const std::lock_guard lock(counts->mutex);
        counts->failed.push_back(statement.text());
        return Error{"Injected failure"};
    });
}

FailingStatements::~FailingStatements() { checkStatementsWith({}); }

int FailingStatements::failures() const { return counts_->failures; }

std::vector<std::string> FailingStatements::failed() const {
    const std::lock_guard lock(counts_->mutex);
    return counts_->failed;
}

}  // namespace stock
