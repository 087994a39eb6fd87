/*
 * Runs a small update form on the ZKP2 record and checks what is left in DBA.ZKProjects after
 * inserts, views and deletes that are saved, cancelled or refused. A test opens the form with a
 * request, may add rules that take effect before it runs, then types and presses through the clerk
 * and reads the table back with SQL. The row of an insert is already written when the form primes
 * it, so saving changes that row and cancelling has to remove it.
 */
#include "platform/host/window_manager.h"
#include "platform/records/setup.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

/// A form over the projects, whose new rows are numbered P1, P2, … when they are primed.
class UpdateForm : public DatabaseTest {
protected:
    void open(
        Request request, std::function<void(WINDOWMANAGER&)> addRules = [](WINDOWMANAGER&) {}) {
        clerk.open([this, addRules = std::move(addRules)] { run(addRules); }, request);
    }

    void run(const std::function<void(WINDOWMANAGER&)>& addRules) {
        WINDOWMANAGER form("Project", {"Project", Column{entry("?NAME", ZKP2.ProjectName, "@s50").required(),
                                                         Buttons{okButton(), cancelButton()}}});
        form.updates({.file = ZKP2, .addsWhenPrimed = true});
        form.on(Stage::PrimeFields, [this] { ZKP2.ProjectID = "P" + std::to_string(++primed); });
        addRules(form);
        form.Run();
    }

    void saveOne() {
        open(Request::Insert);
        clerk.type("?NAME", "Bridge").press("?OK");
    }

    int rows() { return company.value<int>("select count(*) from DBA.ZKProjects"); }
    std::string nameOfFirst() {
        return company.value<std::string>("select ProjectName from DBA.ZKProjects order by ProjectID");
    }

    // Outlives the single window, so a second insert in a test is keyed P2 even when P1 was
    // cancelled.
    int primed = 0;
    Clerk clerk{company};
};
ON_BOTH_ENGINES(UpdateForm);

TEST_P(UpdateForm, ACancelledInsertAsksOnlyAfterTypingAndRemovesItsRow) {
    open(Request::Insert);
    // The row is there before anything is typed, because addsWhenPrimed writes it on opening.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(clerk.press("?OK").focus(), "?NAME");
    EXPECT_EQ(clerk.key(Key::Esc).response(), Response::Cancelled);

    open(Request::Insert);
    // No goes back to the form with the text kept; the yes that follows removes this row. The
    // count of 0 also proves that the first insert's row went without a question.
    clerk.type("?NAME", "Bridge").key(Key::Esc).no();
    EXPECT_EQ(clerk.text("?NAME"), "Bridge");
    clerk.key(Key::Esc).yes();
    EXPECT_EQ(rows(), 0);
}

TEST_P(UpdateForm, AFailedSaveKeepsWhatWasTypedAndDoesNotMoveAQuickFormOn) {
    open(Request::Insert, [](WINDOWMANAGER& form) { form.setQuickForm(true); });
    clerk.type("?NAME", "Bridge");
    {
        // Saving a primed row is an update, so that is the statement made to fail, and only within
        // this block.
        const FailingStatements failing("update");
        EXPECT_EQ(clerk.press("?OK").box().title, "File Error");
    }
    EXPECT_EQ(clerk.text("?NAME"), "Bridge");
    // The second OK succeeds, and the quick form clears itself for another row, which the last Esc
    // removes again.
    EXPECT_EQ(clerk.press("?OK").text("?NAME"), "");
    EXPECT_EQ(clerk.key(Key::History).text("?NAME"), "Bridge");
    clerk.key(Key::Esc).yes();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(nameOfFirst(), "Bridge");
}

TEST_P(UpdateForm, ASavedInsertSurvivesACloseThatWasRefused) {
    int refusals = 1;
    open(Request::Insert, [&](WINDOWMANAGER& form) {
        form.on(Stage::TakeCloseEvent, [&] { return refusals-- > 0 ? silently() : none; });
    });
    EXPECT_EQ(clerk.type("?NAME", "Bridge").press("?OK").depth(), 1);
    // Completed although Esc closes it: OK had saved the row before the close was refused.
    EXPECT_EQ(clerk.key(Key::Esc).response(), Response::Completed);
    EXPECT_EQ(nameOfFirst(), "Bridge");
}

TEST_P(UpdateForm, OkWorksAgainAfterItsCloseEventWasDropped) {
    int refusals = 1;
    open(Request::Insert, [&](WINDOWMANAGER& form) {
        form.on(EventKind::CloseWindow, [&] { return refusals-- > 0 ? silently() : none; });
    });
    // The second OK writes to the same row, so Tunnel replaces Bridge.
    clerk.type("?NAME", "Bridge").press("?OK").type("?NAME", "Tunnel").press("?OK");
    EXPECT_EQ(clerk.response(), Response::Completed);
    EXPECT_EQ(nameOfFirst(), "Tunnel");
}

TEST_P(UpdateForm, AViewWritesNothingAndADeleteAsksFirst) {
    saveOne();
    // Changes the record in memory only; the name read back further down shows that the view did
    // not store it.
    open(Request::View, [](WINDOWMANAGER&) { ZKP2.ProjectName = "Changed"; });
    EXPECT_FALSE(clerk.canUse("?NAME"));
    clerk.press("?OK");
    open(Request::Delete);
    EXPECT_EQ(clerk.no().response(), Response::Cancelled);
    EXPECT_EQ(nameOfFirst(), "Bridge");
    open(Request::Delete);
    EXPECT_EQ(clerk.yes().response(), Response::Completed);
    EXPECT_EQ(rows(), 0);
}

}  // namespace
}  // namespace stock
