/*
 * Runs the header form of an inter-site transfer on the shared INT4 buffer. Route ties the order
 * to both locations: a taken order names the To location, and the From location entered before is
 * then checked again under it. Accepted locations go through thenGate, and when the gate opens the
 * order's lines are copied by a stored procedure and the lines left behind are reported.
 * FROTRANSFER registers all of this before it runs the window.
 */
#include "src/transfer/intersite/header_form.h"

#include "platform/host/globals.h"
#include "platform/records/outstanding.h"
#include "platform/runtime/text.h"
#include "src/document/header/field_rule.h"
#include "src/transfer/header/locations.h"
#include "src/transfer/header/order_link.h"
#include "src/transfer/header/tax_customer.h"
#include "src/transfer/header/tax_number.h"
#include "src/transfer/intersite/kind.h"
#include "src/transfer/intersite/line_form.h"
#include "src/transfer/intersite/pick_lists.h"
#include "src/transfer/location/pick_lists.h"

namespace stock {
namespace {

constexpr std::string_view actions =
    "Access|Insert|Change|Delete|Price|ExtraField|Entity ID|Immediate|Trdate|ExtField1|ExtField2|ExtField3|ExtField4|"
    "ExtField5|Insert Remarks|Change Remarks|Delete Remarks|TrTime|Remarks";

/// A receipt that is not void takes from the transfer, by a line or by its header.
bool isBeingReceived() {
    // One hit in either half is enough: a receipt header that names this transfer in TrManualRef2,
    // or a receipt line that names it in ROTNo with a line number above 0.
    return orRefuse(
        db().exists(sql("select 1 from DBA.INTransHdr where TrManualRef2=? and RO_=? and Void_=0 union all "
                        "select 1 from DBA.INTransDtl d join DBA.INTransHdr h on h.SiteID=d.SiteID and h.Sys=d.Sys "
                        "where d.ROTNo=? and d.ROTLineNo>0 and h.RO_=? and h.Void_=0",
                        INT4.TrNo, TransferKind::Receipt, INT4.TrNo, TransferKind::Receipt)));
}

// Without an order, or when the order is not found, there is no date to compare with and any date
// passes. Otherwise the lookup leaves the order in PST2, whose TrDate sets the bound.
Refusal needsOrdersDate(Date date) {
    if (INT4.OrderNo.empty() || !PST2.findBy(PST2.TRNO_, INT4.OrderNo)) return none;
    return needsDateFrom(PST2.TrDate, date, "IS Transfer");
}

void copyOrderLines(HeaderForm& form) {
    if (INT4.OrderNo.empty() || isVoid()) return;
    // A stored document is about to gain lines, so the login that causes this is noted; a new
    // document skips it.
    if (!form.isNew()) INT4.Changed_by = GLO.CURRENTLOGIN;
    if (!prepareCopy(form)) return;

    const Sql ofOrder = sql("a.TrNo=?", INT4.OrderNo);
    // Counted before the procedure runs, because afterwards the view would show what the copy has
    // left outstanding. If neither location keeps lots the count is 0 and the query is spared.
    const int lotLines = keepsLots(INT4.LocationID) || keepsLots(INT4.LocationID2)
                             ? lotLinesOnHand(sql("DBA.vRO_Outstanding"), ofOrder)
                             : 0;
    // A failure is remembered instead of leaving at once, so that the line list is still brought
    // up to date before the method returns.
    const bool copied =
        orReport(db().execute(sql("NoResultCall DBA.IN_CopyRO2ROT(?, ?, ?)", INT4.SiteID, INT4.Sys, INT4.OrderNo)));
    showCopiedLines(form);
    if (!copied) return;

    CopyReport report;
    if (listsLines(form)) report.addLotsToEnter(lotLines);
    const Result<int> skipped =
        db().scalar<int>(sql("select count(*) from DBA.vRO_Outstanding a where ? and a.QtyOutStanding>0 "
                             "and a.LineNo not in (select OrderLineNo from DBA.INTransDtl where ?)",
                             ofOrder, ofDocument()));
    if (skipped)
        report.addWithoutStock(*skipped);
    else
        show(warning(skipped.error().message));
    report.show();
}

/// The order, which names the To location, and the From location, which is checked once there is an order.
class Route {
public:
    // Typing and looking up share one lambda per field, so both ways of entry meet the same
    // checks. The lambdas hold this, so the Route must live as long as the window can call them.
    Route(HeaderForm& form, TransferShown& shown) : form_(form), from_(fromLocation(shown)), to_(toLocation(shown)) {
        const auto order = [this](const std::string& wanted) { return takeOrder(wanted); };
        onChange(form.window, orderControl, INT4.OrderNo, order);
        onLookUp(form.window, orderLookup, INT4.OrderNo, VSOB.TRNo, SELECT_RO, order);
        const auto from = [this](const std::string& wanted) { return thenGate(form_, takeFrom(wanted)); };
        onEntry(form.window, from_.control, from_.id, from);
        onLookUp(form.window, "?CALLLOOKUP", from_.id, INL.LocationID, SELECTLOCATION_TRO, from);
        // The To location that the transfer already has changes nothing, unlike the From location.
        onChange(form.window, to_.control, to_.id,
                 [this](const std::string& wanted) { return thenGate(form_, takeTo(wanted)); });
        form.on(Moment::EntityChosen, [this] { dropUnfitFrom(); });
    }

private:
    /// The From location was accepted for another entity, and the document may not ship from it under this one.
    void dropUnfitFrom() {
        if (INT4.OrderNo.empty() || from_.id.empty()) return;
        const std::string source = from_.id;
        // The location is cleared first because takeFrom returns at once for an id equal to the
        // current one, which would skip the checks against the new entity. A refusal closes the
        // gate again.
        from_.clear();
        if (takeFrom(source)) closeGate(form_);
    }

