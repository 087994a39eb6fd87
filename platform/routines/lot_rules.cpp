/*
 * Keeps lot balances and the mirrored lots of transfers in step with every insert, update and
 * delete of a lot row or its details. Lot writes lock the document and end in replaceLot, which
 * checks the limits, opens the stock book, takes the old row off, writes and counts the new one,
 * and closes the book. A mirror sits one line number after its leaving lot with Mirrored set, and
 * follows that lot. moveLots and unbookLots work in a stock book that their caller opened and
 * closes.
 */
#include "platform/routines/lot_rules.h"

#include "platform/routines/consignment_rules.h"
#include "platform/routines/outstanding_rules.h"
#include "platform/routines/rows.h"

namespace stock {
namespace {

const Error mirrorIsKept = refused("This lot arrives as it leaves.|Change it on the leaving side.");

// Serves lot rows and detail rows alike, as both carry the line's key and LotID. For a detail it
// selects the lot that owns it, not the detail itself.
template <class Row>
Sql ofLot(const Row& row) {
    return sql("? and LotID=?", ofLine(row), row.LotID);
}

/// The same row one line further on, where a companion keeps it.
template <class Row>
Row atCompanion(Row row) {
    ++row.LineNo;
    return row;
}

template <class Row>
Result<INTRANSLOT> readLot(const Row& row) {
    return requireRecord<INTRANSLOT>(ofLot(row), "Lot " + row.LotID + " is no longer on the line.");
}

// A lot entered separately on the receiving side may have the same LotID, but its Mirrored is 0,
// so it is not taken for a mirror.
Result<std::optional<INTRANSLOT>> mirrorOf(const INTRANSLOT& lot) {
    if (lot.TransCode != TransCode::TransferOut) return std::optional<INTRANSLOT>();
    return selectRecord<INTRANSLOT>(sql("? and Mirrored=1", ofLot(atCompanion(lot))));
}

Result<std::vector<INTRANSLOT>> lotsOf(const LineEntry& entry) {
    const int lastNo = entry.companion ? entry.companion->LineNo : entry.line.LineNo;
    return selectRecords<INTRANSLOT>(
        sql("? and LineNo between ? and ?", ofDocument(entry.line), entry.line.LineNo, lastNo));
}

bool touchesLots(StockBook& book, const LineEntry& entry) {
    return book.keepsLots(entry.line) || (entry.companion && book.keepsLots(*entry.companion));
}

// Relies on the entry of a TransferOut lot having its companion. Nothing is mirrored unless both
// locations keep lots.
Status addMirror(StockBook& book, const LineEntry& entry, const INTRANSLOT& lot) {
    if (lot.TransCode != TransCode::TransferOut || !book.keepsLots(entry.line) || !book.keepsLots(*entry.companion))
        return {};
    INTRANSLOT mirror = atCompanion(lot);
    TRY_VALUE(enteredThere, db().exists(sql("select 1 from DBA.INTransLot where ?", ofLot(mirror))));
    // The receiving side already has its own row for this lot, which is counted by itself; a
    // mirror would be a second row for the same line and LotID.
    if (enteredThere) return {};

    mirror.TransCode = TransCode::TransferIn;
    mirror.Mirrored = 1;
    // A lot without an expiry date takes the one known at the leaving location, before the mirror
    // is counted and stored.
    if (mirror.Expired.empty()) {
        TRY_VALUE(expiry, db().scalar<Date>(
                              sql("select Expired from DBA.INLotBalance where ItemID=? and LocationID=? and LotID=?",
                                  entry.line.ItemID, entry.line.LocationID, lot.LotID)));
        mirror.Expired = expiry;
    }
    book.countLot(*entry.companion, mirror, 1);
    TRY(insertRecord(mirror));
    return db().execute(sql("insert into DBA.INTransLotDtl (SiteID, Sys, LineNo, LotID, DtlID, Qty) "
                            "select SiteID, Sys, LineNo+1, LotID, DtlID, Qty from DBA.INTransLotDtl where ?",
                            ofLot(lot)));
}

// Takes the lot as stored, because an update may change the LotID and the mirror is still found
// under the old one.
Status dropMirror(StockBook& book, const LineEntry& entry, const INTRANSLOT& lot) {
    TRY_VALUE(mirror, mirrorOf(lot));
    if (!mirror) return {};
    book.countLot(*entry.companion, *mirror, -1);
    return deleteRecord(*mirror);
}

/// Replaces a lot row of the entry; there is no `stored` for an insert and no `wanted` for a delete.
Status replaceLot(const INTRANSHDR& document, const LineEntry& entry, const INTRANSLOT* stored,
                  const INTRANSLOT* wanted) {
    if (wanted && clipped(wanted->LotID).empty()) return refused("A lot needs its id.");
    if (wanted) {
        // Only the increase is tested: from 5 to 8 gives 3, a new lot of 8 gives 8, and a
        // reduction is negative and passes the outstanding check. Both checks come before the book
        // is opened, since order locks must be taken before stock is locked.
        const Decimal growth = wanted->Qty - (stored ? stored->Qty : Decimal4());
        TRY(needsOutstandingForLots(document, entry.line, wanted->LineNo, growth));
        TRY(needsCreditForLots(document, entry.line, wanted->LineNo, growth));
    }
    TRY_VALUE(book, StockBook::open(document, {&entry, 1}));
    if (stored) {
        TRY(dropMirror(book, entry, *stored));
        book.countLot(entry.side(stored->LineNo), *stored, -1);
    }
    // The mirror and the old quantity are already off the balances here, so a delete has just the
    // row itself left to remove.
    if (!wanted) {
        TRY(deleteRecord(*stored));
        return book.close();
    }
    TRY(stored ? updateRecord(*stored, *wanted) : insertRecord(*wanted));
    book.countLot(entry.side(wanted->LineNo), *wanted, 1);
    TRY(addMirror(book, entry, *wanted));
    return book.close();
}

Status insertLot(INTRANSLOT& lot) {
    TRY_VALUE(locked, lockDocumentWithEntry(lot.SiteID, lot.Sys, lot.LineNo));
    const INTRANSHDR& document = locked.document;
    TRY(needsEditable(document));
    // The form asked when the lot was typed; another user may have put it on the line since.
    TRY_VALUE(taken, db().exists(sql("select 1 from DBA.INTransLot where ?", ofLot(lot))));
    if (taken) return refused("This lot is already on the line.");
    TRY_VALUE(entry, locked.takeEntry());
    // Both fields are set here whatever the caller sent: the side of the entry decides the
    // direction, and a typed lot is never a mirror.
    lot.TransCode = entry.side(lot.LineNo).TransCode;
    lot.Mirrored = 0;
    return replaceLot(document, entry, nullptr, &lot);
}

Status updateLot(const INTRANSLOT& before, const INTRANSLOT& after) {
    TRY_VALUE(locked, lockDocumentWithEntry(before.SiteID, before.Sys, before.LineNo));
    const INTRANSHDR& document = locked.document;
    TRY(needsEditable(document));
    TRY_VALUE(entry, locked.takeEntry());
    TRY_VALUE(stored, readLot(before));
    if (stored.Mirrored) return mirrorIsKept;
    INTRANSLOT wanted = withChanges(stored, before, after);
    // A lot cannot move to another line or turn into a mirror, but its LotID may change.
    keep(wanted, stored, &INTRANSLOT::SiteID, &INTRANSLOT::Sys, &INTRANSLOT::LineNo, &INTRANSLOT::TransCode,
         &INTRANSLOT::Mirrored);
    return replaceLot(document, entry, &stored, &wanted);
}

Status removeLot(const INTRANSLOT& lot) {
    TRY_VALUE(document, lockEditableDocument(lot.SiteID, lot.Sys));
    TRY_VALUE(stored, selectRecord<INTRANSLOT>(ofLot(lot)));
    // A lot that is already gone counts as deleted. This lets a caller delete both rows of a
    // mirrored pair, as the first delete removes the other one too.
    if (!stored) return {};
    TRY_VALUE(entry, readEntry(document, lot.LineNo));
    if (!stored->Mirrored) return replaceLot(document, entry, &*stored, nullptr);
    // Steps from the mirror back to the leaving line, for example from 4 to 3. Deleting the
    // leaving lot there drops the mirror as well.
    --stored->LineNo;
    TRY_VALUE(leaving, readLot(*stored));
    return replaceLot(document, entry, &leaving, nullptr);
}

/// Makes sure that the detail may be written, and answers whether its lot has a mirror.
Result<bool> prepareDetail(const INTRANSLOTDTL& detail) {
    TRY(lockEditableDocument(detail.SiteID, detail.Sys));
    TRY_VALUE(lot, readLot(detail));
    if (lot.Mirrored) return mirrorIsKept;
    TRY_VALUE(mirror, mirrorOf(lot));
    return mirror.has_value();
}

Status insertDetail(const INTRANSLOTDTL& detail) {
    TRY_VALUE(mirrored, prepareDetail(detail));
    TRY(insertRecord(detail));
    return mirrored ? insertRecord(atCompanion(detail)) : Status();
}

Status updateDetail(const INTRANSLOTDTL& before, INTRANSLOTDTL after) {
    TRY_VALUE(mirrored, prepareDetail(before));
    // The checks were made for the lot of `before`, so the detail has to stay with that lot on
    // that line.
    keep(after, before, &INTRANSLOTDTL::SiteID, &INTRANSLOTDTL::Sys, &INTRANSLOTDTL::LineNo, &INTRANSLOTDTL::LotID);
    TRY(updateRecord(before, after));
    return mirrored ? updateRecord(atCompanion(before), atCompanion(after)) : Status();
}

Status removeDetail(const INTRANSLOTDTL& detail) {
    TRY_VALUE(mirrored, prepareDetail(detail));
    TRY(deleteRecord(detail));
    return mirrored ? deleteRecord(atCompanion(detail)) : Status();
}

}  // namespace

void registerLotRules() {
    registerRules<INTRANSLOT, insertLot, updateLot, removeLot>();
    registerRules<INTRANSLOTDTL, insertDetail, updateDetail, removeDetail>();
}

// Works in two passes. The first takes all lots off the old places and deletes the mirrors; the
// second counts the remaining lots at the new places and mirrors them afresh. In a single pass
// addMirror would still find the old mirror and add none.
Status moveLots(StockBook& book, const LineEntry& stored, const LineEntry& wanted) {
    if (!touchesLots(book, stored) && !touchesLots(book, wanted)) return {};
    TRY_VALUE(lots, lotsOf(stored));
    for (const INTRANSLOT& lot : lots) {
        book.countLot(stored.side(lot.LineNo), lot, -1);
        if (lot.Mirrored) TRY(deleteRecord(lot));
    }
    for (const INTRANSLOT& lot : lots) {
        if (lot.Mirrored) continue;
        book.countLot(wanted.side(lot.LineNo), lot, 1);
        TRY(addMirror(book, wanted, lot));
    }
    return {};
}

// Mirrors are taken off too, because each was counted on the companion's side when it was added.
Status unbookLots(StockBook& book, const LineEntry& stored) {
    if (!touchesLots(book, stored)) return {};
    TRY_VALUE(lots, lotsOf(stored));
    for (const INTRANSLOT& lot : lots) book.countLot(stored.side(lot.LineNo), lot, -1);
    return {};
}

}  // namespace stock
