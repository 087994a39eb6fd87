/*
 * Drives the list of tax invoice series and its two nested forms, one for a series and one for a
 * transaction type within it, as a clerk would. The fixture supplies four series in two entities
 * and two type rows, and the tests check messages, list cells and the tables after each step. Much
 * of it turns on one rule: within an entity, a type may belong to one branch, with branch 0 left
 * out of the comparison.
 */
#include "src/accounting/tax_series.h"

#include <gmock/gmock.h>

#include "platform/records/tax_series.h"
#include "tests/support/clerk.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

using testing::ElementsAre;

const std::string typeIsTaken = "This transaction type has been used in another branch code with the same entityid";

class TaxSeries : public WindowTest {
protected:
    TaxSeries() {
        // In E1, branch 001 holds LT and branch 0 holds IT, while 002 holds nothing. E2 has a 001
        // too, without types, to show that entities are kept apart.
        company.run(
            "insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode, SiteID, CompanyName, LastNo) values"
            " ('E1', '0', 'EAST', 'Exempt', 1), ('E1', '001', 'EAST', 'One', 1), ('E1', '002', 'EAST', 'Two', 1),"
            " ('E2', '001', 'EAST', 'Other', 1);"
            "insert into DBA.ZK_INTaxInvoiceSet values ('E1', '001', 'LT'), ('E1', '0', 'IT');");
    }

    Clerk& change(std::string_view series) { return clerk.open(TZK_INTAXINVOICENO).highlight(series).key(Key::Enter); }
    // Needs the form of a series to be open, as change() leaves it.
    Clerk& addType(std::string_view type) { return clerk.press("?INSERT").choose("?TRTYPEDESC_", type).press("?OK"); }
    int typeRows() { return company.value<int>("select count(*) from DBA.ZK_INTaxInvoiceSet"); }
};
ON_BOTH_ENGINES(TaxSeries);

TEST_P(TaxSeries, IsAddedGivenTypesAndDeleted) {
    clerk.open(TZK_INTAXINVOICENO).key(Key::Insert);
    // The tab is missing while the series is new. Types are added below once it has been saved and
    // opened again.
    EXPECT_FALSE(clerk.visible("?TAB:2"));
    clerk.choose("?LOC:ENTITYSTR", "Second entity").type("?ZKT4:COMPANYNAME", "O'Neil").press("?OK");
    // Without a branch code the form stays open and moves to that field.
    EXPECT_EQ(clerk.focus(), "?ZKT4:BRANCHCODE");
    clerk.type("?ZKT4:BRANCHCODE", "007", Key::Enter);
    EXPECT_EQ(clerk.cell("Entity ID") + clerk.cell("Company Name") + clerk.text("?ZKT4:SITEID"), "E2O'NeilMAIN");

    clerk.key(Key::Enter).press("?INSERT");
    EXPECT_THAT(clerk["?TRTYPEDESC_"].choices,
                ElementsAre("Inter-site receipt", "Inter-site transfer", "Location transfer"));
    EXPECT_EQ(clerk.press("?OK").title(), "Record will be Added");
    clerk.choose("?TRTYPEDESC_", "Location transfer").press("?OK");
    // This edits the LT row just added, so the list shows IR in its place and not a second row.
    clerk.key(Key::Enter).choose("?TRTYPEDESC_", "Inter-site receipt").press("?OK");
    EXPECT_THAT(clerk.column("TrType"), ElementsAre("IR"));
    EXPECT_THAT(clerk.column("Description"), ElementsAre("Inter-site receipt"));

    clerk.press("?OK").key(Key::Delete).yes();
    EXPECT_THAT(clerk.column("Company Name"), ElementsAre("Exempt", "One", "Two", "Other"));
    // The two rows are the fixture's own: the IR row went with its series.
    EXPECT_EQ(typeRows(), 2);
}

TEST_P(TaxSeries, AViewOffersNothingToEdit) {
    clerk.onThread([] { ZKT4.find("E1", "001"); }).open(FZK_INTAXINVOICENO, Request::View);
    for (const char* control : {"?LOC:ENTITYSTR", "?ZKT4:BRANCHCODE", "?INSERT", "?DELETE"})
        EXPECT_FALSE(clerk.canUse(control)) << control;
}

