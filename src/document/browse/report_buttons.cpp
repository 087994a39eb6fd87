/*
 * Wires a browse's preview, print and form buttons to reports and decides which print right a
 * press needs. A press looks up the report file by report id, loads it into the shared
 * CRYSTALREPORT, hands over the parameters and the permission, and then shows it. For the Print
 * button, the captions and the mark of the last shown document sit in a state that several
 * handlers share. The names bound at the end are those that parameter expressions can use.
 */
#include "src/document/browse/report_buttons.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/report/report.h"
#include "platform/runtime/text.h"
#include "src/document/browse/report_parameters.h"

namespace stock {
namespace {

constexpr std::size_t printCaptionLength = 12;

/// The numbers are the levels at which permission is asked.
enum class Purpose { Preview = 0, Print = 2, Form = 3 };

struct ReportButton {
    std::string control;
    std::string reportId;
    std::string title;
    Purpose purpose;
};

std::string captionOf(const std::string& reportId) {
    return orReport(db().scalar<std::string>(sql("select DBA.ZK_LabelReportID(?)", reportId)));
}

// Preview gets 0 without a database call. Print asks at level 2 and a form at level 3, because the
// enum value itself is passed as the last argument.
int permissionFor(const ReportButton& button) {
    if (button.purpose == Purpose::Preview) return 0;
    return orReport(db().scalar<int>(
        sql("select DBA.ZK_PermissionReportID(?, ?, 'IN', ?)", button.reportId, INT4.TrNo, button.purpose)));
}

void showReport(DocumentBrowse& browse, const ReportButton& button) {
    // The report must be loaded by now and not yet shown: offer loads it just before this call.
    setReportParameters(CRYSTALREPORT, button.reportId, browse.reportNames);
    const int permission = permissionFor(button);
    // Returning here also skips the row refresh below, which is for Preview and Print.
    if (button.purpose == Purpose::Form)
        return CRYSTALREPORT.ZK_CRPREVIEWPRINT(0, button.title, "None", "0", 0, permission);
    CRYSTALREPORT.ZK_CRPREVIEWPRINT(0, button.title, "IN", INT4.SiteID, INT4.Sys, permission);
    // refreshAfter holds control names: with "?PRINT" in it but not "?PREVIEW", the row is read
    // again after printing and not after a preview.
    if (std::ranges::count(browse.table.reports.refreshAfter, button.control) > 0) browse.rows.RefreshRowFromTable();
}

void offer(DocumentBrowse& browse, const ReportButton& button) {
    // The button is copied into the handler because callers pass a temporary. The browse is held
    // by reference and must outlive the handler.
    browse.onAction(button.control, [&browse, button] {
        const auto file = orReport(db().scalar<std::string>(sql("select DBA.ZK_CallReportID(?)", button.reportId)));
        // The report buttons share this one object, so it is emptied before a load and again
        // afterwards, even when the load fails.
        CRYSTALREPORT.reset();
        if (CRYSTALREPORT.load(file)) showReport(browse, button);
        CRYSTALREPORT.reset();
    });
}

/// Printing a document again takes another right than printing it first, and the button says which it would be. Comes
/// before the button's own rule.
void tellPrintFromReprint(DocumentBrowse& browse, const std::string& reportId) {
    struct State {
        std::string printCaption;
        std::string reprintCaption;
        /// Of the last document that the list showed.
        std::optional<bool> printed;
    };
    // The Init, row and rights handlers run after this function has returned, so they share
    // ownership of the state.
    const auto state = std::make_shared<State>();
    Control& button = browse.window["?PRINT"];

    browse.window.on(Stage::Init, [&button, state, reportId] {
        state->printCaption = cut(captionOf(reportId), printCaptionLength);
        // The reprint caption is stored under a report id of its own: with a first id of 100, the
        // two captions come from "100" and "100R".
        state->reprintCaption = cut(captionOf(reportId + "R"), printCaptionLength);
        button.setCaption(state->printCaption);
    });
    browse.onRow([&browse, &button, state] {
        // Without a document to show, the mark and the caption stay as they were.
        if (!browse.showsDocument()) return;
        state->printed = INT4.Printed != 0;
        button.setCaption(*state->printed ? state->reprintCaption : state->printCaption);
    });

    const auto may = [&rights = browse.rights](const char* action) { return rights.granted(action) || isSupervisor(); };
    // The group is hidden when both rights are lacking. With Print but not Reprint the group
    // stays, and the next rule hides ?PRINT on a printed document.
    browse.rights.restrictWhile([may] { return !may("Print") && !may("Reprint"); }, {.hides = {"?GROUP1"}});
    // Until a document has been shown, printed is empty and this rule hides nothing.
    browse.rights.restrictWhile([may, state] { return state->printed && !may(*state->printed ? "Reprint" : "Print"); },
                                {.hides = {"?PRINT"}});

    // The row may have been read before the document was printed, here or by someone else, and some kinds never read
    // it again after Print: the stored mark decides which right a press takes.
    browse.onAction("?PRINT", [may] {
        const Sql printed = sql("select Printed from DBA.INTransHdr where SiteID=? and Sys=?", INT4.SiteID, INT4.Sys);
        // A stored mark of 0 asks for Print, any other value for Reprint. Without that right the
        // press is refused with no message.
        return may(orRefuse(db().scalar<int>(printed)) != 0 ? "Reprint" : "Print") ? none : silently();
    });
}

}  // namespace

void offerReports(DocumentBrowse& browse) {
    const ReportTable& reports = browse.table.reports;
    const std::string reportId = std::to_string(reports.firstId);
    offer(browse, {"?PREVIEW", reportId, reports.title, Purpose::Preview});
    // Must come before the offer for ?PRINT, so that the right is checked before the report is
    // loaded.
    tellPrintFromReprint(browse, reportId);
    offer(browse, {"?PRINT", reportId, reports.title, Purpose::Print});
    offerForm(browse, "?PRINT2_", 1, "2");
    offerForm(browse, "?PRINT3", 2, "3");
    offerForm(browse, "?PRINT4", 3, "4");
    offerForm(browse, "?PRINT5", 4, "5");

    browse.reportNames.bind("INT4:SiteID", INT4.SiteID).bind("INT4:Sys", INT4.Sys).bind("INT4:EntityID", INT4.EntityID);
    browse.reportNames.bind("INT4:Mf", INT4.Mf).bind("INT4:MfRet", INT4.MfRet);
    browse.window.on(Stage::Kill, [] { CRYSTALREPORT.reset(); });
}

void offerForm(DocumentBrowse& browse, const std::string& button, int offset, const std::string& titleEnding) {
    const ReportTable& reports = browse.table.reports;
    // With a first id of 100, offset 1 and ending "2", the button opens report "101" under the
    // kind's title followed by " 2".
    const std::string reportId = std::to_string(reports.firstId + offset);
    browse.window.on(Stage::Init,
                     [&control = browse.window[button], reportId] { control.setCaption(captionOf(reportId)); });
    offer(browse, {button, reportId, reports.title + " " + titleEnding, Purpose::Form});
}

}  // namespace stock
