#include "src/transfer/line_rules.h"

#include <algorithm>

#include "platform/host/globals.h"
#include "src/document/line/item.h"
#include "src/document/line/location.h"
#include "src/document/line/lock.h"
#include "src/document/line/side_tabs.h"
#include "src/document/line/stock_out.h"

namespace stock {
namespace {

// The window's own test passes over an entry that cannot be typed in, as the quantity cannot in lot mode. A line
// without quantity is not saved, so Cancel, which lot edits take away, comes back: without it nothing would close the
// form when no lot can be had.
Refusal needsQuantity(LineForm& form) {
    const bool hasLots = form.inLotMode() && !form.lots->empty();
    const bool needed = form.window["?INT2:QT"].traits().required || hasLots;
    if (!needed || !INT2.QT.isZero()) return none;
    form.window["?CANCEL"].enable();
    return silently("?INT2:QT");
}

}  // namespace

void addTransferBasics(LineForm& form) {
    WINDOWMANAGER& window = form.window;
    window.on(Stage::PrimeFields, [] {
        INT2.LocationID = INT4.LocationID;
        INT2.LocationID2 = INT4.LocationID2;
        INT2.ProjectID = GLO.DEFAULTPROJECTID;
    });
    addItem(form);
    addSideTabs(form);

    form.valueQuantity = valueTransferLine;
    // The tax customer's taxable amount is typed.
    form.amountsOfQuantity = {&INTRANSDTL::GrossAmt, &INTRANSDTL::TransferAmt};

    form.onEveryLine([&] { window["?INT2:QT"].setRequired(true); });
    window.on(Stage::AcceptAll, [&] { return needsQuantity(form); });

    const ControlNames taxable{"?INT2:TAXABLE:PROMPT", "?INT4:CURRENCYID", "?INT2:TAXABLE"};
    window.setVisible(taxable, !INT4.CustTaxTo.empty());
    form.rights.without("Price", {.hides = taxable});
}

void addTransferLock(LineForm& form, ControlNames fixes, ControlNames disables) {
    fixes.insert(fixes.end(), {"?INT2:QT", "?INT2:TAXABLE", "?INT2:DESCRIPTION"});
    disables.emplace_back("?INT2:TAXABLE");
    addLock(form, {.fixes = std::move(fixes), .disables = std::move(disables)});
}

void loadLocations(LineForm& form) {
    loadLocation(form, ownLocation);
    loadLocation(form, toLocation);
    showAllowMinus(form);
}

void valueTransferLine() { INT2.GrossAmt = INT2.TransferAmt = INT2.UnitPrice * INT2.Qty; }

void alignSecondaryQuantity(const LineForm& form) {
    if (sameText(form.item.Unit2, INT2.UnitID)) INT2.Qty2 = INT2.QT;
    if (sameText(form.item.Unit2, form.item.Inventory_Unit)) INT2.Qty2 = INT2.Qty;
}

bool servesOrder() { return !INT2.OrderNo.empty() && INT2.OrderLineNo != 0; }

bool servesSimulation() { return !INT2.InvoiceNo.empty() && INT2.OrderLineNo != 0; }

Decimal4 cappedBySimulation(const Decimal& limit, const Decimal& own) {
    if (!servesSimulation()) return limit;
    const Decimal outstanding = orReport(db().scalar<Decimal>(
        sql("select QtyOutstanding from DBA.vCS2LocTrf where TRNo=? and LineNo=?", INT2.InvoiceNo, INT2.OrderLineNo)));
    return std::min(limit, outstanding + own);
}

LotPanel* LotSides::of(const LineForm& form, bool mayLeave) {
    if (!form.item.hasLots() || form.location.LocationID.empty() || form.location2.LocationID.empty()) return nullptr;
    if (form.location.keepsLots() && mayLeave) return &leaving;
    return form.location2.keepsLots() ? &arriving : nullptr;
}

}  // namespace stock
