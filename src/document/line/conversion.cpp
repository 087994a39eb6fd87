/*
 * Derives a line's inventory and secondary quantities from its QT, keeping those marked as given.
 * The inventory quantity is settled first, because the secondary one may simply repeat it.
 */
#include "src/document/line/conversion.h"

namespace stock {
namespace {

Decimal inventoryQuantity(const INTRANSDTL& line, const INITEM& item, GivenQuantities given,
                          const UnitConversion& convert) {
    if (given.inventory) return line.Qty;
    // A typed secondary quantity does not matter for a volume item: QT 2 at 3 by 4 by 0.5 gives
    // 12.
    if (item.isVolumeItem()) return line.QT * line.Length_ * line.Width_ * line.Height;
    if (given.secondary) return line.Qty;
    return convert(line.UnitID, item.Inventory_Unit, line.QT);
}

}  // namespace

LineQuantities convertQuantities(const INTRANSDTL& line, const INITEM& item, GivenQuantities given,
                                 const UnitConversion& convert) {
    const Decimal4 Qty = inventoryQuantity(line, item, given, convert);
    if (item.Unit2.empty()) return {Qty, 0};
    if (sameText(item.Unit2, line.UnitID)) return {Qty, line.QT};
    if (sameText(item.Unit2, item.Inventory_Unit))
        return given.secondary ? LineQuantities{line.Qty2, line.Qty2} : LineQuantities{Qty, Qty};
    if (given.secondary) return {Qty, line.Qty2};
    // A second unit outside the unit set, such as a weight, can only be typed.
    const Decimal4 Qty2 = convert(line.UnitID, item.Unit2, line.QT);
    // If the conversion yields 0, a Qty2 of 25 already in the line stays; a yield of 2.5 replaces
    // it.
    return {Qty, Qty2.isZero() ? line.Qty2 : Qty2};
}

bool takesSecondaryQuantity(const INITEM& item, std::string_view lineUnit) {
    if (item.Unit2.empty() || sameText(item.Unit2, lineUnit)) return false;
    return !sameText(item.Unit2, item.Inventory_Unit) || item.Lot_ == 0;
}

}  // namespace stock
