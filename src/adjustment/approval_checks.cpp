/*
 * Decides whether the adjustment in INT4 may be approved, by its quantities and its cost centres.
 * Each check returns none to let the document pass, or a Refusal. needsFinalCostCentres builds on
 * needsBalancedCostCentres, so an imbalance is reported before a leftover default cost centre.
 */
#include "src/adjustment/approval_checks.h"

#include "platform/records/transaction_types.h"
#include "src/document/approval.h"
#include "src/document/state.h"

namespace stock {

Refusal needsQuantitiesUnlessManual() {
    File<ZKTRTYPE> type;
    // The type is looked up only for a manual document; if it is not found, the quantity check is
    // skipped.
    if (INT4.MANUALCALC_ == 0 || (type.find(INT4.TrType) && type.usesPriceList())) return needsQuantities();
    return none;
}

Refusal needsBalancedCostCentres() {
    if (orHalt(db().scalar<int>(sql("select DBA.INTransHdr_CheckCC(?, ?)", INT4.SiteID, INT4.Sys))) != 0)
        return warning("Cost Center total must be same with header Net Amount");
    return none;
}

Refusal needsFinalCostCentres() {
    if (isApproved() || !periodOpen()) return none;
    if (Refusal refusal = needsBalancedCostCentres()) return refusal;
    if (orHalt(db().exists(sql("select 1 from DBA.INTRCCDtl where ? and CC_ID='0'", ofDocument()))))
        return warning("Cannot approve transaction with default \"0\" cost center ID");
    return none;
}

}  // namespace stock
