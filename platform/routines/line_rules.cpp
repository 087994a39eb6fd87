#include "platform/routines/line_rules.h"

#include <array>

#include "platform/routines/consignment_rules.h"
#include "platform/routines/conversions.h"
#include "platform/routines/costing.h"
#include "platform/routines/lot_rules.h"
#include "platform/routines/outstanding_rules.h"
#include "platform/routines/rows.h"

namespace stock {
namespace {

using Line = INTRANSDTL;

const Error companionIsKept = refused("The receiving side of a transfer line follows that line.");

bool isAutomatic(const INTRANSHDR& document) { return !document.isTransfer() && document.MANUALCALC_ != 1; }

/// Takes back what a writer did to the fields that are the database's.
void keepLedgerFields(const INTRANSHDR& document, Line& wanted, const Line& stored) {
    keep(wanted, stored, &Line::SiteID, &Line::Sys, &Line::LineNo, &Line::TransCode, &Line::PeriodID, &Line::COGSUnit,
         &Line::COGSUnit2, &Line::COGS1, &Line::COGS2, &Line::StockValue1, &Line::StockValue2, &Line::IssuedBefore,
         &Line::HeldAfter, &Line::FA_No);
    if (isAutomatic(document))
        keep(wanted, stored, &Line::UnitPrice, &Line::GrossAmt, &Line::Taxable, &Line::TransferAmt);
}

/// Whether more differs than what may change on any document: extra fields, the remark and the stamp.
bool differsInSubstance(const Line& stored, Line wanted) {
    keep(wanted, stored, &Line::String1, &Line::String2, &Line::String3, &Line::String4, &Line::Numeric1,
         &Line::Remarks, &Line::Changed_by);
    return wanted != stored;
}

bool changesPlace(const Line& stored, const Line& wanted) {
    return !sameText(stored.ItemID, wanted.ItemID) || !sameText(stored.LocationID, wanted.LocationID) ||
           (stored.TransCode == TransCode::TransferOut && !sameText(stored.LocationID2, wanted.LocationID2));
}

bool needsCosting(const INTRANSHDR& document, const Line& stored, const Line& wanted) {
    return changesPlace(stored, wanted) || stored.Qty != wanted.Qty ||
           (!document.isTransfer() && stored.GrossAmt != wanted.GrossAmt);
}

/// A line may be stored half filled, but stock cannot come from nowhere or go nowhere.
Status needsSoundMovement(const INTRANSHDR& document, const Line& line) {
    if (line.Qty.isZero()) return {};
    if (!isPlaced(line)) return refused("A line with a quantity needs its item and location.");
    if (!document.isTransfer()) return {};
    if (line.LocationID2.empty()) return refused("A transfer line with a quantity needs its To location.");
    if (sameText(line.LocationID, line.LocationID2)) return refused("Items cannot be transferred onto itself.");
    if (line.Qty < 0) return refused("A transfer line cannot have a negative quantity.");
    return {};
}

Line following(Line companion, const Line& line) {
    keep(companion, line, &Line::SiteID, &Line::Sys, &Line::PeriodID, &Line::ItemID, &Line::Barcode, &Line::ProjectID,
         &Line::QT, &Line::UnitID, &Line::Qty, &Line::Qty2, &Line::Length_, &Line::Width_, &Line::Height,
         &Line::Diameter, &Line::Description, &Line::LineItemKind, &Line::Changed_by);
    companion.LineNo = line.companionNo();
    companion.TransCode = TransCode::TransferIn;
    companion.LocationID = line.LocationID2;
    companion.LocationID2 = line.LocationID;
    return companion;
}

/// On an automatic adjustment the line is worth its cost, and its price is that of the unit it is priced by. QT may
/// only round the inventory quantity in the line's unit (10 pieces are 0.8333 of a box of 12), so the price of the
/// line's unit is worked from the inventory quantity and the unit's factor.
Status priceAtCost(Line& line, const INITEM* item) {
    line.GrossAmt = line.Taxable = line.TransferAmt = line.COGS1;
    Decimal units = line.QT;
    if (item && item->isVolumeItem()) units = line.Qty;
    if (item && item->isPricedByUnit2()) units = line.Qty2;
    if (item && !item->isVolumeItem() && !item->isPricedByUnit2() && !line.Qty.isZero()) {
        TRY_VALUE(perUnit, convertUnit(item->UnitSetID, line.UnitID, item->Inventory_Unit, Decimal(1)));
        if (!perUnit.isZero()) {
            line.UnitPrice = line.GrossAmt * perUnit / line.Qty;
            return {};
        }
    }
    line.UnitPrice = units.isZero() ? Decimal() : line.GrossAmt / units;
    return {};
}

void addToTotals(INTRANSHDR& document, const Line& line, int sign) {
    document.NetAmt += line.GrossAmt * sign;
    document.ControlTotal += line.QT * sign;
    document.Taxable += line.Taxable * sign;
    document.COGS1 += line.COGS1 * sign;
    document.COGS2 += line.COGS2 * sign;
}

/// Writes an entry whose costs are set, and counts the difference into `totals`.
Status writeEntry(StockBook& book, const LineEntry& stored, LineEntry& wanted, INTRANSHDR& totals) {
    Line& line = wanted.line;
    if (isAutomatic(totals)) TRY(priceAtCost(line, isPlaced(line) ? &book.placeOf(line).item : nullptr));
    TRY(updateRecord(stored.line, line));
    if (wanted.companion) TRY(updateRecord(*stored.companion, *wanted.companion));
    addToTotals(totals, stored.line, -1);
    addToTotals(totals, line, 1);
    return {};
}

Status replaceLine(const INTRANSHDR& document, const LineEntry& entry, Line line) {
    TRY(needsSoundMovement(document, line));
    TRY(needsOutstanding(document, entry.line, line));
    TRY(needsCredit(document, entry.line, line));
    std::array entries{entry, LineEntry{std::move(line)}};
    auto& [stored, wanted] = entries;
    if (stored.companion) wanted.companion = following(*stored.companion, wanted.line);

    TRY_VALUE(book, StockBook::open(document, entries));
    if (needsCosting(document, stored.line, wanted.line)) TRY(rebook(book, stored, wanted));
    if (changesPlace(stored.line, wanted.line)) TRY(moveLots(book, stored, wanted));
    TRY(book.close());

    INTRANSHDR totals = document;
    TRY(writeEntry(book, stored, wanted, totals));
    return updateRecord(document, totals);
}

/// The line without anything that moves stock or counts in a total.
Line primed(const INTRANSHDR& document, Line line, int lineNo) {
    const Line blank{.SiteID = document.SiteID,
                     .Sys = document.Sys,
                     .LineNo = lineNo,
                     .TransCode = document.isTransfer() ? TransCode::TransferOut : document.TransCode,
                     .PeriodID = document.PeriodID};
    keepLedgerFields(document, line, blank);
    keep(line, blank, &Line::ItemID, &Line::QT, &Line::Qty, &Line::GrossAmt, &Line::Taxable);
    return line;
}

Status insertLine(Line& line) {
    TRY_VALUE(locked, lockDocumentWithLastLineNo(line.SiteID, line.Sys));
    const auto& [document, lastNo] = locked;
    TRY(needsEditable(document));
    if (line.LineItemKind.empty()) line.LineItemKind = "N";
    LineEntry entry{primed(document, line, lastNo + 1)};
    TRY(insertRecord(entry.line));
    if (document.isTransfer()) {
        entry.companion = following({}, entry.line);
        TRY(insertRecord(*entry.companion));
    }
    keepLedgerFields(document, line, entry.line);
    return line == entry.line ? Status() : replaceLine(document, entry, line);
}

/// What the stock book will read of the goods of a line that is still as its writer last read it, and of its
/// companion on a transfer.
std::vector<Database::Query> goodsReads(const Line& before, const Line& after) {
    const auto entryOf = [](const Line& line) {
        LineEntry entry{line};
        if (line.TransCode == TransCode::TransferOut) entry.companion = following(Line{}, line);
        return entry;
    };
    const std::array entries{entryOf(before), entryOf(after)};
    return StockBook::readsToOpen(before.PeriodID, entries);
}

Status updateLine(const Line& before, const Line& after) {
    // The goods go with the locked header and line, in their round trip where the engine can.
    const ReadAhead goods(goodsReads(before, after), ReadAhead::When::WithNextQuery);
    TRY_VALUE(locked, lockDocumentWithEntry(before.SiteID, before.Sys, before.LineNo));
    const INTRANSHDR& document = locked.document;
    TRY_VALUE(entry, locked.takeEntry());
    const Line& stored = entry.side(before.LineNo);
    Line wanted = withChanges(stored, before, after);
    keepLedgerFields(document, wanted, stored);
    if (!differsInSubstance(stored, wanted)) return updateRecord(stored, wanted);
    TRY(needsEditable(document));
    if (stored.TransCode == TransCode::TransferIn) return companionIsKept;
    return replaceLine(document, entry, std::move(wanted));
}

Status giveBack(const INTRANSHDR& document, std::span<const LineEntry> entries) {
    TRY_VALUE(book, StockBook::open(document, entries));
    // Last to first: a later line may have drawn on an earlier one.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        TRY(unbook(book, *entry));
        TRY(unbookLots(book, *entry));
    }
    return book.close();
}

Status removeLine(const Line& line) {
    TRY_VALUE(locked, lockDocumentWithEntry(line.SiteID, line.Sys, line.LineNo));
    const INTRANSHDR& document = locked.document;
    TRY(needsEditable(document));
    TRY_VALUE(entry, locked.takeEntry());
    if (line.LineNo != entry.line.LineNo) return companionIsKept;
    TRY(giveBack(document, {&entry, 1}));
    if (entry.companion) TRY(deleteRecord(*entry.companion));
    TRY(deleteRecord(entry.line));

    INTRANSHDR totals = document;
    addToTotals(totals, entry.line, -1);
    return updateRecord(document, totals);
}

}  // namespace

void registerLineRules() { registerRules<Line, insertLine, updateLine, removeLine>(); }

Status revalueLines(INTRANSHDR& document) {
    TRY_VALUE(entries, readEntries(document));
    TRY_VALUE(book, StockBook::open(document, entries));
    for (const LineEntry& stored : entries) {
        LineEntry wanted = stored;
        TRY(rebook(book, stored, wanted));
        TRY(writeEntry(book, stored, wanted, document));
    }
    return book.close();
}

Status giveStockBack(const INTRANSHDR& document) {
    TRY_VALUE(entries, readEntries(document));
    return giveBack(document, entries);
}

}  // namespace stock
