/*
 * Couples the list of a line's lots, and the details of the highlighted lot, to the quantity of
 * that line. Before a lot form opens, the guard stores the line and notes its quantity and whether
 * it may be edited; afterwards the lots' total is read into the line, which is valued and stored
 * again. A form has at most one panel in use, held in form.lots, and a panel that is not in use
 * lists no lots. Both directions work on the shared records INT2 for the line, INTL for the lot
 * and VSML for the totals.
 */
#include "src/document/line/lot_panel.h"

#include "platform/host/configuration.h"
#include "platform/host/list_source.h"
#include "platform/records/lots.h"
#include "src/document/line/completion.h"
#include "src/document/line/lots.h"
#include "src/document/line/quantity.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr std::string_view insertWording = "Cannot insert lot to % transaction detail";
constexpr std::string_view deleteWording = "Cannot delete lot from % transaction detail";
constexpr std::string_view detailInsertWording = "Cannot insert lot detail to % transaction detail";

ListUpdate buttonsOf(const ListControls& names) {
    return {.insertButton = names.insert, .changeButton = names.change, .deleteButton = names.remove};
}

// One lot in another unit is enough to make the sum of the lots' QT meaningless, so
// takeSummedLots() asks this before it uses that sum.
bool hasLotInOtherUnit(int lineNo) {
    return orRefuse(db().exists(
        sql("select 1 from DBA.INTransLot INTL where ? and INTL.UnitID<>?", rowsOfLine(INTL, lineNo), INT2.UnitID)));
}

}  // namespace

LotPanel::LotPanel(LineForm& form, LotSide side)
    : form_(form),
      side_(std::move(side)),
      lots_(form.window, side_.names.lots.list, INTL),
      details_(form.window, side_.names.details.list, INTLD) {
    setUpLots();
    setUpDetails();
    form.rights.without("Insert Lot", {.disables = {side_.names.insertGroup}});
    form.rights.without("Change Lot", {.disables = {side_.names.changeGroup}});
    form.rights.without("Delete Lot", {.disables = {side_.names.deleteGroup}});
    // Only the panel in use ends lot mode for a new line; another panel on the same form leaves it
    // alone.
    form.onNewLine([this] {
        if (form_.lots == this) use(form_, nullptr);
    });
    form.window.on(EventKind::NewSelection, "?CURRENTTAB", [this] {
        WINDOWMANAGER& window = form_.window;
        if (window["?CURRENTTAB"].currentTab() == &window[side_.names.holder]) window.select(side_.names.lots.list);
    });
}

void LotPanel::setUpLots() {
    lots_.SetGlobalFilter([this] {
        if (form_.lots != this) return noRows();
        // Lots at the companion carry the code of a transfer in, while INT2 holds the code of the
        // line itself.
        const int transCode = side_.atCompanion ? TransCode::TransferIn : INT2.TransCode;
        return rowsOfLine(INTL, lineNo()) && sql("INTL.TransCode=?", transCode);
    });
    ListUpdate update = buttonsOf(side_.names.lots);
    update.guard = [this](Request request) { return prepare(request); };
    update.form = [this] { open(side_.form); };
    update.after = [this](Request, Response) { followLots(); };
    lots_.InitUpdate(std::move(update));
    form_.window.on(EventKind::NewSelection, side_.names.lots.list,
                    [this] { form_.window[side_.names.detailGroup].setEnabled(!empty()); });
}

void LotPanel::setUpDetails() {
    details_.follow(lots_);
    details_.SetGlobalFilter([this] { return rowsOfLine(INTLD, lineNo()) && sql("INTLD.LotID=?", INTL.LotID); });
    ListUpdate update = buttonsOf(side_.names.details);
    // A change passes without a check here, while inserting and deleting depend on editGuard().
    // Unlike prepare(), this guard neither stores the line nor touches editable_ and
    // quantityBefore_.
    update.guard = [this](Request request) -> Refusal {
        if (request == Request::Change) return none;
        return editGuard(request == Request::Insert ? detailInsertWording : side_.detailDeleteWording);
    };
    update.form = [this] { open([this] { FINTRANSLOTDTL(INTL.Qty, form_.shown.QTY_UNIT, form_.item.Unit2); }); };
    details_.InitUpdate(std::move(update));
}

void LotPanel::use(LineForm& form, LotPanel* panel) {
    WINDOWMANAGER& window = form.window;
    // The pointer changes before any list is reset, because the lists' filter compares it with its
    // own panel: the reset below empties the previous list and the last one fills the new list.
    // Hiding comes before showing, so putting the same panel in use again leaves it visible.
    LotPanel* const previous = std::exchange(form.lots, panel);
    form.setFixed("?INT2:QT", panel != nullptr);
    if (Control* caption = window.find("?PROMPTLOT")) caption->setVisible(panel != nullptr);
    if (previous) {
        window[previous->side_.names.holder].hide();
        previous->lots_.Reset(false);
    }
    if (!panel) return;
    window[panel->side_.names.holder].show();
    window[panel->side_.names.detailGroup].setVisible(configText("IN_INTransLotDtl", "0") != "0");
    panel->lots_.Reset(false);
}

