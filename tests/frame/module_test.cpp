/*
 * Checks the module's start and stop, the translation of window texts, the host's record of who is
 * in which browse, and the scores of the fuzzy matcher. Much of what it reads belongs to the whole
 * process: the running modules, the error handler, the settings file, the language and the visits.
 * A test that changes the language therefore holds an InIndonesian for its scope or sets English
 * again itself. The rules of lookup and replacement are tried on translators built in the test
 * from small tables, the real texts through translated() and moduleTranslator().
 */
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
    // Kept to show after both calls of INIT that neither a null nor another error class displaces
    // the module's own.
    const ERRORCLASS* ownErrors = &currentErrorHandler();

    // Static because INIT passes the address on: the entries of runningModules() still point to it
    // after the call.
    static INICLASS hostSettings;
    hostSettings.INIT("host.ini");
    MORVESTAKE::INIT(nullptr, &hostSettings);
    static ERRORCLASS tooLate;
    // The module already runs, so this call changes nothing: the handler stays, the null settings
    // do not displace host.ini, and the list below still shows the arguments of the first call.
    MORVESTAKE::INIT(&tooLate, nullptr);
    EXPECT_EQ(&currentErrorHandler(), ownErrors);
    EXPECT_EQ(moduleSettingsFile().fileName(), "host.ini");
    EXPECT_EQ(briefLocations("SelectLocation", {}).formatFile, "host.ini");
    const auto started = [](const char* name) { return FieldsAre(name, nullptr, &hostSettings); };
    EXPECT_THAT(runningModules(),
                ElementsAre(started("GORBENFILT"), started("TEVLA"), started("HAZPU"), started("RUDMO")));

    MORVESTAKE::KILL();
    // Once stopped, the module does not start again in this process; an INIT after KILL leaves the
    // list empty.
    MORVESTAKE::INIT(nullptr, nullptr);
    EXPECT_TRUE(runningModules().empty());
    TEVLA::INIT(nullptr, nullptr);
    // A second KILL has nothing left to stop. TEVLA, started on its own after the first, stays in
    // the list.
    MORVESTAKE::KILL();
    EXPECT_EQ(runningModules().size(), 1U);
}

