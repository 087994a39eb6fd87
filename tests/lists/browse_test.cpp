/*
 * Drives QMBSQL1 lists through a simulated clerk and compares the highlight, the page and the
 * record buffers with values worked out from 23 known rows. The fixture writes those rows to the
 * database; a test then opens a window procedure on them, sends keys and clicks, and reads back
 * the highlighted branch or a whole column. Some tests change or delete rows by direct SQL while
 * the window is open, as another user would, or make statements fail. The series list is four rows
 * high, so the expected pages follow from the rows' numbers.
 */
#include "platform/host/browse.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/host/list_layout.h"
#include "platform/records/setup.h"
#include "platform/records/tax_series.h"
#include "platform/runtime/text.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = Clerk::Texts;

/// Has few distinct values in each column but its branch, and empty ones among them.
struct Series {
    std::string entity;
    std::string branch;
    std::string company;
    int lastNo;
    Date registered;

    /// The entity "E0" does not exist.
    std::string entityName() const { return entity == "E1" ? "First entity" : entity == "E2" ? "Second entity" : ""; }
};

// Branches are unique and rise together with the entities, so the vector is already in the order
// of the key, entity and then branch. The tests rely on this where they break ties.
std::vector<Series> someSeries() {
    // Beta is the beginning of beta two, and O'Neil has a quote, a semicolon and a comment mark
    // that would upset SQL text built without parameters.
    const char* companies[] = {"alpha", "Beta", "", "ALPHA", "beta two", "O'Neil; --", "gamma"};
    std::vector<Series> all;
    // Row 9 gets entity E1, branch 109, an empty company, last number 0 and no date. Six rows
    // share the last number -10, more than a page of four, so paging has to go on correctly inside
    // one value.
    for (int n = 0; n < 23; ++n)
        all.push_back({"E" + std::to_string(n / 8), std::to_string(100 + n), companies[n % 7], n % 4 * 10 - 10,
                       n % 3 == 0 ? Date() : Date::of(2026, 1, 1 + n % 2)});
    return all;
}

void seriesForm() {
    WINDOWMANAGER window(
        "Form", {"Series", Column{entry("?ENTITY", ZKT4.EntityID, "@s10"), entry("?BRANCH", ZKT4.BranchCode, "@s3"),
                                  entry("?COMPANY", ZKT4.CompanyName, "@s100"), okButton(), cancelButton()}});
    window.updates({ZKT4});
    window.Run();
}

void seriesBrowseReading(bool wholeOnlyHighlighted) {
    WINDOWMANAGER window(
        "Browse",
        {"Browse",
         Column{searchBar(),
                browseList({column("Branch", ZKT4.BranchCode, "@s3"), column("Company", ZKT4.CompanyName, "@s100"),
                            column("Last", ZKT4.LastNo, "@n-14"), column("Date", ZKT4.TaxRegDate, "@d6-"),
                            column("Entity", ZKE.EntityName, "@s50")}),
                Buttons{updateButtons(), selectButton(), exitButton()}}});
    // With a page this small the 23 rows need several pages, and rows must be fetched after a few
    // keys.
    window["?LIST"].page.capacity = 4;
    QMBSQL1 list(window, "?LIST", ZKT4);
    // The rows of E0 have no ZKE record, but must stay in the list with an empty entity name.
    list.AddRelation(ZKE, sql("ZKE.EntityID=ZKT4.EntityID"));
    // Company comes first, and the locator searches it before any order was chosen.
    list.InitLocator({{"Company", ZKT4.CompanyName}, {"Last", ZKT4.LastNo}, {"Date", ZKT4.TaxRegDate}});
    list.InitUpdate({.form = seriesForm});
    list.InitSelect();
    // This must come before Run, which keeps control until the window closes.
    if (wholeOnlyHighlighted) list.readWholeOnlyHighlighted();
    window.Run();
}

void seriesBrowse() { seriesBrowseReading(false); }
/// Its pages hold what it shows and orders by, and its highlighted row whole.
void seriesBrowseOfShownColumns() { seriesBrowseReading(true); }

class Browse : public WindowTest {
protected:
    // The member series is declared further down, but its initializer runs before this body, so
    // the rows are ready here.
    Browse() {
        for (const Series& each : series)
            company.run(sql("insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode, CompanyName, LastNo, TaxRegDate)"
                            " values (?, ?, ?, ?, ?)",
                            each.entity, each.branch, each.company, each.lastNo, each.registered));
    }

