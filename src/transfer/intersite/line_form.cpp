/*
 * Runs the line form of an inter-site transfer. The shared replenishment rules do the work and
 * reach the order's lines through the two functions here, one that finds a line by its number and
 * one that lets the user pick it; both leave the line in the VRO buffer.
 */
#include "src/transfer/intersite/line_form.h"

#include "platform/host/globals.h"
#include "src/transfer/intersite/kind.h"
#include "src/transfer/intersite/pick_lists.h"
#include "src/transfer/replenishment_line.h"

namespace stock {
namespace {

std::optional<ServedLine> findOrderLine(OrderLink link) {
    // The link carries just the line number; the order number comes from the line in INT2, which
    // must be set by then.
    if (!VRO.find(INT2.OrderNo, link.OrderLineNo)) return std::nullopt;
    return ServedLine{{VRO.LineNo}, VRO.record(), VRO.SiteID, VRO.Sys};
}

std::optional<OrderLink> pickOrderLine(WINDOWMANAGER& window, int orderLineNo) {
    // The number is put into VRO before the list opens, because the list is built on that field.
    // After a pick the same field holds the chosen line.
    VRO.LineNo = orderLineNo;
    if (!window.lookUp(SELECTLINE_OUTSTANDRO)) return std::nullopt;
    return OrderLink{VRO.LineNo};
}

}  // namespace

void FROTRANSFERDTL() {
    LineForm form({.kind = interSiteTransfer,
                   .names = interSiteTransferLineWindow,
                   .accessName = "fROTransferDtl",
                   .actions = "Access|Price|ExtraField|Insert Lot|Change Lot|Delete Lot|Description|Insert Remarks|"
                              "Change Remarks|Delete Remarks|Additional Remarks",
                   .entryMode = GLO.TRANSFERLOCBC,
                   .titlePrefix = "RO Transfer Dtl - ",
                   .costColumnsStayWithheld = true});
    addReplenishmentRules(form, {.find = findOrderLine,
                                 .pick = pickOrderLine,
                                 .arrivingDetailDeleteWording = "Cannot delete lot detail to % transaction detail"});
    form.window.Run();
}

}  // namespace stock
