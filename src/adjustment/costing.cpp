/*
 * Works out the price and the amounts of an adjustment line held in INT2. The form's events enter
 * through the accept methods: item and unit settle UnitPrice, then location and quantity turn it
 * into amounts through setAmount. Two questions steer each path: whether the document is
 * calculated by hand, and whether a price list prices the item. Without manual calculation the
 * value comes from the line's cost instead.
 */
#include "src/adjustment/costing.h"

#include "platform/host/globals.h"
#include "platform/records/prices.h"
#include "src/document/line/quantity.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// The three amounts are set together so that they cannot drift apart when a line is revalued.
void setAmount(const Decimal& amount) { INT2.GrossAmt = INT2.Taxable = INT2.TransferAmt = amount; }

Decimal inHomeCurrency(const Decimal& amount) {
    return INGETCONVCURR(INT4.XRPeriod, INT4.CurrencyID, GLO.CCY1, amount);
}

}  // namespace

bool isCalculatedByHand() { return INT4.MANUALCALC_ == 1; }

Decimal standardCost(const INITEM& item) {
    return orReport(db().scalar<Decimal>(sql("select DBA.GetStdCost(?, ?)", item.ItemID, INT4.TrDate)));
}

Costing::Costing(LineForm& form, PriceListTerms terms) : form_(form), terms_(terms), priceList_(form, terms) {
    WINDOWMANAGER& window = form.window;
    // The price can be typed only in a manual document without a price list; otherwise it is
    // derived, and a typed one would be overwritten.
    window["?INT2:UNITPRICE"].setEnabled(isCalculatedByHand() && !priceList_.isUsed());
    // A typed price is passed on as an accepted quantity, so the amounts follow it by the same
    // path.
    window.onAccept("?INT2:UNITPRICE", [&window] { window.postAccept("?INT2:QT"); });
    form.onNewLine([&window] { window["?PLERROR"].hide(); });
    form.onStoredLine([this] { priceList_.checkStoredLine(); });
}

bool Costing::allowsValueOnly() const { return isCalculatedByHand() && terms_.UsePriceList == 0; }

void Costing::itemAccepted() {
    if (!isCalculatedByHand()) {
        if (form_.item.hasStandardCost()) INT2.UnitPrice = standardCost(form_.item);
    } else if (!priceList_.pricesItem()) {
        takeOwnPrice();
    } else if (priceList_.canLookUp() && form_.window.passes(priceList_.takePrice())) {
        INT2.PriceFlag = INP2.PriceFlag;
    }
}

void Costing::locationAccepted() { setAmount(valueOf(form_.item.isPricedByUnit2() ? INT2.Qty2 : INT2.QT)); }

Refusal Costing::unitChosen() {
    const INITEM& item = form_.item;
    // With a standard cost of 2 a piece and a line in boxes of 12, converting 2 from box to piece
    // gives 24, the cost of a box.
    if (!isCalculatedByHand()) {
        // A value per unit converts the other way round from a quantity.
        if (item.hasStandardCost())
            INT2.UnitPrice = convertUnit(form_, INT2.UnitID, item.Inventory_Unit, standardCost(item));
        return none;
    }
    if (priceList_.pricesItem()) return priceList_.checkUnit();
    takeOwnPrice();
    return none;
}

Refusal Costing::quantityAccepted() {
    // The price must be taken before the amounts are worked out from it; a refusal leaves
    // valueQuantity uncalled.
    if (priceList_.canLookUp())
        if (Refusal refusal = priceList_.takePrice()) return refusal;
    valueQuantity();
    return none;
}

void Costing::valueQuantity() {
    const INITEM& item = form_.item;
    if (item.isPricedByUnit2())
        isCalculatedByHand() ? setAmount(valueOf(INT2.Qty2)) : valueAtCostOfSecondUnit();
    else if (item.isVolumeItem())
        setAmount(valueOf(INT2.Qty));
    else
        isCalculatedByHand() ? setAmount(valueOf(exactQuantity(form_))) : valueAtCost();
}

void Costing::takeOwnPrice() {
    const INITEM& item = form_.item;
    if (priceList_.isUsed()) form_.window["?PLERROR"].show();
    Decimal price = item.sales_price;
    // The price is first brought to the line's unit, then to the document's currency. Items with
    // useQty2Calc_ set keep the price of their sales unit.
    if (item.useQty2Calc_ == 0) price = convertUnit(form_, INT2.UnitID, item.sales_unit, price);
    INT2.UnitPrice = INGETCONVCURR(INT4.XRPeriod, item.sales_ccy, INT4.CurrencyID, price);
}

Decimal Costing::valueOf(const Decimal& quantity) const {
    // A price of 50 with quantity 0 gives an amount of 50 where value alone may be adjusted, and 0
    // elsewhere.
    return quantity.isZero() && allowsValueOnly() ? Decimal(INT2.UnitPrice) : INT2.UnitPrice * quantity;
}

void Costing::valueAtCost() {
    const Decimal4 cost = inHomeCurrency(INT2.Qty * INT2.COGSUnit);
    // The database sets the cost when it stores the line.
    if (cost.isZero()) return setAmount(valueOf(exactQuantity(form_)));
    INT2.UnitPrice = inHomeCurrency(convertUnit(form_, INT2.UnitID, form_.shown.QTY_UNIT, INT2.COGSUnit));
    // The amount is the converted cost itself, not UnitPrice times the quantity.
    setAmount(cost);
}

void Costing::valueAtCostOfSecondUnit() {
    setAmount(INT2.Qty2.isZero() ? 0 : INT2.Qty * INT2.COGSUnit);
    // UnitPrice is derived backwards from the amount just set, so the order matters: 10 in Qty at
    // a cost of 3 is 30, and with a Qty2 of 4 the price is 7.5. A zero Qty2 gives 0 for both and
    // avoids the division.
    INT2.UnitPrice = INT2.Qty2.isZero() ? 0 : INT2.GrossAmt / INT2.Qty2;
}

}  // namespace stock