    /// The branches that the highlight passes until the key no longer moves it.
    Texts walk(Key key) {
        Texts passed;
        // The current row is recorded before the key is sent, and the loop ends when the key
        // leaves the same branch highlighted. This needs unique branches and a list that stops at
        // its ends: one that wrapped round would never finish.
        for (; passed.empty() || passed.back() != branch(); clerk.key(key)) passed.push_back(branch());
        return passed;
    }
    std::string branch() const { return clerk.cell("Branch"); }
    // The argument goes into the statement as it stands, so it must be quoted codes with commas
    // between them.
    void remove(const char* branches) {
        company.run("delete from DBA.ZKTaxInvoiceNo where BranchCode in (" + std::string(branches) + ");");
    }

    const std::vector<Series> series = someSeries();
};
ON_BOTH_ENGINES(Browse);

TEST_P(Browse, PassesEveryRowOnceInEveryOrderAndDirection) {
    // Company needs compareText, since a plain < would put ALPHA and Beta before alpha. Entity
    // goes by the name shown, so the nameless rows of E0 come first.
    const std::pair<const char*, bool (*)(const Series&, const Series&)> orders[] = {
        {"Branch", [](auto& a, auto& b) { return a.branch < b.branch; }},
        {"Company", [](auto& a, auto& b) { return compareText(a.company, b.company) < 0; }},
        {"Last", [](auto& a, auto& b) { return a.lastNo < b.lastNo; }},
        {"Date", [](auto& a, auto& b) { return a.registered < b.registered; }},
        {"Entity", [](auto& a, auto& b) { return a.entityName() < b.entityName(); }},
    };
    clerk.open(seriesBrowse);
    for (const auto& [header, before] : orders) {
        SCOPED_TRACE(header);
        std::vector<Series> sorted = series;
        // A stable sort keeps equal rows in branch order, as the list must: by Last it begins 100,
        // 104, 108, 112, 116, 120, 101.
        std::ranges::stable_sort(sorted, before);
        Texts rising;
        for (const Series& each : sorted) rising.push_back(each.branch);
        // The falling order reverses ties too: by Last it begins 119, 115, 111.
        const Texts falling(rising.rbegin(), rising.rend());

        clerk.clickHeader(header);
        EXPECT_EQ(walk(Key::Down), rising);
        EXPECT_EQ(walk(Key::Up), falling);
        // The second click on a header turns the order round and must also put the highlight on
        // the new first row, or the walk down would miss rows.
        clerk.clickHeader(header);
        EXPECT_EQ(walk(Key::Down), falling);
        EXPECT_EQ(walk(Key::Up), rising);
    }
}

TEST_P(Browse, MovesByPagesAndKnowsItsEnds) {
    clerk.open(seriesBrowse);
    const ListPage& page = clerk["?LIST"].page;
    EXPECT_EQ(clerk.focus(), "?LIST");
    EXPECT_TRUE(page.atStart && !page.atEnd);
    clerk.key(Key::Down);
    // Each press moves the highlight four rows, but after 121 only one row is left, so the last
    // step is to 122.
    EXPECT_THAT(walk(Key::PageDown), ElementsAre("101", "105", "109", "113", "117", "121", "122"));
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("119", "120", "121", "122"));
    EXPECT_TRUE(!page.atStart && page.atEnd);

    Control* list = clerk.window().find("?LIST");
    // Scrolling moves the page by one row and leaves the highlight on 101, which is still in view.
    clerk.key(Key::Home).key(Key::Down).send({.kind = Input::Kind::Scroll, .control = list, .number = 1});
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("101", "102", "103", "104"));
    EXPECT_EQ(branch(), "101");
    // No rows follow 122 to fill the taller page, so 117 and 118 come in above.
    clerk.key(Key::End).send({.kind = Input::Kind::Resize, .control = list, .number = 6});
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("117", "118", "119", "120", "121", "122"));
    EXPECT_EQ(branch(), "122");
}

TEST_P(Browse, AFailureShowsItsBoxAndOnlyAnotherPageAsksTheDatabase) {
    clerk.open(seriesBrowse);
    {
        const FailingStatements failing("");
        // 102 and 103 are both on the first page, so this move needs no statement. The next row,
        // 104, has to be read, and when that fails the highlight stays on 103.
        clerk.highlight("102").key(Key::Down);
        EXPECT_EQ(failing.failures(), 0);
        EXPECT_THAT(clerk.key(Key::Down).message(), HasSubstr("Injected failure"));
        EXPECT_EQ(branch(), "103");
        EXPECT_EQ(clerk.clickHeader("Last").box().origin, "Browse");
        EXPECT_THAT(clerk.column("Branch"), IsEmpty());
    }
    // The order chosen by the failed click still holds: this key reads the first page by Last,
    // where -10 belongs to 100, 104, 108 and 112.
    clerk.key(Key::Down);
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("100", "104", "108", "112"));
}

