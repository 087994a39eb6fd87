/*
 * Works out which shipped lots a receipt line can still take and gives them to the line.
 * takeShippedLots starts from the lots of the shipped line, deducts those of the receipts that are
 * not void, and then cuts the rest to the quantity that is left for this line. Lots are served in
 * the order of their ids, and the details of a lot share what that lot was granted.
 */
#include "platform/routines/shipped_lots.h"

#include <algorithm>

#include "platform/routines/outstanding_rules.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"

namespace stock {
namespace {

struct Lots {
    std::vector<INTRANSLOT> lots;
    std::vector<INTRANSLOTDTL> details;
};

/// The lots that arrive with a transfer line or, where the To location keeps none, those that leave.
Result<Lots> lotsCarriedBy(const std::string& site, int sys, int lineNo) {
    for (const int side : {lineNo + 1, lineNo}) {
        const Sql ofSide = sql("SiteID=? and Sys=? and LineNo=?", site, sys, side);
        TRY_VALUE(lots, selectRecords<INTRANSLOT>(sql("? order by LotID", ofSide)));
        if (lots.empty()) continue;
        TRY_VALUE(details, selectRecords<INTRANSLOTDTL>(sql("? order by LotID, DtlID", ofSide)));
        return Lots{std::move(lots), std::move(details)};
    }
    return Lots{};
}

// Quantities may drop below zero here, as when 10 were shipped and receipts took 6 and 5; limit()
// brings the -1 back to 0.
void deduct(Lots& left, const Lots& received) {
    for (const INTRANSLOT& taken : received.lots)
        for (INTRANSLOT& lot : left.lots)
            if (sameText(lot.LotID, taken.LotID)) lot.Qty -= taken.Qty;
    for (const INTRANSLOTDTL& taken : received.details)
        for (INTRANSLOTDTL& detail : left.details)
            if (sameText(detail.LotID, taken.LotID) && sameText(detail.DtlID, taken.DtlID)) detail.Qty -= taken.Qty;
}

/// Earlier receipts need not have named the details, nor even the lots, that were shipped.
void limit(Lots& left, INTRANSLOT& lot, const Decimal& most) {
    // With a lot of 8 and a `most` of 5 the lot becomes 5, and its details of 3 and 4 become 3 and
    // 2, since the first leaves room for only 2.
    lot.Qty = std::max<Decimal>(0, std::min<Decimal>(lot.Qty, most));
    Decimal room = lot.Qty;
    for (INTRANSLOTDTL& detail : left.details) {
        if (!sameText(detail.LotID, lot.LotID)) continue;
        detail.Qty = std::clamp<Decimal>(detail.Qty, 0, room);
        room -= detail.Qty;
    }
}

Result<Decimal> inTransit(const INTRANSDTL& line, const INTRANSLOT& lot) {
    return db().scalar<Decimal>(sql("select Qty from DBA.INLotBalance where ItemID=? and LocationID=? and LotID=?",
                                    line.ItemID, line.LocationID, lot.LotID));
}

}  // namespace

Status takeShippedLots(LineFiller& receiving, std::string_view shipmentNo, int shippedLineNo) {
    const INTRANSDTL& line = receiving.line();
    if (!sameText(line.ROTNo, shipmentNo) || line.ROTLineNo != shippedLineNo)
        return refused("The line does not receive that shipped line.");
    TRY_VALUE(shipment, lockShipment(shipmentNo));
    // Comes before the receipts are read, as lots still stored for this line would be deducted as
    // already taken.
    TRY(receiving.removeLots());

    TRY_VALUE(left, lotsCarriedBy(shipment.SiteID, shipment.Sys, shippedLineNo));
    TRY_VALUE(
        receipts,
        (db().rows<std::string, int, int>(sql(
            "select d.SiteID, d.Sys, d.LineNo from DBA.INTransDtl d cross join DBA.INTransHdr h "
            "where d.ROTNo=? and d.ROTLineNo=? and d.ROTLineNo>0 and h.SiteID=d.SiteID and h.Sys=d.Sys and h.Void_=0",
            shipmentNo, shippedLineNo))));
    for (const auto& [site, sys, lineNo] : receipts) {
        TRY_VALUE(received, lotsCarriedBy(site, sys, lineNo));
        deduct(left, received);
    }

    TRY_VALUE(outstanding,
              db().scalar<Decimal>(sql("select QtyOutStanding from DBA.vROT_Outstanding where ROTNo=? and ROTLineNo=?",
                                       shipmentNo, shippedLineNo)));
    // The line may use its own quantity again: 6 outstanding and 4 on the line make room for 10.
    // Lots of 7 and 5 would then get 7 and 3.
    Decimal room = outstanding + line.Qty;
    for (INTRANSLOT& lot : left.lots) {
        // When the lots do not leave, `room` stands in for the balance and the minimum below
        // changes nothing.
        TRY_VALUE(held, receiving.lotsLeave() ? inTransit(line, lot) : room);
        limit(left, lot, std::min(room, held));
        room -= lot.Qty;
    }
    const auto isUsedUp = [](const auto& row) { return row.Qty.isZero(); };
    // limit() sets used-up rows to zero but leaves them in place, so they are dropped here.
    std::erase_if(left.lots, isUsedUp);
    std::erase_if(left.details, isUsedUp);
    return left.lots.empty() ? Status() : receiving.setLots(left.lots, left.details);
}

}  // namespace stock
