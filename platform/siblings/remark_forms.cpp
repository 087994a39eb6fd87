/*
 * Edits a mandatory remark on a document or on one of its lines, using the same window for both.
 * The record type decides which of the two it is, and a new remark takes its keys from the
 * document context in GLO, which must be set beforehand.
 */
#include "platform/host/globals.h"
#include "platform/host/window_manager.h"
#include "platform/records/remarks.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr int remarkLength = 1000;

template <class Record>
void editRemark(const char* name, File<Record>& remark) {
    // clang-format off
    WINDOWMANAGER window(name, {"Remarks", Column{
        label("?REMARKS:PROMPT", "Remarks:"),
        textBox("?REMARKS", remark.Remarks, remarkLength).width(70).height(5).required(),
        Buttons{okButton(), cancelButton()},
    }});
    // clang-format on
    window.updates({remark});
    window.on(Stage::PrimeFields, [&] {
        remark.SiteID = GLO.SITEID;
        remark.Sys = GLO.SYS;
        remark.App = GLO.APP;
        // Compiled only for a record that has a LineNo, so one template serves both kinds of
        // remark.
        if constexpr (requires { remark.LineNo; }) remark.LineNo = GLO.LINENO;
    });
    window.Run();
}

}  // namespace

void FINADDREMARKS() { editRemark("fINAddRemarks", ZKAR); }

void FINADDREMARKSDTL() { editRemark("fINAddRemarksDtl", ZKAD); }

}  // namespace stock
