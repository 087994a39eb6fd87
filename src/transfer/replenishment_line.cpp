/*
 * Gives a line form the rules of a line that serves a replenishment order. The caller's
 * ReplenishmentLine finds and picks the source line and proposes lots; ReplenishmentRules does the
 * rest. A typed or picked number ends in serve, which runs its checks, fills the line through
 * takeLine and then sets up lots or proposes a quantity. Accepting a quantity holds it against two
 * limits, what the order has outstanding and what the stock can give. Both are set when a line is
 * taken or loaded.
 */
#include "src/transfer/replenishment_line.h"

#include <algorithm>

#include "src/document/line/completion.h"
#include "src/document/line/item.h"
#include "src/document/line/lots.h"
#include "src/document/line/quantity.h"
#include "src/document/line/stock_out.h"
#include "src/frame/outside_procedures.h"
#include "src/transfer/line_rules.h"

namespace stock {
namespace {

constexpr const char* lineNoEntry = "?INT2:ORDERLINENO";
constexpr const char* lineLookup = "?CALLLOOKUP:3";

// Returns silently to the line number entry while no order line is chosen.
Refusal needsOrderLine(LineForm&) { return INT2.OrderLineNo == 0 ? silently(lineNoEntry) : none; }

void copyRemarks(const ServedLine& served) {
    orReport(db().execute(sql("NoResultCall DBA.CopyAdditionalRemarksDtl('PS', ?, ?, ?, 'IN', ?, ?, ?)", served.SiteID,
                              served.Sys, served.link.OrderLineNo, INT2.SiteID, INT2.Sys, INT2.LineNo)));
}

/// The item, the order line and the shipped line change together or not at all.
class ReplenishmentRules {
public:
    ReplenishmentRules(LineForm& form, const ReplenishmentLine& line);

private:
    void setPictures();
    void resetNewLine();
    void loadStoredLine();
    Refusal takeTypedLine();
    Refusal pickLine(int near, const char* returnTo);
    Refusal serve(const std::optional<ServedLine>& served);
    void takeLine(const ServedLine& served, const INITEM& item);
    void setUpLots();
    void proposeQuantity(const OutstandingGoods& goods);
    Refusal quantityAccepted();

