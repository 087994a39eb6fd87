#include "platform/database/setup.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/database/driver.h"
#include "platform/database/schema.h"
#include "tests/support/company.h"

namespace stock {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Creation : public testing::TestWithParam<Engine> {
protected:
    EmptyLocation place{GetParam()};
};
ON_BOTH_ENGINES(Creation);

TEST_P(Creation, ABrokenScriptLeavesNothingAndAnExistingDatabaseIsKept) {
    const std::string good =
        "-- It's a setting; no more.\ninsert into DBA.ZKConfig (ConfigID, ConfigValue)\nvalues ('A', 'x;y');\n";
    EXPECT_THAT(errorOf(createCompany(place.location(), good + "\ninsert into DBA.Nowhere values (1);")),
                StartsWith("Line 5: "));
    EXPECT_THAT(errorOf(Database::open(place.location())), StartsWith("Cannot "));

    ASSERT_TRUE(succeeded(createCompany(place.location(), good)));
    EXPECT_THAT(errorOf(createCompany(place.location(), "")), HasSubstr("already exists"));
    const auto database = Database::open(place.location());
    ASSERT_TRUE(succeeded(database));
    EXPECT_EQ(*(*database)->scalar<std::string>(sql("select ConfigValue from DBA.ZKConfig")), "x;y");
}

TEST_P(Creation, OnAServerTheRolesOfTheLoginsMayWorkAndNoOthers) {
    if (GetParam() == Engine::SQLite) GTEST_SKIP() << "A file has no roles.";
    const char* administrator = std::getenv("STOCK_TEST_POSTGRES");
    ASSERT_NE(administrator, nullptr);
    const auto server = connectToServer(administrator);
    ASSERT_TRUE(succeeded(server));
    for (const char* role : {"setup_clerk", "setup_stranger"})
        ASSERT_TRUE(succeeded((*server)->command("do $$ begin create role " + std::string(role) +
                                                 " login; exception when duplicate_object then null; end $$;")));
    ASSERT_TRUE(
        succeeded(createCompany(place.location(), "insert into DBA.ZKLogin (LoginID) values ('SETUP_CLERK');")));

    const auto as = [&](const char* role) { return Database::open(place.location() + "&user=" + role); };
    const auto clerk = as("setup_clerk");
    ASSERT_TRUE(succeeded(clerk));
    EXPECT_EQ((*clerk)->authenticatedLogin(), "setup_clerk");
    EXPECT_TRUE(succeeded((*clerk)->execute(sql("insert into DBA.ZKSite (SiteID) values ('A')"))));
    EXPECT_THAT(errorOf(as("setup_stranger")), HasSubstr("permission denied"));
}

class Opening : public DatabaseTest {};
ON_BOTH_ENGINES(Opening);

TEST_P(Opening, RefusesAnotherVersionOfTheSchemaNamingBoth) {
    const std::string program = " than this program (version " + std::to_string(schemaVersion) + ").";
    const std::pair<int, std::string> cases[] = {
        {schemaVersion + 1, "The database has a newer schema (version " + std::to_string(schemaVersion + 1) + ")"},
        // One made before accounts kept the cash account that they stand for.
        {schemaVersion - 1, "The database has an older schema (version " + std::to_string(schemaVersion - 1) + ")"},
    };
    for (const auto& [version, refusal] : cases) {
        company.run(sql("update DBA.SchemaVersion set Version=?", version));
        EXPECT_EQ(errorOf(Database::open(company.location())), refusal + program);
    }
}

TEST_P(Opening, KnowsTheLoginOnlyOnAServer) {
    EXPECT_EQ(db().authenticatedLogin(),
              GetParam() == Engine::SQLite ? "" : company.value<std::string>("select session_user"));
}

TEST_P(Opening, AScriptThatCannotBeReadNamesTheLineAndRunsNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"select 'open;", "Line 2: A quote is not closed."},
        {"/* open", "Line 2: A comment is not closed."},
        {"select (1;", "Line 2: \")\" is missing."},
        {"select 1);", "Line 2: \")\" is out of place."},
        {"select if 1=1 then 2;", "Line 2: \"endif\" is missing."},
        {"select 1 # 2;", "Line 2: The character \"#\" is out of place."},
        {"select 1;\nselect 'Caf\xE9';", "Line 3: The text is not UTF-8."},
        {"select " + std::string(1000, '('), "Line 2: The statement is nested too deeply."},
        {"select 0.00001;", "Line 2: The number 0.00001 has more than four places."},
        {"select ?;", "Line 2: The statement does not have one argument for each \"?\"."},
        {"NoResultCall DBA.Nothing();", "Line 2: There is no routine Nothing."},
        {"commit;", "Line 2: A statement cannot begin or end a transaction."},
    };
    for (const auto& [statement, message] : cases) {
        EXPECT_EQ(errorOf(runScript("delete DBA.SchemaVersion;\n" + statement)), message);
        EXPECT_EQ(company.value<int>("select count(*) from DBA.SchemaVersion"), 1);
    }
}

TEST(OpeningAFile, RefusesAndLeavesAloneWhatIsNotOurs) {
    for (const std::string content : {"", "A letter to the bank, and not a database of any kind."}) {
        const EmptyLocation place(Engine::SQLite);
        std::ofstream(place.location()) << content;
        EXPECT_THAT(errorOf(Database::open(place.location())), HasSubstr("not a"));
        EXPECT_EQ(std::filesystem::file_size(place.location()), content.size());
    }
}

TEST(OpeningAServer, SaysInOneLineWhatIsWrongButNeverThePassword) {
    for (const char* address :
         {"postgresql://ann:sesame@/stock?host=/nowhere", "postgresql://ann:sesame%zz@host/stock",
          "postgresql://ann:open@sesame@host/stock", "postgresql://ann:sesame/x@host/stock",
          "postgresql://ann:sesame@[host/stock", "postgress://ann:sesame@host/stock", "host=h password=sesame"}) {
        for (const std::string& message : {errorOf(Database::open(address)), errorOf(createCompany(address, ""))})
            EXPECT_THAT(message, AllOf(Not(""), Not(HasSubstr("sesame")), Not(HasSubstr("\n")))) << address;
    }
}

}  // namespace
}  // namespace stock
