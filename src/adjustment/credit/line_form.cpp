/*
 * Runs the form of a credit adjustment line and keeps it from taking more than its location
 * allows. Availability tracks the quantity on offer as the line is opened and its location
 * changes, then judges the quantity entered against it. The item and location checks refuse
 * choices that do not go together, whichever of the two is chosen last. FINCRADJUSTDTL creates
 * these parts and passes them to the shared rules as callbacks, so they must live until the window
 * closes.
 */
#include "src/adjustment/credit/line_form.h"

#include "platform/host/globals.h"
#include "src/adjustment/costing.h"
#include "src/adjustment/credit/kind.h"
#include "src/adjustment/credit/pick_lists.h"
#include "src/adjustment/line_checks.h"
#include "src/adjustment/line_rules.h"
#include "src/document/line/lot_panel.h"
#include "src/document/line/stock_out.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// Lives outside the form, so what one line leaves here is still there for the next. Debit lines
// have their own.
LastUsed lastUsed;

/// What the line may take from its location.
class Availability {
public:
    explicit Availability(LineForm& form) : form_(form) {
        // A new line has nothing on offer until its location is accepted.
        form.onNewLine([this] {
            quantity_ = 0;
            form_.window["?STRING6"].hide();
        });
    }

    const Decimal4& quantity() const { return quantity_; }

    // A saved line of 5 at a location that now holds 20 may take 25, since saving it already took
    // its 5 away. The location is remembered so that this figure applies only there.
    void lineOpened() {
        showAllowMinus(form_);
        openingLocation_ = INT2.LocationID;
        // The line's own saved quantity is already off the balance.
        if (const std::optional<Decimal4> onHand = endQuantity()) quantity_ = atOpening_ = *onHand + INT2.Qty;
    }

    Refusal locationAccepted() {
        showAllowMinus(form_);
        // Should the balance not be read, the previous location's figure must not stand for it.
        quantity_ = 0;
        // Coming back to the opening location restores the figure that includes the line's own
        // quantity; any other location offers its plain balance. With 25 at the opening location
        // and 8 at another, moving there and back gives 8, then 25.
        quantity_ = sameText(INT2.LocationID, openingLocation_) ? atOpening_ : endQuantity().value_or(0);
        if (!form_.item.isService()) return checkNewLocation(form_, quantity_, MessageIcon::Information);
        // A service has no stock to run short of, so the mark is cleared and no balance is
        // checked.
        INT2.Minus_ = 0;
        return none;
    }

    Refusal quantityAccepted() {
        const Refusal refusal = checkQuantity(form_, quantity_);
        // A refused quantity must not leave figures derived from it on the line.
        if (refusal) INT2.Qty2 = INT2.Taxable = 0;
        return refusal;
    }

private:
    LineForm& form_;
    Decimal4 quantity_;
    std::string openingLocation_;
    Decimal4 atOpening_;
};

// In manual calculation, items with a standard cost or cost layers are refused, because their
// value is not the user's to enter.
Refusal needsItemValuedByHand(LineForm& form, const INITEM& chosen) {
    if (isCalculatedByHand() && (chosen.hasStandardCost() || chosen.hasLayers()))
        return {warning("Cannot choose standard cost/FIFO/LIFO item in manual calculation adjustment"),
                form.itemEntry()};
    // Tests the chosen item against the location already on the line; needsLocationValuedByHand
    // tests the same pair when the location is chosen second.
    if (form.location.keepsLots() && isSpeciallyIdentified(chosen))
        return {warning("Cannot choose special identification item for used lot location in manual calculation "
                        "adjustment out"),
                form.itemEntry()};
    return none;
}

// A service passes without its balance being looked up.
const LocationCheck needsBalance{[](LineForm& form, const INLOCATION& chosen) {
                                     return form.item.isService() || hasBalanceAt(chosen)
                                                ? none
                                                : Refusal(unqualified(chosen), entryAfterLocation());
                                 },
                                 balanceReads};

// The counterpart of the lot test in needsItemValuedByHand, with the location as the new choice
// and the item already on the line.
Refusal needsLocationValuedByHand(LineForm& form, const INLOCATION& chosen) {
    if (!chosen.keepsLots() || !isSpeciallyIdentified(form.item)) return none;
    return {warning("Cannot choose used lot location for special identification item in manual calculation "
                    "adjustment out"),
            "?INT2:LOCATIONID"};
}

}  // namespace

void FINCRADJUSTDTL(int UsePriceList, int PriceIDHeld, int PriceVersionNo) {
    LineForm form({.kind = creditAdjustment,
                   .names = creditLineWindow,
                   .accessName = "fINCRAdjustDtl",
                   .actions = "Access|ChgPrice|Price|ExtraField|UnitID|Insert Lot|Change Lot|Delete Lot|Decription|"
                              "Insert Remarks|Change Remarks|Delete Remarks|Additional Remarks",
                   .descriptionAction = "Decription",
                   .entryMode = GLO.CRADJBC,
                   .writesTransCode = true});

    Availability available(form);
    // The lot form is opened through a lambda, so it receives the quantity available at that
    // moment and not the one at construction.
    LotPanel lots(form,
                  {.names = form.names.lots[0], .form = [&] { FINTRANSLOT_OUT(0, 0, 0, available.quantity(), 0); }});
    // The callbacks hold references to the locals above, which stay alive because the window runs
    // and closes within this function.
    addAdjustmentRules(form, {.priceList = {UsePriceList, PriceIDHeld, PriceVersionNo},
                              .lastUsed = lastUsed,
                              .finePriceLength = 21,
                              .itemChecks = {needsUsableItem("Item ID not found."), needsItemValuedByHand,
                                             needsProjectItem, needsStandardCost},
                              .locationList = IN_CHOOSE_LOCATIONCRADJ,
                              .locationChecks = {needsApprovalNotBegun, needsOwnLocation, needsBalance,
                                                 needsLocationValuedByHand, announceNewBalance},
                              .lots = [&]() -> LotPanel& { return lots; },
                              .locationAccepted = [&] { return available.locationAccepted(); },
                              .locationAcceptedReads = endQuantityReads,
                              .quantityAccepted = [&] { return available.quantityAccepted(); }});
    // Only a stored line has a saved quantity to add back; a new line starts from zero.
    form.onStoredLine([&] { available.lineOpened(); });
    form.window.Run();
}

}  // namespace stock
