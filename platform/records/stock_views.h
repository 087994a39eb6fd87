#pragma once

#include <string>

#include "platform/database/file.h"

// The stock as the pick lists and the stock checks see it.
namespace stock {

/// The closing quantity of a period; a row for each INITEMBALANCE row.
struct VINITEMBALANCE {
    std::string ItemID;
    std::string LocationID;
    int PeriodID = 0;
    Decimal4 EndQty;

    static constexpr TableKey PK{"ItemID, LocationID, PeriodID"};
    static const Table& table();
};
extern thread_local File<VINITEMBALANCE> VIN;

/// The same, with the earliest expiry of the lots in stock.
struct VSTOCKINHAND {
    int PeriodID = 0;
    std::string ItemID;
    std::string LocationID;
    Decimal4 StockInHand;
    Date EarliestExpired;

    static constexpr TableKey KEY1{"PeriodID, ItemID, LocationID"};
    static constexpr TableKey FK_ITEM{"ItemID"};
    static const Table& table();
};
extern thread_local File<VSTOCKINHAND> VST1;

/// This view and the next two have a row for every period, item and location, with zeros where there is nothing. A
/// statement must give each of them its PeriodID and ItemID as values.
struct VSO_AVAILABLE {
    int PeriodID = 0;
    std::string ItemID;
    std::string LocationID;
    Decimal4 QtyOnHand;
    Decimal4 QtyInOrder;  ///< On sales orders.
    Decimal4 QtyAvailable;
    std::string QtyUnit;

    static constexpr TableKey KEY1{"PeriodID, ItemID, LocationID"};
    static constexpr TableKey FK_LOC{"LocationID"};
    static const Table& table();
};
extern thread_local File<VSO_AVAILABLE> VSOA;

struct VPO_AVAILABLE {
    int PeriodID = 0;        ///< On purchase orders.
    std::string ItemID;      ///< On purchase orders.
    std::string LocationID;  ///< On purchase orders.
    Decimal4 QtyInOrder;     ///< On purchase orders.

    static constexpr TableKey KEY1{"PeriodID, ItemID, LocationID"};
    static constexpr TableKey FK_LOC{"LocationID"};
    static const Table& table();
};
extern thread_local File<VPO_AVAILABLE> VPO;

struct VSTOCKNET {
    int PeriodID = 0;        ///< On hand, less sales orders, plus purchase orders.
    std::string ItemID;      ///< On hand, less sales orders, plus purchase orders.
    std::string LocationID;  ///< On hand, less sales orders, plus purchase orders.
    Decimal4 NetStock;       ///< On hand, less sales orders, plus purchase orders.

    static constexpr TableKey KEY1{"PeriodID, ItemID, LocationID"};
    static constexpr TableKey FK_LOC{"LocationID"};
    static const Table& table();
};
extern thread_local File<VSTOCKNET> VST;

}  // namespace stock
