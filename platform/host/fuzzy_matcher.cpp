/*
 * Scores a text by the share of the query's words found in it; a word repeated in the query counts
 * each time.
 */
#include "platform/host/fuzzy_matcher.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace stock {

int FUZZYCLASS::MATCH(std::string_view text, std::string_view query) const {
    const auto folded = [&](std::string_view words) { return ignoreCase_ ? lower(words) : std::string(words); };
    const std::string searched = ' ' + folded(text) + ' ';
    std::vector<std::string> words = split(folded(query), ' ');
    std::erase(words, "");
    const auto found = std::count_if(words.begin(), words.end(), [&](const std::string& word) {
        return searched.find(wholeWordsOnly_ ? ' ' + word + ' ' : word) != std::string::npos;
    });
    // Fractions are dropped: two words found of three give 200 / 3 = 66.
    return words.empty() ? 0 : static_cast<int>(100 * found / words.size());
}

}  // namespace stock
