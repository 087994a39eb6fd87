#pragma once

#include <string>

#include "platform/database/file.h"

// The journals that posting hands to the general ledger.
namespace stock {

/// The journal of a posted document, or of the variances that a void or deleted one left behind. The latter has no
/// SourceTrNo, since another document may take the number.
struct GLTRHDR {
    std::string SiteID;
    int Sys = 0;
    std::string SourceTrNo;
    std::string EntityID;
    int PeriodID = 0;
    Date TrDate;
    int JournalPosted = 0;  ///< 1 once the general ledger has taken it: the document can no longer be unposted.
    std::string Remarks;

    static constexpr TableKey KEY1{"SiteID, Sys"};
    static constexpr TableKey INDEX_1{"SourceTrNo"};
    static const Table& table();
};
extern thread_local File<GLTRHDR> GLT6;

/// The total of one account in a journal, in each home currency: positive is debit, negative is credit.
struct GLTRDTL {
    std::string SiteID;
    int Sys = 0;
    int COAID = 0;
    Decimal4 Amount1;
    Decimal4 Amount2;

    static constexpr TableKey KEY1{"SiteID, Sys, COAID"};
    static const Table& table();
};

}  // namespace stock
