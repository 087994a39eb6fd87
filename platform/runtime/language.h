#pragma once

#include <string>
#include <string_view>

namespace stock {

/// Knows the texts of some windows in the user's language.
class Phrasebook {
public:
    virtual ~Phrasebook() = default;
    /// The text itself when it has no translation. Any thread may ask.
    virtual std::string translate(std::string_view text) const = 0;
};

/// Every window and box of the process is shown through the phrasebook until it is removed.
void addPhrasebook(const Phrasebook& phrasebook);
void removePhrasebook(const Phrasebook& phrasebook);

/// A title, caption, tip, column header or message as the user sees it: the first translation that differs.
std::string translated(std::string_view text);

}  // namespace stock
