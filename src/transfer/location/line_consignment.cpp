#include "src/transfer/location/line_consignment.h"

#include <algorithm>

#include "platform/host/globals.h"
#include "platform/records/setup.h"
#include "src/document/state.h"
#include "src/transfer/location/consignment.h"

namespace stock {
namespace {

const ControlNames priceControls{"?INT2:UNITPRICE:PROMPT", "?INT2:UNITPRICE"};

}  // namespace

ConsignedLine::ConsignedLine(LineForm& form) : form_(form) {
    form.window["?INT2:UNITPRICE"].setPicture(GLO.PICTUREPRICE == 4 ? "@n-25.4" : "@n-25.2");
    form.rights.without("Price", {.hides = priceControls});
    form.onEveryLine([this] { readCredit(); });
    form.window.on(Stage::AfterEvent, [this] { showPrice(); });
}

void ConsignedLine::priceItem() {
    if (INT2.LocationID2.empty()) return;
    INT2.UnitPrice = dealer() ? orHalt(consignmentPrice(*dealer(), INT2.ItemID, INT4.XRPeriod)) : 0;
}

Refusal ConsignedLine::checkCredit() {
    if (credit_ && INT2.TransferAmt > *credit_) {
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

Decimal4 ConsignedLine::cappedByCredit(const Decimal4& maximum) const {
    if (!credit_ || INT2.UnitPrice <= 0) return maximum;
    // The quotient is rounded, and a last ten-thousandth rounded up would take the line past the credit.
    Decimal4 allowed = *credit_ / INT2.UnitPrice;
    if (allowed * INT2.UnitPrice > *credit_) allowed -= 0.0001_d;
    return std::min(maximum, allowed);
}

const std::optional<INLOCATION>& ConsignedLine::dealer() {
    if (dealerId_ != INT2.LocationID2) dealer_ = consignmentLocation(INT2.LocationID2);
    dealerId_ = INT2.LocationID2;
    return dealer_;
}

void ConsignedLine::readCredit() {
    if (!dealer() || dealer()->IgnoreCL_ != 0) return;
    credit_ = orHalt(creditRemaining(*dealer(), INT4.XRPeriod)) + Fixed<2>(INT2.TransferAmt);
}

void ConsignedLine::showPrice() {
    if (INT2.LocationID2.empty()) return;
    form_.window.setVisible(priceControls, dealer().has_value());
    if (dealer()) form_.window["?INT2:UNITPRICE:PROMPT"].setCaption("Unit Price (" + GLO.CCY1 + "):");
}

}  // namespace stock
