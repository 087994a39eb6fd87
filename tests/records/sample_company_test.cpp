/*
 * Builds the sample company from its script in an empty location and checks that its data fit
 * together. One test runs queries that look for contradictions between tables, and the other reads
 * the rights of the sample clerks. Both start with load(), which creates the company and opens a
 * connection to it.
 */
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/database/setup.h"
#include "platform/rights/rights.h"
#include "platform/routines/routines.h"
#include "src/frame/outside_procedures.h"
#include "tests/support/company.h"

namespace stock {
namespace {

class SampleCompany : public testing::TestWithParam<Engine> {
protected:
    SampleCompany() : place(GetParam()) { installRoutines(); }

    // An error from creating the company is handed on, so the test reports why the script failed
    // and not merely that nothing could be opened.
    Result<std::unique_ptr<Database>> load() {
        std::ostringstream script;
        script << std::ifstream(STOCK_SAMPLE_COMPANY).rdbuf();
        if (Status created = createCompany(place.location(), script.str()); !created) return created.error();
        return Database::open(place.location());
    }

    const EmptyLocation place;
};
ON_BOTH_ENGINES(SampleCompany);

TEST_P(SampleCompany, LoadsAndItsReferencesHold) {
    auto database = load();
    ASSERT_TRUE(succeeded(database));

    // Each query selects rows that break a rule, so finding one is the failure. The first turns
    // this round with its outer not exists and depends on the current date: today has to lie in a
    // period with status 0 and in a rate period that converts USD to IDR. In the query on order
    // lines, isnull turns a conversion that is impossible into 0, because a comparison with null
    // would drop the line from the result unnoticed.
    const char* const flaws[] = {
        "select 1 where not exists (select 1 from DBA.ZKPeriod p, DBA.ZKXRPeriod x where p.PeriodStatus=0 "
        "and current date between p.StartDate and p.EndDate and current date between x.Date1 and x.Date2 "
        "and DBA.curr_conv(x.XRPeriod, 'USD', 'IDR', 1.0)>0)",
        "select 1 from DBA.ZKTrType t where not exists (select 1 from DBA.ZKApprovalSetDtl d "
        "join DBA.ZKApprovalSetUsers u on u.ApprovalDtlID=d.ApprovalDtlID "
        "join DBA.ZKTrTypeUsers g on g.LoginID=u.ApproverID "
        "where d.ApprovalSetID=t.ApprovalSetID and d.FromAmount=0 and g.TrType=t.TrType)",
        "select 1 from DBA.ZKLogin where DBA.IN_CheckSiteEntity(SiteID, EntityID, LoginID)=0",
        "select 1 from DBA.INRP_ContraAccList l where not exists "
        "(select 1 from DBA.GLCOA a where a.COAID=l.COAID and a.Code=l.Code)",
        "select 1 from DBA.PSTransDtl d join DBA.INItem i on i.ItemID=d.ItemID "
        "where d.Qty<>isnull(DBA.unit_conv(i.UnitSetID, d.UnitID, i.Inventory_Unit, d.QT), 0)",
        "select 1 from DBA.ZKCCTplDtl group by TemplateID, CC_No having sum(Pct)<>100.0",
    };
    for (const char* flaw : flaws) {
        const auto found = (*database)->exists(Sql::trusted(flaw));
        // A query that cannot run must not pass for one that found nothing.
        ASSERT_TRUE(succeeded(found)) << flaw;
        EXPECT_FALSE(*found) << flaw;
    }
}

// Granting every action would grant the one that restricts copying as well.
TEST_P(SampleCompany, ItsClerksMayCopyACostSimulationIntoALocationTransfer) {
    // The bits are counted from 0 in the mask that readRights returns: 0 opens the window, 19
    // forbids copying.
    constexpr std::uint32_t access = 1U << 0, restrictCopy = 1U << 19;
    auto database = load();
    ASSERT_TRUE(succeeded(database));
    // Takes over the database as this thread's connection, through which the calls below reach it
    // without being handed one.
    const ThreadConnection connection(std::move(*database));
    ds_SetPath("sample", "", "", 0, 0, 0);
    for (const char* clerk : {"CLERK", "SBYCLERK"}) {
        const Result<Rights> rights = readRights("quelt", clerk, "fLocTransfer");
        ASSERT_TRUE(succeeded(rights)) << clerk;
        // Only the two bits are compared and the others may be either way. Access has to be set
        // and the restriction clear, so a mask with all bits set fails.
        EXPECT_EQ(rights->mask & (access | restrictCopy), access) << clerk;
    }
    ds_CloseTables();
}

}  // namespace
}  // namespace stock
