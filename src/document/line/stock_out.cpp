/*
 * Checks the quantity a line takes out against what its location holds. The checks either accept,
 * mark the line with Minus_, or clear the quantity and return a refusal that leads back to the
 * entry. The functions that return queries name the reads of a later check for an item or location
 * that INT2 does not hold yet.
 */
#include "src/document/line/stock_out.h"

#include "platform/records/stock_views.h"

namespace stock {
namespace {

constexpr std::string_view notEnough = "Item's quantity in this location is not enough.|Maximum available quantity = ";

std::vector<Database::Query> endQuantityReadsAt(const std::string& itemId, const std::string& locationId) {
    std::vector<Database::Query> reads;
    // When findQuery() gives no query, the list stays empty.
    if (auto read = VIN.findQuery(itemId, locationId, INT2.PeriodID)) reads.push_back(std::move(*read));
    return reads;
}

}  // namespace

std::optional<Decimal4> endQuantity() {
    // A missing balance row is kept apart from a balance of 0, so callers must handle both.
    if (!VIN.find(INT2.ItemID, INT2.LocationID, INT2.PeriodID)) return std::nullopt;
    return VIN.EndQty;
}

std::vector<Database::Query> endQuantityReads(const std::string& locationId) {
    return endQuantityReadsAt(INT2.ItemID, locationId);
}

std::vector<Database::Query> endQuantityReadsOf(const std::string& itemId) {
    return endQuantityReadsAt(itemId, INT2.LocationID);
}

void showAllowMinus(LineForm& form) {
    form.window["?STRING6"].setVisible(!INT2.LocationID.empty() && form.location.allowsMinus());
}

Refusal needsStockInHand(const LineForm& form, const INITEM& item, bool mayBeEmpty) {
    // A missing row refuses the item even with mayBeEmpty, which only lifts the demand for more
    // than 0.
    if (VST1.find(INT2.PeriodID, item.ItemID, INT2.LocationID) && (mayBeEmpty || VST1.StockInHand > 0)) return none;
    return {warning("Item's quantity in this location is empty."), form.itemEntry()};
}

std::vector<Database::Query> stockInHandReads(const std::string& itemId) {
    std::vector<Database::Query> reads;
    if (auto read = VST1.findQuery(INT2.PeriodID, itemId, INT2.LocationID)) reads.push_back(std::move(*read));
    return reads;
}

Refusal checkQuantity(LineForm& form, const Decimal& available) {
    // With 5 available, 5 passes and clears an earlier mark, while 6 goes to overdraw(). A service
    // above the limit passes with Minus_ left as it was.
    if (INT2.Qty <= available)
        INT2.Minus_ = 0;
    else if (!form.item.isService() && !INT2.Qty.isZero())
        return overdraw(form, available);
    return none;
}

Refusal checkNewLocation(LineForm& form, const Decimal& available, MessageIcon icon) {
    INT2.Minus_ = 0;
    // A balance of 0 passes and -1 is refused, whether or not the location allows minus.
    if (available >= 0) return none;
    INT2.Taxable = 0;
    return refuseQuantity(form, notEnough, available, icon);
}

Refusal overdraw(LineForm& form, const Decimal& available) {
    if (!form.location.allowsMinus()) return refuseQuantity(form, notEnough, available);
    INT2.Minus_ = 1;
    return none;
}

Refusal refuseQuantity(LineForm& form, std::string_view text, const Decimal& limit, MessageIcon icon) {
    // The amounts go with the quantity, so no value remains for a quantity that was refused.
    INT2.QT = INT2.Qty = INT2.GrossAmt = INT2.TransferAmt = 0;
    INT2.Minus_ = 0;
    // The limit is appended directly, so the text has to end where a number can follow.
    return {Message{std::string(text) + limit.toString() + " " + form.item.Inventory_Unit, "Warning", icon},
            "?INT2:QT"};
}

}  // namespace stock
