#pragma once

#include <string>

#include "platform/database/file.h"

// The spread of an adjustment's amount over cost centres.
namespace stock {

/// The share of one cost centre in one dimension.
struct INTRCCDTL {
    std::string SiteID;
    int Sys = 0;
    int CC_No = 0;  ///< The dimension.
    std::string CC_ID;
    int Pct_ = 0;  ///< 1: entered as a percentage, 0: as an amount.
    Fixed<3> Pct;
    Decimal4 Amount;  ///< In the document's currency.
    Decimal4 Amount1;
    Decimal4 Amount2;

    static constexpr TableKey INTRCCDtl{"SiteID, Sys, CC_No, CC_ID"};
    static constexpr TableKey FK_INTRCCDTL_REF_INTRANSHDR{"SiteID, Sys"};
    static const Table& table();
};
extern thread_local File<INTRCCDTL> INT7;

/// The totals of a dimension; no row for one without lines.
struct VSUMINTRCCDTL {
    std::string SiteID;
    int Sys = 0;
    int CC_No = 0;
    Fixed<3> SumPct;
    Decimal4 SumAmount;

    static constexpr TableKey PK_{"SiteID, Sys, CC_No"};
    static constexpr TableKey FK_INTRANSHDR{"SiteID, Sys"};
    static const Table& table();
};
extern thread_local File<VSUMINTRCCDTL> VSUM6;

}  // namespace stock
