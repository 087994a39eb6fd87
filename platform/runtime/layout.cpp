/*
 * Builds the tree of elements that describes a window's contents. The factories fill an element's
 * traits, through helpers such as captioned() and bound(), and move its children in; the chained
 * modifiers then take that temporary, set one trait and hand it on. Fields are held as a FieldRef,
 * so the variables behind them must outlive the tree.
 */
#include "platform/runtime/layout.h"

#include <utility>

namespace stock {
namespace {

Element captioned(ControlKind kind, std::string name, std::string caption, Elements content = {}) {
    Element element(kind, std::move(name), std::move(content));
    element.traits.caption = std::move(caption);
    return element;
}

Element bound(ControlKind kind, std::string name, FieldRef field, Picture picture) {
    Element element(kind, std::move(name));
    element.traits.field = field;
    element.traits.picture = picture;
    return element;
}

Element buttonWithRole(std::string name, std::string caption, ButtonRole role) {
    Element element = button(std::move(name), std::move(caption));
    element.traits.role = role;
    return element;
}

// Returns by value, so the end of a chain such as entry(...).required().width(10) does not refer
// to a temporary that dies with the statement. T is deduced from both the trait and the value, so
// their types must match exactly.
template <class T>
Element with(Element& element, T ControlTraits::*trait, T value) {
    element.traits.*trait = std::move(value);
    return std::move(element);
}

// Descends through the first child of groups and stops at another kind or at an empty group, whose
// own name it returns. The reference points into the element.
const std::string& firstControlName(const Element& element) {
    const bool holdsControls = element.traits.kind == ControlKind::Group && !element.children.empty();
    return holdsControls ? firstControlName(element.children.front()) : element.traits.name;
}

}  // namespace

ListColumn column(std::string header, FieldRef field, Picture picture, int width) {
    return {.header = std::move(header), .field = field, .picture = picture, .width = width};
}

ListColumn iconColumn(std::string header, FieldRef flag, Icon icon, std::string tip) {
    return {.header = std::move(header), .field = flag, .picture = "@n3", .icon = icon, .tip = std::move(tip)};
}

// Takes and returns the column by value, so these wrappers nest: headerAligned(alignment,
// notResizable(column(...))).
ListColumn headerAligned(HeaderAlignment alignment, ListColumn column) {
    column.headerAlignment = alignment;
    return column;
}

ListColumn notResizable(ListColumn column) {
    column.resizable = false;
    return column;
}

std::vector<ListColumn> headed(const std::string& heading, std::vector<ListColumn> columns) {
    // Replaces a group set before, so of two nested calls the outer heading wins.
    for (ListColumn& each : columns) each.group = heading;
    return columns;
}

Elements::Elements(std::initializer_list<Moved> given) {
    // Reserving first spares moving whole subtrees again as the list grows.
    list_.reserve(given.size());
    for (const Moved& each : given) list_.push_back(std::move(each.element));
}

Elements::Elements(std::vector<Element> given) : list_(std::move(given)) {}

// For an Elements that is given up: its list is moved out and left empty.
Elements::operator std::vector<Element>() && { return std::move(list_); }

Element::Element(ControlKind kind, std::string name, Elements content)
    : traits{.kind = kind, .name = std::move(name)}, children(std::move(content)) {}

// These modifiers need a temporary or a std::move, since the element they are called on is moved
// into the result.
Element Element::hidden(bool is) && { return with(*this, &ControlTraits::hidden, is); }
Element Element::disabled(bool is) && { return with(*this, &ControlTraits::disabled, is); }
Element Element::readOnly(bool is) && { return with(*this, &ControlTraits::readOnly, is); }
Element Element::skipped() && { return with(*this, &ControlTraits::skipped, true); }
Element Element::required() && { return with(*this, &ControlTraits::required, true); }
Element Element::tip(std::string text) && { return with(*this, &ControlTraits::tip, std::move(text)); }
Element Element::icon(Icon shown) && { return with(*this, &ControlTraits::icon, shown); }
Element Element::width(int characters) && { return with(*this, &ControlTraits::width, characters); }
Element Element::height(int rows) && { return with(*this, &ControlTraits::height, rows); }
Element Element::frozen(int columns) && { return with(*this, &ControlTraits::frozenColumns, columns); }

Field::Field(const char* caption, Elements controls) : Element(ControlKind::Field, {}, std::move(controls)) {
    // A copy, because the insert below shifts the children that firstControlName() points into.
    const std::string owner = children.empty() ? "" : firstControlName(children.front());
    // With ?CODE as the first control the label is named ?CODE:PROMPT; if that control has no
    // name, neither has the label.
    children.insert(children.begin(), label(owner.empty() ? "" : owner + ":PROMPT", caption));
}

Element stretch() { return {ControlKind::Stretch, {}}; }

// The element is built even when it is not present, as an argument is evaluated before the call.
Element when(bool present, Element element) { return present ? std::move(element) : Element{}; }

// Wraps a disabled element without a name, so that it does not share the name of the control it is
// modelled on. Children of that element keep their names.
Element room(Element like) {
    like.traits.name.clear();
    return {ControlKind::Room, {}, {std::move(like).disabled()}};
}

Element group(std::string name, Elements content) { return {ControlKind::Group, std::move(name), std::move(content)}; }

Element box(std::string name, std::string caption, Elements content) {
    return captioned(ControlKind::Box, std::move(name), std::move(caption), std::move(content));
}

Element sheet(std::string name, Elements tabs) { return {ControlKind::Sheet, std::move(name), std::move(tabs)}; }

Element tab(std::string name, std::string caption, Elements content) {
    return captioned(ControlKind::Tab, std::move(name), std::move(caption), std::move(content));
}

Element label(std::string name, std::string caption) {
    return captioned(ControlKind::Label, std::move(name), std::move(caption));
}

Element display(std::string name, FieldRef field, Picture picture) {
    return bound(ControlKind::Display, std::move(name), field, picture);
}

Element entry(std::string name, FieldRef field, Picture picture) {
    return bound(ControlKind::Entry, std::move(name), field, picture);
}

Element textBox(std::string name, std::string& field, int length) {
    // A length of 200 gives the picture @s200.
    return bound(ControlKind::TextBox, std::move(name), field, Picture("@s" + std::to_string(length)));
}

Element check(std::string name, std::string caption, int& field) {
    // bound() sets the field and the picture but no caption, so the caption is added afterwards.
    Element element = bound(ControlKind::Check, std::move(name), field, "@n3");
    element.traits.caption = std::move(caption);
    return element;
}

Element drop(std::string name, std::string& field, Picture picture) {
    return bound(ControlKind::Drop, std::move(name), field, picture);
}

Element list(std::string name, std::vector<ListColumn> columns) {
    Element element(ControlKind::List, std::move(name));
    element.traits.columns = std::move(columns);
    return element;
}

Element button(std::string name, std::string caption) {
    return captioned(ControlKind::Button, std::move(name), std::move(caption));
}

Element lookupButton(std::string name) { return button(std::move(name), "..."); }
Element okButton() { return buttonWithRole("?OK", "OK", ButtonRole::Completes); }
Element cancelButton() { return buttonWithRole("?CANCEL", "Cancel", ButtonRole::Cancels); }
// Has the role of the Cancel button under a name and caption of its own.
Element exitButton(std::string name, std::string caption) {
    return buttonWithRole(std::move(name), std::move(caption), ButtonRole::Cancels);
}

}  // namespace stock
