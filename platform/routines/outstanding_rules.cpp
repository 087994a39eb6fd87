#include "platform/routines/outstanding_rules.h"

#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

bool isLinked(const INTRANSHDR& document, const INTRANSDTL& line) {
    if (document.RO_ == TransferKind::InterSite) return line.OrderLineNo != 0 && !line.OrderNo.empty();
    return document.RO_ == TransferKind::Receipt && line.ROTLineNo != 0;
}

bool sameLink(const INTRANSDTL& one, const INTRANSDTL& other) {
    return sameText(one.ItemID, other.ItemID) && sameText(one.OrderNo, other.OrderNo) &&
           one.OrderLineNo == other.OrderLineNo && sameText(one.ROTNo, other.ROTNo) && one.ROTLineNo == other.ROTLineNo;
}

/// Nothing is outstanding on a line that is not listed, or that is of another item.
Result<Decimal> lockOutstanding(const INTRANSHDR& document, const INTRANSDTL& line) {
    if (document.RO_ == TransferKind::InterSite) {
        TRY(lockOrder(line.OrderNo));
        return db().scalar<Decimal>(
            sql("select QtyOutStanding from DBA.vRO_Outstanding where TrNo=? and LineNo=? and ItemID=?", line.OrderNo,
                line.OrderLineNo, line.ItemID));
    }
    TRY(lockShipment(line.ROTNo));
    return db().scalar<Decimal>(
        sql("select QtyOutStanding from DBA.vROT_Outstanding where ROTNo=? and ROTLineNo=? and ItemID=?", line.ROTNo,
            line.ROTLineNo, line.ItemID));
}

/// What the line has saved against its link, `own`, is already off the outstanding quantity.
Status needsRoom(const INTRANSHDR& document, const INTRANSDTL& line, const Decimal& own, const Decimal& quantity) {
    if (quantity <= own) return {};
    TRY_VALUE(outstanding, lockOutstanding(document, line));
    if (quantity <= outstanding + own) return {};
    TRY_VALUE(unit, db().scalar<std::string>(sql("select Inventory_Unit from DBA.INItem where ItemID=?", line.ItemID)));
    return refused("Maximum outstanding order quantity = " + (outstanding + own).toString() + " " + unit);
}

}  // namespace

Status lockOrder(std::string_view orderNo) { return db().lock("order " + clipped(orderNo)); }

Result<INTRANSHDR> lockShipment(std::string_view shipmentNo) {
    TRY_VALUE(shipment, requireRecord<INTRANSHDR>(sql("TrNo=? and RO_=?", shipmentNo, TransferKind::InterSite),
                                                  "There is no inter-site transfer " + clipped(shipmentNo) + "."));
    return lockDocument(shipment.SiteID, shipment.Sys);
}

Status needsOutstanding(const INTRANSHDR& document, const INTRANSDTL& stored, const INTRANSDTL& wanted) {
    if (!isLinked(document, wanted)) return {};
    return needsRoom(document, wanted, sameLink(stored, wanted) ? stored.Qty : Decimal4(), wanted.Qty);
}

Status needsOutstandingForLots(const INTRANSHDR& document, const INTRANSDTL& line, int lineNo, const Decimal& growth) {
    if (growth <= 0 || !isLinked(document, line)) return {};
    TRY_VALUE(total, db().scalar<Decimal>(
                         sql("select sum(Qty) from DBA.INTransLot where ? and LineNo=?", ofDocument(line), lineNo)));
    return needsRoom(document, line, line.Qty, total + growth);
}

Status needsNoReceipt(const INTRANSHDR& document) {
    if (document.RO_ != TransferKind::InterSite) return {};
    TRY_VALUE(
        receipt,
        db().scalar<std::string>(sql(
            "select first h.TrNo from DBA.INTransDtl d cross join DBA.INTransHdr h where d.ROTNo=? and d.ROTLineNo>0 "
            "and h.SiteID=d.SiteID and h.Sys=d.Sys and h.Void_=0 order by h.TrNo",
            document.TrNo)));
    return receipt.empty() ? Status()
                           : refusalAbout(document, "cannot be unapproved: receipt " + receipt + " takes from it");
}

}  // namespace stock
