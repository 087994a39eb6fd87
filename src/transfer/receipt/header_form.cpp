/*
 * Runs the header form of an inter-site receipt, which is filled from a replenishment order and
 * one of its shipments. FRORECEIPT sets up the shared inter-site rules and adds a Route, which
 * takes the order, both locations and the tax data into INT4. Once both locations are accepted the
 * gate can open, and that event copies the shipped lines. INT4.OrderNo holds the order and
 * INT4.TrManualRef2 the shipment, so the two have to change together. Clearing the order closes
 * the gate again.
 */
#include "src/transfer/receipt/header_form.h"

#include "platform/records/outstanding.h"
#include "platform/runtime/text.h"
#include "src/document/header/field_rule.h"
#include "src/transfer/header/locations.h"
#include "src/transfer/header/order_link.h"
#include "src/transfer/header/tax_customer.h"
#include "src/transfer/receipt/kind.h"
#include "src/transfer/receipt/line_form.h"
#include "src/transfer/receipt/pick_lists.h"

namespace stock {
namespace {

constexpr std::string_view actions =
    "Access|Insert|Change|Delete|Price|ExtraField|Entity ID|Immediate|Trdate|ExtField1|ExtField2|ExtField3|ExtField4|"
    "ExtField5|Insert Remarks|Change Remarks|Delete Remarks|TrTime|ExtField6|Remarks";

/// The inter-site transfer of that number; empty when there is none.
INTRANSHDR shipmentOf(const std::string& number) {
    // A file object of its own keeps INT4 untouched: shipment and receipt are both INTRANSHDR
    // records, and reading the shipment into INT4 would replace the receipt being edited. The
    // number of a document of another kind gives an empty record, just like an unknown number.
    File<INTRANSHDR> shipment;
    const bool found = !number.empty() && shipment.findBy(shipment.TRNO_, number);
    return found && shipment.isTransfer() && shipment.RO_ == TransferKind::InterSite ? shipment.record() : INTRANSHDR();
}

// Used from both sides: when a shipment is taken for the receipt's present date, and when the date
// changes under a shipment already taken.
Refusal needsDateOf(const INTRANSHDR& shipment, Date date) {
    return needsDateFrom(shipment.TrDate, date, "IS Receipt");
}

void copyShippedLines(HeaderForm& form) {
    if (INT4.OrderNo.empty() || !prepareCopy(form)) return;
    const bool bothKeepLots = keepsLots(INT4.LocationID) && keepsLots(INT4.LocationID2);
    // Counted before the copy, because the view holds what is still outstanding and the copied
    // lines use that up. Lots matter only if both locations keep them; otherwise the count stays
    // 0.
    const int lotLines =
        bothKeepLots ? lotLinesOnHand(sql("DBA.vROT_Outstanding"), sql("a.OrderNo=?", INT4.OrderNo)) : 0;
    orReport(db().execute(
        sql("NoResultCall DBA.IN_CopyROT2ROR(?, ?, ?, ?)", INT4.SiteID, INT4.Sys, INT4.OrderNo, INT4.TrManualRef2)));
    showCopiedLines(form);

    CopyReport report;
    if (listsLines(form)) report.addLotsToEnter(lotLines);
    report.show();
}

// Refuses without a message.
Refusal needsStorage(const INLOCATION& location) { return location.isStorage() ? none : silently(); }

/// Lines that were entered without a To location all get this one, or none does.
Refusal redirectLines(const INLOCATION& destination) {
    // The new location is written into the stored lines one by one. An error from any read or
    // store leaves the lambda early and ends the transaction as failed, and its text becomes the
    // refusal. A document without lines passes with nothing written.
    const Status moved = db().transaction([&]() -> Status {
        TRY_VALUE(numbers, db().rows<int>(sql("select LineNo from DBA.INTransDtl where ? and TransCode=?", ofDocument(),
                                              TransCode::TransferOut)));
        for (const auto& [number] : numbers) {
            File<INTRANSDTL> line;
            TRY(line.read(line.KEY1, {INT4.SiteID, INT4.Sys, number}));
            line.LocationID2 = destination.LocationID;
            TRY(line.store());
        }
        return {};
    });
    return moved ? none : Message{moved.error().message, "Error", MessageIcon::Stop};
}

/// The order and its shipment, which name both locations and bring the tax data.
class Route {
public:
    Route(HeaderForm& form, TransferShown& shown) : form_(form), from_(fromLocation(shown)), to_(toLocation(shown)) {
        // A shipment comes only from the pick list, and does not follow the receipt to another order.
        onChange(form.window, orderControl, INT4.OrderNo, [this](const std::string& wanted) {
            return takeOrder(wanted, sameText(wanted, INT4.OrderNo) ? INT4.TrManualRef2 : "");
        });
        form.window.onAccept(orderLookup, [this] { return pickShipment(); });
        onChange(form.window, from_.control, from_.id, [this](const std::string& wanted) { return takeFrom(wanted); });
        // Typing and the lookup share this rule, which tests the user's warehouses. The order's
        // own destination goes through takeOrder with a different warehouse check.
        const auto to = [this](const std::string& wanted) {
            return takeTo(wanted, needsUsersWarehouse(isOfDocumentsSiteAndEntity));
        };
        onChange(form.window, to_.control, to_.id, to);
        onLookUp(form.window, "?CALLLOOKUP", to_.id, INL.LocationID, SELECTLOCATION_TROR, to);
        form.on(Moment::EntityChosen, [this] { dropOrderOfOtherEntity(); });
    }

private:
    /// The order was taken for another entity, and this one may not receive what it ships. An entity can be chosen only
    /// while there are no lines, so nothing has been copied from the shipment yet.
    void dropOrderOfOtherEntity() {
        if (INT4.OrderNo.empty()) return;
        const std::optional<PSTRANSHDR> order = replenishmentOrder(INT4.OrderNo);
        // An order that can no longer be found is dropped like one of another entity.
        if (order && sameText(order->EntityID, INT4.EntityID)) return;
        from_.clear();
        to_.clear();
        closeGate(form_);
        // An empty shipment blanks the tax fields.
        takeTaxData(INTRANSHDR{});
        INT4.TrManualRef2.clear();
        INT4.OrderNo.clear();
    }

