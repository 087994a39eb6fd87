#pragma once

#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/language.h"

namespace stock {

/// Case, blanks and the "&" of a hot key are part of a text. An empty translation leaves the text in English.
struct TextPair {
    std::string_view english;
    std::string_view translation;
};
/// Constant data, which outlives the translators it is added to.
using TRANSLATORGROUP = std::span<const TextPair>;

/// From INIT to KILL, every window of the process is shown through its pairs. All threads may use one object.
///
/// A window may break a text into lines where the pair has a blank, or where it has none, as after a comma: the text
/// is the pair's all the same.
class TRANSLATORCLASS : public Phrasebook {
public:
    /// Starts afresh, without pairs.
    void INIT();
    void KILL();
    /// A pair replaces an earlier one with the same English text, an empty translation too.
    void ADDTRANSLATION(TRANSLATORGROUP table);

    std::string translate(std::string_view english) const override;

private:
    /// The English text of a pair that the shown text is, however it is broken into lines; empty for none.
    std::string_view pairedText(std::string_view shown) const;

    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string_view, std::string_view> pairs_;
    /// The English texts by their words run together, where a text broken into lines finds them.
    std::unordered_multimap<std::string, std::string_view> byLetters_;
};

enum class Language { English, Indonesian };

/// The language of the host's own texts, for the whole process; English at first. A module has its own switch.
void setHostLanguage(Language language);

}  // namespace stock
