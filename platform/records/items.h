#pragma once

#include <string>

#include "platform/database/file.h"
#include "platform/runtime/text.h"

// Items, their units, ledger groups and standard costs.
namespace stock {

struct INUNITSET {
    std::string UnitSetID;
    std::string Description;

    static constexpr TableKey KEY1{"UnitSetID"};
    static const Table& table();
};

/// A unit of a set.
struct INUNITSETDTL {
    std::string UnitSetID;
    int No_ = 0;
    std::string UnitID;
    Decimal4 Factor;  ///< How many of the set's smallest unit it holds.

    static constexpr TableKey KEY1{"UnitSetID, No_"};
    static constexpr TableKey FK3{"UnitSetID, UnitID"};
    static const Table& table();
};
extern thread_local File<INUNITSETDTL> INU3;

/// Items that are booked on the same accounts.
struct INGLGROUP {
    std::string ID;
    std::string Description;

    static constexpr TableKey KEY1{"ID"};
    static const Table& table();
};
extern thread_local File<INGLGROUP> ING;

/// An entity that holds a group's items, and its accounts for them.
struct INGLGROUPDTL {
    std::string ID;
    std::string EntityID;
    int StockCOAID = 0;
    int VarianceCOAID = 0;

    static constexpr TableKey KEY1{"ID, EntityID"};
    static const Table& table();
};

struct INITEM {
    std::string ItemID;
    std::string Description;
    std::string Supp_ItemID;
    std::string Supp_Desc;
    std::string UnitSetID;
    std::string Inventory_Unit;  ///< The unit of a line's Qty.
    std::string Unit2;           ///< The unit of a line's Qty2.
    std::string sales_unit;
    Decimal4 sales_price;
    std::string sales_ccy;
    int ItemType = 0;
    int Lot_ = 0;  ///< 0 not tracked, 1 by lot, 2 by serial number.
    int ItemGroupID = 0;
    std::string GL_GroupID;
    int VolumeItem = 0;
    std::string VolumeUnit;
    std::string ValueMtd;
    std::string Barcode;
    int Blocked = 0;
    int useQty2Calc_ = 0;
    std::string DefaultLocationID;
    int UseSpecialIdentItem_ = 0;

    static constexpr int serviceType = 3;
    bool isService() const { return ItemType == serviceType; }
    /// By lot or by serial number.
    bool hasLots() const { return Lot_ == 1 || Lot_ == 2; }
    bool hasSerialNumbers() const { return Lot_ == 2; }
    /// Its quantity is QT x length x width x height.
    bool isVolumeItem() const { return VolumeItem == 1; }
    bool isPricedByUnit2() const { return useQty2Calc_ == 1; }
    bool hasStandardCost() const { return sameText(ValueMtd, "STD"); }
    bool hasLayers() const { return sameText(ValueMtd, "FIFO") || sameText(ValueMtd, "LIFO"); }

    static constexpr TableKey KEY1{"ItemID"};
    static constexpr TableKey KEY2{"Description, ItemID"};
    static constexpr TableKey KEY3{"Barcode, ItemID"};
    static constexpr TableKey FK_INITEM_REF_INITEMGROUP{"ItemGroupID, ItemID"};
    static const Table& table();
};
extern thread_local File<INITEM> INI26;

/// The items allowed for a project.
struct VPROJECTITEMS {
    std::string ProjectID;
    std::string ItemID;

    static constexpr TableKey KEY1{"ProjectID, ItemID"};
    static const Table& table();
};
extern thread_local File<VPROJECTITEMS> VPRITEM;

}  // namespace stock
