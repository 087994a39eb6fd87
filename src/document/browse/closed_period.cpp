/*
 * Asks at nearly every window event whether the period is closed, and shares the answer through
 * one flag: the rights read it to disable buttons, and the event rule reads it to refuse presses.
 */
#include <algorithm>
#include <memory>

#include "src/document/browse/mechanisms.h"
#include "src/document/state.h"

namespace stock {
namespace {

bool endsWindow(const Event& event) {
    return event.kind == EventKind::CloseWindow ||
           (event.control && event.control->traits().role == ButtonRole::Cancels);
}

bool presses(const Event& event, const ControlNames& buttons) {
    return event.kind == EventKind::Accepted && std::ranges::count(buttons, event.control->name()) > 0;
}

}  // namespace

void guardClosedPeriod(DocumentBrowse& browse) {
    const ControlNames barred{"?INSERT", "?DELETE", "?POST"};
    // Shared ownership keeps the flag alive in both handlers after this function returns.
    const auto closed = std::make_shared<bool>(false);
    browse.rights.restrictWhile([closed] { return *closed; }, {.disables = barred});
    browse.window.on(Stage::TakeEvent, [&window = browse.window, closed, barred]() -> Refusal {
        // The user must be able to leave while the database cannot be reached.
        if (endsWindow(window.event())) return none;
        *closed = periodClosed();
        // If the period closes while Insert still looks enabled, the press itself updates the flag
        // and is refused in the same event.
        return *closed && presses(window.event(), barred) ? silently() : none;
    });
}

}  // namespace stock
