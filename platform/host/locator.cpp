/*
 * Turns the search text into a value of the field that the list is sorted by, and moves the list
 * to it. The sort field decides how the text is parsed, so sought() settles an order first where
 * the list has none. Choosing an order only marks the choice; the list is sorted when the button
 * is pressed.
 */
#include "platform/host/locator.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/text.h"

namespace stock {
namespace {

Result<Value> valueOf(const std::string& text, FieldRef field) {
    switch (field.type()) {
        case Type::Text: return Value(clipped(text));
        case Type::Time: return Picture("@t4").parse(text);
        case Type::Date: {
            // Day first, as the lists show it, unless the text begins with a year.
            const bool yearFirst = text.find_first_not_of("0123456789") == 4;
            // "2024-03-05" has its first non-digit at 4 and is read year first; "05-03-2024" has
            // it at 2, and "20240305" has none, so both are read day first.
            return Picture(yearFirst ? "@d10-" : "@d6-").parse(text);
        }
        default: {
            TRY_VALUE(number, Picture("@n-25.4").parse(text));
            // Checked before the conversion, so a number that the field cannot hold is refused
            // with a message.
            if (!field.fits(number)) return refused("The number is too large for this field.");
            return number.convertedTo(field.type());
        }
    }
}

}  // namespace

QMBLOCMANAGER::QMBLOCMANAGER(WINDOWMANAGER& window, QMBSQL1& list, std::string listName,
                             std::vector<SortChoice> choices, FieldRef searched)
    : window_(window), list_(list), listName_(std::move(listName)), choices_(std::move(choices)) {
    window["?LOCATOR"].bind(text_);
    window["?SORTLIST"].bind(sortText_);
    for (const SortChoice& choice : choices_) window["?SORTLIST"].choices.push_back(choice.text);
    // Without a searched field the first choice is shown, so `choices` must then not be empty.
    showSort(searched ? searched : choices_.at(0).field);

    window.onFirst(EventKind::Accepted, "?LOCATOR", [this] { return search(); });
    window.onFirst(EventKind::Accepted, "?BUTTONLOCATORCLEAR", [this] { clear(); });
    window.onFirst(EventKind::Accepted, "?SORTLIST", [this] { justChosen_ = true; });
    window.onFirst(EventKind::Accepted, "?SORTBUTTON", [this] { sort(); });
}

Value QMBLOCMANAGER::preset(std::string text) {
    text_ = std::move(text);
    const Result<Value> value = sought();
    // Text that cannot be parsed gives null here without a message, unlike in search().
    return value ? *value : Value();
}

void QMBLOCMANAGER::showSort(FieldRef field) {
    const auto choice = std::ranges::find(choices_, field, &SortChoice::field);
    sortText_ = choice == choices_.end() ? "" : choice->text;
    justChosen_ = false;
}

FieldRef QMBLOCMANAGER::chosenField() const {
    const auto choice = std::ranges::find(choices_, sortText_, &SortChoice::text);
    // When the shown text matches no choice, the list's present order stands.
    return choice == choices_.end() ? list_.sortField() : choice->field;
}

Result<Value> QMBLOCMANAGER::sought() {
    if (trimmed(text_).empty()) return Value();
    if (!list_.sortField()) list_.sortBy(chosenField() ? chosenField() : choices_.front().field);
    return valueOf(text_, list_.sortField());
}

Refusal QMBLOCMANAGER::search() {
    const FieldRef sortedBefore = list_.sortField();
    const Result<Value> value = sought();
    if (!value) {
        // sought() may have sorted the list before the text failed to parse; the restart brings
        // the rows in line with the new order.
        if (list_.sortField() != sortedBefore) list_.restart();
        return {warning(value.error().message), "?LOCATOR"};
    }
    list_.locate(*value);
    window_.select(listName_);
    return none;
}

void QMBLOCMANAGER::clear() {
    text_.clear();
    list_.restart();
    window_.select("?LOCATOR");
}

void QMBLOCMANAGER::sort() {
    const FieldRef field = chosenField();
    if (!field) return;
    // Without a fresh choice the press counts as a click on that column's header.
    if (!justChosen_) return list_.ForceHeaderClick(field);
    list_.sortBy(field);
    list_.restart();
}

}  // namespace stock
