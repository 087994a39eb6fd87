#pragma once

#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/language.h"

namespace stock {

/// Case, blanks and the "&" of a hot key are part of a text. An empty translation is none.
struct TextPair {
    std::string_view english;
    std::string_view translation;
};
/// Constant data, which outlives the translators it is added to.
using TRANSLATORGROUP = std::span<const TextPair>;

/// From INIT to KILL, every window of the process is shown through its pairs. All threads may use one object.
class TRANSLATORCLASS : public Phrasebook {
public:
    /// Starts afresh, without pairs.
    void INIT();
    void KILL();
    /// A pair replaces an earlier one with the same English text.
    void ADDTRANSLATION(TRANSLATORGROUP table);

    std::string translate(std::string_view english) const override;

private:
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string_view, std::string_view> pairs_;
};

enum class Language { English, Indonesian };

/// The language of the host's own texts, for the whole process; English at first. A module has its own switch.
void setHostLanguage(Language language);

}  // namespace stock
