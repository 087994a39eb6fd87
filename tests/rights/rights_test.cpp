/*
 * Checks how access rights are looked up for a login and how supervisors edit them in a window.
 * Rights are a mask of bits, stored per login and window, with a default row for the login. The
 * tests store rights, read them back through the current login, and drive the editing window
 * through simulated clerks. Several of them change the same rows from elsewhere while the window
 * is open, since OK must store only what its user changed.
 */
#include "tests/support/rights.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/support/clerk.h"

namespace stock {
namespace {

using testing::HasSubstr;

constexpr std::string_view window = "TSample";

// The place of a name between the bars is its bit: Access is 0, Insert 1, Delete 3 and
// RestrictChangeNo 4. Empty places keep their number but offer no action.
void editRights() { ds_SetAccess(AppNumQueue, window, "Access|Insert||Delete|RestrictChangeNo|||"); }

class AccessRights : public WindowTest {
protected:
    // Changes the current login for good, so later calls in the same test run as that login.
    static std::uint32_t allowed(std::string_view login, std::string_view accessName = window) {
        GLO.CURRENTLOGIN = login;
        return ds_Allowed(AppNumQueue, 0, accessName);
    }

    Clerk supervisor{company, "SUPER"};
};
ON_BOTH_ENGINES(AccessRights);

TEST_P(AccessRights, AWindowsOwnRowBeatsTheLoginsDefaultAndNothingGrantedIsNothing) {
    grantOnly("CLERK", window, {0, 31});
    grantOnly("EASTCLERK", window, {});
    company.run("delete DBA.SecRights where LoginID='SUPER';");
    // The window is found in any case, and its own row counts alone, without the default being
    // added. TOther has no row and gets the login's default, which is everything.
    EXPECT_EQ(allowed("CLERK", "tsample"), maskOf({0, 31}));
    EXPECT_EQ(allowed("CLERK", "TOther"), ~0U);
    for (const char* login : {"EASTCLERK", "SUPER", "NOBODY", ""}) EXPECT_EQ(allowed(login), 0U) << login;
    const std::string otherName = "other";
    GLO.CURRENTLOGIN = "CLERK";
    // The same login and window under another application name have no rights.
    EXPECT_EQ(ds_Allowed({otherName}, 0, window), 0U);
}

TEST_P(AccessRights, TheLevelFollowsTheLoginAndCostsNoQueryBetweenFetches) {
    GLO.CURRENTLOGIN = "CLERK";
    EXPECT_EQ(ds_CurrentLevel(AppNumQueue), 1);
    GLO.CURRENTLOGIN = "SUPER";
    EXPECT_EQ(ds_CurrentLevel(AppNumQueue), supervisorLevel);

    // Makes statements on the rights table fail, so the unchanged level and the count of 0 show
    // that no query was made.
    const FailingStatements failing("SecRights");
    EXPECT_EQ(ds_CurrentLevel(AppNumQueue), supervisorLevel);
    EXPECT_EQ(failing.failures(), 0);
    // This call does read the table and fails, which gives no rights and also drops the level to
    // 0.
    EXPECT_EQ(allowed("SUPER"), 0U);
    EXPECT_EQ(ds_CurrentLevel(AppNumQueue), 0);
}

TEST_P(AccessRights, TheRefusalTellsAFailureFromAMissingRight) {
    // Both situations answer 0, so the reason for the refusal has to come from the message.
    const auto refuse = [] {
        if (ds_Allowed(AppNumQueue, 0, window) == 0) ds_SecwinMessage("AccessRestricted");
    };
    grantOnly("CLERK", window, {});
    EXPECT_EQ(clerk.open(refuse).message(), "You have no access to this window.");
    const FailingStatements failing("SecRights");
    EXPECT_THAT(clerk.open(refuse).message(), HasSubstr("Injected failure"));
}

TEST_P(AccessRights, OnlyASupervisorEditsAndOnlyWhileStillOne) {
    EXPECT_EQ(clerk.open(editRights).message(), "Only a supervisor may change access rights.");
    EXPECT_EQ(clerk.depth(), 0);

    supervisor.open(editRights).choose("?LOGIN", "CLERK").press("?NONE");
    // Takes the level away while the window is open. OK has to check it again, and the pending
    // change for CLERK is not stored.
    company.run("update DBA.ZKLogin set UserLevel=1;");
    EXPECT_EQ(supervisor.press("?OK").message(), "Only a supervisor may change access rights.");
    EXPECT_EQ(allowed("CLERK"), ~0U);
}

TEST_P(AccessRights, OkStoresTheChangesOfSeveralLoginsAndKeepsThoseOfOthers) {
    grantOnly("CLERK", window, {0, 1});
    grantOnly("EASTCLERK", window, {});
    // Takes Insert from CLERK, then gives EASTCLERK all actions. Moving to another login must not
    // lose the first change, nor store it yet.
    supervisor.open(editRights).choose("?LOGIN", "CLERK").press("?ACTION:1").choose("?LOGIN", "EASTCLERK").alt('a');
    EXPECT_EQ(supervisor.choose("?LOGIN", "CLERK")["?ACTION:1"].traits().field.get().asInteger(), 0);
    // Stands for another supervisor who grants bit 3 after the window has read the old rights.
    grantOnly("CLERK", window, {0, 1, 3});
    {
        // CLERK's rights are unchanged after the failure, so the logins are stored together or not
        // at all, and OK can be pressed again.
        const FailingStatements failing("insert into DBA.SecRights", 1);
        EXPECT_THAT(supervisor.press("?OK").message(), HasSubstr("Injected failure"));
        EXPECT_EQ(allowed("CLERK"), maskOf({0, 1, 3}));
    }
    EXPECT_EQ(supervisor.press("?OK").depth(), 0);
    // Of the stored bits 0, 1 and 3 only bit 1 goes, as that was the change made here; bit 3
    // survives. EASTCLERK's rights show that granting all leaves out the restriction in bit 4.
    EXPECT_EQ(allowed("CLERK"), maskOf({0, 3}));
    EXPECT_EQ(allowed("EASTCLERK"), maskOf({0, 1, 3}));
    EXPECT_EQ(company.value<int>("select count(*) from DBA.SecRights where AccessName='TSample'"), 2);
}

TEST_P(AccessRights, TwoSupervisorsStoringAtOnceKeepEachOthersChanges) {
    grantOnly("CLERK", window, {0, 1});
    supervisor.open(editRights).choose("?LOGIN", "CLERK").press("?ACTION:1");
    // Another supervisor stores bit 3 under the editor's lock, and holds it while this one presses OK.
    std::promise<void> locked;
    // The other supervisor needs a connection of its own, as a lock does not keep out the
    // connection that holds it.
    std::thread other([&] {
        const ThreadConnection connection(company.connect());
        EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
            TRY(db().lock("SecRights"));
            TRY(storeRights(AppNameDesc, "CLERK", window, maskOf({0, 1, 3})));
            // Signals after the rights are written but before the transaction ends. The pause then
            // keeps the lock held while OK is pressed.
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return {};
        })));
    });
    locked.get_future().wait();
    EXPECT_EQ(supervisor.press("?OK").depth(), 0);
    other.join();
    // OK had to wait and read the rights again: taking bit 1 from the new 0, 1 and 3 leaves 0 and
    // 3. With the rights read at opening, bit 3 would be lost.
    EXPECT_EQ(allowed("CLERK"), maskOf({0, 3}));
}

TEST_P(AccessRights, ASupervisorCannotLockThemselvesOutAndCancelStoresNothing) {
    EXPECT_EQ(supervisor.open(editRights).alt('n').press("?OK").message(),
              "You cannot take away your own access to this window.");
    EXPECT_EQ(supervisor.key(Key::Esc).depth(), 0);
    EXPECT_EQ(allowed("SUPER"), ~0U);
}

}  // namespace
}  // namespace stock
