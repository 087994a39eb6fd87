/*
 * Carries the item of the last completed line over to the next new one, posting an accept so that
 * it passes the item entry's checks.
 */
#include "src/document/line/last_used.h"

#include "platform/host/configuration.h"

namespace stock {

// Both values change under one lock, but item() and location() lock separately, so two calls may
// answer from different lines.
void LastUsed::remember(const INTRANSDTL& line) {
    const std::scoped_lock lock(mutex_);
    item_ = line.ItemID;
    location_ = line.LocationID;
}

std::string LastUsed::item() const {
    const std::scoped_lock lock(mutex_);
    return item_;
}

std::string LastUsed::location() const {
    const std::scoped_lock lock(mutex_);
    return location_;
}

void addLastItemDefault(LineForm& form, LastUsed& last) {
    form.window.on(Stage::TakeCompleted, [&] { last.remember(INT2); });
    form.onNewLine([&] {
        if (configNumber(form.kind.key("IN_Default_ItemID_")) == 1) INT2.ItemID = last.item();
        if (!INT2.ItemID.empty()) form.window.postAccept("?INT2:ITEMID");
    });
}

}  // namespace stock
