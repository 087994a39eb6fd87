#pragma once

#include <string>

#include "platform/database/file.h"

// Price lists and terms of payment.
namespace stock {

/// Terms of payment.
struct ZKTOPID {
    std::string TOP_ID;
    std::string Description;

    static constexpr TableKey KEY1{"TOP_ID"};
    static const Table& table();
};
extern thread_local File<ZKTOPID> ZKTP;

/// A version of a price list, in force from FromDate to ToDate.
struct INPRICEMASTER {
    std::string PriceID;
    int VersionNo = 0;
    std::string Description;
    std::string SP;  ///< "S" for a sales price list, "P" for a purchase one.
    Date FromDate;
    Date ToDate;
    int Hold = 0;

    static constexpr TableKey KEY1{"PriceID, VersionNo"};
    static constexpr TableKey FK_PRICEID{"PriceID, VersionNo"};
    static const Table& table();
};
extern thread_local File<INPRICEMASTER> INP3;

/// The price lists, each once.
struct VINPRICEMASTER {
    std::string PriceID;
    std::string SP;

    static constexpr TableKey KEY1{"PriceID"};
    static const Table& table();
};
extern thread_local File<VINPRICEMASTER> VINP;

struct INPRICELIST {
    std::string PriceID;
    std::string TOP_ID;
    std::string ItemID;
    std::string UnitID;
    Decimal4 Qty;  ///< The price holds from this quantity up.
    Decimal4 Price;
    std::string CurrencyID;
    int PriceFlag = 0;
    int VersionNo = 0;

    static constexpr TableKey KEY1{"PriceID, TOP_ID, ItemID, UnitID, Qty, VersionNo"};
    static const Table& table();
};
extern thread_local File<INPRICELIST> INP2;

}  // namespace stock
