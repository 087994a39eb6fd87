#pragma once

#include <string>

#include "platform/database/file.h"

// What is left to transfer of orders and simulations, and to receive of shipments. Every saved line that is not void
// counts against it. An order or shipped line stays listed, perhaps with nothing outstanding, until approved documents
// have used it up; a simulation line always.
namespace stock {

/// The goods that a line still waits for.
struct OutstandingGoods {
    std::string ItemID;
    std::string Description;
    Decimal4 Length_;
    Decimal4 Width_;
    Decimal4 Height;
    std::string UnitID;
    Decimal4 QTOutStanding;   ///< In UnitID, rounded.
    std::string QtyUnit;      ///< The item's inventory unit.
    Decimal4 QtyOutStanding;  ///< In QtyUnit, exact.
};

/// The orders that have a listed line.
struct VSO_BATCH_OUTSTANDING {
    std::string SiteID;
    int Sys = 0;
    std::string TRNo;
    int TransCode = 0;
    Date TRDate;
    std::string OrderToSiteID;

    static constexpr TableKey KEY1{"TRNo"};
    static const Table& table();
};
extern thread_local File<VSO_BATCH_OUTSTANDING> VSOB;

/// A line of a replenishment order.
struct VRO_OUTSTANDING : OutstandingGoods {
    std::string TRNo;
    std::string SiteID;  ///< With Sys, the order's key.
    int Sys = 0;
    int LineNo = 0;
    std::string IntransitLocID;
    std::string DestinationLocID;

    static constexpr TableKey PK{"TRNo, LineNo"};
    static const Table& table();
};
extern thread_local File<VRO_OUTSTANDING> VRO;

/// A line of a sales or work order.
struct VSO_OUTSTANDING20 : OutstandingGoods {
    std::string TRNo;
    Date TRDate;
    std::string TrManualRef;
    std::string TrManualRef2;
    int LineNo = 0;
    int TransCode = 0;
    std::string EntityID;
    std::string CustID;
    int PO_ = 0;
    std::string Remarks;
    std::string LocationID;   ///< Where the goods are wanted.
    int UseDropshipment = 0;  ///< Not 0: the supplier delivers it, so no transfer may link to it.

    static constexpr TableKey KEY1{"TRNo, LineNo, TransCode"};
    static const Table& table();
};
extern thread_local File<VSO_OUTSTANDING20> VSO20;

/// A line of a sales order, served or not.
struct VSO_HISTORY : OutstandingGoods {
    std::string TRNo;
    Date TRDate;
    std::string TrManualRef;
    int LineNo = 0;
    std::string EntityID;
    std::string CustID;
    Decimal4 QT;  ///< As ordered, in UnitID.
    Decimal4 UnitPrice;
    std::string CurrencyID;

    static constexpr TableKey KEY1{"TRNo, LineNo"};
    static const Table& table();
};
extern thread_local File<VSO_HISTORY> VSOH;

/// The cost simulations.
struct VBATCHCS2LOCTRF {
    std::string ProjectID;
    std::string EntityID;
    std::string TRNo;
    Date TRDate;
    std::string TRManualRef;

    static constexpr TableKey PK{"TRNo"};
    static constexpr TableKey FK_PROJECTID{"ProjectID, TRNo"};
    static const Table& table();
};
extern thread_local File<VBATCHCS2LOCTRF> VBCS;

/// A line of a cost simulation.
struct VCS2LOCTRF : OutstandingGoods {
    std::string TRNo;
    int LineNo = 0;
    std::string LocationID;  ///< Where the goods are taken from.

    static constexpr TableKey PK{"TRNo, LineNo"};
    static const Table& table();
};

/// A line of an approved inter-site transfer.
struct VROT_OUTSTANDING : OutstandingGoods {
    std::string OrderNo;
    std::string SiteID;  ///< With Sys, the order's key.
    int Sys = 0;
    int ROLineNo = 0;  ///< The order line that it served.
    std::string IntransitLocID;
    std::string DestinationLocID;
    std::string ROTNo;
    int ROTLineNo = 0;

    static constexpr TableKey PK_{"ROTNo, ROTLineNo"};
    static constexpr TableKey KEY_{"ROTNo, ROLineNo, ROTLineNo"};
    static const Table& table();
};
extern thread_local File<VROT_OUTSTANDING> VROT;

/// An approved inter-site transfer that has a listed line, with its order.
struct VRO_TRF2RCP {
    std::string OrderNo;
    std::string SiteID;  ///< With Sys, the order's key.
    int Sys = 0;
    Date TRDate;  ///< Of the order.
    std::string OrderToSiteID;
    std::string IntransitLocID;
    std::string DestinationLocID;
    std::string ROTNo;
    Date ROTDate;

    static constexpr TableKey ROTNO_{"ROTNo"};
    static constexpr TableKey ORDERNO_{"OrderNo, ROTNo"};
    static const Table& table();
};
extern thread_local File<VRO_TRF2RCP> VRO2;

/// An order that has such a transfer.
struct VRO_TRF2RCP2 {
    std::string OrderNo;
    std::string SiteID;
    int Sys = 0;
    Date TRDate;
    std::string OrderToSiteID;
    std::string IntransitLocID;
    std::string DestinationLocID;

    static constexpr TableKey KEY_ORDERNO{"OrderNo"};
    static const Table& table();
};
extern thread_local File<VRO_TRF2RCP2> VRO3;

}  // namespace stock
