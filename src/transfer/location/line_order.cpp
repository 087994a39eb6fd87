/*
 * Ties a transfer line to an outstanding order line. The pick list leaves its row in VSO20;
 * takeOrderLine() copies it into INT2, keeps it in pending_ and posts the item entry. The goods
 * then arrive in one of two ways: proposeQuantity() fills in the outstanding quantity, or, in lot
 * mode, downloadLots() lets the database choose the lots.
 */
#include "src/transfer/location/line_order.h"

#include "platform/host/globals.h"
#include "platform/records/orders.h"
#include "src/document/line/item.h"
#include "src/document/line/location.h"
#include "src/document/line/lots.h"
#include "src/document/line/quantity.h"
#include "src/transfer/line_rules.h"
#include "src/transfer/location/pick_lists.h"

namespace stock {
namespace {

constexpr const char* orderEntry = "?INT2:ORDERNO";
constexpr const char* orderLookup = "?CALLLOOKUP:5";

}  // namespace

OrderedLine::OrderedLine(LineForm& form, const ZKTRTYPE& type) : form_(form), type_(type) {
    form.window.on(Stage::Init, [this] { layOut(); });
    form.onNewLine([this] { pending_.reset(); });
    form.onStoredLine([this] {
        linked_ = type_.isOrderLinked();
        form_.window.disable({orderEntry, orderLookup});
    });
    form.window.onAccept(orderLookup, [this] { pickOrderLine(); });
    form.window.onAccept(orderEntry, [this] { return takeOrderLine(); });
}

void OrderedLine::proposeQuantity() {
    // While an item or From is lacking, pending_ is kept for a later pass.
    if (!pending_ || !servesOrder() || form_.inLotMode() || INT2.ItemID.empty() || INT2.LocationID.empty()) return;
    // Emptied as it is read, so the order's quantity is proposed once and does not overwrite what
    // the user types afterwards.
    const OutstandingGoods goods = *std::exchange(pending_, std::nullopt);
    if (form_.item.isVolumeItem())
        INT2.QT = goods.QTOutStanding;
    else
        setInventoryQuantity(form_, goods.QtyOutStanding);
}

void OrderedLine::downloadLots(const Decimal& maximum) {
    if (!servesOrder() || !form_.inLotMode() || !form_.location.keepsLots() || maximum.isZero()) return;
    // The database function gets only the line's key and values, so the row must be stored before
    // the call and read back after it.
    orRefuse(INT2.store());
    orReport(db().scalar<Decimal>(sql("select DBA.IN_AutoDownloadLot(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", INT2.SiteID,
                                      INT2.Sys, INT2.LineNo, INT2.OrderNo, INT2.OrderLineNo, INT2.ItemID,
                                      INT2.LocationID, maximum, INT2.UnitID, GLO.CURRENTLOGIN)));
    INT2.refresh();
    takeSummedLots(form_, INT2.LineNo);
    form_.window.Reset(true);
}

int OrderedLine::orderCode() const { return type_.WorkOrderLink == 1 ? OrderCode::Work : OrderCode::Sales; }

void OrderedLine::layOut() {
    WINDOWMANAGER& window = form_.window;
    if (!type_.isOrderLinked())
        return window.hide(
            {"?INT2:ORDERNO:PROMPT", orderEntry, orderLookup, "?INT2:ORDERLINENO:PROMPT", "?INT2:ORDERLINENO"});
    window["?INT2:ORDERNO:PROMPT"].setCaption(orderCode() == OrderCode::Work ? "Work Order No:" : "Sales Order No:");
    lockItemEntry(form_);
}

void OrderedLine::pickOrderLine() {
    VSO20.TRNo = INT2.OrderNo;
    if (!form_.window.lookUp(SELECTNO_OUTSTANDSO20)) return;
    INT2.OrderNo = VSO20.TRNo;
    form_.window.postAccept(orderEntry);
}

// The line number cannot be typed: it is the one that the pick list left in the buffer.
Refusal OrderedLine::takeOrderLine() {
    // The old link goes first, so an order that is not found, or is a dropshipment, leaves the
    // line unlinked without a message.
    INT2.OrderLineNo = 0;
    linked_ = false;
    if (!VSO20.find(INT2.OrderNo, VSO20.LineNo, orderCode()) || VSO20.UseDropshipment != 0) return none;
    const VSO_OUTSTANDING20 ordered = VSO20.record();
    // The order's location becomes To, so it must differ from the line's From.
    if (sameText(ordered.LocationID, INT2.LocationID)) return dropOrder("Items cannot be transferred onto itself.");

    removeLots(form_);
    INT2.LocationID2 = ordered.LocationID;
    loadLocation(form_, toLocation);
    if (form_.location2.LocationID.empty()) return dropOrder("Error To Location.");

    // Must precede the assignments below, or it would wipe the item that the order brings.
    forgetItem(form_);
    INT2.OrderNo = ordered.TRNo;
    INT2.OrderLineNo = ordered.LineNo;
    INT2.ItemID = ordered.ItemID;
    INT2.Description = ordered.Description;
    INT2.UnitID = ordered.UnitID;
    linked_ = true;
    pending_ = ordered;
    form_.window.postAccept("?INT2:ITEMID");
    return none;
}

Refusal OrderedLine::dropOrder(std::string text) {
    INT2.OrderNo.clear();
    INT2.LocationID2.clear();
    // Reloads the cleared side so that form_.location2 does not keep the rejected location.
    loadLocation(form_, toLocation);
    return {stop(std::move(text)), orderEntry};
}

}  // namespace stock
