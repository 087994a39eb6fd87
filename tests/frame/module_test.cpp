#include "src/frame/module.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "platform/host/activity.h"
#include "platform/host/fuzzy_matcher.h"
#include "platform/host/globals.h"
#include "platform/rights/rights.h"
#include "src/document/location_lists.h"
#include "src/frame/outside_procedures.h"
#include "src/frame/translation_table.h"
#include "tests/support/language.h"

namespace stock {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// A process has one life of the module, so one test walks through all of it.
TEST(Module, StartsAndStopsOnce) {
    EXPECT_EQ(moduleSettingsFile().fileName(), "morvestake.INI");
    EXPECT_EQ(AppNumQueue.name, "quelt");
    EXPECT_THAT(rightsSetup(), FieldsAre("SEC", "Ms Sans Serif", 8, 400));
    const ERRORCLASS* ownErrors = &currentErrorHandler();

    static INICLASS hostSettings;
    hostSettings.INIT("host.ini");
    MORVESTAKE::INIT(nullptr, &hostSettings);
    static ERRORCLASS tooLate;
    MORVESTAKE::INIT(&tooLate, nullptr);
    EXPECT_EQ(&currentErrorHandler(), ownErrors);
    EXPECT_EQ(moduleSettingsFile().fileName(), "host.ini");
    EXPECT_EQ(briefLocations("SelectLocation", {}).formatFile, "host.ini");
    const auto started = [](const char* name) { return FieldsAre(name, nullptr, &hostSettings); };
    EXPECT_THAT(runningModules(),
                ElementsAre(started("GORBENFILT"), started("TEVLA"), started("HAZPU"), started("RUDMO")));

    MORVESTAKE::KILL();
    MORVESTAKE::INIT(nullptr, nullptr);
    EXPECT_TRUE(runningModules().empty());
    TEVLA::INIT(nullptr, nullptr);
    MORVESTAKE::KILL();
    EXPECT_EQ(runningModules().size(), 1U);
}

TEST(Translation, BeginsWhenTheHostAsks) {
    EXPECT_EQ(translated("Sort By:"), "Sort By:");
    setHostLanguage(Language::Indonesian);
    EXPECT_EQ(translated("&Yes"), "&Ya");
    EXPECT_EQ(translated("Update Adjustment"), "Update Adjustment") << "a window of the module, not of the host";
    setHostLanguage(Language::English);
    {
        const InIndonesian indonesian;
        EXPECT_EQ(translated("Sort By:"), "Urutkan:");
        EXPECT_EQ(translated("Update Adjustment"), "Ubah Penyesuaian");
        EXPECT_EQ(translated(" Approval Characteristics"), " Sifat Pengesahan");
        EXPECT_EQ(translated("sort by:"), "sort by:");
        EXPECT_EQ(translated("&Yes"), "&Ya");
        EXPECT_EQ(translated("No"), "No") << "the header of a number column, not an answer";
    }
    EXPECT_EQ(translated("&Yes"), "&Yes");
}

TEST(Translation, HasEveryTextOnce) {
    std::set<std::string_view> texts;
    for (const TextPair& pair : TranslationTable) EXPECT_TRUE(texts.insert(pair.english).second) << pair.english;
    EXPECT_EQ(texts.size(), 428U);
}

TEST(Translation, LeavesItsBlanksToTheTranslator) {
    EXPECT_EQ(std::ranges::count(TranslationTable, "", &TextPair::translation), 55);
    const std::set<std::string_view> blanks{"&File", "&Post", "&Void", "OK", "@n-25.4", "s50", "to"};
    for (const TextPair& pair : TranslationTable)
        if (blanks.contains(pair.english)) {
            EXPECT_EQ(pair.translation, "") << pair.english;
        }
}

TEST(Host, KnowsWhoIsInWhichBrowse) {
    GLO.CURRENTLOGIN = "CLERK";
    for (const char* browse : {"TAdjustDB", "TAdjustCR", "TAdjustDB"}) {
        SETCOUNTWINDOW(1);
        MYACCESSECURITY(1, browse);
    }
    SETCOUNTWINDOW(0);
    MYACCESSECURITY(2, "TAdjustDB");
    EXPECT_EQ(openBrowseCount(), 2);
    EXPECT_THAT(currentVisits(), ElementsAre(Visit{"CLERK", "TAdjustCR"}, Visit{"CLERK", "TAdjustDB"}));
}

TEST(FuzzyMatcher, CountsTheWordsFound) {
    FUZZYCLASS matcher;
    EXPECT_EQ(matcher.MATCH("Steel bolts", "steel bolt"), 50);
    matcher.SETOPTION(FUZZYCLASS::Option::IgnoreCase, true);
    EXPECT_EQ(matcher.MATCH("Steel bolts", "steel bolt"), 100);
    matcher.SETOPTION(FUZZYCLASS::Option::WholeWordsOnly, true);
    EXPECT_EQ(matcher.MATCH("Steel bolts", "steel bolt"), 50);
}

}  // namespace
}  // namespace stock
