#pragma once

#include "src/document/line/form.h"

namespace stock {

/// What the header form knows of the document's price list.
struct PriceListTerms {
    int UsePriceList = 0;
    int PriceIDHeld = 0;
    int PriceVersionNo = 0;
};

/// Prices the line from the header's price list. A line that the list has no price for cannot be saved.
class PriceList {
public:
    PriceList(LineForm& form, PriceListTerms terms) : form_(form), terms_(terms) {}

    bool isUsed() const { return terms_.UsePriceList == 1; }
    /// Whether it is used and can be searched for the line's item. An item that is priced by a second unit outside its
    /// unit set cannot be.
    bool pricesItem() const;
    /// Whether the line has a quantity to look a price up for, and all else that takes.
    bool canLookUp() const;

    /// Sets UnitPrice for the line's quantity and leaves the price's row in INP2, or clears the quantity and refuses.
    Refusal takePrice();
    /// Refuses a unit in which the list has no price for the quantity.
    Refusal checkUnit();
    /// Tells when the price of a stored line is no longer listed.
    void checkStoredLine();

private:
    Decimal priceQuantity() const;
    const std::string& priceUnit() const;
    Decimal quantityBreak(const Decimal& quantity) const;
    void dropQuantity();

    LineForm& form_;
    PriceListTerms terms_;
};

}  // namespace stock
