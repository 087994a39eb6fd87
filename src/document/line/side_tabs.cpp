/*
 * Sets up the side tabs of a line form, each as an object that the form keeps, since event
 * handlers refer to it later. Rights are declared beside the controls they withhold.
 */
#include "src/document/line/side_tabs.h"

#include "platform/host/list_source.h"
#include "platform/records/stock.h"
#include "src/document/extra_fields.h"
#include "src/document/line/lots.h"
#include "src/document/remarks.h"

namespace stock {
namespace {

void addExtraFields(LineForm& form) {
    ExtraFields& fields = form.keep<ExtraFields>(form.window, form.kind, form.names.extraFields());
    fields.offerEditAfterApproval();
    form.rights.without("ExtraField", {.disables = {form.names.extraGroup, "?EDITEXTRA"}});
    // The fields are disabled when the window opens rather than here, so that form.locked is read
    // at that moment.
    form.window.on(Stage::Open, [&] {
        if (form.locked) form.window.disable(fields.controls());
    });
}

void addLayers(LineForm& form) {
    WINDOWMANAGER& window = form.window;
    const char* list = form.names.layersList;
    const Control& tab = window[form.names.layersTab];

    QMBSQL1& layers = form.keep<QMBSQL1>(window, list, INT8);
    layers.AddRelation(INF,
                       sql("INF.ItemID=INT8.ItemID and INF.LocationID=INT8.LocationID and INF.FIFO_ID=INT8.FIFO_ID"));
    // While the tab is out of sight the filter yields no rows, so the layers are not read for a
    // line whose layers nobody looks at.
    layers.SetGlobalFilter([&tab] { return tab.onScreen() ? rowsOfLine(INT8, INT2.LineNo) : noRows(); });
    window.on(EventKind::NewSelection, "?CURRENTTAB", [&window, &tab, &layers, list] {
        if (!tab.onScreen()) return;
        // The filter gave no rows before the tab came into view, so the list has to be read again
        // now.
        layers.restart();
        window.select(list);
    });
    form.rights.without("Price", {.hidesColumns = {{list, INT8.COGSUnit}, {list, INT8.COGSUnit2}},
                                  .lastsTheOpening = form.costColumnsStayWithheld});
}

}  // namespace

void addSideTabs(LineForm& form) {
    addExtraFields(form);
    addLayers(form);
    form.keep<RemarksList>(form.window, form.rights, remarksOfLine(form.names.remarks));
}

}  // namespace stock
