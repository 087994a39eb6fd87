/*
 * Assembles and runs the header form of a debit adjustment. FADJUSTDB2 adds the rules shared with
 * credit adjustments, then the handlers that keep the Saved_ mark, and runs the window last.
 * Unapproval is refused while a credit adjustment refers to the document.
 */
#include "src/adjustment/debit/header_form.h"

#include "platform/host/globals.h"
#include "src/adjustment/debit/kind.h"
#include "src/adjustment/debit/line_form.h"
#include "src/adjustment/header/adjustment_rules.h"
#include "src/document/state.h"

namespace stock {
namespace {

Refusal needsNoCreditAdjustment() {
    // The link is stored on the credit side only, in TrManualRef2, so it has to be searched for by
    // this document's number.
    const Sql refersToIt = sql("select 1 from DBA.INTransHdr where TrManualRef2=? and TransCode=? and Mf=0 and MfRet=0",
                               INT4.TrNo, TransCode::Credit);
    if (orRefuse(db().exists(refersToIt)))
        return stop("Cannot unapprove the transaction because it is already used in Credit Adjustment");
    return none;
}

/// Tells other modules a document that was saved from one that was only primed.
void addSavedMark(HeaderForm& form) {
    form.on(Moment::StoredDocument, [&form] {
        // Marking writes to the database, so a document that is only shown or is void must be left
        // as it is.
        if (form.onlyShows() || isVoid()) return;
        INT4.Saved_ = 1;
        form.store();
    });
    form.window.on(Stage::TakeCompleted, [&form] {
        // A new document gets its mark only when the form is completed; one abandoned earlier
        // stays unmarked.
        if (form.isNew()) INT4.Saved_ = 1;
    });
}

}  // namespace

void FADJUSTDB2(int ViewOnly) {
    // Must outlive the form, which keeps using it while the window runs.
    AdjustmentShown shown;
    const HeaderTraits traits{
        .accessName = "fAdjustDB2",
        .actions = adjustmentHeaderActions,
        .titlePrefix = "DB Adjustment - ",
        .deleteAction = DeleteAction::ShowRecord,
        .sentenceEnd = ".",
    };
    HeaderForm form(debitAdjustment, traits, debitHeaderWindow(shown), shown);
    addAdjustmentRules(
        form, shown,
        {
            .viewOnly = ViewOnly == 1,
            .lineForm = FINDBADJUSTDTL,
            .backdatedKey = "AdjustINBackdated",
            .postdatedKey = "AdjustINPostdated",
            .extraFields = {.keepsBlockedPick = true},
            .calculation = {GLO.MANUALCALCDEBIT, {needsNoItem(sql("b.ValueMtd='STD'"), "standard cost items")}},
            .toUnapprove = {needsNoCreditAdjustment},
        });
    addSavedMark(form);
    form.window.Run();
}

}  // namespace stock
