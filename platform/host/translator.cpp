#include "platform/host/translator.h"

#include <mutex>

#include "platform/host/host_texts.h"

namespace stock {

void TRANSLATORCLASS::INIT() {
    KILL();
    addPhrasebook(*this);
}

void TRANSLATORCLASS::KILL() {
    removePhrasebook(*this);
    const std::unique_lock lock(mutex_);
    pairs_.clear();
}

void TRANSLATORCLASS::ADDTRANSLATION(TRANSLATORGROUP table) {
    const std::unique_lock lock(mutex_);
    for (const auto& [english, translation] : table)
        if (!translation.empty()) pairs_[english] = translation;
}

std::string TRANSLATORCLASS::translate(std::string_view english) const {
    const std::shared_lock lock(mutex_);
    const auto pair = pairs_.find(english);
    return std::string(pair == pairs_.end() ? english : pair->second);
}

void setHostLanguage(Language language) {
    static TRANSLATORCLASS hostTranslator;
    if (language == Language::English) return hostTranslator.KILL();
    hostTranslator.INIT();
    hostTranslator.ADDTRANSLATION(indonesianHostTexts);
}

}  // namespace stock
