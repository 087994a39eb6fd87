#pragma once

#include <string_view>

namespace stock {

/// Tells how well a text answers the words that someone looks for.
class FUZZYCLASS {
public:
    enum class Option { IgnoreCase = 1, WholeWordsOnly = 2 };

    /// Each switches all options off.
    void INIT() { KILL(); }
    void KILL() { *this = {}; }
    void SETOPTION(Option option, bool on) { (option == Option::IgnoreCase ? ignoreCase_ : wholeWordsOnly_) = on; }

    /// The percentage of the query's words that the text holds.
    int MATCH(std::string_view text, std::string_view query) const;

private:
    bool ignoreCase_ = false;
    bool wholeWordsOnly_ = false;
};

}  // namespace stock
