/*
 * Sets the buttons of a browse each time the highlighted row changes. The row is first sorted into
 * a state, which is kept in browse.row, and the state decides which buttons open. For a current
 * row the document in INT4 and the login's approver row in INT6 then settle the rest.
 */
#include "platform/host/globals.h"
#include "src/document/browse/mechanisms.h"
#include "src/document/state.h"

namespace stock {
namespace {

RowState readRow(QMBSQL1& rows) {
    if (!rows.loadHighlighted()) return RowState::None;
    // In a period that is not open the document is not fetched, so Gone is reported for open
    // periods only.
    if (!periodOpen()) return RowState::PeriodNotOpen;
    return INT4.fetch() ? RowState::Current : RowState::Gone;
}

void allowPrinting(Window& window) {
    window["?PRINT"].enable();
    window["?GROUP3"].setEnabled(GLO.USEFORMSET == 1 && !isVoid());
}

void allowNextSteps(Window& window) {
    // Grey too, the button names what it would do to this row, not to the one highlighted before.
    window["?POST"].setCaption(INT4.Posted == 0 ? "&Post" : "&Unpost");
    // An approved document can be posted or unposted, but its number and void buttons stay
    // disabled. While approval has begun but is not complete, none of these buttons opens.
    if (isApproved()) {
        window["?POST"].enable();
    } else if (!approvalBegun()) {
        // Runs after allowPrinting and overrides it: a void document that is not approved ends
        // with ?PRINT disabled.
        window.setEnabled({"?CHANGETRNO", "?VOID", "?PRINT"}, !isVoid());
    }
}

void allowApproval(DocumentBrowse& browse) {
    const bool isApprover = INT6.findBy(INT6.KEY2, INT4.SiteID, INT4.Sys, GLO.CURRENTLOGIN);
    // Keeps the approver found for this login. The button below opens only if the search
    // succeeded.
    browse.approver = {INT6.ApproverNo, INT6.GroupNo};
    browse.window["?APPROVE"].setEnabled(isApprover && INT6.Approved == 0 && !isPosted() && !isVoid());
}

void setButtons(DocumentBrowse& browse) {
    Window& window = browse.window;
    // First, so that a read that fails leaves nothing open that the previous row allowed.
    window.disable({"?CHANGETRNO", "?VOID", "?POST", "?APPROVE"});
    browse.row = readRow(browse.rows);
    switch (browse.row) {
        case RowState::None: return window.disable({"?PREVIEW", "?PRINT", "?GROUP3"});
        case RowState::PeriodNotOpen: return allowPrinting(window);
        case RowState::Gone:
            if (!browse.table.keepsFormSetWhenGone) window["?GROUP3"].disable();
            return window.disable({"?PREVIEW", "?PRINT"});
        case RowState::Current:
            window["?PREVIEW"].enable();
            allowPrinting(window);
            allowNextSteps(window);
            return allowApproval(browse);
    }
}

}  // namespace

void followRowStates(DocumentBrowse& browse) {
    browse.onRow([&] { setButtons(browse); });
}

}  // namespace stock
