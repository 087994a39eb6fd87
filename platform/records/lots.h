#pragma once

#include <string>

#include "platform/database/file.h"

// The lots of lines, and the lots in stock.
namespace stock {

/// A lot of a line. The database gives it the TransCode of that line.
struct INTRANSLOT {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    std::string LotID;
    Decimal4 QT;  ///< In UnitID.
    Date Expired;
    std::string UnitID;
    Decimal4 Qty;  ///< In the item's inventory unit.
    std::string ManualRef;
    std::string Remarks;
    int TransCode = 0;
    int Mirrored = 0;  ///< 1: the database's copy, at the companion, of a lot that leaves.

    static constexpr TableKey INTransLot{"SiteID, Sys, LineNo, LotID"};
    static constexpr TableKey FK1{"SiteID, Sys, LineNo"};
    static const Table& table();
};
extern thread_local File<INTRANSLOT> INTL;

/// A detail id under a lot.
struct INTRANSLOTDTL {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    std::string LotID;
    std::string DtlID;
    Decimal4 Qty;

    static constexpr TableKey INTransLotDtl{"SiteID, Sys, LineNo, LotID, DtlID"};
    static const Table& table();
};
extern thread_local File<INTRANSLOTDTL> INTLD;

/// The lot totals of a line; no row for a line without lots.
struct VSUMINTRANSLOT {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    Decimal4 TotalQT;
    Decimal4 TotalQty;

    static constexpr TableKey PK{"SiteID, Sys, LineNo"};
    static const Table& table();
};
extern thread_local File<VSUMINTRANSLOT> VSML;

/// What a location that keeps lots holds of a lot. The row stays at zero as long as a document names the lot there.
struct INLOTBALANCE {
    std::string ItemID;
    std::string LocationID;
    std::string LotID;
    Decimal4 Qty;
    Date Expired;     ///< As last received.
    int Entries = 0;  ///< How many lot rows make it up.

    static constexpr TableKey KEY1{"ItemID, LocationID, LotID"};
    static const Table& table();
};
extern thread_local File<INLOTBALANCE> INLB;

}  // namespace stock
