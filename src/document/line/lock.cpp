/*
 * Closes a stored line whose document can no longer be edited. The decision falls once, as the
 * form opens for change; lockLine() then forbids saving and shuts the entries and lot buttons,
 * with Cancel left enabled.
 */
#include "src/document/line/lock.h"

#include "src/document/state.h"

namespace stock {
namespace {

void lockLine(LineForm& form, const LineLock& lock) {
    WINDOWMANAGER& window = form.window;
    form.locked = true;
    form.leaveOnlyCancel();
    window.forbidSaving();

    for (const std::string& entry : lock.fixes) form.setFixed(entry);
    window.disable(lock.disables);
    window.disable({"?INT2:DESCRIPTION", "?INT2:QT", "?INT2:QTY2", "?INT2:UNITID", "?INT2:REMARKS"});
    for (const LotControls& side : form.names.lots)
        window.disable({side.lots.insert, side.lots.remove, side.details.insert, side.details.remove});
}

}  // namespace

void addLock(LineForm& form, LineLock lock) {
    form.onStoredLine([&form, lock = std::move(lock)] {
        // The conditions stop at the first that holds, so approvalBegun() is asked only when all
        // the others are false.
        if (isApproved() || isVoid() || lock.alsoWhen() || periodClosed() || approvalBegun()) lockLine(form, lock);
    });
}

}  // namespace stock
