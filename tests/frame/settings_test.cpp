/*
 * Checks where settings come from and how long a value read is kept: the configuration, an IN.INI
 * in the current folder, and the values stored for each login in DBA.ZKPreserved. The fixture
 * moves the process into a new folder, so the settings file found there is one that the test made.
 * The later tests run their reads inside a window and make statements on chosen tables fail, which
 * tells a remembered value from one read again. The last test loads the context that a login
 * starts in.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/host/configuration.h"
#include "platform/host/settings_file.h"
#include "platform/host/window_manager.h"
#include "platform/host/working_context.h"
#include "src/document/preserved.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;

/// Works in an empty folder of its own.
class Settings : public WindowTest {
protected:
    Settings() {
        // mkdtemp writes the name it chose over the six X's, so it needs a buffer that may be
        // changed.
        std::string name = fs::temp_directory_path() / "settings-XXXXXX";
        fs::current_path(folder = mkdtemp(name.data()));
        // The rows stored for 'CLERK' below are found through this login.
        GLO.CURRENTLOGIN = "CLERK";
    }
    ~Settings() override {
        // Leave the folder before removing it, or the process would be left in a folder that no
        // longer exists.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    // Initialised before the constructor's body changes the folder, so it holds the one to go back
    // to.
    fs::path previous = fs::current_path();
    fs::path folder;
};
ON_BOTH_ENGINES(Settings);

TEST_P(Settings, FallBackOnlyWhenNotConfigured) {
    company.configure("Some_Number", "4");
    company.configure("Some_Blank", "");
    // The name is found whatever its case. A blank that was stored is an answer and keeps the
    // fallback "x" out; only a missing name gives the fallback. The quote in the third name must
    // reach the database as part of the name, not end the SQL text.
    EXPECT_EQ(configNumber("some_number", 2), 4);
    EXPECT_EQ(configText("Some_Blank", "x"), "");
    EXPECT_EQ(configNumber("Not_There'; --", 2), 2);
    EXPECT_THAT(preservedWarehouseRange(), FieldsAre("0", "zzzz"));
}

TEST_P(Settings, BrowsesAndFormsChooseTheStoreDifferently) {
    // The reader must get past the byte order mark, the lower-case section name, the commented-out
    // key, the blanks around the key and the quotes to arrive at "file".
    std::ofstream("in.ini") << "\xEF\xBB\xBF[preserved]\r\n;Key=no\r\n key = \"file\" \r\n[Other]\r\nMore=no\r\n";
    company.run(
        "insert into DBA.ZKPreserved (LoginID, KeyName, KeyValue) values ('SUPER', 'More', 'no'), ('CLERK', 'Key', 'login');");
    // Each row holds the value of ZRV_UserLimited, then what forms and browses read: 0 sends both
    // to the file, 1 both to the login's rows, and 2 forms to the file but browses to the login's
    // rows.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "file", "file"}, {"1", "login", "login"}, {"2", "file", "login"}};
    for (const auto& [limited, inForms, inBrowses] : cases) {
        company.configure("ZRV_UserLimited", limited);
        EXPECT_EQ(preservedValue("Key", ""), inForms) << limited;
        EXPECT_EQ(browsePreservedValue("Key", "", ""), inBrowses) << limited;
        // "More" stands only in another section and under another login, so either store must give
        // the fallback.
        EXPECT_EQ(preservedValue("More", "fallback"), "fallback") << limited;
    }
}

TEST_P(Settings, ABrowseHandsOnWhatItFindsOrEachStoresDefault) {
    const auto loaded = [] {
        loadBrowseSettings();
        return std::tuple(GLO.USEFORMSET.load(), GLO.PICTUREPRICE.load(), GLO.LOCATIONID_IS_PROJECTID.load());
    };
    // Set to 1 so that the 0 expected next can only come from loading: the file store's default
    // overwrites the current value.
    GLO.USEFORMSET = 1;
    EXPECT_THAT(loaded(), FieldsAre(0, 2, 0)) << "without IN.INI";

    company.configure("ZRV_UserLimited", "1");
    GLO.USEFORMSET = 1;
    EXPECT_THAT(loaded(), FieldsAre(1, 2, 0)) << "a login without a value of its own keeps the current one";

    company.configure("Glo:PicturePrice", "4");
    company.configure("IN_LocationID_Is_ProjectID", "1");
    // A stored '0' counts as a value and replaces the 1 that the load before had kept.
    company.run("insert into DBA.ZKPreserved (LoginID, KeyName, KeyValue) values ('CLERK', 'Glo:UseFormSet', '0');");
    EXPECT_THAT(loaded(), FieldsAre(0, 4, 1));
    // These globals outlive the test, so they are put back for the next one.
    GLO.USEFORMSET = GLO.PICTUREPRICE = GLO.LOCATIONID_IS_PROJECTID = 0;
}

TEST_P(Settings, AHostileFileGivesWhatItPlainlySaysOrTheFallbackAndNeverHangs) {
    using namespace std::string_literals;
    const std::string huge(1 << 20, 'h');
    // Returns the writing as a function with its own copy of the text, so that the file appears
    // only when the loop reaches its case.
    const auto write = [](const std::string& text) { return [text] { std::ofstream("IN.INI") << text; }; };
    // The first of two equal keys wins, but a section that comes again is searched too. The two
    // texts of junk are s literals because they contain NUL characters, at which a plain literal
    // would be cut off. Whatever cannot be read as a file must give the fallback.
    const std::tuple<const char*, std::function<void()>, std::string> cases[] = {
        {"a section without its bracket", write("[Preserved\nKey=open"), "open"},
        {"a key without its value", write("[Preserved]\nKey"), "fallback"},
        {"a line cut short", write("[Preserved]\nKe"), "fallback"},
        {"a key before any section", write("Key=outside\n[Preserved]"), "fallback"},
        {"a huge value", write("[Preserved]\nKey=" + huge), huge},
        {"binary junk", write("\0\xff\xfe\x01[Preserved]\0\n\x1b=\0\n"s), "fallback"},
        {"junk among the keys", write("[Preserved]\n\xff\xfe=\0\n\0\nKey=after\n"s), "after"},
        {"a key twice", write("[Preserved]\nKey=first\nKey=second"), "first"},
        {"a section twice", write("[Preserved]\nOther=1\n[Other]\nKey=no\n[Preserved]\nKey=again"), "again"},
        {"a quote left open", write("[Preserved]\nKey=\"open"), "\"open"},
        {"a folder", [] { fs::create_directory("IN.INI"); }, "fallback"},
        {"a pipe", [] { mkfifo("IN.INI", 0600); }, "fallback"},
        {"an endless device", [] { fs::create_symlink("/dev/zero", "in.ini"); }, "fallback"},
        {"a link to itself", [] { fs::create_symlink("IN.INI", "IN.INI"); }, "fallback"},
        // Root reads it all the same.
        {"a file that may not be read",
         [] {
             std::ofstream("IN.INI") << "[Preserved]\nKey=private";
             fs::permissions("IN.INI", fs::perms::none);
         },
         geteuid() == 0 ? "private" : "fallback"},
    };
    for (const auto& [what, make, expected] : cases) {
        make();
        // Read on a thread of its own, so that a read that never returns can be noticed here.
        auto read = std::async(std::launch::async, [] { return GETINI("Preserved", "Key", "fallback", ".\\IN.INI"); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            std::fprintf(stderr, "Reading IN.INI hangs on %s.\n", what);
            // Failing the test would not be enough: the destructor of a future from std::async
            // waits for its thread, so the test would hang as well.
            std::abort();
        }
        EXPECT_EQ(read.get(), expected) << what;
        // Cases create the file under either spelling. For a link, remove_all takes away the link
        // and not what it points to.
        fs::remove_all("IN.INI");
        fs::remove_all("in.ini");
    }
}

TEST_P(Settings, AFailedReadIsNoAnswer) {
    // Each read is paired with the table whose statements are made to fail.
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"ZKConfig", [] { configNumber("Some_Check"); }},
        {"INTransHdrApproval", [] { GETDETAILAPPROVED("MAIN", 1, "IN"); }},
    };
    for (const auto& [table, read] : reads) {
        const FailingStatements failing(table);
        clerk.open([&, &read = read] {
            WINDOWMANAGER window("Probe", {"Probe", Buttons{okButton()}});
            // The read runs while the window starts. Its failure must reach the user as a message
            // and cancel the window, not pass for a missing setting or approval.
            window.on(Stage::Init, read);
            window.Run();
        });
        EXPECT_THAT(clerk.message(), testing::HasSubstr("Injected failure"));
        EXPECT_EQ(clerk.response(), Response::Cancelled);
    }
}

/// A window whose button runs `rule`.
void probeWith(const std::function<void()>& rule) {
    WINDOWMANAGER window("Probe", {"Probe", Buttons{button("?READ", "Read"), okButton()}});
    window.onAccept("?READ", rule);
    window.Run();
}

TEST_P(Settings, AKeystrokeReadsASettingOnceAndTheNextSeesItChanged) {
    company.configure("Some_Number", "4");
    std::vector<int> seen;
    clerk.open([&] {
        probeWith([&] {
            seen.push_back(configNumber("Some_Number"));
            // With its statements failing, the second read can give 4 only from what the first one
            // kept. The next press starts without it and finds the 5 stored in between.
            const FailingStatements failing("ZKConfig");
            seen.push_back(configNumber("Some_Number"));
        });
    });
    clerk.press("?READ");
    company.configure("Some_Number", "5");
    clerk.press("?READ");
    EXPECT_THAT(seen, ElementsAre(4, 4, 5, 5));
}

TEST_P(Settings, AKeystrokeSeesWhatItWroteItselfAndATransactionReadsAfreshOnceItHasWritten) {
    company.configure("Some_Number", "4");
    std::vector<int> seen;
    clerk.open([&] {
        probeWith([&] {
            seen.push_back(configNumber("Some_Number"));
            orRefuse(db().execute(sql("update DBA.ZKConfig set ConfigValue='6' where ConfigID='Some_Number'")));
            // The keystroke's own update drops the remembered 4, so this reads 6.
            seen.push_back(configNumber("Some_Number"));
            orRefuse(db().transaction([&] {
                {
                    // Before the transaction writes, the remembered 6 still serves. The block ends
                    // the failing here because the update that follows names ZKConfig too and
                    // would fail with it.
                    const FailingStatements failing("ZKConfig");
                    seen.push_back(configNumber("Some_Number"));
                }
                orRefuse(db().execute(sql("update DBA.ZKConfig set ConfigValue='7' where ConfigID='Some_Number'")));
                seen.push_back(configNumber("Some_Number"));
                const FailingStatements failing("ZKConfig");
                // Once the transaction has written, nothing is remembered, not even the 7 just
                // read. This read goes to the database, fails and adds no fifth value; its message
                // is what the user sees.
                seen.push_back(configNumber("Some_Number"));
                return Status();
            }));
        });
    });
    EXPECT_THAT(clerk.press("?READ").message(), testing::HasSubstr("Injected failure"));
    EXPECT_THAT(seen, ElementsAre(4, 6, 6, 7));
}

TEST_P(Settings, AKeystrokeThatWritesOnlyDocumentsKeepsWhatItReadOfTheSetUp) {
    company.configure("Some_Number", "4");
    std::vector<int> seen;
    clerk.open([&] {
        probeWith([&] {
            seen.push_back(configNumber("Some_Number"));
            // Neither the count of set-up changes nor the setting is read again, with the commit or after it.
            const FailingStatements failing("DBA.ZK");
            orRefuse(db().transaction(
                [] { return db().execute(sql("update DBA.INTransHdr set HeaderNote='' where SiteID='NONE'")); }));
            // Still 4: unlike the update of ZKConfig in the test before, a commit that wrote only
            // to INTransHdr leaves the remembered set-up in place.
            seen.push_back(configNumber("Some_Number"));
        });
    });
    clerk.press("?READ");
    EXPECT_THAT(seen, ElementsAre(4, 4));
}

TEST_P(Settings, ALoginStartsInItsOwnContext) {
    // Given in lower case, the login comes back in the context as "EASTCLERK".
    const auto context = loadWorkingContext("eastclerk");
    ASSERT_TRUE(succeeded(context));
    EXPECT_THAT(std::tie(context->CURRENTLOGIN, context->CURRENTSITEID, context->ENTITY2, context->CCY2,
                         context->CURRENTPERIOD),
                FieldsAre("EASTCLERK", "EAST", "E2", "USD", 2));
    EXPECT_EQ(errorOf(loadWorkingContext("NOBODY")), "Unknown login: NOBODY");

    // Period n now covers the year 2000 + n, so the 3 expected below is the period that runs
    // through 2003.
    company.run("update DBA.ZKPeriod set StartDate=ymd(2000 + PeriodID, 1, 1), EndDate=ymd(2000 + PeriodID, 12, 31);");
    EXPECT_EQ(loadWorkingContext("CLERK")->CURRENTPERIOD, 3);
}

}  // namespace
}  // namespace stock
