/*
 * Enters stock documents through a series of separate calls: a header first, then its lines, then
 * lots, and last a move to a wanted state. The calls share nothing in memory; each later one finds
 * the document again by its TrNo, so a caller must keep that number. The entry routines check what
 * the call refers to, let headerFor or lineFor prime a record, set what is special to their case
 * and pass it to enter. advanceDocument then works on the stored document under its lock.
 */
#include "platform/routines/document_entry.h"

#include <utility>

#include "platform/records/accounts.h"
#include "platform/records/items.h"
#include "platform/records/lots.h"
#include "platform/records/orders.h"
#include "platform/records/transaction_types.h"
#include "platform/routines/approval.h"
#include "platform/routines/posting.h"
#include "platform/routines/procedure.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"

namespace stock {
namespace {

Date orToday(Date date) { return date.empty() ? Date::today() : date; }

Result<INTRANSHDR> documentNumbered(const std::string& number) {
    return requireRecord<INTRANSHDR>(sql("TrNo=?", number), "There is no document " + number + ".");
}

// Approves the waiting rows in the order of ApproverNo. With 1, 2 and 3 waiting, firstOnly
// approves 1 and leaves 2 and 3 open; without it all three are approved.
Status approve(const INTRANSHDR& document, bool firstOnly) {
    TRY_VALUE(waiting, db().rows<int>(sql(
                           "select ApproverNo from DBA.INTransHdrApproval where ? and Approved=0 order by ApproverNo",
                           ofDocument(document))));
    // Nothing waiting is fine for a document that was approved before, so it can still go on to
    // posting. Without that flag it means that there is nobody to approve it, and it is refused
    // rather than passed.
    if (waiting.empty() && !document.Approved) return refusalAbout(document, "has no approvers");
    for (const auto& [number] : waiting) {
        File<INTRANSHDRAPPROVAL> approver;
        TRY(approver.read(approver.KEY1, {document.SiteID, document.Sys, number}));
        approver.Approved = 1;
        // The approval takes the document's date, not today's, so a back-dated document gets
        // back-dated approvals.
        approver.ApprovedDate = document.TrDate;
        TRY(approver.store());
        if (firstOnly) break;
    }
    return {};
}

Status addAdjustment(std::string number, const std::string& type, Date date, const std::string& login,
                     const std::string& contraList, int manual) {
    TRY_VALUE(document, headerFor(type, orToday(date), login));
    // If a list holds several accounts, the order by COAID settles which one becomes the counter
    // account.
    TRY_VALUE(contra, requireRecord<INRP_CONTRAACCLIST>(sql("ListID=? order by COAID", contraList),
                                                        "There is no contra-account list " + contraList + "."));
    document.TrNo = std::move(number);
    document.ContraListID = contra.ListID;
    document.CounterCOAID = contra.COAID;
    // makesFixedAssets looks for credit documents, so the list's flag is taken over for a credit
    // and is 0 for other kinds.
    document.TransferToFA = document.TransCode == TransCode::Credit ? contra.TransferToFA : 0;
    document.MANUALCALC_ = manual;
    return enter(document);
}

// Either side may be empty, and lineFor then fills it from the location given with each line. If
// both are set, a line's own location is ignored.
Status addTransfer(std::string number, const std::string& type, Date date, const std::string& login, std::string from,
                   std::string to) {
    TRY_VALUE(document, headerFor(type, orToday(date), login));
    document.TrNo = std::move(number);
    document.LocationID = std::move(from);
    document.LocationID2 = std::move(to);
    return enter(document);
}

Status addLine(const std::string& number, const std::string& item, const std::string& location, Decimal quantity,
               Decimal unitPrice) {
    TRY_VALUE(document, documentNumbered(number));
    TRY_VALUE(line, lineFor(document, item, location, quantity, unitPrice));
    return enter(line);
}

// A receipt finds the line in the shipment named by TrManualRef2, other documents in the order
// named by OrderNo, so that field must be set before this call. Both queries return the item and
// the order's line number, which lets the rest be shared.
Status addServingLine(const std::string& number, int servedNo, Decimal quantity) {
    TRY_VALUE(document, documentNumbered(number));
    const bool receives = document.RO_ == TransferKind::Receipt;
    const Sql served = receives ? sql("select ItemID, ROLineNo from DBA.vROT_Outstanding where ROTNo=? and ROTLineNo=?",
                                      document.TrManualRef2, servedNo)
                                : sql("select ItemID, LineNo from DBA.vRO_Outstanding where TRNo=? and LineNo=?",
                                      document.OrderNo, servedNo);
    TRY_VALUE(found, (db().rows<std::string, int>(served)));
    if (found.empty())
        return refusalAbout(document, "has no outstanding line " + std::to_string(servedNo) + " to serve");
    const auto& [item, orderLineNo] = found.front();
    // No location and no price are passed: the locations come from the header and the amounts
    // start at zero.
    TRY_VALUE(line, lineFor(document, item, "", quantity, 0));
    line.OrderNo = document.OrderNo;
    line.OrderLineNo = orderLineNo;
    if (receives) {
        line.ROTNo = document.TrManualRef2;
        line.ROTLineNo = servedNo;
    }
    return enter(line);
}

Status addOrderLine(const std::string& number, const std::string& orderNo, int orderLineNo, Decimal quantity) {
    TRY_VALUE(document, documentNumbered(number));
    if (!document.isTransfer() || document.RO_ != TransferKind::Location)
        return refusalAbout(document, "is no location transfer");
    TRY_VALUE(found, (db().rows<int, std::string, std::string>(
                         sql("select TransCode, ItemID, LocationID from DBA.vOrderLine where TRNo=? and LineNo=? "
                             "and TransCode in (?, ?, ?)",
                             orderNo, orderLineNo, OrderCode::Sales, OrderCode::Work, OrderCode::Simulation))));
    if (found.empty())
        return refusalAbout(document, "cannot serve line " + std::to_string(orderLineNo) + " of " + orderNo);
    const auto& [code, item, orderedAt] = found.front();
    // A simulation's line leaves from the header's From location; an order's line names where the goods go.
    const bool simulated = code == OrderCode::Simulation;
    TRY_VALUE(line, lineFor(document, item, simulated ? "" : orderedAt, quantity, 0));
    (simulated ? line.InvoiceNo : line.OrderNo) = orderNo;
    // The line number goes here for a simulation too; whether InvoiceNo or OrderNo is filled tells
    // the two apart.
    line.OrderLineNo = orderLineNo;
    return enter(line);
}

Status addLot(const std::string& number, const std::string& lotId, Decimal quantity, Date expired) {
    TRY_VALUE(document, documentNumbered(number));
    // On a transfer the newest line that is not TransferIn is the outgoing one, and addLotTo works
    // from that side to choose where the lot belongs.
    TRY_VALUE(line, requireRecord<INTRANSDTL>(sql("? and TransCode<>? order by LineNo desc limit 1",
                                                  ofDocument(document), TransCode::TransferIn),
                                              "Document " + number + " has no line for the lot."));
    return addLotTo(line, lotId, quantity, expired);
}

Status advance(const std::string& number, const std::string& stateName) {
    static constexpr std::pair<std::string_view, DocumentState> states[] = {{"saved", DocumentState::Saved},
                                                                            {"begun", DocumentState::Begun},
                                                                            {"approved", DocumentState::Approved},
                                                                            {"posted", DocumentState::Posted},
                                                                            {"void", DocumentState::Void}};
    TRY_VALUE(document, documentNumbered(number));
    for (const auto& [name, state] : states)
        if (sameText(name, stateName)) return advanceDocument(document.SiteID, document.Sys, state);
    return refused("A document cannot be '" + stateName + "'.");
}

}  // namespace

// The parameter list of each function is the argument list that callers write, so changing a
// parameter's place or type changes the procedure for its callers.
void registerEntryRoutines() {
    registerProcedure<addAdjustment>("IN_AddAdjustment");
    registerProcedure<addTransfer>("IN_AddTransfer");
    registerProcedure<addLine>("IN_AddLine");
    registerProcedure<addServingLine>("IN_AddServingLine");
    registerProcedure<addOrderLine>("IN_AddOrderLine");
    registerProcedure<addLot>("IN_AddLot");
    registerProcedure<advance>("IN_Advance");
}

Result<INTRANSHDR> headerFor(std::string_view trType, Date date, std::string_view login) {
    TRY_VALUE(type, requireRecord<ZKTRTYPE>(sql("TrType=?", trType),
                                            "There is no transaction type " + std::string(trType) + "."));
    // If periods overlap, the lowest PeriodID wins. A result of 0 means that none holds the date,
    // and the header is refused.
    TRY_VALUE(period, db().scalar<int>(
                          sql("select min(PeriodID) from DBA.ZKPeriod where StartDate<=? and EndDate>=?", date, date)));
    if (period == 0) return refused("No period holds the date " + date.toString() + ".");
    TRY_VALUE(ratePeriod,
              db().scalar<int>(sql("select min(XRPeriod) from DBA.ZKXRPeriod where XRType=? and Date1<=? and Date2>=?",
                                   type.XRType, date, date)));
    TRY_VALUE(currency, db().scalar<std::string>(sql("select CCY1 from DBA.ZKCompany")));
    TRY_VALUE(usualEntity, db().scalar<std::string>(sql("select EntityID from DBA.ZKLogin where LoginID=?", login)));

    INTRANSHDR document{.SiteID = type.SiteID,
                        .PeriodID = period,
                        .EntityID = type.EntityID.empty() ? usualEntity : type.EntityID,
                        .XRPeriod = ratePeriod};
    document.TrDate = document.TrDate2 = document.TrDate3 = date;
    document.TrTime = Time::now();
    document.TrType = type.TrType;
    document.TransCode = type.TransCode;
    document.RO_ = type.isMultiLocation() ? TransferKind::Location : type.RO_;
    document.HeaderStatusChar = "N";
    document.Created_by = document.Changed_by = login;
    document.CurrencyID = currency;
    document.Saved_ = type.TransCode == TransCode::Debit;
    return document;
}

Result<INTRANSDTL> lineFor(const INTRANSHDR& document, std::string_view itemId, std::string_view location,
                           const Decimal& quantity, const Decimal& unitPrice) {
    TRY_VALUE(item, requireRecord<INITEM>(sql("ItemID=?", itemId), "There is no item " + std::string(itemId) + "."));
    INTRANSDTL line{.SiteID = document.SiteID,
                    .Sys = document.Sys,
                    .ItemID = item.ItemID,
                    .Barcode = item.Barcode,
                    .ProjectID = document.ProjectID};
    // The header's location wins, and the given one fills a side that it leaves empty. With From A
    // and an empty To, a location B gives a line from A to B.
    line.LocationID = document.LocationID.empty() ? location : document.LocationID;
    if (document.isTransfer()) line.LocationID2 = document.LocationID2.empty() ? location : document.LocationID2;
    line.Description = item.Description;
    line.UnitID = item.isVolumeItem() ? item.VolumeUnit : item.Inventory_Unit;
    line.QT = line.Qty = quantity;
    if (sameText(item.Unit2, item.Inventory_Unit)) line.Qty2 = quantity;
    if (item.isVolumeItem()) line.Length_ = line.Width_ = line.Height = 1;
    line.UnitPrice = unitPrice;
    // A line may carry value without quantity: 0 at a price of 250 amounts to 250, while 4 at 250
    // amount to 1000.
    line.GrossAmt = line.TransferAmt = quantity.isZero() ? unitPrice : unitPrice * quantity;
    if (!document.isTransfer()) line.Taxable = line.GrossAmt;
    line.Changed_by = document.Changed_by;
    return line;
}

Status addLotTo(const INTRANSDTL& line, std::string_view lotId, const Decimal& quantity, Date expired) {
    TRY_VALUE(keptHere,
              db().exists(sql("select 1 from DBA.INLocation where LocationID=? and UseLot_=1", line.LocationID)));
    // Goods that leave a location without lots can get one on arrival: the lot then goes to the
    // companion line, otherwise to the line given.
    const bool arrives = line.TransCode == TransCode::TransferOut && !keptHere;
    return enter(INTRANSLOT{.SiteID = line.SiteID,
                            .Sys = line.Sys,
                            .LineNo = arrives ? line.companionNo() : line.LineNo,
                            .LotID = std::string(lotId),
                            .QT = quantity,
                            .Expired = expired,
                            .UnitID = line.UnitID,
                            .Qty = quantity});
}

Status advanceDocument(std::string_view site, int sys, DocumentState state) {
    return db().transaction([&]() -> Status {
        // The lock comes first, so the type and amount from which the approvers are built cannot
        // change in the meantime.
        TRY_VALUE(document, lockDocument(site, sys));
        TRY(buildApprovers(site, sys, document.TrType, approvalAmountOf(document)));
        if (state == DocumentState::Saved) return {};
        // Voiding needs no approval, so it leaves before approve.
        if (state == DocumentState::Void) return voidDocument(site, sys, document.Changed_by);
        TRY(approve(document, state == DocumentState::Begun));
        return state == DocumentState::Posted ? postDocument(site, sys) : Status();
    });
}

}  // namespace stock