TEST_P(TaxSeries, ATypeBelongsToOneBranchOfAnEntity) {
    const struct {
        const char* series;
        const char* type;
        // "Two" is refused LT because 001 has it, and "One" because it has LT already. "Exempt"
        // may take LT, and "Two" may take IT although "Exempt" has it, since branch 0 does not
        // count.
        bool refused;
    } cases[] = {{"Two", "Location transfer", true},
                 {"One", "Location transfer", true},
                 {"Other", "Location transfer", false},
                 {"Exempt", "Location transfer", false},
                 {"Two", "Inter-site transfer", false}};
    for (const auto& [series, type, refused] : cases) {
        SCOPED_TRACE(std::string(series) + ", " + type);
        const int before = typeRows();
        change(series);
        EXPECT_EQ(addType(type).message(), refused ? typeIsTaken : "");
        EXPECT_EQ(typeRows(), refused ? before : before + 1);
        if (refused) {
            EXPECT_EQ(clerk.text("?TRTYPEDESC_"), "");
            // A refused type leaves its own form open, which needs one more Esc than the accepted
            // case.
            clerk.key(Key::Esc);
        }
        clerk.key(Key::Esc).key(Key::Esc);
    }
    // A row saved unchanged must not be refused on account of itself.
    EXPECT_EQ(change("One").press("?CHANGE").press("?OK").message(), "");
}

TEST_P(TaxSeries, EachFormRecallsTheLastSavedRecordByItsOwnKey) {
    change("Two").type("?ZKT4:PREFIXSTR", "FP-");
    addType("Inter-site transfer").press("?OK").key(Key::Esc);
    change("Other").click("?ZKT4:PREFIXSTR").key(Key::CtrlH);
    // The series form recalls with History. In the type form below, History leaves the type empty
    // and CtrlH fills it.
    EXPECT_EQ(clerk.key(Key::History).text("?ZKT4:PREFIXSTR"), "FP-");

    clerk.press("?INSERT").key(Key::History);
    EXPECT_EQ(clerk.text("?TRTYPEDESC_"), "");
    EXPECT_EQ(clerk.key(Key::CtrlH).text("?TRTYPEDESC_"), "Inter-site transfer");
    clerk.press("?OK");
    EXPECT_THAT(clerk.column("TrType"), ElementsAre("IT"));
}

TEST_P(TaxSeries, ATypeIsRefusedWhenItCannotBeChecked) {
    change("Two");
    // Statements containing this text fail for as long as the object lives. The check on other
    // branches is hit, while the count in typeRows() still works.
    const FailingStatements failing("BranchCode<>");
    EXPECT_EQ(addType("Location transfer").message(), "Count ZKTaxInvoiceNo : Injected failure");
    EXPECT_EQ(typeRows(), 2);
}

TEST_P(TaxSeries, TakesItsTypesToAnotherBranchUnlessTheyAreTakenThere) {
    change("Exempt").type("?ZKT4:BRANCHCODE", "003");
    // LT is accepted here although 003 has been typed and 001 holds LT. The clash is reported when
    // the series itself is saved.
    addType("Location transfer");
    EXPECT_THAT(clerk.column("TrType"), ElementsAre("IT", "LT"));
    EXPECT_EQ(clerk.press("?OK").message(), typeIsTaken);

    // With LT gone nothing clashes, and the IT row moves from branch 0 to 003 along with the
    // series.
    clerk.highlight("LT").key(Key::Delete).yes().press("?OK");
    EXPECT_EQ(company.value<std::string>("select BranchCode from DBA.ZK_INTaxInvoiceSet where TrType='IT'"), "003");
}

TEST_P(TaxSeries, SavingMovesItToTheUsersSiteAndKeepsANumberDrawnMeanwhile) {
    EXPECT_EQ(change("One").text("?LOC:ENTITYSTR"), "First entity");
    // The open form read LastNo as 1. Saving must not write that back over the 2.
    company.run("update DBA.ZKTaxInvoiceNo set LastNo=2;");
    clerk.press("?OK");
    EXPECT_EQ(clerk.text("?ZKT4:SITEID") + clerk.cell("Last No"), "MAIN2");
}

TEST_P(TaxSeries, RightsCountForKeysAsForButtons) {
    grantOnly("CLERK", "TZK_INTaxInvoiceNo", {0});
    // With right 0 alone the list opens, but Insert, Enter and Delete bring up no further window,
    // so the depth stays 1.
    clerk.open(TZK_INTAXINVOICENO).key(Key::Insert).key(Key::Enter).key(Key::Delete);
    EXPECT_EQ(clerk.depth(), 1);

    grantOnly("CLERK", "TZK_INTaxInvoiceNo", {});
    EXPECT_NE(clerk.key(Key::Esc).open(TZK_INTAXINVOICENO).message(), "");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
}

}  // namespace
}  // namespace stock
