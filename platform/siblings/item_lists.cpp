// The items that are not blocked, within the user's item groups. An ordinary line may hold a service too.
#include "platform/host/globals.h"
#include "platform/records/items.h"
#include "platform/siblings/choice.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// The extra filter narrows the common one and cannot widen it, so a blocked item or one outside
// the user's groups stays out of each of these lists. Any entry mode other than Barcode works on
// the item ID.
void pickItem(const char* name, const char* title, int entryMode, const Sql& filter = {}) {
    pickFromBuffer(
        {.name = name,
         .title = title,
         .file = INI26,
         .columns = {column("Item ID", INI26.ItemID, "@s30", 20), column("Description", INI26.Description, "@s250", 40),
                     column("Barcode", INI26.Barcode, "@s30", 16), column("Unit", INI26.Inventory_Unit, "@s5")},
         .filter = sql("INI26.Blocked=0 and INI26.ItemGroupID between ? and ?", GLO.RANGE1, GLO.RANGE2) && filter,
         .locatorPicture = "@s30"},
        entryMode == EntryBy::Barcode ? INI26.Barcode : INI26.ItemID);
}

}  // namespace

void TINITEM() { pickItem("TINItem", "Select Item", EntryBy::ItemId); }

void SELECTITEM_BARCODE() { pickItem("SelectItem_Barcode", "Select Item by Barcode", EntryBy::Barcode); }

// The item type is added to the common conditions, so the user's item groups limit services as
// well.
void SELECTSERVICEITEM2(int entryMode) {
    pickItem("SelectServiceItem2", "Select Service Item", entryMode, sql("INI26.ItemType=?", INITEM::serviceType));
}

// Membership is tested with a subquery instead of a join, so an item that the project names twice
// still appears once.
void SELECTZKPROJECTITEM_SHIP(std::string_view projectId, int entryMode) {
    pickItem("SelectZKProjectItem_Ship", "Select Project Item", entryMode,
             sql("INI26.ItemID in (select ItemID from DBA.vProjectItems where ProjectID=?)", projectId));
}

}  // namespace stock
