#pragma once

#include <string>

#include "platform/database/file.h"

// Currencies and their exchange rates.
namespace stock {

struct ZKCURRENCY {
    std::string CurrencyID;
    std::string Description;

    static constexpr TableKey KEY1{"CurrencyID"};
    static const Table& table();
};

/// The days for which the rates of one exchange-rate type hold.
struct ZKXRPERIOD {
    int XRPeriod = 0;
    Date Date1;
    Date Date2;
    std::string XRType;

    static constexpr TableKey KEY1{"XRPeriod"};
    static constexpr TableKey FK_ZKXRPERIOD_REF_ZKXRTYPE{"XRType, XRPeriod"};
    static const Table& table();
};
extern thread_local File<ZKXRPERIOD> ZKX3;

/// One CCY2 is worth Rate CCY1.
struct ZKXRATE {
    int XRPeriod = 0;
    std::string CCY1;
    std::string CCY2;
    double Rate = 0;

    static constexpr TableKey KEY1{"XRPeriod, CCY1, CCY2"};
    static const Table& table();
};
extern thread_local File<ZKXRATE> ZKX4;

}  // namespace stock
