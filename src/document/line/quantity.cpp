/*
 * Keeps a line's QT, Qty and Qty2 in step while its quantity, unit, dimensions or lot total
 * change. Accepting any of the other entries posts an accept of QT, so all conversion passes
 * through computeQuantities(), after which the kind's own rule runs. form.rounded holds the
 * measures at which Qty was given rather than converted, and as long as the line still matches
 * them Qty is not worked out again.
 */
#include "src/document/line/quantity.h"

#include "platform/host/drop_list.h"
#include "platform/records/lots.h"
#include "platform/records/stock.h"
#include "src/document/line/conversion.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// These six values decide whether a given Qty still holds: a difference in any one makes
// computeQuantities() convert again, outside lot mode.
Measure measureOf(const INTRANSDTL& line) {
    return {line.QT, line.UnitID, line.Length_, line.Width_, line.Height, line.Qty};
}

void offerSecondaryQuantity(LineForm& form) {
    form.window["?INT2:QTY2"].setEnabled(takesSecondaryQuantity(form.item, INT2.UnitID));
}

void setPictures(LineForm& form) {
    // This must come first, because quantityPicture() reads the flag.
    form.showsFourPlaces = form.kind.showsFourPlaces();
    for (const char* entry : {"?INT2:QT", "?INT2:QTY", "?INT2:QTY2"})
        form.window[entry].setPicture(quantityPicture(form, false));

    const Picture inLists = quantityPicture(form, true);
    form.window[form.names.layersList].column(INT8.QT).picture = inLists;
    for (const LotControls& side : form.names.lots) {
        form.window[side.lots.list].column(INTL.QT).picture = inLists;
        form.window[side.lots.list].column(INTL.Qty).picture = inLists;
        form.window[side.details.list].column(INTLD.Qty).picture = inLists;
    }
}

Refusal acceptUnit(LineForm& form, const Rule& unitChosen) {
    // In lot mode the lots fix Qty, so a new unit changes QT instead: 24 pieces become 2 when the
    // unit turns to boxes of 12. This happens before the kind's rule and the posted accept, which
    // then find a QT in the new unit.
    if (form.inLotMode() && !form.item.isVolumeItem()) setInventoryQuantity(form, INT2.Qty);
    if (Refusal refusal = unitChosen()) return refusal;
    form.window.postAccept("?INT2:QT");
    return none;
}

}  // namespace

void addQuantities(LineForm& form, const QuantityRules& rules) {
    WINDOWMANAGER& window = form.window;
    form.keep<FILEDROPCLASS>(window, "?INT2:UNITID", INU3, INU3.UnitID).AddRange(INU3.UnitSetID, form.item.UnitSetID);

    window.on(Stage::Init, [&] { setPictures(form); });
    form.onStoredLine([&] {
        if (!form.item.ItemID.empty()) offerSecondaryQuantity(form);
    });

    // The rules are captured by copy because they may be gone when the event comes, whereas the
    // form is held by reference and has to outlive the handlers.
    window.onAccept("?INT2:QT", [&form, accepted = rules.quantityAccepted]() -> Refusal {
        if (INT2.ItemID.empty() || INT2.LocationID.empty()) return none;
        computeQuantities(form);
        return accepted();
    });
    window.onAccept("?INT2:UNITID", [&form, chosen = rules.unitChosen] { return acceptUnit(form, chosen); });
    // The flag must be up before the accept of QT that the loop below posts, since that is where
    // computeQuantities() reads it.
    window.onAccept("?INT2:QTY2", [&] { form.secondaryTyped = true; });
    for (const char* entry : {"?INT2:QTY2", "?INT2:LENGTH_", "?INT2:WIDTH_", "?INT2:HEIGHT"})
        window.onAccept(entry, [&] { window.postAccept("?INT2:QT"); });
}

Decimal convertUnit(const LineForm& form, std::string_view from, std::string_view to, const Decimal& quantity) {
    // Zero needs no conversion, so this also works while the item or a unit is still empty.
    return quantity.isZero() ? quantity : INGETCONVUNIT(form.item.UnitSetID, from, to, quantity);
}

void computeQuantities(LineForm& form) {
    // A copy is needed because QT and Qty are cleared in INT2 before the conversion reads them.
    const INTRANSDTL entered = INT2.record();
    const GivenQuantities given{.inventory = form.inLotMode() || form.rounded == measureOf(entered),
                                .secondary = std::exchange(form.secondaryTyped, false)};
    // Should a conversion fail, the line has no quantity rather than two that disagree.
    INT2.QT = INT2.Qty = 0;
    const LineQuantities quantities =
        convertQuantities(entered, form.item, given, std::bind_front(convertUnit, std::cref(form)));
    INT2.QT = entered.QT;
    INT2.Qty = quantities.Qty;
    INT2.Qty2 = quantities.Qty2;
    offerSecondaryQuantity(form);
}

void setQuantities(LineForm& form, const Decimal& QT, const Decimal& Qty) {
    INT2.QT = QT;
    INT2.Qty = Qty;
    // Measured from INT2 after the assignment, so QT is compared as the field holds it. For 10
    // pieces in boxes of 12 the field holds 0.8333, which would convert back to 9.9996; the match
    // keeps Qty at 10.
    form.rounded = measureOf(INT2);
}

void setInventoryQuantity(LineForm& form, const Decimal& Qty) {
    setQuantities(form, convertUnit(form, form.shown.QTY_UNIT, INT2.UnitID, Qty), Qty);
}

Decimal exactQuantity(const LineForm& form) {
    // In lot mode QT only ever expresses the lots' total, also on a line stored before the form opened.
    const bool followsLots = form.inLotMode() && !form.item.isVolumeItem();
    // When QT was typed and no longer matches the remembered measures, it is itself the exact
    // value. Otherwise the unrounded value is derived again from Qty.
    if (!followsLots && form.rounded != measureOf(INT2.record())) return INT2.QT;
    return convertUnit(form, form.shown.QTY_UNIT, INT2.UnitID, INT2.Qty);
}

void restartQuantity(LineForm& form) {
    // Without this, a second quantity typed earlier would count as given and would not follow the
    // zero.
    form.secondaryTyped = false;
    setQuantities(form, 0, 0);
    computeQuantities(form);
}

Picture quantityPicture(const LineForm& form, bool withSign) {
    if (form.showsFourPlaces) return withSign ? "@n-25.4" : "@n25.4";
    return withSign ? "@n-25.2" : "@n25.2";
}

}  // namespace stock
