#pragma once

#include <string>
#include <vector>

#include "platform/host/pick_list.h"

// What the pick lists of locations are made of. Each reads INLOCATION with its INWAREHOUSE, opens on the location in
// the buffer, and never offers a blocked location or one whose site and entity the login may not use.
namespace stock {

/// Four places or two, by the quantity format of a transaction code.
Picture listQuantityPicture(int transCode);

/// The warehouse lies in the user's preserved range.
Sql inWarehouseRange();
/// It belongs to the site of the line in INTRANSDTL, and to the header's entity or, if the user prefers, to any of
/// theirs.
Sql ofLineSiteAndEntity();

/// "Location", with id, warehouse and description.
PickList briefLocations(std::string name, const Sql& filter);
/// The same, and where in the warehouse each lies.
PickList detailedLocations(std::string name, const Sql& filter);
/// "Select LocationID", with id and description: where the line's item has a balance in the line's period.
PickList locationsHoldingItem(std::string name, const Sql& filter);

/// The location's row in a stock table or view, for the line's item and period.
Relation stockOfLineItem(FILEMANAGER& stock);
/// Adds the item's quantity on hand.
void addQuantityOnHand(PickList& list, int transCode);
/// Adds its quantities on hand, in sales orders, available, in purchase orders and net; their unit is VSOA.QtyUnit.
void addNetStock(PickList& list, int transCode);
/// Adds a column that the list can be sorted by under its header.
void addSortable(PickList& list, const ListColumn& column);

/// Where a list's "Lot" button stands among its buttons.
enum class LotButton { BeforeExit, AfterExit };

/// Runs the list with a "Lot" button, which shows the lots of the item in INITEM at the highlighted location.
void pickWithLots(PickList list, bool showsButton = true, LotButton place = LotButton::BeforeExit);

}  // namespace stock
