#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/database.h"

namespace stock {

enum class Engine { SQLite, PostgreSQL };

/// SQLite, and PostgreSQL too when STOCK_TEST_POSTGRES holds the address of a server's administrator.
std::vector<Engine> enginesUnderTest();
std::string nameOf(Engine engine);
void PrintTo(Engine engine, std::ostream* out);

/// Makes a database with the rows of test_company.sql at a location where there is none, such as a server's that the
/// test runs itself. Whatever goes wrong throws.
void createTestCompany(const std::string& location);

/// A fresh database with the rows of test_company.sql, which is db() on the thread that made it. Whatever goes wrong
/// in one of its operations fails the test. A program has one company per engine at a time.
class Company {
public:
    explicit Company(Engine engine);
    Company(const Company&) = delete;
    Company& operator=(const Company&) = delete;
    ~Company();

    Engine engine() const { return engine_; }
    /// What Database::open() takes.
    const std::string& location() const { return location_; }
    /// For another thread: `ThreadConnection connection(company.connect());`.
    std::unique_ptr<Database> connect() const;

    void run(const Sql& statement);
    /// Statements that end in semicolons.
    void run(std::string_view script);
    /// Sets a key of the configuration table.
    void configure(std::string_view key, std::string_view value);

    /// The first column of the first row; zero or empty for null or no row.
    template <class T>
    T value(const Sql& query) {
        return first(query, typeOf<T>()).template as<T>();
    }
    template <class T>
    T value(std::string_view query) {
        return value<T>(Sql::trusted(std::string(query)));
    }

private:
    static Value first(const Sql& query, Type type);

    Engine engine_;
    std::string location_;
    std::optional<ThreadConnection> connection_;
};

/// A place where no database is yet. What a test creates there is removed with this object.
class EmptyLocation {
public:
    explicit EmptyLocation(Engine engine);
    EmptyLocation(const EmptyLocation&) = delete;
    EmptyLocation& operator=(const EmptyLocation&) = delete;
    ~EmptyLocation();

    const std::string& location() const { return location_; }

private:
    Engine engine_;
    std::string name_;
    std::string location_;
};

/// While it lives, statements whose text holds `part` (without case) fail with the message "Injected failure", on the
/// connections of every thread. The first `spared` of them still run, and those after the first `failing` failures run
/// again; an empty `part` matches every statement.
class FailingStatements {
public:
    explicit FailingStatements(std::string_view part, int spared = 0, int failing = std::numeric_limits<int>::max());
    FailingStatements(const FailingStatements&) = delete;
    FailingStatements& operator=(const FailingStatements&) = delete;
    ~FailingStatements();

    /// How many statements it has made fail.
    int failures() const;
    /// The texts of those statements, in the order in which they failed.
    std::vector<std::string> failed() const;

private:
    struct Counts;
    std::shared_ptr<Counts> counts_;
};

/// `class Posting : public DatabaseTest {}; ON_BOTH_ENGINES(Posting); TEST_P(Posting, …)`.
class DatabaseTest : public testing::TestWithParam<Engine> {
protected:
    Company company{GetParam()};
};

/// `EXPECT_TRUE(succeeded(INT4.store()))` shows the error when there is one.
template <class Outcome>
testing::AssertionResult succeeded(const Outcome& outcome) {
    return outcome ? testing::AssertionSuccess() : testing::AssertionFailure() << outcome.error().message;
}

/// The message of a failed Status or Result; empty when it succeeded.
template <class Outcome>
std::string errorOf(const Outcome& outcome) {
    return outcome ? std::string() : outcome.error().message;
}

}  // namespace stock

#define ON_BOTH_ENGINES(Suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(::stock::enginesUnderTest()), \
                             [](const auto& test) { return ::stock::nameOf(test.param); })
