#include <fstream>
#include <sstream>

#include "platform/database/setup.h"
#include "platform/routines/routines.h"
#include "tests/ledger/ledger_test.h"

namespace stock {
namespace {

class SampleDocuments : public testing::TestWithParam<Engine> {};
ON_BOTH_ENGINES(SampleDocuments);

TEST_P(SampleDocuments, ShowEveryKindInEveryStateAndBalance) {
    std::ostringstream script;
    script << std::ifstream(STOCK_SAMPLE_COMPANY).rdbuf();
    installRoutines();
    const EmptyLocation place(GetParam());
    ASSERT_TRUE(succeeded(createCompany(place.location(), script.str())));
    auto database = Database::open(place.location());
    ASSERT_TRUE(succeeded(database));
    const ThreadConnection connection(std::move(*database));

    expectBooksBalance();
    constexpr int kinds = 5, states = 4;
    EXPECT_EQ(
        *db().scalar<int>(sql(
            "select count(*) from (select distinct TransCode, RO_, Approved, Posted, Void_ from DBA.INTransHdr) x")),
        kinds * states);
    EXPECT_EQ(stockOf("BEARING", "TRANSIT"), 8);
    EXPECT_EQ(stockValueOf("BEARING", "TRANSIT"), 8 * 31000);
    EXPECT_EQ(stockOf("NUT-M8", "SBY-A1"), 100);
}

}  // namespace
}  // namespace stock
