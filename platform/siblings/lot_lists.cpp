/*
 * Offers the lots of one item from the balance buffer INLB, where a lot has a row for each
 * location that knows it. The lists share one definition and differ in their filter, and the
 * picked row is left in INLB for the caller to read.
 */
#include "platform/siblings/lot_lists.h"

#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/lots.h"
#include "platform/runtime/language.h"
#include "platform/siblings/choice.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

PickList lotsOf(std::string_view item, const Sql& filter) {
    return {.name = "TINLot2",
            .title = translated("Lots") + " - " + std::string(item),
            .file = INLB,
            .columns = {column("Lot ID", INLB.LotID, "@s30"), column("Location ID", INLB.LocationID, "@s10"),
                        column("Inventory Qty", INLB.Qty, "@n-25.4", 16), column("Expired", INLB.Expired, "@d6-")},
            .filter = sql("INLB.ItemID=?", item) && filter,
            .locatorPicture = "@s30"};
}

}  // namespace

// A balance of zero or less is left out, since nothing can be taken from it.
void pickLotInStock(std::string_view item, std::string_view location) {
    pickFromBuffer(lotsOf(item, sql("INLB.LocationID=? and INLB.Qty>0", location)), INLB.LotID);
}

void pickKnownLot(std::string_view item) { pickFromBuffer(lotsOf(item, {}), INLB.LotID); }

// Item and location come from the INI26 and INL buffers, which the caller must have filled.
// Negative balances are listed here too, and only zero is left out.
void TINLOT2() { pick(lotsOf(INI26.ItemID, sql("INLB.LocationID=? and INLB.Qty<>0", INL.LocationID))); }

}  // namespace stock
