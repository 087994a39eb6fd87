/*
 * Ties the controls of a browse, and one list column, to the rights of the login: a missing right
 * disables or hides what is named beside it. ?CHANGETRNO follows a condition instead, because
 * supervisor status and user group count there too.
 */
#include "platform/host/globals.h"
#include "platform/runtime/text.h"
#include "src/document/browse/mechanisms.h"

namespace stock {
namespace {

/// RestrictChangeNo restricts when it is granted.
bool mayChangeNumbers(const WindowRights& rights) {
    // A supervisor passes at once. Anyone else must be in the group CHANGENO and must not hold
    // RestrictChangeNo.
    return isSupervisor() || (!rights.granted("RestrictChangeNo") && sameText(GLO.CURRENTUSERGROUP, "CHANGENO"));
}

}  // namespace

void applyRights(DocumentBrowse& browse) {
    WindowRights& rights = browse.rights;
    rights.without("Insert", {.disables = {"?INSERT"}});
    rights.without("Change", {.disables = {"?CHANGE"}});
    rights.without("Delete", {.disables = {"?DELETE"}});
    rights.without("Post/Unpost", {.hides = {"?POST"}});
    rights.without("Void", {.hides = {"?VOID"}});
    rights.without("Approve", {.hides = {"?APPROVE"}});
    rights.without("Preview", {.hides = {"?PREVIEW"}});
    // ?PRINT is missing from this list because its right depends on the printed mark of the shown
    // document, which report_buttons.cpp follows.
    rights.without("Print2", {.hides = {"?PRINT2_"}});
    rights.without("Print3", {.hides = {"?PRINT3"}});
    rights.without("Print4", {.hides = {"?PRINT4"}});
    rights.without("Print5", {.hides = {"?PRINT5"}});
    rights.without("Reprint", {.hides = {"?GROUPREPRINT"}});
    // An order by amount would tell something of the amounts.
    rights.without("Price",
                   {.hides = {"?QMBSORTPROMPT", "?SORTLIST", "?SORTBUTTON"}, .hidesColumns = {{"?LIST", INT4.NetAmt}}});
    rights.restrictWhile([&] { return !mayChangeNumbers(rights); }, {.hides = {"?CHANGETRNO"}});
}

}  // namespace stock
