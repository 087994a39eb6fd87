/*
 * Keeps a line's item in step across INT2, the INI26 buffer, form.item and the shown texts.
 * Typing, scanning and picking all end in an accept of ?INT2:ITEMID, where changeItem() puts the
 * accepted item back, runs the checks and only then takes the new one. takeItem() and forgetItem()
 * both go through acceptItem() and showUnitAndTabs(), in that order.
 */
#include "src/document/line/item.h"

#include "platform/host/configuration.h"
#include "src/document/line/lots.h"

namespace stock {
namespace {

// The configured expression may name fields of the item, the line and the header, so those three
// buffers must hold the right records before the call. No item, or no expression, gives an empty
// text.
std::string userDefinedDescription(const INITEM& item) {
    const std::string expression = item.ItemID.empty() ? "" : configText("IN_UserDefinedDesc");
    if (expression.empty()) return {};
    Bindings names;
    for (const FILEMANAGER* file : std::initializer_list<FILEMANAGER*>{&INI26, &INT2, &INT4}) file->bindFields(names);
    return evaluateOrEmpty(expression, names).asText();
}

// INI26 is filled before the description is worked out, since the expression reads the item from
// that buffer. The label and text are hidden only when both are empty.
void acceptItem(LineForm& form, const INITEM& item) {
    INI26.record() = form.item = item;
    form.shown.Unit2 = item.Unit2;
    form.shown.USERDEFINEDDESC = userDefinedDescription(item);
    form.window.setVisible({"?LOC:USERDEFINEDLABEL", "?LOC:USERDEFINEDDESC"},
                           !form.shown.USERDEFINEDLABEL.empty() || !form.shown.USERDEFINEDDESC.empty());
}

// Works from form.item, so acceptItem() must have run first. It also sets QTY_UNIT, which
// takeItem() copies into the line.
void showUnitAndTabs(LineForm& form) {
    const INITEM& item = form.item;
    form.shown.QTY_UNIT = item.isVolumeItem() ? item.VolumeUnit : item.Inventory_Unit;
    if (item.isVolumeItem()) form.window["?INT2:UNITID"].disable();
    form.window["?TAB:2"].setVisible(item.isVolumeItem());
    form.window[form.names.layersTab].setVisible(item.hasLayers());
}

void layOutEntries(LineForm& form) {
    form.window.setVisible({"?INT2:ITEMID:PROMPT", "?INT2:ITEMID", "?CALLLOOKUP"}, !form.byBarcode());
    form.window.setVisible(
        {"?INT2:BARCODE:PROMPT", "?INT2:BARCODE", form.names.barcodeLookup, "?INT2:ITEMID:PROMPT:2", "?INT2:ITEMID:2"},
        form.byBarcode());
    form.shown.USERDEFINEDLABEL = configText("IN_UserDefinedLabel");
    form.window["?INT2:DESCRIPTION"].setSkipped(configNumber("IN_SKIP_OVER_DESCRIPTION") == 1);
}

Refusal changeItem(LineForm& form, const ItemEntry& entry) {
    // From here on the line holds the accepted id again, and a refusal below can simply return.
    // With A accepted and B typed, INT2.ItemID is A while B is being checked.
    const std::string typed = std::exchange(INT2.ItemID, form.item.ItemID);
    INT2.Barcode = form.item.Barcode;
    if (sameText(typed, form.item.ItemID)) return none;

    const ReadAhead withItem(entry.reads ? entry.reads(typed) : std::vector<Database::Query>(),
                             ReadAhead::When::WithNextQuery);
    INI26.find(typed);
    // A copy, because the checks and the lot removal get to run before the item is taken and may
    // move the INI26 buffer.
    const INITEM chosen = INI26.record();
    if (Refusal refusal = firstRefusal(entry.checks, form, chosen)) return refusal;
    // Goes before takeItem(), while the line still carries the item that the lots belong to.
    removeLots(form);
    takeItem(form, chosen);
    return entry.accepted();
}

// The accept is posted even if the list was left without a choice; the id is then unchanged and
// changeItem() ends early.
void pickItem(LineForm& form, void (*pickList)()) {
    INI26.ItemID = INT2.ItemID;
    INI26.Barcode = INT2.Barcode;
    if (form.window.lookUp(pickList)) INT2.ItemID = INI26.ItemID;
    form.window.postAccept("?INT2:ITEMID");
}

}  // namespace

void addItem(LineForm& form) {
    form.rights.without(form.descriptionAction, {.disables = {"?GROUPDESC"}});
    form.window.on(Stage::Init, [&] {
        layOutEntries(form);
        if (form.isNew()) return;
        INI26.find(INT2.ItemID);
        acceptItem(form, INI26.record());
    });
    form.onStoredLine([&] {
        showUnitAndTabs(form);
        lockItemEntry(form);
    });
    form.onNewLine([&] {
        forgetItem(form);
        // A volume item on the previous line of a quick form has left the unit disabled.
        form.window["?INT2:UNITID"].enable();
    });
}

void addItemEntry(LineForm& form, ItemEntry entry) {
    WINDOWMANAGER& window = form.window;
    for (const char* button : {"?CALLLOOKUP", form.names.barcodeLookup})
        window.onAccept(button, [&form, pickList = entry.pickList] { pickItem(form, pickList); });
    window.onAccept("?INT2:BARCODE", [&] {
        // Many items have no barcode, and an emptied entry means none of them.
        if (!INT2.Barcode.empty() && INI26.findBy(INI26.KEY3, INT2.Barcode)) INT2.ItemID = INI26.ItemID;
        // If the barcode matched nothing, ItemID is still the accepted one, so changeItem() sees
        // no change and puts the accepted barcode back.
        window.postAccept("?INT2:ITEMID");
    });
    window.onAccept("?INT2:ITEMID", [&form, entry = std::move(entry)] { return changeItem(form, entry); });
}

void lockItemEntry(LineForm& form) {
    form.setFixed("?INT2:ITEMID");
    form.setFixed("?INT2:BARCODE");
    form.window.disable({"?CALLLOOKUP", form.names.barcodeLookup});
}

void takeItem(LineForm& form, const INITEM& item) {
    INT2.ItemID = item.ItemID;
    INT2.Barcode = item.Barcode;
    INT2.Description = item.Description;
    acceptItem(form, item);
    showUnitAndTabs(form);
    // Must follow showUnitAndTabs(), which has just set QTY_UNIT to the volume unit or the
    // inventory unit.
    INT2.UnitID = form.shown.QTY_UNIT;
    form.window.Reset();
}

void forgetItem(LineForm& form) {
    INT2.ItemID.clear();
    INT2.Barcode.clear();
    acceptItem(form, {});
    showUnitAndTabs(form);
}

bool isUsable(const INITEM& item) { return !item.ItemID.empty() && item.Blocked == 0; }

}  // namespace stock
