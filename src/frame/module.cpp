#include "src/frame/module.h"

#include <atomic>

#include "platform/host/fuzzy_matcher.h"
#include "src/frame/outside_procedures.h"
#include "src/frame/translation_table.h"

namespace stock {
namespace {

constexpr int dialogFontSize = 8;
constexpr int normalWeight = 400;

/// The module's own objects, which live from the loading of the library to its unloading.
struct Module {
    Module() {
        ownSettings.INIT("morvestake.INI");
        SETERRORS(&ownErrors);
        translator.INIT();
        fuzzyMatcher.INIT();
        fuzzyMatcher.SETOPTION(FUZZYCLASS::Option::IgnoreCase, true);
        fuzzyMatcher.SETOPTION(FUZZYCLASS::Option::WholeWordsOnly, false);
        ds_SetPath("SEC", "", "", 0, 1, 1);
        AppNameDesc = "quelt";
        ds_SetDefaultFont("Ms Sans Serif", 0, dialogFontSize, 0, 0, 0, normalWeight, 0);
    }

    ~Module() {
        ds_CloseTables();
        fuzzyMatcher.KILL();
        translator.KILL();
        ownSettings.KILL();
        settings = nullptr;
        SETERRORS(nullptr);
    }

    TRANSLATORCLASS translator;
    FUZZYCLASS fuzzyMatcher;
    ERRORCLASS ownErrors;
    INICLASS ownSettings;
    std::atomic<const INICLASS*> settings = &ownSettings;
    std::atomic_flag started;
    std::atomic_flag stopped;
} loaded;

}  // namespace

void MORVESTAKE::INIT(ERRORCLASS* errors, INICLASS* settings) {
    if (loaded.started.test_and_set()) return;
    if (settings) loaded.settings = settings;
    SETERRORS(errors ? errors : &loaded.ownErrors);
    GORBENFILT::INIT(errors, settings);
    TEVLA::INIT(errors, settings);
    HAZPU::INIT(errors, settings);
    RUDMO::INIT(errors, settings);
}

void MORVESTAKE::KILL() {
    if (loaded.stopped.test_and_set()) return;
    GORBENFILT::KILL();
    TEVLA::KILL();
    HAZPU::KILL();
    RUDMO::KILL();
}

void MRVSKTRANSLATOR() {
    // The rest of the module's texts come with the table, so that its windows never open half translated. The table
    // comes last: where both hold a text, its own pair is the one shown.
    loaded.translator.ADDTRANSLATION(indonesianWindowTexts);
    loaded.translator.ADDTRANSLATION(TranslationTable);
}

TRANSLATORCLASS& moduleTranslator() { return loaded.translator; }

const INICLASS& moduleSettingsFile() {
    // Unloading the library clears the reference.
    static const INICLASS none;
    const INICLASS* current = loaded.settings;
    return current ? *current : none;
}

}  // namespace stock
