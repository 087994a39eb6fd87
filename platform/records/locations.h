#pragma once

#include <string>

#include "platform/database/file.h"

// Warehouses and their locations. The SQL functions IN_ConsignmentPrice and IN_ConsignmentValue value consigned stock.
namespace stock {

/// The warehouse of goods in transit belongs to no site.
struct INWAREHOUSE {
    std::string ID;
    std::string Description;
    std::string SiteID;
    std::string EntityID;
    int Consignment = 0;

    bool isConsignment() const { return Consignment != 0; }

    static constexpr TableKey KEY1{"ID"};
    static constexpr TableKey ZKSITE_{"SiteID, ID"};
    static constexpr TableKey ZKENTITY_{"EntityID, ID"};
    static const Table& table();
};
extern thread_local File<INWAREHOUSE> INW;

struct INLOCATION {
    std::string LocationID;
    std::string WarehouseID;
    std::string PriceID;  ///< Consignment: the price list and terms that value its stock.
    std::string TOP_ID;
    std::string Description;
    int LocationType = 0;
    int QA_ = 0;
    int AllowMinus = 0;
    std::string Building;
    std::string Hall;
    std::string Aisle;
    std::string Column_ID;
    std::string Row_ID;
    std::string Bin_ID;
    Decimal4 CapacityM3;
    Fixed<2> CreditLimit;  ///< Consignment: the most that its stock may be worth, in the first home currency.
    int IgnoreCL_ = 0;     ///< Not 0: the credit limit is not enforced.
    int Blocked = 0;
    int UseLot_ = 0;

    /// Only such a location can be the destination of a receipt.
    bool isStorage() const { return LocationType == 1; }
    bool isInTransit() const { return LocationType == 2; }
    bool allowsMinus() const { return AllowMinus == 1; }
    bool keepsLots() const { return UseLot_ == 1; }

    static constexpr TableKey KEY1{"LocationID"};
    static constexpr TableKey FK_INLOCATION_REF_INWAREHOUSE{"WarehouseID, LocationID"};
    static const Table& table();
};
extern thread_local File<INLOCATION> INL;

}  // namespace stock
