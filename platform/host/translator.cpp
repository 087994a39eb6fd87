#include "platform/host/translator.h"

#include <atomic>
#include <mutex>

#include "platform/host/host_texts.h"

namespace stock {
namespace {

std::atomic<Language> hostLanguage = Language::English;

}  // namespace

void TRANSLATORCLASS::KILL() {
    const std::unique_lock lock(mutex_);
    pairs_.clear();
}

void TRANSLATORCLASS::ADDTRANSLATION(TRANSLATORGROUP table) {
    const std::unique_lock lock(mutex_);
    for (const auto& [english, translation] : table) pairs_[english] = translation.empty() ? english : translation;
}

std::string TRANSLATORCLASS::translate(std::string_view english) const {
    const std::shared_lock lock(mutex_);
    const auto pair = pairs_.find(english);
    return pair == pairs_.end() ? hostText(english) : std::string(pair->second);
}

void setHostLanguage(Language language) { hostLanguage = language; }

std::string hostText(std::string_view english) {
    if (hostLanguage == Language::Indonesian)
        for (const TextPair& pair : indonesianHostTexts)
            if (pair.english == english) return std::string(pair.translation);
    return std::string(english);
}

}  // namespace stock