TEST_P(Browse, GoesOnPastRowsThatOthersDeleted) {
    clerk.open(seriesBrowse).highlight("103");
    // The next row must be found from the values that the list holds for 103, as the row itself is
    // gone. 104 is gone too, which leaves 105.
    remove("'103', '104', '106'");
    EXPECT_EQ(clerk.key(Key::Down).cell("Branch"), "105");
    remove("'105'");
    // The row is looked up before a form opens, so only the message comes. The page is then read
    // again, and the highlight goes to 107, the next row left.
    EXPECT_EQ(clerk.key(Key::Enter).message(), "This record has been deleted by another user.");
    EXPECT_EQ(clerk.depth(), 1);
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("100", "101", "102", "107"));
    EXPECT_EQ(branch(), "107");
}

TEST_P(Browse, PagesOfWhatItShowsStillPutTheWholeHighlightedRowInTheBuffers) {
    // TaxRegNo is not among the shown columns, so its value tells whether the buffers hold the
    // whole row, and the right one.
    for (const Series& each : series)
        company.run(sql("update DBA.ZKTaxInvoiceNo set TaxRegNo=? where BranchCode=?", "T" + each.branch, each.branch));
    const auto held = [&] {
        std::string row;
        clerk.onThread([&] { row = ZKT4.BranchCode + " " + ZKT4.TaxRegNo + " " + ZKE.EntityName; });
        return row;
    };
    const auto wholeRowOf = [&](const std::string& branch) {
        // The result of find is used unchecked, so the branch must be one of series.
        const Series& its = *std::ranges::find(series, branch, &Series::branch);
        return branch + " T" + branch + " " + its.entityName();
    };
    clerk.open(seriesBrowseOfShownColumns).highlight("104");
    company.run("update DBA.ZKTaxInvoiceNo set TaxRegNo='new' where BranchCode='105';");
    clerk.key(Key::Down).key(Key::Enter).type("?COMPANY", "omega").press("?OK");
    // The text ends in a blank because 105 belongs to E0, which has no entity record.
    EXPECT_EQ(held(), "105 new ");
    EXPECT_THAT(clerk.column("Company"), ElementsAre("beta two", "omega", "gamma", "alpha"));
    // wholeRowOf expects T and the branch, so the number is put back. The company omega may stay,
    // since held does not read it.
    company.run("update DBA.ZKTaxInvoiceNo set TaxRegNo='T105' where BranchCode='105';");
    for (const char* header : {"Branch", "Company"}) {
        SCOPED_TRACE(header);
        clerk.clickHeader(header);
        // There are as many presses as rows, so the last one meets the end of the list, and the
        // buffers must still be whole when the next loop begins.
        for (std::size_t row = 0; row < series.size(); ++row, clerk.key(Key::Down))
            EXPECT_EQ(held(), wholeRowOf(branch()));
        for (std::size_t row = 0; row < series.size(); ++row, clerk.key(Key::PageUp))
            EXPECT_EQ(held(), wholeRowOf(branch()));
    }

    clerk.clickHeader("Branch").highlight("109");
    company.run("update DBA.ZKTaxInvoiceNo set TaxRegNo='fresh' where BranchCode='110';");
    clerk.key(Key::Down).key(Key::Enter).type("?COMPANY", "zeta").press("?OK");
    EXPECT_EQ(held(), "110 fresh First entity");
    EXPECT_THAT(clerk.column("Company"), ElementsAre("Beta", "", "zeta", "beta two"));

    {
        // Only the whole row's read fails: the move changes nothing, neither the page nor the buffers.
        const FailingStatements failing("TaxRegNo");
        // Up stays on the page, while PageDown and Home need another one. The old page must
        // therefore be kept until the new highlighted row has been read whole.
        for (const Key key : {Key::Up, Key::PageDown, Key::Home}) {
            EXPECT_THAT(clerk.key(key).message(), HasSubstr("Injected failure"));
            EXPECT_EQ(branch(), "110");
            EXPECT_EQ(held(), "110 fresh First entity");
            EXPECT_THAT(clerk.column("Company"), ElementsAre("Beta", "", "zeta", "beta two"));
        }
    }
    // A row that somebody deleted goes when the highlight comes to it, and the page is read again.
    remove("'109'");
    // Up heads for 109, finds it gone and leaves the highlight on 110; only the next press reaches
    // 108.
    EXPECT_EQ(clerk.key(Key::Up).cell("Branch"), "110");
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("108", "110", "111", "112"));
    EXPECT_EQ(held(), "110 fresh First entity");
    EXPECT_EQ(clerk.key(Key::Up).cell("Branch"), "108");
    EXPECT_EQ(held(), wholeRowOf("108"));
}

