/*
 * Opens and closes the lines as the header becomes complete or ceases to be, on each
 * HeaderChanged.
 */
#include "src/document/header/lines_gate.h"

#include <utility>

#include "src/document/state.h"

namespace stock {
namespace {

void enableLines(HeaderForm& form, bool enabled) {
    form.window.setEnabled({"?LIST", "?INSERT", "?CHANGE", "?DELETE"}, enabled);
}

}  // namespace

void addLinesGate(HeaderForm& form, GateRules rules) {
    form.on(Moment::NewDocument, [&form] { closeGate(form); });
    // A lock is announced after this and takes back inserting and deleting, while the list and
    // ?CHANGE stay enabled for looking at lines.
    form.on(Moment::StoredDocument, [&form] { enableLines(form, true); });
    form.locks({"?INSERT", "?DELETE"});
    form.on(Moment::HeaderChanged, [&form, rules = std::move(rules)] {
        // An incomplete header closes the gate whatever the period; only opening depends on the
        // period and mayOpen.
        if (INT4.TrType.empty() || !rules.isComplete()) return closeGate(form);
        if (periodClosed() || !rules.mayOpen()) return;
        enableLines(form, true);
        form.window["?OK"].enable();
        form.announce(Moment::GateOpened);
    });
}

void closeLines(HeaderForm& form) { enableLines(form, false); }

void closeGate(HeaderForm& form) {
    closeLines(form);
    form.window["?OK"].disable();
}

void suspendLines(HeaderForm& form) {
    closeLines(form);
    show(information("Changes will be refreshed after window is reopened" + form.traits.sentenceEnd));
}

}  // namespace stock
