#pragma once

#include <functional>
#include <string_view>

#include "platform/records/documents.h"
#include "platform/records/items.h"

namespace stock {

/// Converts a quantity between two units of an item's unit set; 0 when it cannot.
using UnitConversion = std::function<Decimal(std::string_view from, std::string_view to, const Decimal& quantity)>;

/// The quantities of a line that stand by themselves and do not follow from QT.
struct GivenQuantities {
    /// Qty is the exact total of lots, or exactly what an order has outstanding.
    bool inventory = false;
    /// Qty2 was typed.
    bool secondary = false;
};

struct LineQuantities {
    Decimal4 Qty;
    Decimal4 Qty2;
};

/// The inventory quantity and the secondary quantity that belong to the line's QT.
LineQuantities convertQuantities(const INTRANSDTL& line, const INITEM& item, GivenQuantities given,
                                 const UnitConversion& convert);

/// Whether the user may type the secondary quantity of a line in this unit.
bool takesSecondaryQuantity(const INITEM& item, std::string_view lineUnit);

}  // namespace stock
