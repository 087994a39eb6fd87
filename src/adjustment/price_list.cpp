/*
 * Finds the unit price of the line in INT2 from the header's price list, using quantity breaks.
 * The quantity and unit that suit the item select the highest break not above the quantity, and
 * that break is part of the key of the price row. Without a price the quantity is dropped and only
 * Cancel is left.
 */
#include "src/adjustment/price_list.h"

#include "platform/records/lots.h"
#include "platform/records/prices.h"
#include "src/document/line/lots.h"
#include "src/document/line/quantity.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

Message notAvailable() { return warning("Price List is not available"); }

}  // namespace

bool PriceList::pricesItem() const {
    const INITEM& item = form_.item;
    return isUsed() && (!item.isPricedByUnit2() || INU3.findBy(INU3.FK3, item.UnitSetID, item.Unit2));
}

bool PriceList::canLookUp() const {
    return !priceQuantity().isZero() && !INT2.UnitID.empty() && !form_.item.UnitSetID.empty() &&
           !INT2.LocationID.empty() && pricesItem();
}

Refusal PriceList::takePrice() {
    // With breaks at 1, 10 and 50, a quantity of 12 gives 10, and the row is then looked up under
    // 10. A zero break counts as no price.
    const Decimal from = quantityBreak(priceQuantity());
    if (from.isZero() || !INP2.find(INT4.PriceID, INT4.TOP_ID, INT2.ItemID, priceUnit(), from, terms_.PriceVersionNo)) {
        // Settled before dropQuantity clears the line. The user gets no message when there was
        // neither a break nor an entered quantity.
        const bool tells = !from.isZero() || !INT2.QT.isZero();
        dropQuantity();
        return tells ? Refusal(notAvailable(), "?INT2:QT") : silently("?INT2:QT");
    }
    INT2.UnitPrice = INGETCONVCURR(INT4.XRPeriod, INP2.CurrencyID, INT4.CurrencyID, INP2.Price);
    // Gives OK back after an earlier refusal left only Cancel, but not while the price list is
    // held or the document is approved.
    if (terms_.PriceIDHeld != 1 && !isApproved()) form_.window["?OK"].enable();
    return none;
}

Refusal PriceList::checkUnit() {
    computeQuantities(form_);
    // With no quantity yet, the unit is tried for a quantity of 1, so a unit whose lowest break is
    // 5 is refused at this point.
    if (quantityBreak(priceQuantity().isZero() ? 1 : priceQuantity()).isZero()) {
        dropQuantity();
        return {notAvailable(), "?INT2:UNITID"};
    }
    // An earlier refusal cleared the quantity but left the lots.
    if (VSML.find(INT2.SiteID, INT2.Sys, INT2.LineNo) && VSML.TotalQty != INT2.Qty)
        setInventoryQuantity(form_, VSML.TotalQty);
    return none;
}

// Unlike the other checks, this one keeps the stored quantity. An item that the list cannot be
// searched for only brings up the error control, whereas a missing break leaves only Cancel.
void PriceList::checkStoredLine() {
    if (terms_.UsePriceList == 0) return;
    if (isUsed() && !pricesItem()) return form_.window["?PLERROR"].show();
    if (!quantityBreak(priceQuantity()).isZero()) return;
    show(notAvailable());
    form_.leaveOnlyCancel();
}

// Must stay in step with priceUnit: an item priced by its second unit needs both Qty2 and Unit2.
Decimal PriceList::priceQuantity() const {
    if (form_.item.isPricedByUnit2()) return INT2.Qty2;
    return form_.item.isVolumeItem() ? INT2.Qty : INT2.QT;
}

const std::string& PriceList::priceUnit() const {
    return form_.item.isPricedByUnit2() ? form_.item.Unit2 : INT2.UnitID;
}

Decimal PriceList::quantityBreak(const Decimal& quantity) const {
    return orReport(db().scalar<Decimal>(
        sql("select max(Qty) from DBA.INPriceList where PriceID=? and VersionNo=? and ItemID=? and UnitID=? "
            "and TOP_ID=? and Qty<=?",
            INT4.PriceID, terms_.PriceVersionNo, INT2.ItemID, priceUnit(), INT4.TOP_ID, quantity)));
}

void PriceList::dropQuantity() {
    emptyLine(form_);
    form_.leaveOnlyCancel();
}

}  // namespace stock