    LineForm& form_;
    // Held by value, since a caller may build it within the call while the handlers use it for as
    // long as the form runs.
    ReplenishmentLine line_;
    LotSides sides_;
    // The order line last accepted. INT2.OrderLineNo may briefly hold something else, because the
    // user types into it.
    OrderLink link_;
    // The most that stock and, for a newly taken line, the order allow; checked when a quantity is
    // accepted.
    Decimal4 available_;
};

ReplenishmentRules::ReplenishmentRules(LineForm& form, const ReplenishmentLine& line)
    : form_(form),
      line_(line),
      sides_{{form,
              {.names = form.names.lots[0],
               .form = [&form] { FINTRANSLOT(0, 0, 1, form.shown.RO_STOCK); },
               .total = LotTotal::WrittenByForm,
               .lockDisablesOk = true}},
             {form,
              {.names = form.names.lots[1],
               .atCompanion = true,
               .form = [&form] { FINTRANSLOT2(0, 0, 1, form.shown.RO_STOCK); },
               .total = LotTotal::Summed,
               .lockDisablesOk = true,
               .detailDeleteWording = line.arrivingDetailDeleteWording}}} {
    WINDOWMANAGER& window = form.window;
    window.on(Stage::PrimeFields, [] { INT2.OrderNo = INT4.OrderNo; });
    addTransferBasics(form);
    lockItemEntry(form);
    addQuantities(form, {.quantityAccepted = [this] { return quantityAccepted(); }});
    window.on(Stage::Init, [this] { setPictures(); });
    form.onNewLine([this] { resetNewLine(); });
    form.onStoredLine([this] { loadStoredLine(); });
    window.onAccept(lineNoEntry, [this] { return takeTypedLine(); });
    window.onAccept(lineLookup, [this] { return pickLine(INT2.OrderLineNo, lineLookup); });
    addOkChecks(form, {needsOrderLine, needsItemAndPlace});
    addTransferLock(form);
}

void ReplenishmentRules::setPictures() {
    for (const char* figure : {"?VIN:ENDQTY", "?RO:STOCK"})
        form_.window[figure].setPicture(quantityPicture(form_, line_.showsNegativeStock));
}

void ReplenishmentRules::resetNewLine() {
    link_ = {};
    available_ = form_.shown.stockOnHand = form_.shown.RO_STOCK = 0;
    loadLocations(form_);
}

void ReplenishmentRules::loadStoredLine() {
    // A stored line stays with its order line: neither the lookup nor the number entry can change
    // it.
    form_.window.disable({"?INT2:UNITID", lineLookup});
    form_.setFixed(lineNoEntry);
    link_ = {INT2.OrderLineNo, INT2.ROTLineNo};
    if (form_.item.ItemID.empty()) return;

    loadLocations(form_);
    LotPanel::use(form_, sides_.of(form_));
    setQuantities(form_, INT2.QT, INT2.Qty);
    // The line's own saved quantity is already off the balance and off what is outstanding.
    const std::optional<Decimal4> onHand = endQuantity();
    form_.shown.stockOnHand = onHand.value_or(0);
    // With 6 left at the location and a saved quantity of 4, up to 10 can be entered before the
    // simulation cap. An unknown balance counts as 0 and does not get the 4 added.
    available_ = cappedBySimulation(onHand ? *onHand + INT2.Qty : 0, INT2.Qty);
    const std::optional<ServedLine> served = line_.find(link_);
    // A line that is served in full may no longer be found as outstanding; then its own quantity
    // is the limit. With 2 still open and 4 saved, the limit is 6.
    form_.shown.RO_STOCK = served ? served->goods.QtyOutStanding + INT2.Qty : INT2.Qty;
}

Refusal ReplenishmentRules::takeTypedLine() {
    const int typed = std::exchange(INT2.OrderLineNo, link_.OrderLineNo);
    if (typed == 0 || typed == link_.OrderLineNo) return none;
    const std::optional<ServedLine> served = line_.find({typed});
    // A number that is not found opens the pick list near it instead of failing.
    return served ? serve(served) : pickLine(typed, lineNoEntry);
}

Refusal ReplenishmentRules::pickLine(int near, const char* returnTo) {
    const std::optional<OrderLink> picked = line_.pick(form_.window, near);
    if (!picked) return silently(returnTo);
    // Picking the present line again must not reach serve, which would remove its lots and
    // quantities.
    return *picked == link_ ? none : serve(line_.find(*picked));
}

Refusal ReplenishmentRules::serve(const std::optional<ServedLine>& served) {
    // Asked while the present lots still stand, because removeLots further down takes them away.
    if (lotsWouldGoNegative(form_, form_.location2, INT2.companionNo())) return causesNegativeStock("order");
    if (!served) return none;
    INI26.find(served->goods.ItemID);
    // A copy, so that the checks and takeLine work on the same item even if INI26 is read again.
    const INITEM item = INI26.record();
    if (!isUsable(item)) return {warning(itemNotUsable), form_.itemEntry()};
    if (Refusal refusal = needsStockInHand(form_, item, false)) return refusal;

    // From here on the line changes, so every check that can refuse stands above.
    removeLots(form_);
    takeLine(*served, item);
    copyRemarks(*served);
    form_.window.postAccept("?INT2:QT");
    form_.inLotMode() ? setUpLots() : proposeQuantity(served->goods);
    form_.window.Reset(true);
    return none;
}

void ReplenishmentRules::takeLine(const ServedLine& served, const INITEM& item) {
    const OutstandingGoods& goods = served.goods;
    link_ = served.link;
    INT2.OrderLineNo = link_.OrderLineNo;
    INT2.ROTLineNo = link_.ROTLineNo;
    INT2.Length_ = goods.Length_;
    INT2.Width_ = goods.Width_;
    INT2.Height = goods.Height;
    INT2.UnitPrice = 0;
    INT2.Minus_ = 0;
    emptyLine(form_);
    form_.shown.RO_STOCK = goods.QtyOutStanding;
    available_ = 0;

    takeItem(form_, item);
    // takeItem comes first because the order's unit has to replace the one the item brings. A
    // volume item keeps its own, and its unit entry is disabled.
    if (!item.isVolumeItem()) INT2.UnitID = goods.UnitID;
    form_.window["?INT2:UNITID"].setEnabled(!item.isVolumeItem());
    form_.setFixed("?INT2:QTY2");
    // Lots cannot be picked from stock that need not be there.
    LotPanel::use(form_, sides_.of(form_, !form_.location.allowsMinus()));

    // The balance is read only after the item is in place. With 8 in stock and 12 outstanding, at
    // most 8 are available; a service has no stock limit and gets the 12.
    form_.shown.stockOnHand = endQuantity().value_or(0);
    available_ = item.isService() ? goods.QtyOutStanding
                                  : std::min(cappedBySimulation(form_.shown.stockOnHand, 0), goods.QtyOutStanding);
}

void ReplenishmentRules::setUpLots() {
    line_.proposeLots(form_);
    if (!form_.opensLotsAtOnce()) return;
    // The quantity may stay empty for now, since lot entry starts before one is typed.
    form_.window["?INT2:QT"].setRequired(false);
    form_.lots->startEntry();
}

void ReplenishmentRules::proposeQuantity(const OutstandingGoods& goods) {
    const Decimal4& onHand = form_.shown.stockOnHand;
    // The whole outstanding quantity is proposed if the stock covers it or need not cover it.
    if (goods.QtyOutStanding <= onHand || form_.item.isService() || form_.location.allowsMinus())
        return setQuantities(form_, goods.QTOutStanding, goods.QtyOutStanding);
    if (!form_.item.isVolumeItem()) return setInventoryQuantity(form_, onHand);
    const Decimal pieceVolume = goods.Length_ * goods.Width_ * goods.Height;
    // What is on hand is turned back into pieces: at 2 x 1.5 x 1 a piece has 3, so 9 on hand
    // propose 3 pieces. A missing dimension makes the volume 0; the order's piece count is then
    // used rather than dividing by zero.
    setQuantities(form_, pieceVolume.isZero() ? Decimal(goods.QTOutStanding) : onHand / pieceVolume, onHand);
}

Refusal ReplenishmentRules::quantityAccepted() {
    valueTransferLine();
    // The order's limit is tested before the stock's: with 6 outstanding, a quantity of 7 is
    // refused even if the stock holds 20.
    if (servesOrder() && INT2.Qty > form_.shown.RO_STOCK)
        return refuseQuantity(form_, beyondOrder, form_.shown.RO_STOCK);
    if (Refusal refusal = checkQuantity(form_, available_)) return refusal;
    alignSecondaryQuantity(form_);
    form_.window["?OK"].enable();
    return none;
}

}  // namespace

// The form keeps the rules object, whose handlers point back to it.
void addReplenishmentRules(LineForm& form, const ReplenishmentLine& line) { form.keep<ReplenishmentRules>(form, line); }

}  // namespace stock
