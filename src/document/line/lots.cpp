/*
 * Finds, deletes and checks the stored lots of the line in INT2. Deleting covers the line and its
 * companion, and shares one transaction with emptying and storing the line, so lots and quantity
 * cannot part. The negative stock check leaves the verdict to a database function and only decides
 * whether to ask it.
 */
#include "src/document/line/lots.h"

#include "platform/host/configuration.h"
#include "platform/records/lots.h"

namespace stock {
namespace {

Result<bool> hasLots(int firstLineNo, int lastLineNo) {
    return db().exists(sql("select 1 from DBA.INTransLot where SiteID=? and Sys=? and LineNo between ? and ?",
                           INT2.SiteID, INT2.Sys, firstLineNo, lastLineNo));
}

Status deleteLots(int lineNo) {
    // Each pass reads a lot by the same key, which works because the one read before has been
    // deleted. A failed read or delete returns at once and so fails the caller's transaction.
    File<INTRANSLOT> lot;
    while (true) {
        TRY_VALUE(found, lot.read(lot.FK1, {INT2.SiteID, INT2.Sys, lineNo}));
        if (!found) return {};
        TRY(lot.remove());
    }
}

}  // namespace

Sql rowsOfLine(const FILEMANAGER& file, int lineNo) {
    const Sql alias = Sql::trusted(std::string(file.prefix()));
    return sql("?.SiteID=? and ?.Sys=? and ?.LineNo=?", alias, INT2.SiteID, alias, INT2.Sys, alias, lineNo);
}

void removeLots(LineForm& form, const std::function<void()>& change) {
    if (form.isNew() && !form.inLotMode()) return;
    const int lastLineNo = INT2.hasCompanion() ? INT2.companionNo() : INT2.LineNo;
    if (!orRefuse(hasLots(INT2.LineNo, lastLineNo))) return;

    const FILEMANAGER::Snapshot before = INT2.snapshot();
    const Decimal4 Qty2 = INT2.Qty2;
    const Status removed = db().transaction([&]() -> Status {
        // Should the body run more than once, each run starts from the same record.
        INT2.restore(before);
        // The loop takes in every number from the line to its companion, so no other line may
        // stand between them.
        for (int lineNo = INT2.LineNo; lineNo <= lastLineNo; ++lineNo) TRY(deleteLots(lineNo));
        // Emptying precedes the change, so that whatever the caller sets survives it.
        emptyLine(form);
        change();
        return INT2.store();
    });
    if (!removed) INT2.restore(before);
    orRefuse(removed);
    INT2.refresh();
    // The secondary quantity returns to the record only after the store and the refresh, so the
    // stored line does not have it yet.
    INT2.Qty2 = Qty2;
    form.window.Reset(true);
}

void emptyLine(const LineForm& form) {
    INT2.QT = INT2.Qty = INT2.Qty2 = 0;
    for (Decimal4 INTRANSDTL::*amount : form.amountsOfQuantity) INT2.*amount = 0;
}

bool lotsWouldGoNegative(const LineForm& form, const INLOCATION& arrival, int lineNo) {
    if (form.item.ItemID.empty() || arrival.LocationID.empty() || INT2.Qty.isZero() || form.item.isService())
        return false;
    // With the setting at 1 a line is tested if it has lots; otherwise the item needs serial
    // numbers and the location must keep lots. An untested line never reaches the query below.
    const bool tested = configNumber("CheckNegativeStock_") == 1 ? orHalt(hasLots(lineNo, lineNo))
                                                                 : form.item.hasSerialNumbers() && arrival.keepsLots();
    const Sql check = sql("select DBA.IN_CheckNegativeLot(?, ?, ?)", INT2.SiteID, INT2.Sys, lineNo);
    return tested && orHalt(db().scalar<int>(check)) == 1;
}

Message causesNegativeStock(std::string_view changed) {
    return warning("Access Denied | Change " + std::string(changed) + " causes negative stock.");
}

}  // namespace stock
