/*
 * Takes an allocated document through its surrounding windows: the browse, the header form, the
 * allocation, and then approval, posting and the printed page. Two clerks with their own windows
 * work on the same company, so what one saves decides whether the other's approval goes through.
 * The second test opens the header form read-only and checks that the allocation under it inherits
 * that state.
 */
#include "src/adjustment/debit/browse.h"
#include "src/adjustment/debit/header_form.h"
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
    company.run("update DBA.INTransHdr set ContraListID='USE';"
                "insert into DBA.ZKCCTpl (TemplateID, COAID) values ('BOTH', 5200);"
                "insert into DBA.ZKCCTplDtl (TemplateID, COAID, LineNo, CC_No, CC_ID, Pct) values"
                " ('BOTH', 5200, 1, 1, 'PROD', 100.0), ('BOTH', 5200, 2, 2, 'NORTH', 100.0);");
    // The approver's browse stays open from this refusal on; the same button works later, once the
    // clerk has completed the allocation.
    Clerk approver(company, "APPROVER1");
    EXPECT_THAT(approver.open(TADJUSTDB).press("?APPROVE").message(), HasSubstr("Cost Center"));

    // The refused ?OK must not lose this text: it is looked for on the printed page at the end.
    clerk.open(TADJUSTDB).press("?CHANGE").type("?INT4:TRMANUALREF", "Typed before");
    EXPECT_THAT(clerk.press("?OK").message(), HasSubstr("Cost Center"));
    // The template puts the whole amount on one cost centre of each dimension; the chooser then shares the
    // department with another, and the region goes elsewhere by hand.
    clerk.press("?CC").press("?LOC:TPL_").type("?LOC:TPL", "both");
    EXPECT_THAT(stored(), ElementsAre("1 PROD 100% 1000 1000 0.1", "2 NORTH 100% 1000 1000 0.1"));
    // PROD is marked already from the template, so Insert adds ADMIN and the department is split
    // 50 to 50.
    clerk.press("?SHOWALL").key(Key::Insert).press("?PRORATE").press("?OK");
    clerk.highlight("Region").press("?DELETE").yes();
    clerk.press("?INSERT").choose("?LOC:CCID", "South").type("?INT7:AMOUNT", "1000").press("?OK");
    // SOUTH was entered as an amount and shows 100 without the percent sign that the shares by
    // percentage carry.
    EXPECT_THAT(stored(),
                ElementsAre("1 ADMIN 50% 500 500 0.05", "1 PROD 50% 500 500 0.05", "2 SOUTH 100 1000 1000 0.1"));
    EXPECT_EQ(clerk.press("?CLOSE").press("?OK").depth(), 1);

    approver.press("?APPROVE").press("?POST").press("?PRINT");
    const std::string page = reports.take().at(0).text();
    for (const char* text : {"Posted", "Typed before", "PROD Production 50.00 500.00", "SOUTH South 100.00 1,000.00"})
        EXPECT_THAT(page, HasSubstr(text));
    expectBooksBalance();
}

TEST_P(AllocatedDocument, ShownReadOnlyStaysReadOnlyInItsAllocation) {
    allocate(1, "ADMIN", 40);
    company.configure("IN_CostCenterDN2_CLERK", "0");
    clerk.open(
        [this] {
            INT4.find(document.SiteID, document.Sys);
            FADJUSTDB2(1);
        },
        Request::Change);
    clerk.press("?CC").key(Key::Down).key(Key::Up);
    // Of the allocation's controls that usable() looks at, only ?CHANGE is left, and it opens a
    // line that cannot be saved.
    EXPECT_EQ(usable(), "?CHANGE");
    EXPECT_FALSE(clerk.press("?CHANGE").canUse("?OK"));
    // Only 40 percent is allocated, yet the read-only window closes without asking for a balance.
    EXPECT_EQ(clerk.press("?CANCEL").press("?CLOSE").depth(), 1);
    EXPECT_FALSE(clerk.canUse("?INT4:HEADERNOTE"));
    EXPECT_EQ(company.value<int>("select max(Void_) from DBA.INTransHdr"), 0);
}

}  // namespace
}  // namespace stock
