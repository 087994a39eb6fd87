#include "src/adjustment/debit/browse.h"
#include "tests/cost_centres/allocating.h"
#include "tests/support/reports.h"

namespace stock {
namespace {

using testing::HasSubstr;

class AllocatedDocument : public Allocating {};
ON_BOTH_ENGINES(AllocatedDocument);

TEST_P(AllocatedDocument, GoesFromItsHeaderFormThroughApprovalAndPostingToPaper) {
    RecordedReports reports(company);
    company.configure("CCShowAll", "1");
    company.run("update DBA.INTransHdr set ContraListID='USE';");
    Clerk approver(company, "APPROVER1");
    EXPECT_THAT(approver.open(TADJUSTDB).press("?APPROVE").message(), HasSubstr("Cost Center"));

    clerk.open(TADJUSTDB).press("?CHANGE").type("?INT4:TRMANUALREF", "Typed before");
    EXPECT_THAT(clerk.press("?OK").message(), HasSubstr("Cost Center"));
    clerk.press("?CC")
        .press("?SHOWALL")
        .key(Key::Insert)
        .key(Key::Down)
        .key(Key::Insert)
        .press("?PRORATE")
        .press("?OK");
    clerk.highlight("Region").press("?INSERT").choose("?LOC:CCID", "South").type("?INT7:AMOUNT", "1000").press("?OK");
    EXPECT_EQ(clerk.press("?CLOSE").press("?OK").depth(), 1);

    approver.press("?APPROVE").press("?POST").press("?PRINT");
    const std::string page = reports.take().at(0).text();
    for (const char* text : {"Posted", "Typed before", "PROD Production 50.00 500.00", "SOUTH South 100.00 1,000.00"})
        EXPECT_THAT(page, HasSubstr(text));
    expectBooksBalance();
}

}  // namespace
}  // namespace stock