TEST_P(Browse, LocatesInTheOrderOfTheList) {
    clerk.open(seriesBrowse);
    const auto found = [&](const char* text, const char* header) { return clerk.type("?LOCATOR", text).cell(header); };
    EXPECT_EQ(found("BETA ", "Branch"), "101");
    EXPECT_EQ(clerk.focus(), "?LIST");
    // No company begins with c, so the next one in the order is taken.
    EXPECT_EQ(found("c", "Company"), "gamma");
    EXPECT_EQ(found("o'neil;", "Company"), "O'Neil; --");
    // A text past the end finds the last row: O'Neil is the last company, and 119 the highest of
    // its branches.
    EXPECT_EQ(found("zz", "Branch"), "119");
    clerk.press("?SORTBUTTON");
    // In falling order b finds the first company that begins with it, not the first one below the
    // bare letter, which would be alpha.
    EXPECT_EQ(found("b", "Company"), "beta two");

    clerk.choose("?SORTLIST", "Last").press("?SORTBUTTON");
    // The values are -10, 0, 10 and 20, so 5 finds 10 in rising order; in falling order it would
    // be 0.
    EXPECT_EQ(found("5", "Last"), "10");
    EXPECT_EQ(clerk.type("?LOCATOR", "five").message(), "This is not a valid number.");
    EXPECT_EQ(clerk.type("?LOCATOR", "99999999999").message(), "The number is too large for this field.");

    clerk.clickHeader("Date");
    EXPECT_EQ(clerk.text("?SORTLIST"), "Date");
    {
        // The rows on both sides of the place come in one statement, where the column has empty dates too.
        const FailingStatements failing("", 1);
        EXPECT_EQ(found("2026-01-02", "Date"), "02-01-2026");
        EXPECT_EQ(failing.failures(), 0);
    }
    EXPECT_EQ(found("1/1/26", "Date"), "01-01-2026");
    clerk.press("?BUTTONLOCATORCLEAR");
    EXPECT_EQ(clerk.text("?LOCATOR"), "");
    // 100 is the first row by date as well, since rows without a date come before the others.
    EXPECT_EQ(branch(), "100");
}

TEST_P(Browse, FollowsItsRowThroughTheForm) {
    clerk.open(seriesBrowse).clickHeader("Company").highlight("109");
    company.run("update DBA.ZKTaxInvoiceNo set CompanyName='fresh' where BranchCode='109';");
    // The page was read before the update, so the form can show the new company only by reading
    // the row again.
    EXPECT_EQ(clerk.key(Key::Enter).text("?COMPANY"), "fresh");
    // Key and sort value both change, so the list must look for its row by the new ones. zeta
    // comes after O'Neil, which makes 999 the last row.
    clerk.type("?BRANCH", "999").type("?COMPANY", "zeta").press("?OK");
    EXPECT_EQ(branch(), "999");
    EXPECT_TRUE(clerk["?LIST"].page.atEnd);

    clerk.key(Key::Insert).type("?ENTITY", "E1").type("?BRANCH", "500").type("?COMPANY", "delta").press("?OK");
    EXPECT_EQ(branch(), "500");
    clerk.key(Key::Delete).yes();
    // The highlight goes to the row after the deleted one: behind delta comes gamma, first at 106.
    EXPECT_EQ(branch(), "106");
}

TEST_P(Browse, FollowsItsRowThroughTheFormInTheOrderOfTheKey) {
    clerk.open(seriesBrowse).highlight("110");
    company.run("update DBA.ZKTaxInvoiceNo set CompanyName='fresh' where BranchCode='111';");
    clerk.key(Key::Enter).type("?COMPANY", "zeta").press("?OK");
    // 111 was not edited here, so its new company shows only because the page is read again after
    // the form.
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("108", "109", "110", "111"));
    EXPECT_THAT(clerk.column("Company"), ElementsAre("Beta", "", "zeta", "fresh"));
    EXPECT_EQ(branch(), "110");

    clerk.key(Key::Insert).type("?ENTITY", "E1").type("?BRANCH", "11A").type("?COMPANY", "delta").press("?OK");
    EXPECT_EQ(branch(), "11A");
    // The key compares branches as text within an entity: 11A comes after 115 in E1, and before
    // 116, which belongs to E2.
    EXPECT_THAT(clerk.column("Branch"), ElementsAre("114", "115", "11A", "116"));
    clerk.key(Key::Delete).yes();
    EXPECT_EQ(branch(), "116");
}

