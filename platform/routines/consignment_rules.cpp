/*
 * Holds location transfers to the credit of the consignment location they go to. The remaining
 * credit is worked out under a lock per location, and a line passes when its value fits into that
 * credit plus what the stored line already used there. A change of lots is judged by the same
 * test, on a copy of the line with the quantity it would get.
 */
#include "platform/routines/consignment_rules.h"

#include "platform/records/locations.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/text.h"

namespace stock {

Result<std::optional<Decimal>> creditLeft(const INTRANSHDR& document, const std::string& locationId) {
    if (clipped(locationId).empty()) return std::optional<Decimal>();
    TRY_VALUE(dealer, selectRecord<INLOCATION>(
                          sql("LocationID=? and WarehouseID in (select ID from DBA.INWarehouse where Consignment<>0)",
                              locationId)));
    // No value means that no limit applies, whereas a value of 0 or less means that the credit is
    // used up.
    if (!dealer || dealer->IgnoreCL_ != 0) return std::optional<Decimal>();
    // Lines of other items go to the same location without waiting for each other's stock.
    TRY(db().lock("credit " + clipped(dealer->LocationID)));
    TRY_VALUE(held, db().scalar<Decimal>(sql("select DBA.IN_ConsignmentValue(?, ?, ?)", document.XRPeriod,
                                             dealer->LocationID, document.PeriodID)));
    return std::optional<Decimal>(Fixed<2>(dealer->CreditLimit - held));
}

Decimal4 consignedValue(const INTRANSDTL& line) { return line.UnitPrice * line.Qty; }

Status needsCredit(const INTRANSHDR& document, const INTRANSDTL& stored, const INTRANSDTL& wanted) {
    if (document.RO_ != TransferKind::Location || wanted.TransCode != TransCode::TransferOut) return {};
    // What the stored line brought there is counted in what the location holds, and is free again.
    const Decimal4 own = sameText(stored.LocationID2, wanted.LocationID2) ? consignedValue(stored) : Decimal4();
    const Decimal4 value = consignedValue(wanted);
    if (value <= own) return {};
    TRY_VALUE(left, creditLeft(document, wanted.LocationID2));
    // With 20 left and a stored line worth 50, the line may grow to 70; at 80 it is refused.
    if (!left || value <= *left + Fixed<2>(own)) return {};
    return refused("Credit Limit Exceeded");
}

Status needsCreditForLots(const INTRANSHDR& document, const INTRANSDTL& line, int lineNo, const Decimal& growth) {
    if (growth <= 0 || document.RO_ != TransferKind::Location) return {};
    // The sum covers the lots already stored, so the growth must not be among them yet. `line` has
    // to be the leaving side even when the lots are those of the other one, as needsCredit passes
    // over every other transaction code.
    TRY_VALUE(total, db().scalar<Decimal>(
                         sql("select sum(Qty) from DBA.INTransLot where ? and LineNo=?", ofDocument(line), lineNo)));
    INTRANSDTL followed = line;
    followed.Qty = total + growth;
    return needsCredit(document, line, followed);
}

}  // namespace stock
