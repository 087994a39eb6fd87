/*
 * Builds the sample company from its script on each engine and checks that its documents cover the
 * intended kinds and states, that its books balance and that chosen stocks and open order
 * quantities have the expected figures. It sets up its own database instead of using the ledger
 * fixture.
 */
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
    // Declared before the connection and so destroyed after it: the location outlives the database
    // opened in it.
    const EmptyLocation place(GetParam());
    ASSERT_TRUE(succeeded(createCompany(place.location(), script.str())));
    auto database = Database::open(place.location());
    ASSERT_TRUE(succeeded(database));
    const ThreadConnection connection(std::move(*database));

    expectBooksBalance();
    constexpr int kinds = 5, states = 4;
    // Counts distinct combinations, 5 * 4 = 20, so a missing one fails and so does an extra one.
    EXPECT_EQ(
        *db().scalar<int>(sql(
            "select count(*) from (select distinct TransCode, RO_, Approved, Posted, Void_ from DBA.INTransHdr) x")),
        kinds * states);
    EXPECT_EQ(stockOf("BEARING", "TRANSIT"), 8);
    EXPECT_EQ(stockValueOf("BEARING", "TRANSIT"), 8 * 31000);
    EXPECT_EQ(stockOf("NUT-M8", "SBY-A1"), 100);

    // Looks for a transfer type of the site that no document uses; finding none means that each
    // has an example.
    EXPECT_FALSE(*db().exists(sql("select 1 from DBA.ZKTrType t where t.TransCode=20 and t.RO_ in (0, 3) and not "
                                  "exists (select 1 from DBA.INTransHdr d where d.TrType=t.TrType and d.SiteID='JKT')"
                                  " and t.SiteID='JKT'")))
        << "Each kind of location transfer has an example.";
    const auto outstanding = [](const char* view, const char* number, int line) {
        // The view name becomes part of the statement text, since a parameter can stand for a
        // value but not for a table.
        return *db().scalar<Decimal>(
            sql("select QtyOutStanding from DBA.? where TRNo=? and LineNo=?", Sql::trusted(view), number, line));
    };
    EXPECT_EQ(outstanding("vSO_Outstanding20", "SO-0001", 1), 36);
    EXPECT_EQ(outstanding("vSO_Outstanding20", "WO-0001", 1), 0) << "A saved line takes its part at once.";
    EXPECT_EQ(outstanding("vCS2LocTrf", "CS-0001", 2), 24);
    EXPECT_EQ(stockOf("BOLT-M8", "JKT-SHIP"), 24);
}

}  // namespace
}  // namespace stock
