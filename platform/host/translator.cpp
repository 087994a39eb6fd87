/*
 * Finds the translation of a text that a window shows, even when wrapping has broken it into
 * lines. ADDTRANSLATION fills two maps under the exclusive lock: one by the exact English text,
 * one by its letters without blanks and breaks. Under the shared lock, translate tries the exact
 * text first and then the candidates with the same letters, which wraps checks one by one. INIT
 * registers the object as a phrasebook, and KILL takes it out and empties both maps.
 */
#include "platform/host/translator.h"

#include <algorithm>
#include <mutex>

#include "platform/host/host_texts.h"

namespace stock {
namespace {

bool breaksLine(char each) { return each == '\r' || each == '\n'; }

/// The text without its blanks and line breaks, which wrapping leaves alone.
std::string lettersOf(std::string_view text) {
    std::string letters;
    for (const char each : text)
        if (each != ' ' && !breaksLine(each)) letters += each;
    return letters;
}

/// Whether the pair's text, broken into lines, reads as the shown text: each line break of the shown text stands for
/// one blank of the pair's or for nothing.
bool wraps(std::string_view english, std::string_view shown) {
    while (!shown.empty()) {
        if (breaksLine(shown.front())) {
            const std::string_view nextLine = shown.substr(std::min(shown.find_first_not_of("\r\n"), shown.size()));
            // A run of breaks counts as one. Both readings are tried: for "Save,\nthen" the rest
            // "then" is compared with " then", which fails, and then with "then", which matches
            // the pair "Save, then".
            return wraps(english, nextLine) || (english.starts_with(' ') && wraps(english.substr(1), nextLine));
        }
        if (english.empty() || english.front() != shown.front()) return false;
        english.remove_prefix(1);
        shown.remove_prefix(1);
    }
    return english.empty();
}

}  // namespace

void TRANSLATORCLASS::INIT() {
    KILL();
    addPhrasebook(*this);
}

void TRANSLATORCLASS::KILL() {
    removePhrasebook(*this);
    const std::unique_lock lock(mutex_);
    pairs_.clear();
    byLetters_.clear();
}

void TRANSLATORCLASS::ADDTRANSLATION(TRANSLATORGROUP table) {
    const std::unique_lock lock(mutex_);
    // A replaced pair keeps its key, so only a newly added one gets an entry in byLetters_;
    // otherwise the same text would stand there twice.
    for (const auto& [english, translation] : table)
        if (const auto [pair, added] = pairs_.insert_or_assign(english, translation); added)
            byLetters_.emplace(lettersOf(english), english);
}

std::string_view TRANSLATORCLASS::pairedText(std::string_view shown) const {
    if (pairs_.contains(shown)) return shown;
    // Without a line break only the exact text could have matched.
    if (std::ranges::none_of(shown, breaksLine)) return {};
    const auto [first, last] = byLetters_.equal_range(lettersOf(shown));
    for (auto each = first; each != last; ++each)
        if (wraps(each->second, shown)) return each->second;
    return {};
}

std::string TRANSLATORCLASS::translate(std::string_view english) const {
    const std::shared_lock lock(mutex_);
    // pairedText takes no lock itself and relies on the one held here. What it finds is a key of
    // pairs_, so at() does not throw.
    const std::string_view paired = pairedText(english);
    const std::string_view translation = paired.empty() ? std::string_view() : pairs_.at(paired);
    return std::string(translation.empty() ? english : translation);
}

void setHostLanguage(Language language) {
    static TRANSLATORCLASS hostTranslator;
    if (language == Language::English) return hostTranslator.KILL();
    hostTranslator.INIT();
    hostTranslator.ADDTRANSLATION(indonesianHostTexts);
}

}  // namespace stock
