/*
 * Fills stored transfers with lines taken from replenishment orders, cost simulations and
 * shipments, and copies remarks and lots between lines. The three document copies share one path:
 * lock the transfer and check its kind, lock the source, read its outstanding lines and open the
 * stock for them, then add the lines one by one. A line is first stored without a quantity, and a
 * LineFiller then gives it lots or a quantity. The remaining routines work on lines that are
 * already stored.
 */
#include "platform/routines/copying.h"

#include <algorithm>

#include "platform/records/outstanding.h"
#include "platform/records/remarks.h"
#include "platform/routines/consignment_rules.h"
#include "platform/routines/document_entry.h"
#include "platform/routines/outstanding_rules.h"
#include "platform/routines/procedure.h"
#include "platform/routines/rows.h"
#include "platform/routines/shipped_lots.h"
#include "platform/routines/stock_book.h"

namespace stock {
namespace {

Status copyRemarks(const std::string& fromApp, const std::string& fromSite, int fromSys, int fromLineNo,
                   const std::string& app, const std::string& site, int sys, int lineNo) {
    // The source is read before the target is cleared, so copying a line's remarks onto itself
    // does not lose them. A source without remarks leaves the target without any.
    TRY_VALUE(remarks,
              selectRecords<ZKADDITIONALREMARKSDETAIL>(sql("SiteID=? and Sys=? and LineNo=? and App=? order by Number",
                                                           fromSite, fromSys, fromLineNo, fromApp)));
    TRY(db().execute(sql("delete from DBA.ZK_AdditionalRemarksDetail where SiteID=? and Sys=? and LineNo=? and App=?",
                         site, sys, lineNo, app)));
    for (const auto& remark : remarks)
        TRY(enter(ZKADDITIONALREMARKSDETAIL{site, sys, lineNo, app, remark.Number, remark.Remarks}));
    return {};
}

// The order line's number comes from the stored line, because the source types name theirs
// differently: LineNo in one and ROLineNo in the other. Remarks of the order are kept under PS and
// those of the transfer under IN.
template <class Source>
Status copyOrderRemarks(const Source& source, const INTRANSDTL& line) {
    return copyRemarks("PS", source.SiteID, source.Sys, line.OrderLineNo, "IN", line.SiteID, line.Sys, line.LineNo);
}

// The later steps rely on both locations: stock is locked at each, and the spare quantity is
// looked up at the From location.
Result<INTRANSHDR> lockTransfer(std::string_view site, int sys, int kind) {
    TRY_VALUE(document, lockEditableDocument(site, sys));
    if (!document.isTransfer() || document.RO_ != kind) return refusalAbout(document, "is of another kind");
    if (document.LocationID.empty() || document.LocationID2.empty())
        return refusalAbout(document, "needs its From and To locations");
    return std::move(document);
}

/// The outstanding lines for the condition. Their stock is locked at once, in the order that every writer keeps.
template <class Source>
Result<std::vector<Source>> lockSources(const INTRANSHDR& document, const Sql& condition) {
    TRY_VALUE(sources, selectRecords<Source>(sql("? and QtyOutStanding>0 order by ?", condition,
                                                 Sql::trusted(std::string(Source::table().primaryKey.columns)))));
    // Every source line names two places, its item at the From and at the To location, so 3 lines
    // give 6 entries. They are opened together before any line is added.
    std::vector<LineEntry> places;
    for (const Source& source : sources)
        for (const std::string& location : {document.LocationID, document.LocationID2})
            places.push_back({{.ItemID = source.ItemID, .LocationID = location}});
    TRY(StockBook::open(document, places));
    return std::move(sources);
}

/// What is outstanding, as far as the From location can spare it in the document's period and every later one.
Result<Decimal> suppliable(const INTRANSHDR& document, const OutstandingGoods& goods) {
    // The smallest closing balance decides, so that no later period is left short: with 10
    // outstanding and balances of 8 now and 5 next period, 5 can be supplied. The `having` clause
    // demands a balance in the document's own period; without it, stock that first appears later
    // would count as spare now.
    TRY_VALUE(
        spare,
        db().scalar<Decimal>(sql(
            "select min(EndQty) from DBA.INItemBalance where ItemID=? and LocationID=? and PeriodID>=? having min(PeriodID)=?",
            goods.ItemID, document.LocationID, document.PeriodID, document.PeriodID)));
    // The result can be zero or negative when the location has nothing to spare, so callers test
    // it before they add a line.
    return std::min<Decimal>(goods.QtyOutStanding, spare);
}

/// Stores a line for the goods, as yet without a quantity. `link` holds what ties it to its source, and its price.
Status addLine(LineFiller& filler, const INTRANSHDR& document, const OutstandingGoods& goods, const INTRANSDTL& link) {
    using Line = INTRANSDTL;
    TRY_VALUE(blank, lineFor(document, goods.ItemID, {}, 0, 0));
    File<Line> line;
    line.record() = blank;
    // Just the fields named here are taken from `link`; a new kind of link must be added to this
    // list to reach the stored line.
    keep(line.record(), link, &Line::OrderNo, &Line::OrderLineNo, &Line::InvoiceNo, &Line::ROTNo, &Line::ROTLineNo,
         &Line::UnitPrice);
    if (!goods.Description.empty()) line.Description = goods.Description;
    line.UnitID = goods.UnitID;
    line.Length_ = goods.Length_;
    line.Width_ = goods.Width_;
    line.Height = goods.Height;
    // The line must be stored before the filler can open it by its key.
    TRY(line.insert());
    return filler.open(line.SiteID, line.Sys, line.LineNo);
}

Status copyOrder(const std::string& site, int sys, const std::string& orderNo) {
    TRY_VALUE(document, lockTransfer(site, sys, TransferKind::InterSite));
    // The order is locked before its outstanding lines are read, so that the quantities are those
    // seen under the lock.
    TRY(lockOrder(orderNo));
    TRY_VALUE(sources, lockSources<VRO_OUTSTANDING>(document, sql("TrNo=?", orderNo)));
    for (const VRO_OUTSTANDING& source : sources) {
        TRY_VALUE(quantity, suppliable(document, source));
        if (quantity <= 0) continue;
        LineFiller filler;
        TRY(addLine(filler, document, source, {.OrderNo = source.TRNo, .OrderLineNo = source.LineNo}));
        // When lots are kept on either side the line stays without a quantity, since that is to
        // come from the lots.
        if (!filler.lotsLeave() && !filler.lotsArrive()) TRY(filler.setQuantity(quantity));
        TRY(copyOrderRemarks(source, filler.line()));
    }
    return {};
}

Status copyShipment(const std::string& site, int sys, const std::string& orderNo, const std::string& shipmentNo) {
    TRY_VALUE(document, lockTransfer(site, sys, TransferKind::Receipt));
    // An order typed without its shipment names nothing to copy.
    if (clipped(shipmentNo).empty()) return {};
    TRY(lockShipment(shipmentNo));
    TRY_VALUE(sources, lockSources<VROT_OUTSTANDING>(document, sql("ROTNo=? and OrderNo=?", shipmentNo, orderNo)));
    // The outstanding quantity is not cut to what the From location can spare, as it is for an
    // order or a simulation.
    for (const VROT_OUTSTANDING& source : sources) {
        LineFiller filler;
        TRY(addLine(filler, document, source,
                    {.OrderNo = source.OrderNo,
                     .OrderLineNo = source.ROLineNo,
                     .ROTNo = source.ROTNo,
                     .ROTLineNo = source.ROTLineNo}));
        const bool hasLots = filler.lotsLeave() || filler.lotsArrive();
        TRY(hasLots ? takeShippedLots(filler, source.ROTNo, source.ROTLineNo)
                    : filler.setQuantity(source.QtyOutStanding));
        TRY(copyOrderRemarks(source, filler.line()));
    }
    return {};
}

/// Whether the To location takes goods at its own prices.
Result<bool> isPricedThere(const INTRANSHDR& document) {
    return db().exists(sql("select 1 from DBA.INLocation where LocationID=? and WarehouseID in "
                           "(select ID from DBA.INWarehouse where Consignment<>0)",
                           document.LocationID2));
}

Result<Decimal> priceAt(bool priced, const INTRANSHDR& document, const std::string& item) {
    // Outside consignment the price stays 0 and the pricing function is not called.
    if (!priced) return Decimal();
    return db().scalar<Decimal>(
        sql("select DBA.IN_ConsignmentPrice(?, ?, ?)", document.XRPeriod, document.LocationID2, item));
}

/// A line that the credit left at the To location cannot take is left out; the write rules would refuse it.
Result<bool> fitsCredit(const INTRANSHDR& document, const Decimal& price, const Decimal& quantity) {
    TRY_VALUE(left, creditLeft(document, document.LocationID2));
    // The line fits whole or not at all: 30 units at 4 are worth 120 and are left out when 100 is
    // left, though a cheaper line after it may still fit. No value in `left` means that no limit
    // applies.
    return !left || Decimal4(price * quantity) <= *left;
}

Status copySimulation(const std::string& site, int sys, const std::string& simulationNo) {
    TRY_VALUE(document, lockTransfer(site, sys, TransferKind::Location));
    TRY(lockOrder(simulationNo));
    TRY_VALUE(sources,
              lockSources<VCS2LOCTRF>(document, sql("TrNo=? and LocationID=?", simulationNo, document.LocationID)));
    TRY_VALUE(priced, isPricedThere(document));
    for (const VCS2LOCTRF& source : sources) {
        TRY_VALUE(quantity, suppliable(document, source));
        if (quantity <= 0) continue;
        TRY_VALUE(price, priceAt(priced, document, source.ItemID));
        // The credit is asked for again at each line, because the lines added before it may have
        // used some of it.
        TRY_VALUE(fits, fitsCredit(document, price, quantity));
        if (!fits) continue;
        LineFiller filler;
        // The simulation's number goes into InvoiceNo, and OrderNo stays empty.
        TRY(addLine(filler, document, source,
                    {.UnitPrice = price, .OrderLineNo = source.LineNo, .InvoiceNo = source.TRNo}));
        // Leaving lots decide first, even when the To location keeps lots as well. If lots merely
        // arrive, neither branch runs and the line keeps no quantity.
        if (filler.lotsLeave()) {
            TRY(filler.takeOldestLots(quantity));
        } else if (!filler.lotsArrive()) {
            TRY(filler.setQuantity(quantity));
        }
    }
    return {};
}

Status copyShippedLots(const std::string& site, int sys, int lineNo, const std::string& shipmentNo, int shippedLineNo) {
    LineFiller filler;
    TRY(filler.open(site, sys, lineNo));
    return takeShippedLots(filler, shipmentNo, shippedLineNo);
}

// The positions in the enum must match the order of the SQL arguments.
Result<Value> downloadLots(std::span<const Value> arguments) {
    enum { Site, Sys, LineNo, OrderNo, OrderLineNo, Item, Location, Maximum, Unit };
    LineFiller filler;
    TRY(filler.open(arguments[Site].asText(), arguments[Sys].as<int>(), arguments[LineNo].as<int>()));
    const INTRANSDTL& line = filler.line();
    const auto names = [&](int argument, const std::string& stored) {
        return sameText(arguments[argument].asText(), stored);
    };
    // The caller describes the line as it sees it. Any difference from the stored line means that
    // lots would be chosen for the wrong goods, so nothing is changed.
    if (!names(OrderNo, line.OrderNo) || arguments[OrderLineNo].as<int>() != line.OrderLineNo ||
        !names(Item, line.ItemID) || !names(Location, line.LocationID) || !names(Unit, line.UnitID))
        return refused("The line must be saved before its lots are chosen.");
    TRY(filler.takeOldestLots(arguments[Maximum].asDecimal()));
    // `line` refers to the filler's own record, so QT is read here after the lots have been taken.
    return Value(line.QT);
}

}  // namespace

void registerCopyRoutines() {
    // One more than the enum in downloadLots names: the last argument, the login, is accepted but
    // not read.
    constexpr std::size_t downloadArguments = 10;
    registerProcedure<copyOrder>("IN_CopyRO2ROT");
    registerProcedure<copySimulation>("IN_CopyCS2Trf");
    registerProcedure<copyShipment>("IN_CopyROT2ROR");
    registerProcedure<copyShippedLots>("IN_CopyROT2RORLot");
    registerProcedure<copyRemarks>("CopyAdditionalRemarksDtl");
    registerRoutine("IN_AutoDownloadLot", downloadArguments, downloadLots);
}

}  // namespace stock