    Refusal takeFrom(const std::string& wanted) {
        // Reads the order by INT4.OrderNo, so takeOrder has to set that number before it comes
        // here. The only location accepted is the order's in-transit location.
        if (!PST2.findBy(PST2.TRNO_, INT4.OrderNo)) return {stop("Unrecognized Order No"), from_.control};
        if (!sameText(wanted, PST2.IntransitLocID))
            return {stop("Items should be transfered from location " + PST2.IntransitLocID), from_.control};
        return from_.take(wanted, {needsNoLines, differsFrom(to_.id)});
    }

    /// A location that cannot receive is put back and the gate still looks at the receipt. One of a warehouse that the
    /// receipt may not use is put back with no further effect: no line is redirected and nothing is copied. So is the
    /// location that the receipt already has.
    Refusal takeTo(const std::string& wanted, const LocationCheck& needsWarehouse) {
        if (wanted == to_.id) return none;
        // Lines stand in the way only when a To location is being replaced. While it is still
        // empty, existing lines are allowed, and redirectLines gives them the new one.
        const auto needsFreeLines = [this](const INLOCATION& location) {
            return to_.id.empty() ? none : needsNoLines(location);
        };
        bool outOfReach = false;
        const auto needsReachableWarehouse = [&](const INLOCATION& location) {
            Refusal refusal = needsWarehouse(location);
            outOfReach = static_cast<bool>(refusal);
            return refusal;
        };
        // The order counts: redirectLines writes to the database and so comes last, after the
        // checks that may refuse.
        const Refusal outcome = to_.take(
            wanted, {needsStorage, needsFreeLines, differsFrom(from_.id), needsReachableWarehouse, redirectLines});
        return outOfReach ? outcome : thenGate(form_, outcome);
    }