TEST(Translation, BeginsWhenTheHostAsks) {
    EXPECT_EQ(translated("Sort By:"), "Sort By:");
    setHostLanguage(Language::Indonesian);
    EXPECT_EQ(translated("&Yes"), "&Ya");
    EXPECT_EQ(translated("Update Adjustment"), "Update Adjustment") << "a window of the module, not of the host";
    // The language outlasts the test, so it must be set back before the scope below and the tests
    // that follow.
    setHostLanguage(Language::English);
    {
        const InIndonesian indonesian;
        EXPECT_EQ(translated("Sort By:"), "Urutkan:");
        EXPECT_EQ(translated("Update Adjustment"), "Ubah Penyesuaian");
        // The leading blank is part of the text that is looked up and of its translation.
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
    // Adding or removing a pair changes this number, so it must be changed along with the table.
    EXPECT_EQ(texts.size(), 428U);
}

TEST(Translation, LeavesItsBlanksToTheTranslator) {
    // An empty translation shows the English text. Filling one in lowers this count, and filling
    // in one of the seven below fails the loop as well.
    EXPECT_EQ(std::ranges::count(TranslationTable, "", &TextPair::translation), 55);
    const std::set<std::string_view> blanks{"&File", "&Post", "&Void", "OK", "@n-25.4", "s50", "to"};
    for (const TextPair& pair : TranslationTable)
        if (blanks.contains(pair.english)) {
            EXPECT_EQ(pair.translation, "") << pair.english;
        }
}

TEST(Translation, FindsATextHoweverAWindowBreaksIt) {
    constexpr TextPair pairs[] = {{"Sort By:", "Urutkan:"},
                                  {"Not  here", "Bukan di sini"},
                                  {"inventory value,instead of system value", "nilai persediaan, bukan nilai sistem"}};
    TRANSLATORCLASS translator;
    translator.ADDTRANSLATION(pairs);
    // Each break may stand for one blank or for nothing, independently of the others in the text.
    // In "inventory value,\r\ninstead of\r\nsystem value" the first is dropped and the second
    // becomes a blank. "Not\r\n here" matches the two blanks of "Not  here", while "Not\r\nhere"
    // yields one at most and fails. A text without a match comes back with its breaks.
    const struct {
        const char* shown;
        const char* expected;
    } cases[] = {
        {"Sort\r\nBy:", "Urutkan:"},
        {"Sort\nBy:", "Urutkan:"},
        {"Sort \r\nBy:", "Urutkan:"},
        {"So\r\nrt By:", "Urutkan:"},
        {"Not\r\n here", "Bukan di sini"},
        {"inventory value,\r\ninstead of\r\nsystem value", "nilai persediaan, bukan nilai sistem"},
        // Case and blanks still count.
        {"sort\r\nby:", "sort\r\nby:"},
        {"Sort \r\n By:", "Sort \r\n By:"},
        {"inventory value, \r\ninstead of system value", "inventory value, \r\ninstead of system value"},
        {"Not\r\nhere", "Not\r\nhere"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(translator.translate(shown), expected) << shown;
}

TEST(Translation, ShowsTheTextsThatWindowsWrap) {
    const InIndonesian indonesian;
    // The table's form of the first two drops the break after the comma; that of the third has a
    // blank in its place.
    const struct {
        const char* shown;
        const char* inTable;
    } wrapped[] = {
        {"Click again for reverse sorting,\r\nwithout changing the sort by.",
         "Click again for reverse sorting,without changing the sort by."},
        {"Allow manual entry of inventory value,\r\ninstead of system calculation value",
         "Allow manual entry of inventory value,instead of system calculation value"},
        {"Create new lot numbers, instead\r\nof using existing lot numbers",
         "Create new lot numbers, instead of using existing lot numbers"},
    };
    for (const auto& [shown, inTable] : wrapped) {
        const auto pair = std::ranges::find(TranslationTable, std::string_view(inTable), &TextPair::english);
        // An assertion that ends the test, because the next line dereferences the pair.
        ASSERT_NE(pair, TranslationTable.end()) << inTable;
        EXPECT_EQ(translated(shown), pair->translation) << shown;
    }
}

TEST(Translation, ALaterPairReplacesAnEarlierOne) {
    constexpr TextPair earlier[] = {{"E&xtra Fields", "Isian &Tambahan"}, {"OK", "Oke"}, {"Cancel", "Batal"}};
    // Tables replace each other pair by pair. An empty translation replaces too, so "OK" goes from
    // "Oke" back to English, while "Cancel", which is not in this table, keeps "Batal".
    constexpr TextPair later[] = {{"E&xtra Fields", "&Isian Tambahan"}, {"OK", ""}};
    TRANSLATORCLASS translator;
    translator.ADDTRANSLATION(earlier);
    translator.ADDTRANSLATION(later);
    EXPECT_EQ(translator.translate("E&xtra Fields"), "&Isian Tambahan");
    EXPECT_EQ(translator.translate("OK"), "OK") << "an empty translation leaves the text in English";
    EXPECT_EQ(translator.translate("Cancel"), "Batal");
}

TEST(Translation, ShowsTheTablesOwnPairWhereTheModulesTextsHoldItToo) {
    const InIndonesian indonesian;
    // Since a later pair replaces an earlier one, the order in which a translator gets its tables
    // matters wherever two of them hold the same text.
    for (const TextPair& pair : TranslationTable)
        EXPECT_EQ(moduleTranslator().translate(pair.english),
                  pair.translation.empty() ? pair.english : pair.translation)
            << pair.english;
}

TEST(Translation, LeavesTheModulesWindowsInEnglishUntilTheHostAddsTheModulesTexts) {
    setHostLanguage(Language::Indonesian);
    // Proves that the language is in force; without it the loop below would pass for nothing.
    ASSERT_EQ(translated("&Yes"), "&Ya");
    // This also keeps both tables free of texts that the host translates itself: a pair for "&Yes"
    // would come back as "&Ya" and fail.
    for (const TRANSLATORGROUP& table : {TranslationTable, indonesianWindowTexts})
        for (const TextPair& pair : table) EXPECT_EQ(translated(pair.english), pair.english);
    setHostLanguage(Language::English);
    const InIndonesian indonesian;
    for (const char* text : {"Choose CC ID for CC No", "Insert selects or deselects the highlighted row.",
                             "*Double click to select or deselect each CC ID", "CC_No", "CC_Description", "Sea&rch:"})
        EXPECT_NE(translated(text), text);
}

TEST(Host, KnowsWhoIsInWhichBrowse) {
    GLO.CURRENTLOGIN = "CLERK";
    // SETCOUNTWINDOW counts up with 1 and down with 0; MYACCESSECURITY enters a visit with 1 and
    // removes one with 2. Three are opened and one is closed, which leaves 2. TAdjustDB was
    // entered twice, so a single leaving still keeps one visit to it.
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
    // The score is the share of the second text's words found in the first. With case counting,
    // "steel" is missed and "bolt" is found inside "bolts": one of two, 50. Ignoring case finds
    // both, 100. That option stays on when whole words are asked for, and then "bolt" no longer
    // matches "bolts": 50 again.
    EXPECT_EQ(matcher.MATCH("Steel bolts", "steel bolt"), 50);
    matcher.SETOPTION(FUZZYCLASS::Option::IgnoreCase, true);
    EXPECT_EQ(matcher.MATCH("Steel bolts", "steel bolt"), 100);
    matcher.SETOPTION(FUZZYCLASS::Option::WholeWordsOnly, true);
    EXPECT_EQ(matcher.MATCH("Steel bolts", "steel bolt"), 50);
}

}  // namespace
}  // namespace stock
