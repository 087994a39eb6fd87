/*
 * Fills in the quantity or the lots of an outgoing transfer line that is already stored. open()
 * must succeed first: it locks the document and loads the line, item and lot flags that the other
 * methods work on. Quantities come in as inventory units and are converted to the line's unit on
 * the way to storage. Each way of choosing lots ends in setLots(), which derives the line's
 * quantity from them.
 */
#include "platform/routines/line_filler.h"

#include <algorithm>

#include "platform/routines/conversions.h"
#include "platform/routines/rows.h"
#include "platform/routines/stock_book.h"

namespace stock {
namespace {

Result<bool> keepsLots(const std::string& location) {
    return db().exists(sql("select 1 from DBA.INLocation where LocationID=? and UseLot_=1", location));
}

}  // namespace

// The document is locked before the line is read, so the line is read under that lock. Lots count
// on a side only if both the item and that side's location keep them.
Status LineFiller::open(std::string_view site, int sys, int lineNo) {
    TRY_VALUE(document, lockEditableDocument(site, sys));
    TRY(line_.read(line_.KEY1, {site, sys, lineNo}));
    if (line_.TransCode != TransCode::TransferOut) return refused("There is no such transfer line.");
    TRY_VALUE(item, requireRecord<INITEM>(sql("ItemID=?", line_.ItemID), "There is no item " + line_.ItemID + "."));
    TRY_VALUE(fromKeepsLots, keepsLots(line_.LocationID));
    TRY_VALUE(toKeepsLots, keepsLots(line_.LocationID2));
    date_ = stockDateOf(document);
    item_ = std::move(item);
    lotsLeave_ = item_.hasLots() && fromKeepsLots;
    lotsArrive_ = item_.hasLots() && toKeepsLots;
    return {};
}

// A volume item is entered in pieces: 12 units at 2 x 3 x 0.5 make 12 / 3 = 4. Without dimensions
// the quantity stands as it is.
Result<Decimal4> LineFiller::inLineUnit(const Decimal& quantity) const {
    if (item_.isVolumeItem()) {
        const Decimal volume = line_.Length_ * line_.Width_ * line_.Height;
        return Decimal4(volume.isZero() ? quantity : quantity / volume);
    }
    TRY_VALUE(converted, convertUnit(item_.UnitSetID, item_.Inventory_Unit, line_.UnitID, quantity));
    return Decimal4(converted);
}

Status LineFiller::storeQuantity(const Decimal& quantity) {
    TRY_VALUE(entered, inLineUnit(quantity));
    TRY_VALUE(secondary, convertUnit(item_.UnitSetID, item_.Inventory_Unit, item_.Unit2, quantity));
    line_.QT = entered;
    line_.Qty = quantity;
    line_.Qty2 = secondary;
    // The price applies to the inventory quantity, not to the entered one.
    line_.GrossAmt = line_.TransferAmt = line_.UnitPrice * quantity;
    return line_.store();
}

Status LineFiller::setQuantity(const Decimal& quantity) {
    if (!item_.isVolumeItem()) {
        TRY_VALUE(entered, inLineUnit(quantity));
        TRY_VALUE(convertedBack, convertUnit(item_.UnitSetID, line_.UnitID, item_.Inventory_Unit, entered));
        // With 12 pieces to a box, 10 pieces would be entered as 0.8333 boxes and come back as
        // 9.9996. The unit must change before storeQuantity(), which converts by it.
        if (Decimal4(convertedBack) != quantity) line_.UnitID = item_.Inventory_Unit;
    }
    return storeQuantity(quantity);
}

Status LineFiller::removeLots() {
    TRY_VALUE(lots, selectRows(INTRANSLOT::table(), sql("? and LineNo in (?, ?) and Mirrored=0", ofDocument(line_),
                                                        line_.LineNo, line_.companionNo())));
    File<INTRANSLOT> lot;
    // Each lot is removed as a record of its own, so that the write rules see it. Mirrored lots
    // are not selected here.
    for (const ResultRow& row : lots) {
        lot.load(row);
        TRY(lot.remove());
    }
    return {};
}

Status LineFiller::addLot(INTRANSLOT lot, std::span<const INTRANSLOTDTL> details, int lineNo) {
    TRY_VALUE(entered, inLineUnit(lot.Qty));
    lot.SiteID = line_.SiteID;
    lot.Sys = line_.Sys;
    lot.LineNo = lineNo;
    lot.UnitID = line_.UnitID;
    lot.QT = entered;
    TRY(enter(lot));
    for (const INTRANSLOTDTL& detail : details)
        if (sameText(detail.LotID, lot.LotID))
            TRY(enter(INTRANSLOTDTL{lot.SiteID, lot.Sys, lineNo, lot.LotID, detail.DtlID, detail.Qty}));
    return {};
}

// An empty list clears the lots and stores a quantity of zero. The unit is left alone, unlike in
// setQuantity(), because the lots have just been written in it.
Status LineFiller::setLots(std::span<const INTRANSLOT> lots, std::span<const INTRANSLOTDTL> details) {
    TRY(removeLots());
    Decimal total;
    for (const INTRANSLOT& lot : lots) {
        // The receipt's form reads the total at the line's own number even where no lots leave. Only lots that do
        // leave are mirrored to the companion.
        TRY(addLot(lot, details, line_.LineNo));
        if (lotsArrive_ && !lotsLeave_) TRY(addLot(lot, details, line_.companionNo()));
        // Counted once per lot, even when the lot was also written to the companion line.
        total += lot.Qty;
    }
    return storeQuantity(total);
}

Status LineFiller::takeOldestLots(const Decimal& maximum) {
    TRY(removeLots());
    // Taken for its lock alone, which lasts to the end of the transaction; the holding itself is
    // not used.
    TRY(Holding::lock(item_, line_.LocationID, date_, line_.PeriodID));
    TRY_VALUE(held,
              selectRecords<INLOTBALANCE>(sql("ItemID=? and LocationID=? and Qty>0 and (Expired is null or Expired>=?) "
                                              "order by if Expired is null then 1 else 0 endif, Expired, LotID",
                                              line_.ItemID, line_.LocationID, date_)));
    std::vector<INTRANSLOT> lots;
    Decimal wanted = maximum;
    // For a maximum of 10, balances of 6, 3 and 5 give lots of 6, 3 and 1. If less is held, the
    // line ends up with less than the maximum. Lots without an expiry date come last.
    for (const INLOTBALANCE& balance : held) {
        if (wanted <= 0) break;
        lots.push_back(
            {.LotID = balance.LotID, .Expired = balance.Expired, .Qty = std::min<Decimal>(wanted, balance.Qty)});
        wanted -= lots.back().Qty;
    }
    return setLots(lots, {});
}

}  // namespace stock
