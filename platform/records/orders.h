#pragma once

#include <string>

#include "platform/database/file.h"

// Orders and cost simulations, which other modules keep and transfers serve.
namespace stock {

/// The TransCode of an order. A cost simulation is kept like an order.
namespace OrderCode {
inline constexpr int Replenishment = 50;
inline constexpr int Sales = 52;
inline constexpr int Work = 54;
inline constexpr int Simulation = 56;
}  // namespace OrderCode

struct PSTRANSHDR {
    std::string SiteID;  ///< The ordering site.
    int Sys = 0;
    std::string EntityID;
    std::string TrNo;
    std::string TrManualRef;
    std::string TrManualRef2;
    Date TrDate;
    int TransCode = 0;
    std::string OrderToSiteID;  ///< Replenishment: the site that ships, the location on the way and the one at the end.
    std::string IntransitLocID;
    std::string DestinationLocID;
    std::string ProjectID;
    std::string CustID;  ///< Sales: the customer.
    std::string CurrencyID;
    int PO_ = 0;  ///< Sales and work: 3 is not served by transfers.

    bool isReplenishment() const { return TransCode == OrderCode::Replenishment; }

    static constexpr TableKey KEY1{"SiteID, Sys"};
    static constexpr TableKey TRNO_{"TrNo"};
    static const Table& table();
};
extern thread_local File<PSTRANSHDR> PST2;

struct PSTRANSDTL {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    std::string ItemID;
    std::string Description;
    std::string Remarks;
    Decimal4 Length_;
    Decimal4 Width_;
    Decimal4 Height;
    std::string UnitID;
    Decimal4 QT;   ///< In UnitID.
    Decimal4 Qty;  ///< In the item's inventory unit.
    Decimal4 UnitPrice;
    std::string LocationID;  ///< Where a simulation takes the goods from; where a sales or work order wants them.
    int UseDropshipment = 0;

    static constexpr TableKey KEY1{"SiteID, Sys, LineNo"};
    static const Table& table();
};

}  // namespace stock
