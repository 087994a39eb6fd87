/*
 * Inspects an open window and returns its faults as sentences, an empty list when there are none.
 * faultsOf goes over the controls once, checking field bindings and, in Indonesian, texts, and
 * collects the Alt letters on the way; the letters are compared in pairs at the end, when all are
 * known. The text check rests on an index of the translation tables by a loosened spelling, built
 * once and shared by later calls.
 */
#include "tests/support/window_faults.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/database/file.h"
#include "platform/host/host_texts.h"
#include "platform/runtime/language.h"
#include "platform/runtime/text.h"
#include "src/frame/translation_table.h"

namespace stock {
namespace {

/// A text as a translator would find it if case, blanks, hot keys and a closing colon or stop did not count, with each
/// line break read as `lineBreak`.
std::string looseForm(std::string_view text, std::string_view lineBreak = " ") {
    // For example, "&Save  Item :" becomes "save item". Colons and stops inside the text stay;
    // only those at the end go.
    std::string loose;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char each = text[at];
        // Of "\r\n" the first character is dropped here and the second handled below, so the pair
        // counts as one break.
        if (each == '&' || text.substr(at).starts_with("\r\n")) continue;
        if (each == '\r' || each == '\n') {
            // With an empty `lineBreak` the parts join: "Ware\nhouse" gives "warehouse" instead of
            // "ware house". After a blank the break adds nothing, so blanks never double.
            if (loose.empty() || loose.back() != ' ') loose += lineBreak;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(each))) {
            if (!loose.empty() && loose.back() != ' ') loose += ' ';
            continue;
        }
        loose += static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    }
    while (!loose.empty() && (loose.back() == ' ' || loose.back() == ':' || loose.back() == '.')) loose.pop_back();
    return loose;
}

// Several English texts may share a loose form, such as "&Save" and "Save:", hence the multimap.
struct Tables {
    /// Every English text of the tables, translated or deliberately left blank.
    std::set<std::string_view> held;
    /// Those that are translated, by their loose form.
    std::multimap<std::string, std::string_view> translatedByLooseForm;
};

const Tables& tables() {
    // A local static is initialised once even when windows on several threads ask for it at the
    // same time.
    static const Tables texts = [] {
        Tables tables;
        for (const TRANSLATORGROUP& table : {TranslationTable, indonesianWindowTexts, indonesianHostTexts})
            for (const TextPair& pair : table) {
                // Texts with a blank translation are held too, so that checkTranslation takes
                // their staying in English as intended.
                tables.held.insert(pair.english);
                if (!pair.translation.empty())
                    tables.translatedByLooseForm.emplace(looseForm(pair.english), pair.english);
            }
        return tables;
    }();
    return texts;
}

// Adds a fault when `text` stays as it is although a table entry that differs only in loose form
// has a translation. A text with no such near match is passed over in silence.
void checkTranslation(const std::string& where, const std::string& text, std::vector<std::string>& faults) {
    if (text.empty() || translated(text) != text || tables().held.contains(text)) return;
    // A window breaks a line where the table has a blank, or where it has none.
    for (const std::string_view lineBreak : {" ", ""}) {
        const auto [first, last] = tables().translatedByLooseForm.equal_range(looseForm(text, lineBreak));
        for (auto each = first; each != last; ++each)
            if (translated(each->second) != each->second) {
                // One fault for a text is enough, however many entries match it.
                faults.push_back(where + " stays \"" + text + "\", though \"" + std::string(each->second) +
                                 "\" translates");
                return;
            }
    }
}

/// The letter that Alt goes with, upper case; 0 when there is none.
char altLetter(const std::string& caption) {
    // A doubled "&&" stands for the character itself and is skipped as a pair: "R&&D &Print" gives
    // P. An "&" at the very end has no letter.
    for (std::size_t at = caption.find('&'); at != std::string::npos && at + 1 < caption.size();
         at = caption.find('&', at + 2))
        if (caption[at + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[at + 1])));
    return 0;
}

/// The tab of each sheet that the control lies on. A tab's own caption is in sight whenever its sheet is.
std::map<const Control*, const Control*> tabsUnder(const Control& control) {
    std::map<const Control*, const Control*> tabs;
    // Starts at the parent, so a tab does not count as lying on itself. With nested sheets the map
    // gets one entry for each level.
    for (const Control* holder = control.parent(); holder; holder = holder->parent())
        if (holder->kind() == ControlKind::Tab) tabs[holder->parent()] = holder;
    return tabs;
}

// Two controls exclude each other only when some sheet holds them on different tabs. If they share
// no sheet, or one lies on none, they can be seen together.
bool inSightTogether(const Control& one, const Control& other) {
    const auto otherTabs = tabsUnder(other);
    return std::ranges::all_of(tabsUnder(one), [&](const auto& sheetAndTab) {
        const auto found = otherTabs.find(sheetAndTab.first);
        return found == otherTabs.end() || found->second == sheetAndTab.second;
    });
}

std::string nameOf(const Control& control) {
    return control.name().empty() ? "the control \"" + control.caption() + "\"" : control.name();
}

}  // namespace

std::vector<std::string> faultsOf(const Window& window, bool inIndonesian) {
    std::vector<std::string> faults;
    std::vector<std::pair<char, const Control*>> lettered;
    if (inIndonesian) checkTranslation("The title", window.title(), faults);
    for (const Control* control : window.controls()) {
        const ControlTraits& traits = control->traits();
        const std::string name = nameOf(*control);
        // A field that lies in no record buffer passes; the fault is one inside a buffer that no
        // column owns.
        if (traits.field && bufferHolding(traits.field) && !ownerOf(traits.field))
            faults.push_back(name + " is bound to a field that is no column of its record");
        for (const ListColumn& column : traits.columns)
            if (column.field && bufferHolding(column.field) && !ownerOf(column.field))
                faults.push_back(name + " shows \"" + column.header +
                                 "\" from a field that is no column of its record");
        // The letter is taken from the translated caption, because a translation may put its "&"
        // before another letter. Controls that are hidden now do not compete for one.
        if (control->visible())
            if (const char letter = altLetter(translated(control->caption()))) lettered.emplace_back(letter, control);
        // The checks above hold in either language; the rest looks at translations only.
        if (!inIndonesian) continue;
        checkTranslation(name, control->caption(), faults);
        checkTranslation("The tip of " + name, traits.tip, faults);
        for (const ListColumn& column : traits.columns) {
            checkTranslation("A header of " + name, column.header, faults);
            checkTranslation("A header tip of " + name, column.tip, faults);
            checkTranslation("A heading of " + name, column.group, faults);
        }
        // The rows of other drop lists are the company's data.
        if (control->name() == "?SORTLIST")
            for (const std::string& choice : control->choices) checkTranslation("A row of " + name, choice, faults);
    }
    // Each pair is compared once, so three controls in sight with the same letter give three
    // faults.
    for (std::size_t one = 0; one < lettered.size(); ++one)
        for (std::size_t other = one + 1; other < lettered.size(); ++other)
            if (lettered[one].first == lettered[other].first &&
                inSightTogether(*lettered[one].second, *lettered[other].second))
                faults.push_back(nameOf(*lettered[one].second) + " and " + nameOf(*lettered[other].second) +
                                 " both answer to Alt+" + lettered[one].first);
    return faults;
}

// Controls without a name are left out, and a name that occurs twice appears once.
std::set<std::string> controlNames(const Window& window) {
    std::set<std::string> names;
    for (const Control* control : window.controls())
        if (!control->name().empty()) names.insert(control->name());
    return names;
}

}  // namespace stock
