#include <fstream>
#include <sstream>

#include "platform/database/setup.h"
#include "platform/routines/routines.h"
#include "tests/support/company.h"

namespace stock {
namespace {

class SampleCompany : public testing::TestWithParam<Engine> {};
ON_BOTH_ENGINES(SampleCompany);

TEST_P(SampleCompany, LoadsAndItsReferencesHold) {
    installRoutines();
    std::ostringstream script;
    script << std::ifstream(STOCK_SAMPLE_COMPANY).rdbuf();
    const EmptyLocation place(GetParam());
    ASSERT_TRUE(succeeded(createCompany(place.location(), script.str())));
    auto database = Database::open(place.location());
    ASSERT_TRUE(succeeded(database));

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
        ASSERT_TRUE(succeeded(found)) << flaw;
        EXPECT_FALSE(*found) << flaw;
    }
}

}  // namespace
}  // namespace stock
