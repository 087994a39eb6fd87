/*
 * Prepares the document and its window before the user can work on them. It primes a new record,
 * stamps one about to be deleted, shapes the columns by the settings, and republishes the
 * document's context at each event. Two routes lead to a form that edits nothing: a restriction on
 * its controls for viewing and deleting, and a void mark in the buffer for a change that may only
 * look.
 */
#include "src/document/header/opening.h"

#include <utility>

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "src/document/state.h"

namespace stock {
namespace {

// The type and entity are provisional: TypeChoice::takeDefault() settles both when NewDocument is
// announced.
void primeFields(const DocumentKind& kind) {
    INT4.SiteID = GLO.CURRENTSITEID;
    INT4.PeriodID = GLO.CURRENTPERIOD;
    INT4.EntityID = GLO.CURRENTENTITYID;
    INT4.TrType = GLO.INTRTYPE;
    INT4.HeaderStatusChar = "N";
    INT4.TransCode = kind.transCode;
    INT4.RO_ = kind.RO_;
    INT4.Created_by = GLO.CURRENTLOGIN;
    INT4.CurrencyID = GLO.CCY1;
}

Refusal prepareDelete() {
    if (isApproved() || approvalBegun()) return stop("It cannot be deleted.");
    if (isVoid()) return none;
    INT4.Changed_by = GLO.CURRENTLOGIN;
    // Goes to INT4 directly, because HeaderForm::store() does nothing in a form opened for a
    // delete. A failed stamp abandons the deletion.
    orRefuse(INT4.store());
    return none;
}

void readSettings(HeaderForm& form) {
    WINDOWMANAGER& window = form.window;
    form.clearEntity = configNumber("UseClearEntityOnTRType_");
    form.enforceServerDate = configNumber("IN_ENFORCE_SERVER_DATE");
    window.setQuickForm(form.kind.usesQuickForm());

    // Quantities follow the kind and prices follow GLO.PICTUREPRICE, so a kind with four places
    // can show 1.2500 pieces at a price of 3.50.
    const Picture quantity = form.kind.showsFourPlaces() ? "@n-25.4" : "@n-25.2";
    for (FieldRef column : form.layout.quantityColumns) window["?LIST"].column(column).picture = quantity;
    window["?INT4:CONTROLTOTAL"].setPicture(quantity);
    window["?LIST"].column(INT2.UnitPrice).picture = GLO.PICTUREPRICE == 4 ? "@n-25.4" : "@n-25.2";
    window.setVisible({"?INT4:CONTROLTOTAL:PROMPT", "?INT4:CONTROLTOTAL"},
                      configNumber(form.kind.key("IN_DisplaySecQty")) != 1);
}

/// The document counts as void, in the buffer alone, so that every lock and guard of this form and its children holds.
void openViewOnly(HeaderForm& form) {
    form.window.forbidSaving();
    form.window["?OK"].disable();
    form.window.on(Stage::Init, [&form] {
        // The old value travels in the handler: a 0 becomes 1 at Init and is 0 again at Kill, so
        // the buffer leaves the form as it came. Meanwhile HeaderForm::store() returns at once, as
        // the document counts as void.
        form.window.on(Stage::Kill, [stored = std::exchange(INT4.Void_, 1)] { INT4.Void_ = stored; });
    });
}

/// All that is left is to look at lines and remarks, and to close.
Restriction everythingButLooking(const Window& window) {
    Restriction restriction;
    for (const Control* control : window.controls()) {
        // What has no name, such as the room of a missing lookup, is never worked.
        if (control->name().empty()) continue;
        const bool isAction = control->kind() == ControlKind::Button && control->traits().role == ButtonRole::None;
        if (control->editsField()) restriction.makesReadOnly.push_back(control->name());
        // Buttons with a role of their own are left alone, and so are those whose name starts with
        // ?CHANGE, through which a line is opened.
        if (isAction && !control->name().starts_with("?CHANGE")) restriction.disables.push_back(control->name());
    }
    return restriction;
}

}  // namespace

void addOpening(HeaderForm& form, bool viewOnly) {
    WINDOWMANAGER& window = form.window;
    window.on(Stage::PrimeFields, [&form] { primeFields(form.kind); });
    if (window.request() == Request::Delete) window.on(Stage::PrimeUpdate, prepareDelete);
    window.on(Stage::Init, [&form] { readSettings(form); });
    window.on(Stage::TakeEvent, [&form] {
        publishDocument();
        GLO.TRANSCODE = form.kind.transCode;
    });
    window.on(Stage::Reset, [] { VSU.find(INT4.SiteID, INT4.Sys); });

    // A change is not among the requests of onlyShows(), so it needs this route; the restriction
    // below does not reach it.
    if (viewOnly && window.request() == Request::Change) openViewOnly(form);
    if (form.onlyShows()) form.rights.restrictWhile([] { return true; }, everythingButLooking(window));
}

}  // namespace stock