    Refusal takeFrom(const std::string& wanted) {
        if (wanted == from_.id) return none;
        // With an order the location must pass the warehouse, no-lines and To location checks.
        // Before that, the id and its description are taken without them; takeOrder repeats the
        // call once the order stands in INT4.
        if (!INT4.OrderNo.empty())
            return from_.take(wanted,
                              {needsUsersWarehouse(isOfDocumentsSiteAndEntity), needsNoLines, differsFrom(to_.id)});
        INL.find(wanted);
        from_.id = wanted;
        from_.description = INL.Description;
        return none;
    }

    // The same id returns before needsNoLines is asked, so confirming the present location of a
    // document with lines is not refused.
    Refusal takeTo(const std::string& wanted) {
        return wanted == to_.id ? none : to_.take(wanted, {needsNoLines, differsFrom(from_.id)});
    }

    Refusal takeOrder(const std::string& wanted) {
        if (Refusal refusal = needsOrderUnserved()) return refusal;
        const std::optional<PSTRANSHDR> order = replenishmentOrder(wanted);
        const std::string source = from_.id;
        // Both locations are emptied and the gate closed before the order is judged, so an order
        // that is missing or placed on another site leaves no locations behind. The old From id
        // survives in source.
        from_.clear();
        to_.clear();
        closeGate(form_);
        if (!order || !sameText(order->OrderToSiteID, INT4.SiteID)) return silently();

        // The order number must be set before takeFrom runs, since that method picks its checks by
        // it. To is taken while From is empty, so a clash shows up on From: with source A and an
        // in-transit location A, To is compared with an empty id, and A is then tested against To.
        INT4.OrderNo = order->TrNo;
        form_.window.passes(takeTo(order->IntransitLocID));
        return thenGate(form_, takeFrom(source));
    }

    HeaderForm& form_;
    HeaderLocation from_;
    HeaderLocation to_;
};

}  // namespace

void FROTRANSFER(int ViewOnly) {
    // Declared before the form, so it outlives the form and the Route that work on it.
    TransferShown shown;
    const HeaderTraits traits{.accessName = "fROTransfer",
                              .actions = actions,
                              .titlePrefix = "IS Transfer - ",
                              .deleteAction = DeleteAction::ShowRecord};
    HeaderForm form(interSiteTransfer, traits, interSiteTransferHeaderWindow(shown), shown);

    ApprovalRules approval = transferApproval(needsExtraValues(form.kind), true);
    // A transfer that a receipt already takes from counts as held for the approval rules.
    approval.isHeld = isBeingReceived;
    addInterSiteRules(form, shown,
                      {
                          .viewOnly = ViewOnly == 1,
                          .extraFields = {.dateHasRight = false},
                          .type = {.defaultFallsBack = true},
                          .lines = {.lineForm = FROTRANSFERDTL},
                          .approval = approval,
                      });
    form.dateChecks.push_back(needsOrdersDate);
    // The form keeps the Route because the window's handlers point into it.
    form.keep<Route>(form, shown);
    form.on(Moment::GateOpened, [&form] { copyOrderLines(form); });
    addTaxCustomer(form, shown, {.pickList = SELECTCUSTOMER_TRF, .takesPriceList = true, .numberFixesTerms = true});
    addTaxNumber(form, shown.taxNumber);
    form.locks({"?INT4:TRMANUALREF2"});
    form.window.Run();
}

}  // namespace stock