TEST_P(Browse, SelectsOnlyWhenAskedToAndOnlyARow) {
    EXPECT_FALSE(clerk.open(seriesBrowse).visible("?SELECT"));
    // In a window opened to select, Enter chooses the row instead of opening its form, and leaves
    // the series and its entity in the buffers for the caller.
    clerk.key(Key::Esc).open(seriesBrowse, Request::Select).highlight("117").key(Key::Enter);
    EXPECT_EQ(clerk.response(), Response::Completed);
    clerk.onThread([] { EXPECT_EQ(ZKT4.BranchCode + ZKE.EntityName, "117Second entity"); });

    company.run("delete from DBA.ZKTaxInvoiceNo;");
    // Without a row the three buttons must open nothing and give no response.
    clerk.open(seriesBrowse, Request::Select).press("?SELECT").press("?CHANGE").press("?DELETE");
    EXPECT_EQ(clerk.depth(), 1);
    EXPECT_EQ(clerk.key(Key::Esc).response(), Response::Cancelled);
}

TEST_P(Browse, SearchAndSelectEachHaveALetterOfTheirOwn) {
    clerk.open(seriesBrowse, Request::Select).highlight("117");
    EXPECT_EQ(clerk.alt('r').focus(), "?LOCATOR");
    EXPECT_EQ(clerk.alt('s').response(), Response::Completed);
    clerk.onThread([] { EXPECT_EQ(ZKT4.BranchCode, "117"); });
}

TEST_P(Browse, ItsSearchBarIsThePromptTheClearButtonTheLocatorAndTheSortChoice) {
    const Texts bar{"?SEARCHPROMPT", "?BUTTONLOCATORCLEAR", "?LOCATOR", "?QMBSORTPROMPT", "?SORTLIST", "?SORTBUTTON"};
    Texts inOrder;
    // Other controls are passed over, so the test fixes only the presence and relative order of
    // these six.
    for (const Control* control : clerk.open(seriesBrowse).window().controls())
        if (std::ranges::find(bar, control->name()) != bar.end()) inOrder.push_back(control->name());
    EXPECT_EQ(inOrder, bar);
    // The prompt leads past the clear button to the locator, and Tab passes it by.
    EXPECT_EQ(clerk.alt('r').focus(), "?LOCATOR");
    EXPECT_EQ(clerk.key(Key::BackTab).focus(), "?EXIT");
}

TEST_P(Browse, RowsAddedUnderAnUntouchedNewRecordAreNotCancelledUnasked) {
    const auto entityForm = [] {
        WINDOWMANAGER window("Entity", {"Entity", Column{list("?LIST", {column("Branch", ZKT4.BranchCode, "@s3")}),
                                                         childListButtons(), cancelButton()}});
        window.updates({ZKE});
        QMBSQL1 branches(window, "?LIST", ZKT4);
        // The form has no entry for the entity, so the filter names NEW itself; the test types the
        // same code in the series form.
        branches.SetGlobalFilter([] { return sql("ZKT4.EntityID='NEW'"); });
        branches.InitUpdate({.form = seriesForm});
        window.Run();
    };
    clerk.open(entityForm, Request::Insert).press("?INSERT").type("?ENTITY", "NEW").press("?OK");
    // Nothing was typed into the entity's own record, so the added series alone must cause the
    // question.
    EXPECT_EQ(clerk.key(Key::Esc).answer(Answer::Yes), "Are you sure you want to cancel?");
}

TEST_P(Browse, ADetailListFollowsItsMaster) {
    const auto entitiesAndSeries = [] {
        WINDOWMANAGER window("Pair", {"Pair", Column{list("?LIST", {column("Entity", ZKE.EntityID, "@s10")}),
                                                     list("?LIST:2", {column("Branch", ZKT4.BranchCode, "@s3")})}});
        QMBSQL1 details(window, "?LIST:2", ZKT4);
        QMBSQL1 master(window, "?LIST", ZKE);
        details.follow(master);
        // The entity is read from the buffer when this function runs, so the master's row must be
        // there before the details are read.
        details.SetGlobalFilter([] { return sql("ZKT4.EntityID=?", ZKE.EntityID); });
        window.Run();
    };
    clerk.open(entitiesAndSeries);
    // E0 has no record, so the master begins with E1, whose first branch is 108; E2 begins at 116.
    EXPECT_EQ(clerk.cell("Branch", "?LIST:2"), "108");
    EXPECT_EQ(clerk.key(Key::Down).cell("Branch", "?LIST:2"), "116");
}

}  // namespace
}  // namespace stock
