/*
 * Builds the tree of a window's controls and answers from it what is seen, what can be worked and
 * which tab lies in front. A control is made with its whole subtree, owns its children and points
 * back at its parent; visible(), enabled() and onScreen() climb those pointers, so a flag set on a
 * group counts at once for what it holds. Sheets remember a front tab and drop lists a chosen row,
 * and both memories are checked at each question, since flags, fields and rows can change in
 * between.
 */
#include "platform/runtime/control.h"

#include <algorithm>

#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace stock {

Control::Control(Element definition, Control* parent) : traits_(std::move(definition.traits)), parent_(parent) {
    children_.reserve(definition.children.size());
    for (Element& child : definition.children)
        if (child.traits.kind != ControlKind::Nothing)
            children_.push_back(std::make_unique<Control>(std::move(child), this));
}

bool Control::visible() const { return !hidden() && (!parent_ || parent_->visible()); }

bool Control::enabled() const { return !disabled() && (!parent_ || parent_->enabled()); }

bool Control::onScreen() const {
    if (hidden()) return false;
    if (kind() == ControlKind::Tab && parent_->currentTab() != this) return false;
    return !parent_ || parent_->onScreen();
}

bool Control::editsField() const {
    using enum ControlKind;
    return kind() == Entry || kind() == TextBox || kind() == Check || kind() == Drop;
}

bool Control::takesInput() const {
    if (!visible() || !enabled()) return false;
    if (editsField()) return !readOnly();
    // A sheet is worked by switching tabs, so it needs at least two that are not hidden.
    if (kind() == ControlKind::Sheet)
        return std::count_if(children_.begin(), children_.end(), [](auto& tab) { return !tab->hidden(); }) > 1;
    return kind() == ControlKind::List || kind() == ControlKind::Button;
}

std::string Control::shownValue() const { return traits_.field ? traits_.picture.format(traits_.field.get()) : ""; }

ListColumn& Control::column(FieldRef field) {
    for (ListColumn& each : traits_.columns)
        if (each.field == field) return each;
    halt({"The list " + name() + " has no such column."});
}

bool Control::showsColumn(std::size_t column) const {
    const ListColumn& shown = traits_.columns.at(column);
    return !shown.hidden && std::count(withheld.columns.begin(), withheld.columns.end(), shown.field) == 0;
}

std::string Control::cellText(std::size_t row, std::size_t column) const {
    return traits_.columns.at(column).picture.format(page.rows.at(row).at(column));
}

Control* Control::currentTab() const {
    // A hidden front tab is passed over but not forgotten: shown again, it is back in front unless
    // another was brought there meanwhile.
    if (frontTab_ && !frontTab_->hidden()) return frontTab_;
    for (const auto& tab : children_)
        if (!tab->hidden()) return tab.get();
    return nullptr;
}

void Control::bringToFront() {
    for (Control* holder = this; holder; holder = holder->parent_)
        if (holder->kind() == ControlKind::Tab) holder->parent_->frontTab_ = holder;
}

int Control::chosen() const {
    const std::string held = traits_.field.get().asText();
    const int rows = static_cast<int>(choices.size());
    // Two rows can read the same.
    if (lastChosen_ >= 0 && lastChosen_ < rows && sameText(choices[lastChosen_], held)) return lastChosen_;
    // Reached when nothing was chosen yet or the field or the rows have changed since; the first
    // row that reads the same wins.
    for (int row = 0; row < rows; ++row)
        if (sameText(choices[row], held)) return row;
    return -1;
}

void Control::choose(int row) {
    lastChosen_ = row;
    traits_.field.set(choices.at(row));
}

}  // namespace stock
