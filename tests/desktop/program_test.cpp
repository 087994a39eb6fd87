// The program as its user meets it: the menu, and real windows on a real database.
#include <gmock/gmock.h>

#include "tests/desktop/running_program.h"
#include "tests/support/company.h"
#include "tests/support/language.h"

namespace stock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Positions in the list of series, counted from 0 as Typist::column takes them.
constexpr int branchColumn = 1;
constexpr int companyColumn = 3;

// Each test starts without any tax invoice series, so the counts and columns it reads come from
// rows that it made itself.
class Program : public DatabaseTest {
protected:
    Program() {
        company.run("delete from DBA.ZKTaxInvoiceNo;");
        // SUPER works without rows of its own. Any other login first gets a user level at site
        // MAIN and then the rights to all names, with a mask of -1 that has every bit set.
        if (login == "SUPER") return;
        company.run(
            sql("insert into DBA.ZKLogin (LoginID, UserLevel, SiteID, EntityID) values (?, 3, 'MAIN', 'E1')", login));
        company.run(
            sql("insert into DBA.SecRights (App, LoginID, AccessName, Mask) values ('quelt', ?, '*', -1)", login));
    }

    // The braces build the program directly in the caller's variable; its main window is a widget,
    // which can be neither copied nor moved.
    RunningProgram start() { return {user, {.database = company.location()}}; }
    std::string storedTypes() { return company.value<std::string>("select TrType from DBA.ZK_INTaxInvoiceSet"); }

    // Takes one series through its life in a single run: insert, change, add a type, change and
    // delete the type, delete the series. Each step works on what the step before it left, so
    // their order matters.
    void keepSeriesByKeyboard(const std::string& language) {
        RunningProgram program = start();
        user.screenshot("menu-" + language);
        program.open("Tax Invoice Series");

        // The name has a quote, a semicolon and dashes, which would break a statement built by
        // pasting text together. The letter in 12x3 is not taken by the number field, so 123 is
        // stored.
        user.keys("{Ins}F{Tab}007{Tab}O'Brien; --{Tab}{Tab}{Tab}12x3{Enter}");
        EXPECT_THAT(user.column(companyColumn), ElementsAre("O'Brien; --"));
        EXPECT_EQ(company.value<int>("select LastNo from DBA.ZKTaxInvoiceNo where EntityID='E1'"), 123);
        EXPECT_THAT(user.screenshot("series-" + language).layoutFaults(), IsEmpty());

        // Typing into a field reached by Tab replaces its content, which is why the list later
        // shows Café alone.
        user.keys("{Enter}").tabTo("?ZKT4:COMPANYNAME").keys("Café");
        EXPECT_THAT(user.screenshot("series-form-" + language).layoutFaults(), IsEmpty());
        user.keys("{Ctrl+Tab}{Ins}");
        EXPECT_THAT(user.screenshot("series-type-" + language).layoutFaults(), IsEmpty());
        user.keys("L{Enter}");
        EXPECT_THAT(user.column(0), ElementsAre("LT"));
        EXPECT_THAT(user.screenshot("series-types-" + language).layoutFaults(), IsEmpty());
        user.keys("{Enter}Inter-site t{Enter}");
        EXPECT_EQ(storedTypes(), "IT");
        // The new row ends up with the type that is already in the list, and the form refuses the
        // duplicate.
        user.keys("{Ins}{Ctrl+H}{Enter}");
        EXPECT_THAT(user.message(), testing::StartsWith("This transaction type has been used"));
        user.keys("{Enter}{Esc}");
        // Enter alone takes the default answer, No, so the type must still be there. Only Alt+Y
        // deletes it.
        user.keys("{Del}{Enter}");
        EXPECT_EQ(storedTypes(), "IT") << "No is the default";
        user.keys("{Del}{Alt+Y}");
        EXPECT_EQ(storedTypes(), "");
        user.tabTo("?OK").keys("{Space}");
        EXPECT_THAT(user.column(companyColumn), ElementsAre("Café"));

        // Left moves from the default No to Yes before Enter confirms.
        user.keys("{Del}").screenshot("question-" + language).keys("{Left}{Enter}");
        EXPECT_THAT(user.column(companyColumn), IsEmpty());
        EXPECT_EQ(company.value<int>("select count(*) from DBA.ZKTaxInvoiceNo"), 0);
        // Compares addresses: Esc must lead back to the very menu window the program started with.
        EXPECT_EQ(&user.keys("{Esc}").window(), &program.menu());
    }

    Typist user;
    const std::string login = db().authenticatedLogin().empty() ? "SUPER" : db().authenticatedLogin();
};
ON_BOTH_ENGINES(Program);

TEST_P(Program, KeepsASeriesAndItsTypesByKeyboard) { keepSeriesByKeyboard("en"); }

