#pragma once

#include "src/adjustment/price_list.h"

namespace stock {

/// Whether the values of the document's lines are entered by hand or from a price list, and not worked out from cost.
bool isCalculatedByHand();
/// The item's standard cost at the document's date; 0 when it has none.
Decimal standardCost(const INITEM& item);

/// Keeps an adjustment line's UnitPrice and GrossAmt, and with that its Taxable and TransferAmt.
class Costing {
public:
    Costing(LineForm& form, PriceListTerms terms);

    void itemAccepted();
    void locationAccepted();
    Refusal unitChosen();
    Refusal quantityAccepted();
    /// The amounts of the quantities as they stand, at the price that the line holds.
    void valueQuantity();

private:
    bool allowsValueOnly() const;
    void takeOwnPrice();
    Decimal valueOf(const Decimal& quantity) const;
    void valueAtCost();
    void valueAtCostOfSecondUnit();

    LineForm& form_;
    PriceListTerms terms_;
    PriceList priceList_;
};

}  // namespace stock