    Refusal pickShipment() {
        // SELECT_ROT starts at the order number in VRO2, so the list opens at the receipt's
        // present order.
        VRO2.OrderNo = INT4.OrderNo;
        if (!form_.window.lookUp(SELECT_ROT)) return none;
        // Works on a copy, since VRO2 is a shared buffer that other lookups fill. Picking the same
        // order and shipment again changes nothing, so locations and tax data survive it.
        const VRO_TRF2RCP picked = VRO2;
        if (picked.OrderNo == INT4.OrderNo && picked.ROTNo == INT4.TrManualRef2) return none;
        return takeOrder(picked.OrderNo, picked.ROTNo);
    }

    void takeTaxData(const INTRANSHDR& shipment) {
        INT4.CustTaxTo = shipment.CustTaxTo;
        INT4.PriceID = shipment.PriceID;
        INT4.TOP_ID = shipment.TOP_ID;
        INT4.TaxInvoiceDate = shipment.TaxInvoiceDate;
        INT4.TaxSubmitDate = shipment.TaxSubmitDate;
        INT4.TaxInvoiceNo = shipment.TaxInvoiceNo;
        showTaxable(form_);
        form_.window.Reset();
    }

    Refusal takeOrder(const std::string& orderNo, const std::string& shipmentNo) {
        // What can refuse with a reason is asked before the first field is cleared, so such a
        // refusal leaves the receipt as it was.
        if (Refusal refusal = needsOrderUnserved()) return refusal;
        const std::optional<PSTRANSHDR> order = replenishmentOrder(orderNo);
        const bool isOurs = order && sameText(order->SiteID, INT4.SiteID) && sameText(order->EntityID, INT4.EntityID);
        // The shipment is looked up only for an order of this site and entity; otherwise an empty
        // record stands in for it and blanks the fields below.
        const INTRANSHDR shipment = shipmentOf(isOurs ? shipmentNo : "");
        if (Refusal refusal = needsDateOf(shipment, INT4.TrDate)) return refusal;

        from_.clear();
        // With To emptied, takeTo cannot stop at its test for an unchanged location. A new order
        // with the same destination thus still reaches the gate.
        to_.clear();
        closeGate(form_);
        takeTaxData(shipment);
        INT4.TrManualRef2 = shipment.TrNo;
        if (!isOurs) return silently();

        INT4.OrderNo = order->TrNo;
        // From comes before To, because takeTo compares the two and then looks at the gate, which
        // may start the copy.
        form_.window.passes(takeFrom(order->IntransitLocID));
        return takeTo(order->DestinationLocID, needsWarehouseInRange(isOfDocumentsSiteAndEntity));
    }

    HeaderForm& form_;
    HeaderLocation from_;
    HeaderLocation to_;
};

}  // namespace

void FRORECEIPT(int ViewOnly) {
    TransferShown shown;
    const HeaderTraits traits{.accessName = "fROReceipt",
                              .actions = actions,
                              .titlePrefix = "IS Receipt - ",
                              .deleteAction = DeleteAction::ShowRecord};
    HeaderForm form(interSiteReceipt, traits, interSiteReceiptHeaderWindow(shown), shown);
    addInterSiteRules(form, shown,
                      {
                          .viewOnly = ViewOnly == 1,
                          .extraFields = {.lockedByApproval = false},
                          .lines = {.lineForm = FRORECEIPTDTL},
                          .approval = transferApproval(needsExtraValues(form.kind), false),
                      });
    // Reads TrManualRef2 at each check, not once here, so the date is held against the shipment
    // taken last.
    form.dateChecks.push_back([](Date date) { return needsDateOf(shipmentOf(INT4.TrManualRef2), date); });
    // The form keeps the Route because its handlers capture the object and run during Run.
    form.keep<Route>(form, shown);
    form.on(Moment::GateOpened, [&form] { copyShippedLines(form); });
    form.window.Run();
}

}  // namespace stock
