/*
 * Puts rules between a program that stores a stock document's header and the table. An insert
 * hands out Sys and a number; an update merges the caller's change into the locked row, refuses
 * moves that the document's state forbids, and brings journal, lines, layers and fixed assets into
 * line before the row is written; a delete annuls first. On an update the fields in
 * keepLedgerFields come from the stored row, so a caller's values for them have no effect.
 */
#include "platform/routines/header_rules.h"

#include "platform/routines/fixed_assets.h"
#include "platform/routines/journal.h"
#include "platform/routines/layers.h"
#include "platform/routines/line_rules.h"
#include "platform/routines/numbering.h"
#include "platform/routines/posting.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

using Header = INTRANSHDR;

void keepLedgerFields(Header& wanted, const Header& stored) {
    keep(wanted, stored, &Header::Approved, &Header::ApprovalBegun, &Header::ApprovalDtlID, &Header::Void_,
         &Header::NetAmt, &Header::ControlTotal, &Header::Taxable, &Header::COGS1, &Header::COGS2);
}

/// The next number of a series that no document has yet.
Result<int> nextFree(const std::string& series, const std::function<Sql(int)>& isTaken) {
    // A number from the series may already be in the table, so it is tested and the next one
    // drawn: if the series gives 7 and 8 and both are taken, 9 is returned.
    while (true) {
        TRY_VALUE(number, nextInSeries(series));
        TRY_VALUE(taken, db().exists(sql("select 1 from DBA.INTransHdr where ?", isTaken(number))));
        if (!taken) return number;
    }
}

std::string temporaryNumber(int count) { return ":" + std::to_string(count); }

Status explained(const Status& write, const Header& document) {
    // The kind stays Duplicate below, so callers can still tell this error from others.
    if (write || write.error().kind != Error::Kind::Duplicate) return write;
    return Error{"Another document has the number " + document.TrNo + ".", Error::Kind::Duplicate};
}

Status insertHeader(Header& document) {
    // Copying from an empty header resets these fields to their defaults, whatever the caller
    // filled in.
    keepLedgerFields(document, {});
    document.Posted = 0;
    TRY_VALUE(sys,
              nextFree("Sys " + document.SiteID, [&](int n) { return sql("SiteID=? and Sys=?", document.SiteID, n); }));
    document.Sys = sys;
    if (!document.hasFinalNumber()) {
        TRY_VALUE(count, nextFree("Temporary", [](int n) { return sql("TrNo=?", temporaryNumber(n)); }));
        document.TrNo = temporaryNumber(count);
    }
    return explained(insertRecordNow(document), document);
}

Status needsSameBooks(const Header& stored, const Header& wanted) {
    // A document that another user voided while it was being entered keeps the number that it was voided under.
    if (stored.Void_ && stored.TrNo != wanted.TrNo) return needsUnfinished(stored);
    // The stored flag counts, so a store that clears Posted and changes the number at once is
    // tested too.
    if (stored.Posted && differ(stored, wanted, &Header::TrNo, &Header::TrDate, &Header::EntityID))
        return needsUnfinished(stored);
    // The approvers came from the type, and receipts know their shipment by its number.
    if (stored.ApprovalBegun && stored.TrType != wanted.TrType) return needsEditable(stored);
    if (stored.Approved && stored.RO_ == TransferKind::InterSite && stored.TrNo != wanted.TrNo)
        return needsEditable(stored);
    if (!differ(stored, wanted, &Header::PeriodID, &Header::TransCode)) return {};
    TRY_VALUE(hasLines, db().exists(sql("select 1 from DBA.INTransDtl where ?", ofDocument(stored))));
    if (hasLines) return refusalAbout(stored, "has lines, and cannot move to another period or kind");
    return {};
}

Status updateHeader(const Header& before, const Header& after) {
    TRY_VALUE(stored, lockDocument(before.SiteID, before.Sys));
    Header wanted = withChanges(stored, before, after);
    keep(wanted, stored, &Header::SiteID, &Header::Sys);
    keepLedgerFields(wanted, stored);
    TRY(needsSameBooks(stored, wanted));

    if (wanted.Posted != stored.Posted) TRY(needsOpenPeriod(stored));
    if (wanted.Posted && !stored.Posted) TRY(needsPostable(stored));
    if (stored.Posted && !wanted.Posted) TRY(removeJournal(stored));
    // revalueLines gets the wanted header, since the lines must follow the new rate period and
    // manual flag.
    if (!stored.isTransfer() && differ(stored, wanted, &Header::XRPeriod, &Header::MANUALCALC_)) {
        TRY(needsEditable(stored));
        TRY(revalueLines(wanted));
    }
    if (stored.TrDate != wanted.TrDate && !wanted.TrDate.empty()) TRY(redateLayers(wanted));
    // Approved was put back from the stored row above, so here a change of TransferToFA or
    // TransCode is what makes or removes additions.
    TRY(followWithFixedAssets(stored, wanted));
    return explained(updateRecordNow(stored, wanted), wanted);
}

Status removeHeader(const Header& document) {
    TRY_VALUE(stored, lockDocument(document.SiteID, document.Sys));
    // A void document is not annulled a second time.
    if (!stored.Void_) TRY(annul(stored));
    return deleteRecord(stored);
}

}  // namespace

void registerHeaderRules() { registerRules<Header, insertHeader, updateHeader, removeHeader>(); }

}  // namespace stock
