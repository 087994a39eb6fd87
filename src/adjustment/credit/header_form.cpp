/*
 * Assembles and runs the header form of a credit adjustment. FADJUSTCR2 builds the form, adds the
 * rules shared with debit adjustments, configured for stock going out, and then ties Other Ref. to
 * a debit adjustment. The fixed asset checks are plugged in at approval, at unapproval and at a
 * change of the contra account. All handlers must be registered before the window runs.
 */
#include "src/adjustment/credit/header_form.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "src/adjustment/credit/fixed_assets.h"
#include "src/adjustment/credit/kind.h"
#include "src/adjustment/credit/line_form.h"
#include "src/adjustment/credit/pick_lists.h"
#include "src/adjustment/header/adjustment_rules.h"
#include "src/document/header/field_rule.h"

namespace stock {
namespace {

constexpr int issuingSystemAccount = 7;
constexpr std::size_t numberLength = 15;
constexpr const char* referenceControl = "?INT4:TRMANUALREF2";
constexpr const char* referenceLookup = "?CALLLOOKUP9";

// Manual calculation is barred for items whose value the system derives itself. Special
// identification items are barred only when the configuration turns that feature on and the line's
// location keeps lots.
Checks checksOfManualMode() {
    const Sql specialIdentification =
        sql("DBA.GetConfig('IN_UseSpecialIdentItem', 'G', 'G', 0)=1 and b.UseSpecialIdentItem_=1 and "
            "exists (select 1 from DBA.INLocation c where c.LocationID=a.LocationID and c.UseLot_=1)");
    return {needsNoItem(sql("b.ValueMtd in ('STD', 'FIFO', 'LIFO')"), "standard cost/FIFO/LIFO items"),
            needsNoItem(specialIdentification, "special identification items")};
}

bool usesManufacturing() { return configNumber("PP_UseMFModule") == 1; }

Refusal takeReference(const std::string& wanted) {
    // Cleared first, so that a refused reference leaves the field empty instead of keeping the
    // earlier link.
    INT4.TrManualRef2.clear();
    // Without manufacturing any text is accepted. With it the text must be a number found in COS,
    // searched by at most its first 15 characters; COS then holds that record.
    if (usesManufacturing() && !COS.findBy(COS.TRNO_, cut(wanted, numberLength))) return silently();
    INT4.TrManualRef2 = wanted;
    return none;
}

/// With manufacturing in use, Other Ref. names a debit adjustment of the same day.
void addDebitLink(HeaderForm& form) {
    WINDOWMANAGER& window = form.window;
    window.on(Stage::Init, [&window] {
        const bool linked = usesManufacturing();
        // Linked mode closes the text entry and shows the lookup button in its place, so the
        // reference comes from the list.
        window[referenceControl].setEnabled(!linked);
        window[referenceLookup].setVisible(linked);
    });
    form.locks({referenceLookup});

    // The form owns this date because the handlers below refer to it after this function has
    // returned; a local variable would be gone by then.
    Date& dateAtOpening = form.keep<Date>();
    form.on(Moment::StoredDocument, [&dateAtOpening] { dateAtOpening = INT4.TrDate; });
    // The lookup offers only debit adjustments of the document's own date, so a new date makes the
    // link stale. A document opened on the 3rd loses its reference when the 4th is accepted, but
    // not when the 3rd is accepted again.
    form.on(Moment::DateAccepted, [&dateAtOpening] {
        if (INT4.TrDate != dateAtOpening && usesManufacturing()) INT4.TrManualRef2.clear();
    });

    onEntry(window, referenceControl, INT4.TrManualRef2, takeReference);
    const auto pickDebit = [] { SELECT_ADJIN(INT4.SiteID, INT4.EntityID, INT4.TrDate); };
    // Picked and typed references both go through takeReference, so the same test applies to
    // either.
    onLookUp(window, referenceLookup, INT4.TrManualRef2, COS.TrNo, pickDebit, takeReference);
}

}  // namespace

void FADJUSTCR2(int ViewOnly) {
    // Declared before the form, which refers to it, so that it is destroyed after the form.
    AdjustmentShown shown;
    const HeaderTraits traits{
        .accessName = "fAdjustCR2",
        .actions = adjustmentHeaderActions,
        .titlePrefix = "CR Adjustment - ",
        .missingRateEnd = ".",
        .sentenceEnd = ".",
    };
    HeaderForm form(creditAdjustment, traits, creditHeaderWindow(shown), shown);
    // The fixed asset type is tested twice: toApprove covers approval, and keepsApproval covers a
    // contra account changed after approval.
    addAdjustmentRules(form, shown,
                       {
                           .viewOnly = ViewOnly == 1,
                           .lineForm = FINCRADJUSTDTL,
                           .backdatedKey = "AdjustOUTBackdated",
                           .postdatedKey = "AdjustOUTPostdated",
                           .extraFields = {.keepsEmptyTab = true},
                           .contra = {.systemAccount = issuingSystemAccount,
                                      .feedsFixedAssets = true,
                                      .keepsApproval = keepsValidFixedAssetType},
                           .calculation = {GLO.MANUALCALCCREDIT, checksOfManualMode()},
                           .toApprove = {needsValidFixedAssetType},
                           .toUnapprove = {needsFixedAssetsReleased},
                           .approversFetchRights = true,
                       });
    addDebitLink(form);
    form.window.Run();
}

}  // namespace stock
