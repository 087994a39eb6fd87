#pragma once

#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace stock {

/// Case, blanks and the "&" of a hot key are part of a text. An empty translation keeps the English.
struct TextPair {
    std::string_view english;
    std::string_view translation;
};
/// Constant data, which outlives the translators it is added to.
using TRANSLATORGROUP = std::span<const TextPair>;

/// Translates the texts of windows. All threads may use one object.
class TRANSLATORCLASS {
public:
    /// Each leaves the translator without pairs.
    void INIT() { KILL(); }
    void KILL();
    /// A pair replaces an earlier one with the same English text.
    void ADDTRANSLATION(TRANSLATORGROUP table);

    /// By its own pairs; a text that they lack is left to hostText().
    std::string translate(std::string_view english) const;

private:
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string_view, std::string_view> pairs_;
};

enum class Language { English, Indonesian };

/// The language of hostText(), for the whole process; English at first. A module has its own switch.
void setHostLanguage(Language language);
/// A text of the host's menu, boxes and windows in the host's language; as it stands when there is no translation.
std::string hostText(std::string_view english);

}  // namespace stock
