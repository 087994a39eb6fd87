#include "src/document/line/completion.h"

#include "platform/host/globals.h"
#include "src/document/state.h"

namespace stock {

void addOkChecks(LineForm& form, std::vector<LineCheck> checks) {
    // Lot edits take Cancel away. It comes back when the line may turn out not to be saved, or nothing would close the
    // form.
    Control& cancel = form.window["?CANCEL"];
    form.window.onAccept("?OK", [&cancel] {
        const Refusal closed = editGuard("Cannot insert/update % transaction detail");
        if (closed) cancel.enable();
        return closed;
    });
    form.window.on(Stage::TakeCompleted, [&cancel] { cancel.enable(); });
    form.window.onAccept("?OK", [&form, checks = std::move(checks)] { return firstRefusal(checks, form); });
    form.window.on(Stage::TakeCompleted, [] { INT2.Changed_by = GLO.CURRENTLOGIN; });
}

Refusal needsItemAndPlace(LineForm& form) {
    if (INT2.ItemID.empty()) return silently(form.itemEntry());
    for (const char* entry : form.names.neededEntries)
        if (form.window[entry].traits().field.get().isBlank()) return silently(entry);
    return none;
}

}  // namespace stock
