/*
 * Wires a remarks tab into a header or line form. A RemarksOwner supplies the file, the filter and
 * the form to call, read from INT4 for a document and from INT2 for a line. RemarksList hands
 * these to its browse, then ties the buttons and the tab to the user's rights and to the state of
 * the document.
 */
#include "src/document/remarks.h"

#include <utility>

#include "platform/records/documents.h"
#include "platform/records/remarks.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {

// Filter and form are functions, so they read the buffer when they are called, not when the owner
// is built.
RemarksOwner remarksOfDocument(RemarksControls controls) {
    return {
        .controls = std::move(controls),
        .tabRight = "Remarks",
        .file = ZKAR,
        .filter = [] { return sql("ZKAR.SiteID=? and ZKAR.Sys=? and ZKAR.App='IN'", INT4.SiteID, INT4.Sys); },
        .form =
            [] {
                publishDocument();
                FINADDREMARKS();
            },
    };
}

RemarksOwner remarksOfLine(RemarksControls controls) {
    return {
        .controls = std::move(controls),
        .tabRight = "Additional Remarks",
        .file = ZKAD,
        .filter =
            [] {
                return sql("ZKAD.SiteID=? and ZKAD.Sys=? and ZKAD.LineNo=? and ZKAD.App='IN'", INT2.SiteID, INT2.Sys,
                           INT2.LineNo);
            },
        .form =
            [] {
                publishLine();
                FINADDREMARKSDTL();
            },
    };
}

RemarksList::RemarksList(WINDOWMANAGER& window, WindowRights& rights, const RemarksOwner& owner)
    : rows_(window, owner.controls.list, owner.file) {
    const std::string insert = "?INSERT" + owner.controls.buttonSuffix;
    const std::string change = "?CHANGE" + owner.controls.buttonSuffix;
    const std::string remove = "?DELETE" + owner.controls.buttonSuffix;
    rows_.SetGlobalFilter(owner.filter);
    rows_.InitUpdate({.insertButton = insert, .changeButton = change, .deleteButton = remove, .form = owner.form});

    rights.without("Insert Remarks", {.hides = {insert}});
    rights.without("Change Remarks", {.hides = {change}});
    rights.without("Delete Remarks", {.hides = {remove}});
    rights.without(owner.tabRight, {.hides = {owner.controls.tab}});
    // The button names are captured by value, because the constructor's locals are gone when the
    // window opens.
    window.on(Stage::Open, [&window, insert, remove] {
        // The period is looked up only when the buffer shows neither posted nor void. The change
        // button is left alone.
        if (window.openRequest() == Request::Change && (isPosted() || isVoid() || !periodOpen()))
            window.disable({insert, remove});
    });
}

}  // namespace stock
