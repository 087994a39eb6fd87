/*
 * Checks how a line's quantity becomes its quantity in the inventory unit and in the item's second
 * unit, with no database behind it. Each table row changes the second unit, the quantities given
 * by hand or the volume flag, and runs the same line through convertQuantities with the local
 * converter.
 */
#include "src/document/line/conversion.h"

#include <gtest/gtest.h>

#include <map>

namespace stock {
namespace {

// A unit missing from the table gives 0, which stands for no conversion. For example 3 BOX to PAIR
// is 3 * 12 / 2 = 18.
Decimal convert(std::string_view from, std::string_view to, const Decimal& quantity) {
    const std::map<std::string_view, int> pieces{{"PCS", 1}, {"PAIR", 2}, {"BOX", 12}};
    return pieces.contains(from) && pieces.contains(to) ? quantity * pieces.at(from) / pieces.at(to) : 0;
}

TEST(QuantityConversion, DerivesWhatWasNotGiven) {
    struct Case {
        const char* what;
        const char* unit2;
        GivenQuantities given;
        Decimal Qty;
        Decimal Qty2;
        bool volume = false;
    };
    for (const Case& each : std::vector<Case>{
             {"no second unit", "", {}, 36, 0},
             {"the line's own unit", "BOX", {}, 36, 3},
             {"the inventory unit", "PCS", {}, 36, 36},
             {"typed in the inventory unit", "PCS", {.secondary = true}, 7, 7},
             {"another unit of the set", "PAIR", {}, 36, 18},
             {"typed in another unit", "PAIR", {.secondary = true}, 35, 7},
             {"a unit outside the set", "KG", {}, 36, 7},
             {"the total of lots", "PCS", {.inventory = true}, 35, 35},
             {"a volume", "", {}, 0.75_d, 0, true},
         }) {
        // The stored 35 and 7 differ on purpose from what 3 boxes convert to, 36 pieces, so a
        // result shows whether it was kept or derived. The volume is 3 * 2 * 0.5 * 0.25 = 0.75.
        const INTRANSDTL line{
            .QT = 3, .UnitID = "BOX", .Qty = 35, .Qty2 = 7, .Length_ = 2, .Width_ = 0.5_d, .Height = 0.25_d};
        const INITEM item{.Inventory_Unit = "PCS", .Unit2 = each.unit2, .VolumeItem = each.volume};
        const LineQuantities found = convertQuantities(line, item, each.given, convert);
        EXPECT_EQ(found.Qty, each.Qty) << each.what;
        EXPECT_EQ(found.Qty2, each.Qty2) << each.what;
    }
}

}  // namespace
}  // namespace stock
