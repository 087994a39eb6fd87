/*
 * Sets up the line window and hangs its basic rules on the window's stages: priming from the
 * header in INT4, confirming a deletion and publishing the line on events. Other parts add their
 * rules through onNewLine(), onStoredLine() and onEveryLine(), which differ in the opening request
 * and the stages they register for.
 */
#include "src/document/line/form.h"

#include "platform/host/globals.h"
#include "src/document/state.h"

namespace stock {

LineForm::LineForm(const LineConstants& constants)
    : LineConstants(constants), window(accessName, names.define(names, shown)), rights(window, actions) {
    UpdateFile update{.file = INT2, .addsWhenPrimed = true, .deleteAction = DeleteAction::AtOnce};
    update.insertTitle.insert(0, titlePrefix);
    update.changeTitle.insert(0, titlePrefix);
    window.updates(update);

    window.on(Stage::PrimeUpdate, [this] { return window.request() == Request::Delete ? confirmDeletion() : none; });
    window.on(Stage::PrimeFields, [this] {
        INT2.SiteID = INT4.SiteID;
        INT2.Sys = INT4.Sys;
        INT2.TransCode = kind.lineTransCode;
        INT2.PeriodID = INT4.PeriodID;
    });
    window.on(Stage::Init, [this] { window.setQuickForm(isNew() && kind.usesQuickForm()); });
    onEveryLine(publishLine);
    window.on(Stage::TakeEvent, [this] {
        publishLine();
        if (writesTransCode) GLO.TRANSCODE = kind.transCode;
        // A pick list may have left another item there, and the next one takes the line's from the buffer.
        INI26.record() = item;
    });
}

// The request is tested when the rule is registered, not when it runs, so a form opened for
// anything but an insert never holds the rule.
void LineForm::onNewLine(const Rule& rule) {
    if (isNew()) onEveryLine(rule);
}

void LineForm::onStoredLine(const Rule& rule) {
    if (window.openRequest() == Request::Change) window.on(Stage::Init, rule);
}

// NextRecord is needed beside Init because a quick form goes on to further lines without opening
// again.
void LineForm::onEveryLine(const Rule& rule) {
    window.on(Stage::Init, rule);
    window.on(Stage::NextRecord, rule);
}

void LineForm::setFixed(std::string_view entry, bool fixed) {
    window[entry].setReadOnly(fixed);
    window[entry].setSkipped(fixed);
}

void LineForm::leaveOnlyOk() {
    if (isNew()) return;
    window["?OK"].enable();
    window["?CANCEL"].disable();
}

void LineForm::leaveOnlyCancel() {
    window["?OK"].disable();
    window["?CANCEL"].enable();
}

Refusal LineForm::confirmDeletion() {
    if (!confirmDelete()) return silently();
    // Tested after the user has answered, so the test comes as late as possible before the line is
    // stored and deleted.
    if (approvalBegun()) return warning("It cannot be deleted.");
    // So that the database knows who deleted the line.
    INT2.Changed_by = GLO.CURRENTLOGIN;
    orRefuse(INT2.store());
    return none;
}

}  // namespace stock