TEST_P(Program, KeepsThemInIndonesian) {
    const InIndonesian language;
    // The same keys and the same expected texts are used as in English, so an Alt letter or
    // message that the script relies on has to hold in both languages.
    keepSeriesByKeyboard("id");
    RunningProgram program = start();
    program.open("Tax Invoice Series");
    EXPECT_EQ(user.text("?EXIT"), "&Keluar");
    EXPECT_EQ(&user.keys("{Alt+K}").window(), &program.menu());
}

TEST_P(Program, ARightWithdrawnInOneWindowHoldsInAnotherOnReturn) {
    RunningProgram program = start();
    QWidget& first = program.open("Tax Invoice Series");
    QWidget& second = program.open("Tax Invoice Series");
    ASSERT_NE(&first, &second);

    // The right to insert is withdrawn from within the second window; the first one is open all
    // the while and is not told by the test.
    user.keys("{Ctrl+F8}").tabTo("?ACTION:1").screenshot("rights").keys("{Space}{Enter}");
    for (QWidget* browse : {&second, &first}) {
        user.turnTo(*browse).settle();
        EXPECT_FALSE(user.widget("?INSERT").isEnabled());
        // Still being in the list means that Ins opened no form.
        EXPECT_EQ(&user.keys("{Ins}").window(), browse);
    }
}

TEST_P(Program, TwoFormsAreFilledInAtOnceEachInItsOwnContext) {
    RunningProgram program = start();
    program.open("Tax Invoice Series");
    // The form is left with the name half typed, to be finished after another site has been
    // chosen.
    QWidget& firstForm = user.keys("{Ins}F{Tab}001{Tab}Fir").window();
    // Switches the site on the menu to EAST while the first form stays open.
    user.turnTo(program.menu()).keys("{Alt+S}E");
    program.open("Tax Invoice Series");
    user.keys("{Ins}S{Tab}002{Tab}Second{Enter}");

    // Completes Fir to First. The record must keep MAIN, the site in force when its form was
    // opened, although the menu has moved on.
    user.turnTo(firstForm).settle().keys("st{Enter}");
    EXPECT_THAT(user.column(branchColumn), ElementsAre("001", "002"));
    EXPECT_THAT(user.column(companyColumn), ElementsAre("First", "Second"));
    EXPECT_EQ(company.value<std::string>("select SiteID from DBA.ZKTaxInvoiceNo where BranchCode='001'"), "MAIN");
    EXPECT_EQ(company.value<std::string>("select SiteID from DBA.ZKTaxInvoiceNo where BranchCode='002'"), "EAST");
}

TEST_P(Program, AsksBeforeItExitsOverOpenWindowsAndThenSavesNothing) {
    {
        // The block destroys the program before the rows are counted, so a save made on the way
        // out would be noticed as well.
        RunningProgram program = start();
        program.open("Tax Invoice Series");
        user.keys("{Ins}F{Tab}001{Tab}");
        // Closes the menu window as a user would and answers the text of the question this raises.
        const auto askToExit = [&] {
            user.turnTo(program.menu()).window().close();
            return user.settle().message();
        };
        EXPECT_THAT(askToExit(), testing::EndsWith("Exit anyway?"));
        user.keys("N");
        EXPECT_TRUE(program.menu().isVisible());
        askToExit();
        user.keys("Y");
        EXPECT_FALSE(program.menu().isVisible());
    }
    EXPECT_EQ(company.value<int>("select count(*) from DBA.ZKTaxInvoiceNo"), 0);
}

TEST_P(Program, EveryMenuEntryOpensAWindowThatFitsInBothLanguages) {
    for (const std::string language : {"en", "id"}) {
        // Declared ahead of the program, so the language outlasts all its windows and is put back
        // at the end of the pass.
        std::optional<InIndonesian> translated;
        if (language == "id") translated.emplace();
        RunningProgram program = start();
        for (const MenuEntry& entry : programMenu()) {
            SCOPED_TRACE(entry.title + " " + language);
            program.open(entry.title);
            EXPECT_TRUE(user.sees("?LIST")) << user.message();
            EXPECT_THAT(user.screenshot(entry.title + "-" + language).layoutFaults(), IsEmpty());
            user.keys("{Esc}");
        }
    }
}

// On PostgreSQL a login given as an option is refused. On the other engine it is accepted, stored
// in capitals, and brings only the site MAIN.
TEST_P(Program, OnlyAFileLetsTheLoginBeChosen) {
    const Result<Workplace> workplace = enterWorkplace({.database = company.location(), .login = "clerk"});
    if (company.engine() == Engine::PostgreSQL) {
        EXPECT_THAT(errorOf(workplace), testing::HasSubstr("--login cannot choose another"));
        return;
    }
    ASSERT_TRUE(succeeded(workplace));
    EXPECT_EQ(workplace->context.CURRENTLOGIN, "CLERK");
    EXPECT_THAT(workplace->sites, ElementsAre(testing::Field(&ZKSITE::SiteID, "MAIN")));
}

}  // namespace
}  // namespace stock
