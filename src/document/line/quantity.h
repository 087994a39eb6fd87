#pragma once

#include "src/document/line/form.h"

// The entries of a line's quantity, unit, secondary quantity and dimensions.
namespace stock {

struct QuantityRules {
    /// What follows from the quantities once they are converted. It runs only on a line with an item and a location.
    Rule quantityAccepted;
    /// Runs before the quantity is accepted again in the new unit.
    Rule unitChosen = [] {};
};

void addQuantities(LineForm& form, const QuantityRules& rules);

/// Between two units of the accepted item.
Decimal convertUnit(const LineForm& form, std::string_view from, std::string_view to, const Decimal& quantity);
/// Brings Qty and Qty2 in line with QT. In lot mode Qty stays the total of the lots.
void computeQuantities(LineForm& form);
/// Sets QT and Qty. Qty stays as it is given until the quantity, the unit or a dimension is changed.
void setQuantities(LineForm& form, const Decimal& QT, const Decimal& Qty);
/// Sets Qty, and QT to the same in the line's unit.
void setInventoryQuantity(LineForm& form, const Decimal& Qty);
/// QT as exactly as the line knows it. Where QT only expresses Qty in the line's unit, as for the total of lots, this
/// is that expression before it is rounded to the field: 10 pieces are 10/12 of a box, not 0.8333.
Decimal exactQuantity(const LineForm& form);
/// Sets QT and Qty to 0, and Qty2 where it follows them.
void restartQuantity(LineForm& form);
/// The picture of a quantity, with the places that the kind is set to show.
Picture quantityPicture(const LineForm& form, bool withSign);

}  // namespace stock
