/*
 * Runs the header form of a location transfer on INT4 by adding shared rules and its own parts to
 * one HeaderForm, then running the window. The gate opens once rate, route and, when copying, the
 * simulation number are there; that is also the moment at which the simulation's lines are copied.
 * The tax number part reports back through a local flag, which the approval rules read to refuse
 * unapproving.
 */
#include "src/transfer/location/header_form.h"

#include "platform/host/globals.h"
#include "platform/runtime/text.h"
#include "src/document/header/document_date.h"
#include "src/transfer/header/tax_customer.h"
#include "src/transfer/header/tax_number.h"
#include "src/transfer/header/transfer_rules.h"
#include "src/transfer/location/cost_simulation.h"
#include "src/transfer/location/header_route.h"
#include "src/transfer/location/kind.h"
#include "src/transfer/location/line_form.h"
#include "src/transfer/location/pick_lists.h"

namespace stock {
namespace {

constexpr std::string_view actions =
    "Access|Insert|Change|Delete|Price|ExtraField|Entity ID|Immediate|ChangeTrdate|ExtField1|ExtField2|ExtField3|"
    "ExtField4|ExtField5|Insert Remarks|Change Remarks|Delete Remarks|From Location|To Location|Restrict_CopyCS|TrTime|"
    "ExtField6|Remarks";

constexpr const char* typeControl = "?LOC:TRTYPE";

TaxCustomerRules taxCustomerRules(const TaxNumberParts& number) {
    // The number is held by reference, so it must outlive the form; FLOCTRANSFER keeps it in
    // shown.
    return {
        .pickList = SELECTCUSTOMER_TRF,
        .toReplace = [&number](const ARCUSTOMER& customer) -> Refusal {
            // With a tax invoice number and a customer in place, the new customer's code, cut to
            // two characters, must equal the code in the number. If the number carries 01, a
            // customer with 010 is accepted and one with 040 is refused.
            if (INT4.TaxInvoiceNo.empty() || INT4.CustTaxTo.empty() ||
                sameText(cut(customer.TaxTransactionCode, 2), number.TAXTRCODE_))
                return none;
            return stop("Cannot change to customer with different invoice tax code!");
        },
        .toRemove = []() -> Refusal {
            if (INT4.TaxInvoiceNo.empty()) return none;
            return stop("Tax invoice No have been created! Cannot change for \"not to use tax\"!");
        },
    };
}

/// The type is fixed by the first line. A new document that another login has taken over needs a type of that login's.
void addTypeGuards(HeaderForm& form) {
    WINDOWMANAGER& window = form.window;
    window.on(EventKind::NewSelection, "?LIST",
              [&form] { form.window[typeControl].setEnabled(form.isNew() && !listsLines(form)); });
    window.on(EventKind::GainFocus, [&form] {
        if (!form.isNew() || INT4.Created_by == GLO.CURRENTLOGIN || hasLines()) return;
        // Writing the login first keeps the next focus event from clearing the type again. The
        // gate is closed because a header without a type is no longer complete.
        INT4.Created_by = GLO.CURRENTLOGIN;
        INT4.TrType.clear();
        closeGate(form);
        form.window.Reset(true);
    });
    // An empty type stops OK without a message and names the type control.
    form.onOk([&form] { return form.shown.TRTYPE.empty() ? silently(typeControl) : none; });
}

}  // namespace

void FLOCTRANSFER(int ViewOnly) {
    TransferShown shown;
    const HeaderTraits traits{.accessName = "fLocTransfer", .actions = actions, .titlePrefix = "Transfer - "};
    HeaderForm form(locationTransfer, traits, locationTransferHeaderWindow(shown), shown);

    // Starts as false whenever the form opens and turns true when addTaxNumber reports a composed
    // number. The lambdas capture it by reference, so it has to stay in this scope until Run
    // returns.
    bool taxNumberComposed = false;
    ApprovalRules approval = transferApproval(needsExtraValuesUntilApproved(form.kind), true);
    approval.datesImmediateApproval = false;
    approval.toUnapprove = {[&] {
        return taxNumberComposed ? stop("Cannot unapprove transaction!|Tax Invoice No have been created.") : none;
    }};
    // New choices are narrowed to types with UseMF 0, while a stored document may show a type
    // outside that narrower list.
    const std::string types = "ZKT:TransCode=20 and (ZKT:RO_=0 or ZKT:RO_=3)";
    const auto isComplete = [&] {
        // While copying is on, an empty simulation number keeps the gate closed even if both
        // locations are set, because copyLines would have nothing to copy from.
        return shown.STDRATECOM != 0 && hasRoute(form) && (shown.COPYCS == 0 || !INT4.InvoiceNo.empty());
    };
    addTransferRules(form, shown,
                     {
                         .viewOnly = ViewOnly == 1,
                         .type = {.offered = types + " and ZKT:UseMF=0", .stored = types},
                         .lines = {.lineForm = FLOCTRANSFERDTL, .stampsOnDelete = false},
                         .gate = {.isComplete = isComplete},
                         .approval = approval,
                     });
    addDateWindow(form, {"LocationBackdated", "LocationPostdated", "ChangeTrdate"});
    addRoute(form, shown);
    addCostSimulation(form, shown);
    addTaxCustomer(form, shown, taxCustomerRules(shown.taxNumber));
    addTaxNumber(form, shown.taxNumber, [&] { taxNumberComposed = true; });
    addTypeGuards(form);
    form.locks({"?INT4:TRMANUALREF2"});
    form.window.Run();
}

}  // namespace stock
