/*
 * Assembles the list window for one kind of document by letting each mechanism add its handlers to
 * the same window. The mechanisms share the browse object, above all its window, its rows and the
 * header buffer INT4.
 */
#include "src/document/browse/browse.h"

#include <utility>

#include "platform/host/globals.h"
#include "src/document/browse/mechanisms.h"
#include "src/document/browse/report_buttons.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr int entering = 1;
constexpr int leaving = 2;

}  // namespace

// Window, rights and rows are each built from members declared before them, so the order in the
// struct matters. followRowStates is added ahead of the action buttons and of a family's own
// rules.
DocumentBrowse::DocumentBrowse(BrowseTable own, std::string_view actions, const Sql& ofKind)
    : table(std::move(own)),
      window(table.name, table.layout.window),
      rights(window, actions),
      rows(window, "?LIST", INT4) {
    reportToHost(*this);
    applyRights(*this);
    listDocuments(*this, ofKind);
    guardClosedPeriod(*this);
    followRowStates(*this);
    offerUpdates(*this);
    offerApproval(*this);
    offerPosting(*this);
    offerVoiding(*this);
    offerChangeOfNumber(*this);
    offerReports(*this);
}

// Focus returns to the list before the rule runs, and so also when the rule refuses.
void DocumentBrowse::onAction(std::string_view button, Rule rule) {
    window.onAccept(button, [this, rule = std::move(rule)] {
        window.select("?LIST");
        return rule();
    });
}

void reportToHost(DocumentBrowse& browse) {
    browse.window.on(Stage::Admit, [&] {
        SETCOUNTWINDOW(1);
        MYACCESSECURITY(entering, browse.table.name);
    });
    browse.window.on(Stage::Kill, [&] {
        SETCOUNTWINDOW(0);
        MYACCESSECURITY(leaving, browse.table.name);
    });
    // Set at each event because the code is a global, shared beyond this window.
    browse.window.on(Stage::TakeEvent, [&] { GLO.TRANSCODE = browse.table.kind.transCode; });
}

}  // namespace stock
