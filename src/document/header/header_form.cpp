/*
 * Runs the rules that mechanisms have added to the form, and ties them to the stages of the
 * window. Opening announces a new or a stored document and may then lock it; each further new
 * document starts from the controls' remembered state. Storing and rereading work on the shared
 * INT4 buffer, and both end the window when the document's row is gone.
 */
#include "src/document/header/header_form.h"

#include <utility>

#include "src/document/state.h"

namespace stock {
namespace {

const char* const deletedMeanwhile = "This document has been deleted by another user.";

}  // namespace

HeaderForm::HeaderForm(const DocumentKind& documentKind, HeaderTraits headerTraits, HeaderWindow headerWindow,
                       HeaderShown& variables)
    : kind(documentKind),
      traits(std::move(headerTraits)),
      layout(std::move(headerWindow)),
      shown(variables),
      window(traits.accessName, layout.definition),
      rights(window, traits.actions) {
    window.updates({.file = INT4,
                    .addsWhenPrimed = true,
                    .deleteAction = traits.deleteAction,
                    .insertTitle = traits.titlePrefix + "Record Will Be Added",
                    .changeTitle = traits.titlePrefix + "Record Will Be Changed"});
    window.on(Stage::Open, [this] { openDocument(); });
    window.on(Stage::NextRecord, [this] { startNextDocument(); });
    // Before a number is drawn for it.
    window.on(Stage::TakeCompleted, [this] { endIfDeleted(); });
}

void HeaderForm::openDocument() {
    // Remembered before the first announcement, since the rules hide and disable controls.
    for (const Control* control : window.controls()) pristine_.push_back(control->traits());
    if (isNew()) return announce(Moment::NewDocument);
    announce(Moment::StoredDocument);
    // Locks after StoredDocument, so what the rules of Locked disable stays disabled even if a
    // rule of StoredDocument has just enabled it.
    if (isApproved() || isPosted() || isVoid() || periodClosed() || approvalBegun()) setLocked(true);
}

// Walks the controls in step with pristine_, so their number and order must stay as they were at
// opening.
void HeaderForm::startNextDocument() {
    auto before = pristine_.begin();
    for (Control* control : window.controls()) {
        control->setVisible(!before->hidden);
        control->setEnabled(!before->disabled);
        ++before;
    }
    announce(Moment::NewDocument);
}

void HeaderForm::onDocument(const std::function<void()>& rule) {
    on(Moment::NewDocument, rule);
    on(Moment::StoredDocument, rule);
}

// Rules run at once, in the order they were added, and may announce other moments. None may add a
// rule to the moment being announced, as that can invalidate this loop.
void HeaderForm::announce(Moment moment) {
    for (const auto& rule : moments_[moment]) rule();
}

void HeaderForm::onOk(Check check) {
    window.onAccept("?OK", [this, check = std::move(check)] { return onlyShows() ? none : check(); });
}

void HeaderForm::locks(const ControlNames& controls) {
    on(Moment::Locked, [this, controls] { window.disable(controls); });
    on(Moment::Unlocked, [this, controls] { window.enable(controls); });
}

void HeaderForm::setLocked(bool locked) {
    locked_ = locked;
    announce(locked ? Moment::Locked : Moment::Unlocked);
}

void HeaderForm::store() const {
    if (isVoid() || onlyShows()) return;
    const Status stored = INT4.store();
    // Looks for the row first, so that a deleted document gets its own message and not that of the
    // failed write.
    if (!stored) endIfDeleted();
    orRefuse(stored);
}

void HeaderForm::reread() const {
    const FILEMANAGER::Snapshot before = INT4.snapshot();
    if (INT4.refresh()) return;
    // The form then closes on the document as it knew it, whose row it finds gone.
    INT4.restore(before);
    endWindow(stop(deletedMeanwhile));
}

namespace {

std::vector<FILEMANAGER::TogetherRead> withTotals() { return {{&VSU, {INT4.SiteID, INT4.Sys}}, {&INT4, {}}}; }

}  // namespace

void HeaderForm::rereadWithTotals() const {
    const FILEMANAGER::Snapshot before = INT4.snapshot();
    // INT4 stands last in withTotals(), so back() tells whether the document was found. Missing
    // totals do not end the window.
    if (FILEMANAGER::readTogether(withTotals()).back()) return;
    INT4.restore(before);
    endWindow(stop(deletedMeanwhile));
}

std::vector<Database::Query> HeaderForm::totalsQueries() const { return FILEMANAGER::queriesOf(withTotals()); }

void HeaderForm::endIfDeleted() const {
    if (!orRefuse(INT4.rowExists())) endWindow(stop(deletedMeanwhile));
}

}  // namespace stock
