/*
 * Runs the form of one receipt line, which serves a shipped line. The behaviour comes from the
 * shared replenishment rules; this code supplies three functions that find a shipped line, let the
 * user pick one and copy its lots.
 */
#include "src/transfer/receipt/line_form.h"

#include "platform/host/globals.h"
#include "src/document/line/lot_panel.h"
#include "src/transfer/receipt/kind.h"
#include "src/transfer/receipt/pick_lists.h"
#include "src/transfer/replenishment_line.h"

namespace stock {
namespace {

// A link with ROTLineNo 0 knows only the order line, as when its number was typed, so the search
// goes by that. Otherwise the shipped line's own number decides.
std::optional<ServedLine> findShippedLine(OrderLink link) {
    const bool found = link.ROTLineNo == 0 ? VROT.findBy(VROT.KEY_, INT2.ROTNo, link.OrderLineNo)
                                           : VROT.find(INT2.ROTNo, link.ROTLineNo);
    if (!found) return std::nullopt;
    return ServedLine{{VROT.ROLineNo, VROT.ROTLineNo}, VROT.record(), VROT.SiteID, VROT.Sys};
}

std::optional<OrderLink> pickShippedLine(WINDOWMANAGER& window, int orderLineNo) {
    VROT.ROLineNo = orderLineNo;
    if (!window.lookUp(SELECTLINE_OUTSTANDROT)) return std::nullopt;
    return OrderLink{VROT.ROLineNo, VROT.ROTLineNo};
}

void copyShippedLots(LineForm& form) {
    // The line is stored first because the procedure finds it in the database by its number. INT2
    // is read back afterwards, before the copied lots are summed.
    orRefuse(INT2.store());
    orReport(db().execute(sql("NoResultCall DBA.IN_CopyROT2RORLot(?, ?, ?, ?, ?)", INT2.SiteID, INT2.Sys, INT2.LineNo,
                              INT2.ROTNo, INT2.ROTLineNo)));
    INT2.refresh();
    takeSummedLots(form, INT2.LineNo);
}

}  // namespace

void FRORECEIPTDTL() {
    LineForm form({.kind = interSiteReceipt,
                   .names = interSiteReceiptLineWindow,
                   .accessName = "fROReceiptDtl",
                   .actions = "Access|Price|ExtraField|Insert Lot|Change Lot|Delete Lot|Description|Insert Remarks|"
                              "Change Remarks|Delete Remarks|Quantity|Additional Remarks",
                   .entryMode = GLO.TRANSFERLOCBC,
                   .titlePrefix = "RO Receipt Dtl - ",
                   .costColumnsStayWithheld = true});
    // findShippedLine searches within this shipment, so it must be set before a line is chosen.
    form.window.on(Stage::PrimeFields, [] { INT2.ROTNo = INT4.TrManualRef2; });
    form.rights.without("Quantity", {.disables = {"?GROUPQUANTITY"}});
    addReplenishmentRules(
        form,
        {.find = findShippedLine, .pick = pickShippedLine, .proposeLots = copyShippedLots, .showsNegativeStock = true});
    form.window.Run();
}

}  // namespace stock
