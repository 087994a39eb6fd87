#pragma once

#include <string>

#include "platform/database/file.h"

// What the locations hold, and what it is worth. Only the ledger writes these.
namespace stock {

/// There is a row for the period of the first line of an item at a location, and for every later period.
struct INITEMBALANCE {
    std::string ItemID;
    std::string LocationID;
    int PeriodID = 0;
    Decimal4 EndQty;  ///< The saved lines of all documents that are not void, up to and including the period.

    static constexpr TableKey KEY1{"ItemID, LocationID, PeriodID"};
    static constexpr TableKey FK_INITEMBALANCE_REF_INLOCATION{"LocationID"};
    static const Table& table();
};
extern thread_local File<INITEMBALANCE> INI27;

/// An item at a location over all periods: the stock from which issues are costed.
struct INHOLDING {
    std::string ItemID;
    std::string LocationID;
    Decimal4 Qty;
    Decimal4 Value1;  ///< In each home currency.
    Decimal4 Value2;
    Decimal4 LastQty;  ///< The last known cost is that of LastQty units worth LastValue; kept so, it is never rounded.
    Decimal4 LastValue1;
    Decimal4 LastValue2;
    Decimal4 Issued;      ///< All that was ever taken and not given back.
    int LastLayer = 0;    ///< The FIFO_ID last given.
    int FirstPeriod = 0;  ///< That of its earliest INITEMBALANCE row.

    static constexpr TableKey KEY1{"ItemID, LocationID"};
    static const Table& table();
};

/// A layer of a FIFO or LIFO item. One that is used up stays, for the lines that drew on it.
struct INFIFOBALANCE {
    std::string ItemID;
    int PeriodID = 0;  ///< That in which it came in.
    std::string LocationID;
    int FIFO_ID = 0;
    Date FIFO_Date;
    Decimal4 Qty;  ///< What is left of it.
    Decimal4 Value1;
    Decimal4 Value2;

    static constexpr TableKey PK{"ItemID, LocationID, FIFO_ID"};
    static constexpr TableKey KEY1{"ItemID, PeriodID, LocationID, FIFO_ID"};
    static const Table& table();
};
extern thread_local File<INFIFOBALANCE> INF;

/// What a line took from a layer or brought in as one. FIFO_ID 0 is a shortfall, which no layer covered.
struct INTRANSFIFODTL {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    int FIFO_ID = 0;
    Decimal4 QT;  ///< In the item's inventory unit.
    std::string LocationID;
    int PeriodID = 0;
    std::string ItemID;
    Decimal4 COGSUnit;
    Decimal4 COGSUnit2;
    Decimal4 Value1;
    Decimal4 Value2;

    static constexpr TableKey INTransFIFODtl{"SiteID, Sys, LineNo, FIFO_ID"};
    static const Table& table();
};
extern thread_local File<INTRANSFIFODTL> INT8;

/// Value that a line added to a holding (or, when negative, took from it) beyond its own cost. It outlives the line:
/// value on hand is always value in, less value out, plus the variances.
struct INVARIANCE {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    std::string ItemID;
    std::string LocationID;
    Decimal4 Amount1;
    Decimal4 Amount2;

    static constexpr TableKey KEY1{"SiteID, Sys, LineNo, ItemID, LocationID"};
    static const Table& table();
};

}  // namespace stock
