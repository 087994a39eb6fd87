/*
 * Edits one detail of a lot in the global INTLD buffer, for the line that the document context
 * names. The lock check comes first, since it may turn the request into a view. A new detail takes
 * its keys from the lot in INTL, so that buffer must stand on the parent lot. The quantity is kept
 * in the inventory unit, and its equivalent in the second unit is worked out for display alone. On
 * acceptance the detail is checked against the others of its lot.
 */
#include "platform/host/window_manager.h"
#include "platform/records/items.h"
#include "platform/records/lots.h"
#include "platform/routines/stored_document.h"
#include "platform/siblings/locked_document.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// The window's displays are bound to these members, so the object must live as long as the window
// does.
struct Units {
    std::string inventory;
    std::string second;
    Decimal4 quantityInSecond;
};

// clang-format off
WindowDefinition lotDetailWindow(Units& units) {
    // A second unit that is empty or the same as the inventory unit would only repeat the
    // quantity, so its row is left out.
    const bool hasSecond = !units.second.empty() && !sameText(units.second, units.inventory);
    return {"Lot/Serialization", Column{
        Form{
            Field{"Lot ID:", display("?INTLD:LOTID", INTLD.LotID, "@s30")},
            Field{"Detail ID:", entry("?INTLD:DTLID", INTLD.DtlID, "@s30").required()},
            Field{"Inventory Qty:", entry("?INTLD:QTY", INTLD.Qty, "@n25.4").width(16),
                                    display("?QTY_UNIT", units.inventory, "@s5")},
            when(hasSecond, Field{"Qty 2:", display("?QTY2", units.quantityInSecond, "@n-25.4").width(16),
                                            display("?UNIT2", units.second, "@s5")}),
        },
        Buttons{okButton(), cancelButton()},
    }};
}
// clang-format on

void primeDetail() {
    INTLD.SiteID = INTL.SiteID;
    INTLD.Sys = INTL.Sys;
    INTLD.LineNo = INTL.LineNo;
    INTLD.LotID = INTL.LotID;
    INTLD.Qty = 1;
}

Refusal needsRoomInLot(const Decimal& lotQuantity, const std::string& storedId) {
    if (INTLD.Qty <= 0) return {warning("The quantity must be more than zero."), "?INTLD:QTY"};
    // Leaves out the detail being edited by the ID it was stored under, since the entry may
    // already hold another one.
    const Sql others =
        sql("from DBA.INTransLotDtl where ? and LotID=? and DtlID<>?", ofLine(INTLD), INTLD.LotID, storedId);
    // Catches a renamed detail as well: when A becomes B, A is left out and an existing B is still
    // found.
    if (orRefuse(db().exists(sql("select 1 ? and DtlID=?", others, INTLD.DtlID))))
        return {warning("This detail is already in the lot."), "?INTLD:DTLID"};
    // With a lot of 10 and 7 in the other details, 3 is accepted because it makes exactly 10, and
    // 4 is refused.
    if (orRefuse(db().scalar<Decimal>(sql("select sum(Qty) ?", others))) + INTLD.Qty > lotQuantity)
        return {warning("The details add up to more than the lot's quantity."), "?INTLD:QTY"};
    return none;
}

}  // namespace

void FINTRANSLOTDTL(const Decimal& lotQuantity, std::string_view inventoryUnit, std::string_view secondaryUnit) {
    File<INTRANSDTL> line;
    readContextLine(line);
    onlyShowIfLocked(line);
    File<INITEM> item;
    item.find(line.ItemID);
    // Must be copied before the window runs, because the entry writes straight into INTLD.DtlID.
    const std::string storedId = GLOBALREQUEST == Request::Insert ? "" : INTLD.DtlID;
    Units units{std::string(inventoryUnit), std::string(secondaryUnit)};
    const auto convert = [&] {
        units.quantityInSecond = INGETCONVUNIT(item.UnitSetID, units.inventory, units.second, INTLD.Qty);
    };

    WINDOWMANAGER window("fINTransLotDtl", lotDetailWindow(units));
    window.updates({INTLD});
    window.on(Stage::PrimeFields, primeDetail);
    // Converts on opening and again after each accepted quantity, so that the second quantity
    // follows the first.
    window.on(Stage::Init, convert);
    window.onAccept("?INTLD:QTY", convert);
    window.on(Stage::AcceptAll, [&] { return needsRoomInLot(lotQuantity, storedId); });
    window.Run();
}

}  // namespace stock
