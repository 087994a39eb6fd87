/*
 * Describes items, their units, their ledger groups and the items allowed for a project. An item
 * leads to the other tables by its codes: UnitSetID to the units it can be counted in, and
 * GL_GroupID to the group whose rows name the accounts for each entity. The unit tables and the
 * items are declared with TableUse::Reference, the ledger groups and project items are not.
 */
#include "platform/records/items.h"

#include "platform/records/column.h"

namespace stock {

const Table& INUNITSET::table() {
    using Record = INUNITSET;
    static const Table table{"INUnitSet", KEY1, {COLUMN(UnitSetID, 5), COLUMN(Description, 40)}, TableUse::Reference};
    return table;
}

// Factors are relative to the smallest unit of the same set, so they compare only within one
// UnitSetID. Two units of factor 12 hold 24 of the smallest, which makes 4 units of factor 6.
const Table& INUNITSETDTL::table() {
    using Record = INUNITSETDTL;
    static const Table table{"INUnitSetDtl",
                             KEY1,
                             {COLUMN(UnitSetID, 5), COLUMN(No_, Short), COLUMN(UnitID, 5), COLUMN(Factor)},
                             TableUse::Reference};
    return table;
}
thread_local File<INUNITSETDTL> INU3{"INU3"};

const Table& INGLGROUP::table() {
    using Record = INGLGROUP;
    static const Table table{"INGLGroup", KEY1, {COLUMN(ID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<INGLGROUP> ING{"ING"};

// The key adds EntityID to the group, so each entity can book the same items on its own stock and
// variance accounts.
const Table& INGLGROUPDTL::table() {
    using Record = INGLGROUPDTL;
    static const Table table{
        "INGLGroupDtl", KEY1, {COLUMN(ID, 10), COLUMN(EntityID, 10), COLUMN(StockCOAID), COLUMN(VarianceCOAID)}};
    return table;
}

// ItemID and Barcode are 30 wide here and on document lines, and should be changed in both places.
// ValueMtd has 4 places, just enough for "FIFO" and "LIFO", which hasLayers() looks for;
// hasStandardCost() looks for "STD".
const Table& INITEM::table() {
    using Record = INITEM;
    static const Table table{"INItem",
                             KEY1,
                             {COLUMN(ItemID, 30),
                              COLUMN(Description, 250),
                              COLUMN(Supp_ItemID, 30),
                              COLUMN(Supp_Desc, 50),
                              COLUMN(UnitSetID, 5),
                              COLUMN(Inventory_Unit, 10),
                              COLUMN(Unit2, 10),
                              COLUMN(sales_unit, 10),
                              COLUMN(sales_price),
                              COLUMN(sales_ccy, 3),
                              COLUMN(ItemType, Short),
                              COLUMN(Lot_, Short),
                              COLUMN(ItemGroupID),
                              COLUMN(GL_GroupID, 10),
                              COLUMN(VolumeItem, Short),
                              COLUMN(VolumeUnit, 10),
                              COLUMN(ValueMtd, 4),
                              COLUMN(Barcode, 30),
                              COLUMN(Blocked, Byte),
                              COLUMN(useQty2Calc_, Short),
                              COLUMN(DefaultLocationID, 10),
                              COLUMN(UseSpecialIdentItem_, Short)},
                             TableUse::Reference};
    return table;
}
thread_local File<INITEM> INI26{"INI26"};

// Both columns belong to the key, so a row carries no further data: an item is allowed for a
// project if the pair is there.
const Table& VPROJECTITEMS::table() {
    using Record = VPROJECTITEMS;
    static const Table table{"vProjectItems", KEY1, {COLUMN(ProjectID, 10), COLUMN(ItemID, 30)}};
    return table;
}
thread_local File<VPROJECTITEMS> VPRITEM{"VPRITEM"};

}  // namespace stock
