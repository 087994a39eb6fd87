/*
 * Holds transfer and receipt lines to what the order, cost simulation or shipment line behind them
 * still has outstanding. servedBy derives those links from the header's kind and the line's
 * fields. needsRoom then locks each source, reads its outstanding quantity and refuses at the
 * first one exceeded; it locks before it reads, so that others who take the same lock cannot use
 * up the room in between. Quantities come from the line itself or from the sum of its lots.
 */
#include "platform/routines/outstanding_rules.h"

#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

/// A line of an order, a cost simulation or a shipment that a transfer line serves.
struct Served {
    enum { Order, Simulation, Shipment } source;
    std::string number;
    int lineNo;
};

/// A location transfer line may serve a line of its header's cost simulation and a sales or work order line, each
/// with its own limit; an inter-site transfer serves its order, a receipt its shipment.
std::vector<Served> servedBy(const INTRANSHDR& document, const INTRANSDTL& line) {
    std::vector<Served> served;
    // needsRoom follows the order of this list, so the simulation is locked first, and it is the
    // one named when both limits are exceeded.
    if (line.OrderLineNo != 0 && document.RO_ == TransferKind::Location && !clipped(line.InvoiceNo).empty())
        served.push_back({Served::Simulation, line.InvoiceNo, line.OrderLineNo});
    if (line.OrderLineNo != 0 && document.RO_ != TransferKind::Receipt && !clipped(line.OrderNo).empty())
        served.push_back({Served::Order, line.OrderNo, line.OrderLineNo});
    if (line.ROTLineNo != 0 && document.RO_ == TransferKind::Receipt)
        served.push_back({Served::Shipment, line.ROTNo, line.ROTLineNo});
    return served;
}

// The item is part of the link, because outstanding quantities are looked up by item as well as by
// number and line.
bool sameLink(const INTRANSDTL& one, const INTRANSDTL& other) {
    return sameText(one.ItemID, other.ItemID) && sameText(one.OrderNo, other.OrderNo) &&
           sameText(one.InvoiceNo, other.InvoiceNo) && one.OrderLineNo == other.OrderLineNo &&
           sameText(one.ROTNo, other.ROTNo) && one.ROTLineNo == other.ROTLineNo;
}

/// Nothing is outstanding on a line that is not listed, or that is of another item.
Result<Decimal> outstandingOf(const INTRANSHDR& document, const Served& served, const std::string& itemId) {
    switch (served.source) {
        case Served::Simulation:
            return db().scalar<Decimal>(
                sql("select QtyOutStanding from DBA.vCS2LocTrf where TrNo=? and LineNo=? and ItemID=?", served.number,
                    served.lineNo, itemId));
        case Served::Order:
            return db().scalar<Decimal>(sql(
                "select QtyOutStanding from ? where TrNo=? and LineNo=? and ItemID=?",
                Sql::trusted(document.RO_ == TransferKind::Location ? "DBA.vSO_Outstanding20" : "DBA.vRO_Outstanding"),
                served.number, served.lineNo, itemId));
        case Served::Shipment:
            return db().scalar<Decimal>(
                sql("select QtyOutStanding from DBA.vROT_Outstanding where ROTNo=? and ROTLineNo=? and ItemID=?",
                    served.number, served.lineNo, itemId));
    }
    return Decimal();
}

Status lockServed(const Served& served) {
    if (served.source != Served::Shipment) return lockOrder(served.number);
    TRY(lockShipment(served.number));
    return {};
}

/// What the line has saved against its links, `own`, is already off what they have outstanding.
Status needsRoom(const INTRANSHDR& document, const INTRANSDTL& line, const Decimal& own, const Decimal& quantity) {
    // Returns before any lock or query, so a line can shrink or stay as it is even when its source
    // has nothing left.
    if (quantity <= own) return {};
    for (const Served& served : servedBy(document, line)) {
        TRY(lockServed(served));
        TRY_VALUE(outstanding, outstandingOf(document, served, line.ItemID));
        // With 4 saved on the line and 6 outstanding there is room for 10: a quantity of 10 passes
        // and 11 is refused.
        if (quantity <= outstanding + own) continue;
        TRY_VALUE(unit,
                  db().scalar<std::string>(sql("select Inventory_Unit from DBA.INItem where ItemID=?", line.ItemID)));
        const char* beyond = served.source == Served::Simulation ? "Maximum cost simulation quantity = "
                                                                 : "Maximum outstanding order quantity = ";
        return refused(beyond + (outstanding + own).toString() + " " + unit);
    }
    return {};
}

}  // namespace

Status lockOrder(std::string_view orderNo) { return db().lock("order " + clipped(orderNo)); }

Result<INTRANSHDR> lockShipment(std::string_view shipmentNo) {
    // The first read only finds the key by number. The header returned is the one that
    // lockDocument gives.
    TRY_VALUE(shipment, requireRecord<INTRANSHDR>(sql("TrNo=? and RO_=?", shipmentNo, TransferKind::InterSite),
                                                  "There is no inter-site transfer " + clipped(shipmentNo) + "."));
    return lockDocument(shipment.SiteID, shipment.Sys);
}

Status needsOutstanding(const INTRANSHDR& document, const INTRANSDTL& stored, const INTRANSDTL& wanted) {
    // A line that changes its link has nothing saved against the new source, so its full quantity
    // must fit into what is outstanding there.
    return needsRoom(document, wanted, sameLink(stored, wanted) ? stored.Qty : Decimal4(), wanted.Qty);
}

Status needsOutstandingForLots(const INTRANSHDR& document, const INTRANSDTL& line, int lineNo, const Decimal& growth) {
    if (growth <= 0 || servedBy(document, line).empty()) return {};
    // Must run before the lot row is written, because `growth` is added to the stored sum. Lots
    // can run ahead of their line's quantity: with a line of 10, lots of 10 and 1 outstanding, a
    // growth of 2 makes 12 against a room of 11 and is refused.
    TRY_VALUE(total, db().scalar<Decimal>(
                         sql("select sum(Qty) from DBA.INTransLot where ? and LineNo=?", ofDocument(line), lineNo)));
    return needsRoom(document, line, line.Qty, total + growth);
}

Result<std::optional<Decimal>> outstandingForLine(const INTRANSHDR& document, const INTRANSDTL& line) {
    std::optional<Decimal> least;
    for (const Served& served : servedBy(document, line)) {
        TRY_VALUE(outstanding, outstandingOf(document, served, line.ItemID));
        // A line of 4 with 3 outstanding on its simulation and 5 on its order gets 7, the smaller
        // of 7 and 9.
        if (!least || outstanding + line.Qty < *least) least = outstanding + line.Qty;
    }
    return least;
}

Status needsNoReceipt(const INTRANSHDR& document) {
    if (document.RO_ != TransferKind::InterSite) return {};
    // Receipts with Void_ set do not count. Of several receipts, the one with the lowest number is
    // named in the refusal.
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
