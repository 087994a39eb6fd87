/*
 * Moves a stored document between its states: posted, unposted and void. The public functions hand
 * a step to changeState, which opens a transaction, locks the header, checks its period and lets
 * the step judge and edit a copy. Journal and stock work happens inside the step, and the header
 * is written last, so a refusal from any check comes before the new flags are stored.
 */
#include "platform/routines/posting.h"

#include "platform/routines/fixed_assets.h"
#include "platform/routines/journal.h"
#include "platform/routines/line_rules.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"

namespace stock {
namespace {

Status needsBalancedCostCentres(const INTRANSHDR& document) {
    TRY_VALUE(unbalanced, db().scalar<int>(sql("select DBA.INTransHdr_CheckCC(?, ?)", document.SiteID, document.Sys)));
    return unbalanced == 0 ? Status() : refusalAbout(document, "has cost centers that do not add up to its net amount");
}

/// Runs `step` on the locked header and stores what it changed there.
Status changeState(std::string_view site, int sys, const std::function<Status(INTRANSHDR&)>& step) {
    return db().transaction([&]() -> Status {
        TRY_VALUE(stored, lockDocument(site, sys));
        TRY(needsOpenPeriod(stored));
        // The step edits a copy, so updateRecord can compare it with the header as it was locked.
        INTRANSHDR wanted = stored;
        TRY(step(wanted));
        return updateRecord(stored, wanted);
    });
}

}  // namespace

Status postDocument(std::string_view site, int sys) {
    return changeState(site, sys, [](INTRANSHDR& document) -> Status {
        // The checks must run before Posted is set, because needsPostable refuses a posted
        // document.
        TRY(needsPostable(document));
        TRY(needsBalancedCostCentres(document));
        TRY(needsJournalOutsideLedger(document));
        document.Posted = 1;
        return writeJournal(document);
    });
}

Status unpostDocument(std::string_view site, int sys, std::string_view login) {
    return changeState(site, sys, [&](INTRANSHDR& document) -> Status {
        if (!document.Posted) return refusalAbout(document, "is not posted");
        TRY(needsJournalOutsideLedger(document));
        TRY_VALUE(capitalised, hasPostedFixedAssets(document));
        if (capitalised) return refusalAbout(document, "has a posted fixed-asset addition");
        document.Posted = 0;
        document.Changed_by = login;
        return removeJournal(document);
    });
}

Status voidDocument(std::string_view site, int sys, std::string_view login) {
    return changeState(site, sys, [&](INTRANSHDR& document) -> Status {
        // Runs while Void_ is still unset, since needsEditable refuses a void document; voiding
        // twice is refused in the same way.
        TRY(annul(document));
        document.Void_ = 1;
        document.Changed_by = login;
        return {};
    });
}

Status annul(const INTRANSHDR& document) {
    // Stricter than posting: an approved document, or one whose approval has begun, is refused
    // too.
    TRY(needsEditable(document));
    TRY(needsJournalOutsideLedger(document));
    TRY(giveStockBack(document));
    return writeVarianceJournal(document);
}

Status needsOpenPeriod(const INTRANSHDR& document) {
    // A period without a row counts as not open.
    TRY_VALUE(open,
              db().exists(sql("select 1 from DBA.ZKPeriod where PeriodID=? and PeriodStatus=0", document.PeriodID)));
    return open ? Status() : refusalAbout(document, "is in a period that is not open");
}

Status needsPostable(const INTRANSHDR& document) {
    TRY(needsUnfinished(document));
    return document.Approved ? Status() : refusalAbout(document, "is not approved");
}

}  // namespace stock
