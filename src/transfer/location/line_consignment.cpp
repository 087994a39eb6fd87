#include "src/transfer/location/line_consignment.h"

#include <algorithm>

#include "platform/host/globals.h"
#include "platform/records/setup.h"
#include "src/document/state.h"

namespace stock {
namespace {

const ControlNames priceControls{"?INT2:UNITPRICE:PROMPT", "?INT2:UNITPRICE"};

/// What a line brings to its To location.
Decimal amountOf(const INTRANSDTL& line) { return Fixed<2>(Decimal4(line.UnitPrice * line.Qty)); }

/// What the stored line brings to `locationId`: it is counted in what that location holds.
Decimal storedAmountAt(const std::string& locationId) {
    File<INTRANSDTL> stored;
    if (!stored.find(INT2.SiteID, INT2.Sys, INT2.LineNo) || !sameText(stored.LocationID2, locationId)) return 0;
    return amountOf(stored);
}

}  // namespace

ConsignedLine::ConsignedLine(LineForm& form) : form_(form) {
    form.window["?INT2:UNITPRICE"].setPicture(GLO.PICTUREPRICE == 4 ? "@n-25.4" : "@n-25.2");
    form.rights.without("Price", {.hides = priceControls});
    form.onEveryLine([this] { readCredit(amountOf(INT2)); });
    form.window.on(Stage::AfterEvent, [this] { showPrice(); });
}

void ConsignedLine::priceItem() {
    if (!destination().exists) return;
    INT2.UnitPrice =
        destination().dealer ? orHalt(consignmentPrice(*destination().dealer, INT2.ItemID, INT4.XRPeriod)) : Decimal();
}

Refusal ConsignedLine::checkCredit() {
    // A line may always shrink, even at a location that is already past its limit.
    if (credit() && INT2.TransferAmt > *credit() && INT2.TransferAmt > ownAmount_) {
        form_.leaveOnlyCancel();
        return Message{"Credit Limit Exceeded", "Location Transfer"};
    }
    // Where the period must be read, the approvals go with it.
    const Database::Query approvals[] = {approvalBegunQuery()};
    const ReadAhead withPeriod(approvals, ReadAhead::When::WithNextQuery);
    const bool periodIsOpen = !ZKP.find(INT4.PeriodID) || ZKP.isOpen();
    form_.window["?OK"].setEnabled(!isApproved() && periodIsOpen && !approvalBegun());
    return none;
}

Decimal4 ConsignedLine::cappedByCredit(const Decimal4& maximum) {
    if (!credit() || INT2.UnitPrice <= 0) return maximum;
    // The quotient is rounded, and a last ten-thousandth rounded up would take the line past the credit.
    Decimal4 allowed = *credit() / INT2.UnitPrice;
    if (allowed * INT2.UnitPrice > *credit()) allowed -= 0.0001_d;
    return std::min(maximum, allowed);
}

const Destination& ConsignedLine::destination() {
    if (destinationId_ != INT2.LocationID2) destination_ = destinationOf(INT2.LocationID2);
    destinationId_ = INT2.LocationID2;
    return destination_;
}

const std::optional<Decimal>& ConsignedLine::credit() {
    if (!sameText(creditId_, INT2.LocationID2)) readCredit(storedAmountAt(INT2.LocationID2));
    return credit_;
}

void ConsignedLine::readCredit(const Decimal& ownAmount) {
    creditId_ = INT2.LocationID2;
    ownAmount_ = ownAmount;
    credit_.reset();
    const std::optional<INLOCATION>& dealer = destination().dealer;
    if (!dealer || dealer->IgnoreCL_ != 0) return;
    credit_ = orHalt(creditRemaining(*dealer, INT4.XRPeriod)) + ownAmount;
}

void ConsignedLine::showPrice() {
    if (!destination().exists) return;
    form_.window.setVisible(priceControls, destination().dealer.has_value());
    if (destination().dealer) form_.window["?INT2:UNITPRICE:PROMPT"].setCaption("Unit Price (" + GLO.CCY1 + "):");
}

}  // namespace stock
