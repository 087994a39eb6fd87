#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/host/window_manager.h"

// A field's rule is handed what the user wants while the field still holds its last accepted value, and accepts by
// setting the field. So whatever a rule refuses, or cannot check because the database fails, is never left in the
// record.
namespace stock {

template <class T>
using FieldRule = std::type_identity_t<std::function<Refusal(const T& wanted)>>;

/// The rule runs whenever the control is accepted, even with the value that it had.
template <class T>
void onEntry(WINDOWMANAGER& window, std::string_view control, T& field, FieldRule<T> rule) {
    const auto lastAccepted = std::make_shared<T>();
    window.on(Stage::AfterEvent, [&window, &field, lastAccepted] {
        // A click and the history key set the field one event ahead of its accept.
        const EventKind kind = window.event().kind;
        if (kind != EventKind::Selected && kind != EventKind::AlertKey) *lastAccepted = field;
    });
    window.onAccept(control, [&field, rule, lastAccepted] { return rule(std::exchange(field, *lastAccepted)); });
}

/// The rule runs when the control is accepted with another value.
template <class T>
void onChange(WINDOWMANAGER& window, std::string_view control, T& field, FieldRule<T> rule) {
    onEntry(window, control, field, [&field, rule](const T& wanted) { return wanted == field ? none : rule(wanted); });
}

/// The button opens the pick list on the field's value. `key` is the field of the list's buffer that stands for it, and
/// the rule runs when another value is picked.
template <class T>
void onLookUp(WINDOWMANAGER& window, std::string_view button, const T& field, T& key, std::function<void()> pickList,
              FieldRule<T> rule) {
    window.onAccept(button, [&window, &field, &key, pickList = std::move(pickList), rule = std::move(rule)] {
        key = field;
        const T wanted = window.lookUp(pickList) ? key : field;
        // The window may show the buffer that the list has moved.
        window.Reset();
        return wanted == field ? none : rule(wanted);
    });
}

}  // namespace stock