// The store comes first because lots hang on the line's number in the database. If it fails, the
// event is abandoned and no insert is posted.
void LotPanel::startEntry() {
    orRefuse(INT2.store());
    form_.window[side_.names.holder].bringToFront();
    form_.window.postAccept(side_.names.lots.insert);
}

int LotPanel::lineNo() const { return side_.atCompanion ? INT2.companionNo() : INT2.LineNo; }

Refusal LotPanel::prepare(Request request) {
    // A change borrows the wording for deleting, but that text is never shown: the next line
    // returns the refusal only for the other requests. On a closed document a change therefore
    // goes on with editable_ false, and followLots() will leave the quantity alone.
    const Refusal closed = editGuard(request == Request::Insert ? insertWording : deleteWording);
    if (closed && request != Request::Change) return closed;
    editable_ = !closed && !form_.locked && !periodClosed();
    quantityBefore_ = INT2.Qty;
    if (!editable_) return none;
    if (Refusal missing = needsItemAndPlace(form_)) return missing;
    // A line that the database will not take as it is must still let its lots be put right.
    return orReport(INT2.store()) || request != Request::Insert ? none : silently();
}

void LotPanel::open(const std::function<void()>& form) const {
    if (form_.locked) GLOBALREQUEST = Request::View;
    form();
}

void LotPanel::followLots() {
    // The document may also have been approved or voided while the lot form was open.
    if (editable_ && !editGuard(insertWording)) {
        form_.leaveOnlyOk();
        return takeTotal();
    }
    if (form_.isNew()) return;
    form_.window["?CANCEL"].enable();
    if (side_.lockDisablesOk) form_.leaveOnlyCancel();
}

// Runs after the lot form. It ends early when nothing can have changed: for a Converted panel with
// lots, a total of 12 before and after and no pending change in INT2 leaves the line as it is.
void LotPanel::takeTotal() {
    const bool hasLots = VSML.find(INT2.SiteID, INT2.Sys, lineNo());
    if (side_.total == LotTotal::Converted && hasLots && VSML.TotalQty == quantityBefore_ && !INT2.changed()) return;
    // The keys are copied before the fetch, so that lineGone() does not depend on what a failed
    // fetch leaves in INT2.
    const std::string site = INT2.SiteID;
    const int sys = INT2.Sys;
    if (!INT2.fetch()) return lineGone(site, sys);
    // This is only queued, so the rules of the quantity entry run once the total below is in
    // place, also when this method returns early.
    form_.window.postAccept("?INT2:QT");
    if (side_.total == LotTotal::WrittenByForm) {
        // The lot form wrote the line's quantity; its value follows.
        if (form_.valueQuantity) form_.valueQuantity();
        if (INT2.changed()) storeWithItsValue();
        return;
    }

    if (!hasLots && quantityBefore_.isZero()) return;
    // Without lots the line has no quantity. What follows from that is worked out as for a quantity typed, so a second
    // quantity that does not convert from it stays, and so does any amount that does not follow it.
    if (!hasLots)
        setQuantities(form_, 0, 0);
    else if (side_.total == LotTotal::Summed)
        takeSummedLots(form_, lineNo());
    else
        setInventoryQuantity(form_, VSML.TotalQty);
    // The quantities set above are remembered as given, so this keeps Qty and works out only what
    // follows from it. Valuing comes next because it needs the final quantities, and storing comes
    // last.
    computeQuantities(form_);
    if (form_.valueQuantity) form_.valueQuantity();
    storeWithItsValue();
}

void LotPanel::storeWithItsValue() {
    orRefuse(INT2.store());
    // With the cost that the database has just set.
    INT2.refresh();
}

void LotPanel::lineGone(const std::string& site, int sys) {
    form_.leaveOnlyCancel();
    const bool documentThere =
        orRefuse(db().exists(sql("select 1 from DBA.INTransHdr where SiteID=? and Sys=?", site, sys)));
    show(information(documentThere ? "The line no longer exists." : "This document has been deleted by another user."));
}

// With a line in boxes of 12 and lots of 2 boxes and 5 pieces, TotalQT would be 7 and TotalQty 29.
// The lot in another unit rules out the 7, and QT becomes 29/12, or 2.4167 boxes. If both lots
// were in boxes, the two totals would be taken as they are.
bool takeSummedLots(LineForm& form, int lineNo) {
    if (!VSML.find(INT2.SiteID, INT2.Sys, lineNo)) return false;
    if (hasLotInOtherUnit(lineNo))
        setInventoryQuantity(form, VSML.TotalQty);
    else
        setQuantities(form, VSML.TotalQT, VSML.TotalQty);
    return true;
}

}  // namespace stock
