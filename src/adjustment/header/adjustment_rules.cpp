#include "src/adjustment/header/adjustment_rules.h"

#include "src/accounting/cost_centres.h"
#include "src/adjustment/approval_checks.h"
#include "src/adjustment/header/price_list.h"
#include "src/adjustment/header/project.h"
#include "src/document/header/common_rules.h"
#include "src/document/header/document_date.h"

namespace stock {
namespace {

bool hasCostCentresAndLines() {
    return orRefuse(db().exists(sql("select 1 from DBA.INTRCCDtl where ?", ofDocument()))) && hasLines();
}

/// A stored document was complete when it was saved, so only the loss of its rate period keeps its lines closed.
GateRules gateRules(const HeaderForm& form, const PriceVersion& version) {
    return {
        .isComplete =
            [&form, &version] {
                return !form.isNew() || (form.shown.STDRATECOM != 0 && INT4.CounterCOAID != 0 && hasProject(form) &&
                                         hasPrices(form, version));
            },
        .mayOpen = [] { return INT4.XRPeriod != 0 && !isApproved() && !isVoid() && !approvalBegun(); },
    };
}

ApprovalRules approvalRules(const DocumentKind& kind, const AdjustmentRules& rules) {
    const Check own = [checks = rules.toApprove] { return firstRefusal(checks); };
    return {
        .inForm = {needsFinalNumber, needsExtraValuesUntilApproved(kind), needsLines, needsQuantitiesUnlessManual, own,
                   needsFinalCostCentres},
        .immediate = {needsFinalNumber, needsLines, needsQuantitiesUnlessManual, own, needsFinalCostCentres},
        .toUnapprove = rules.toUnapprove,
        .logCategory = "Transaction",
        .namesGroups = true,
        .immediateNeedsDefault = true,
        .listFetchesRights = rules.approversFetchRights,
    };
}

/// Neither OK nor Cancel leaves a document whose cost centres do not add up.
void addCostCentres(HeaderForm& form) {
    form.window.onAccept("?CC", [&form] {
        TINTRCC();
        form.window.Reset();
    });
    form.onOk([]() -> Refusal {
        if (isApproved() || isVoid()) return none;
        const Refusal refusal = needsBalancedCostCentres();
        return refusal ? Refusal(*refusal.message(), "?CC") : none;
    });
    // A document that another user voided meanwhile has shares that nobody can put right any more, and shares that
    // another user's contra account asks for are not this form's to enter while its own account asks for none.
    form.window.on(Stage::TakeCloseEvent, [&form] {
        if (form.onlyShows() || isApproved() || isVoid() || !periodOpen()) return none;
        if (!form.window["?CC"].takesInput()) return none;
        if (orRefuse(db().exists(sql("select 1 from DBA.INTransHdr where ? and Void_=1", ofDocument())))) return none;
        return needsBalancedCostCentres();
    });
}

}  // namespace

void addAdjustmentRules(HeaderForm& form, AdjustmentShown& shown, const AdjustmentRules& rules) {
    PriceVersion& version = form.keep<PriceVersion>();
    const std::string types = "ZKT:TransCode=" + std::to_string(form.kind.transCode) + " and ZKT:UseMF=0";
    const auto lineForm = [&form, &version, open = rules.lineForm] {
        open(form.type.usesPriceList(), version.held, version.number);
    };
    addCommonRules(form,
                   {
                       .viewOnly = rules.viewOnly,
                       .extraFields = {.fields = rules.extraFields},
                       .type = {.offered = types, .stored = types, .defaultFallsBack = true, .choiceFallsBack = true},
                       .lines = {.lineForm = lineForm},
                       .gate = gateRules(form, version),
                       .ratePeriodSuspendsLines = hasCostCentresAndLines,
                       .approval = approvalRules(form.kind, rules),
                   });
    addDateWindow(form, {rules.backdatedKey, rules.postdatedKey, "ChangeTrDate"});
    addContraAccount(form, shown, rules.contra);
    addProject(form);
    addPriceList(form, version);
    addManualCalculation(form, rules.calculation);
    addCostCentres(form);
    form.locks({"?INT4:TRMANUALREF2"});
}

}  // namespace stock
