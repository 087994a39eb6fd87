/*
 * Runs the form of a debit adjustment line, which brings stock into a location. FINDBADJUSTDTL
 * sets up two lot panels, one for existing and one for new lots, and lets INT2.NEWLOT_ decide
 * which is in use. The checks added to the shared rules protect lots that later documents have
 * drawn on, and refuse items that cannot be valued by hand. No check asks for a balance, since the
 * line adds stock.
 */
#include "src/adjustment/debit/line_form.h"

#include "platform/host/globals.h"
#include "src/adjustment/costing.h"
#include "src/adjustment/debit/kind.h"
#include "src/adjustment/debit/pick_lists.h"
#include "src/adjustment/line_checks.h"
#include "src/adjustment/line_rules.h"
#include "src/document/line/lot_panel.h"
#include "src/document/line/lots.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// Kept between lines and apart from the one for credit lines, so the two forms do not affect each
// other.
LastUsed lastUsed;

/// A check of an item or of a location: the lots that the line brought in must still be there to be taken back.
auto keepsLotsPositive(const char* changed) {
    // The untyped second parameter lets one lambda serve as both an item check and a location
    // check. The chosen record is not used: the test concerns the lots of the line as it stands.
    return [changed](LineForm& form, const auto&) {
        // If the line brought in 10 of a lot and 4 have gone out since, 6 remain; taking the 10
        // back would leave -4, so the change is refused.
        if (!lotsWouldGoNegative(form, form.location, INT2.LineNo)) return none;
        return Refusal(causesNegativeStock(changed), entryAfterLocation());
    };
}

Refusal needsNoStandardCostByHand(LineForm& form, const INITEM& chosen) {
    // Only a standard cost is barred here; items with cost layers, which a manual credit line
    // refuses, pass this check.
    if (!isCalculatedByHand() || !chosen.hasStandardCost()) return none;
    return {warning("Cannot choose standard cost item in manual calculation adjustment"), form.itemEntry()};
}

Refusal needsNoSpecialIdentification(const LineForm& form) {
    // Applies only in lot mode. The refusal points to the quantity, the entry that turns the line
    // into a change of value alone.
    if (!form.inLotMode() || !isSpeciallyIdentified(form.item)) return none;
    return {warning("Cannot adjust value for special identification item."), "?INT2:QT"};
}

/// "New Lot" chooses between the two lot lists, until the line has a lot.
void addNewLotChoice(LineForm& form, const std::function<LotPanel&()>& lots) {
    // The function is copied into the handler, but it refers to the two panels, which must
    // therefore outlive the window.
    form.window.onAccept("?INT2:NEWLOT_", [&form, lots] { LotPanel::use(form, &lots()); });
    // Worked out again after each event, so that adding the first lot locks the choice and
    // removing the last one frees it. Switching lists with lots present would leave them under the
    // wrong panel.
    form.window.on(Stage::AfterEvent, [&form] {
        form.window["?INT2:NEWLOT_"].setVisible(form.inLotMode());
        form.window["?INT2:NEWLOT_"].setEnabled(!form.inLotMode() || form.lots->empty());
    });
}

}  // namespace

void FINDBADJUSTDTL(int UsePriceList, int PriceIDHeld, int PriceVersionNo) {
    LineForm form({.kind = debitAdjustment,
                   .names = debitLineWindow,
                   .accessName = "fINDBAdjustDtl",
                   .actions = "Access|ChgPrice|Price|ExtraField|UnitID|Insert Lot|Change Lot|Delete Lot|Description|"
                              "Insert Remarks|Change Remarks|Delete Remarks|Additional Remarks",
                   .entryMode = GLO.DBADJBC,
                   .writesTransCode = true});

    LotPanel existingLots(form, {.names = form.names.lots[0], .form = [] { FINTRANSLOTALL(0, 0, 0, 0); }});
    LotPanel newLots(form, {.names = form.names.lots[1], .form = [] { FINTRANSLOT2(0, 0, 0, 0); }});
    // Reads NEWLOT_ at each call, so the shared rules get the panel that matches the current
    // choice and not the one at opening.
    const auto lots = [&]() -> LotPanel& { return INT2.NEWLOT_ == 1 ? newLots : existingLots; };
    addNewLotChoice(form, lots);

    // The lot check stands first in itemChecks, before the checks of the new item itself. The
    // chooser goes in as a function because the panel can change while the form is open.
    addAdjustmentRules(form, {.priceList = {UsePriceList, PriceIDHeld, PriceVersionNo},
                              .lastUsed = lastUsed,
                              .finePriceLength = 25,
                              .itemChecks = {keepsLotsPositive("item"), needsUsableItem(itemNotUsable),
                                             needsNoStandardCostByHand, needsProjectItem, needsStandardCost},
                              .locationList = CHOOSESELECTLOCATION_DBADJ,
                              .locationChecks = {needsApprovalNotBegun, keepsLotsPositive("location"), needsOwnLocation,
                                                 announceNewBalance},
                              .lots = lots,
                              .valueOnlyCheck = [&] { return needsNoSpecialIdentification(form); }});
    form.window.Run();
}

}  // namespace stock
