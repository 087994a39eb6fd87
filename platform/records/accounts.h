#pragma once

#include <string>

#include "platform/database/file.h"

// The chart of accounts and the lists of contra accounts.
namespace stock {

struct GLCOA {
    int COAID = 0;
    std::string Code;
    std::string EntityID;
    std::string CashAccountID;  ///< The cash or bank account of the cash book that it stands for; empty for any other.
    int Blocked = 0;
    std::string LongDesc;
    int SystemAcc_ = 0;  ///< 0 for an ordinary account, else its class of system account.

    static constexpr TableKey KEY1{"COAID"};
    static constexpr TableKey CODE_{"Code, COAID"};
    static constexpr TableKey FK_GLCOA_REFERENCE_CACASHACCOUNTS{"CashAccountID, COAID"};
    static const Table& table();
};
extern thread_local File<GLCOA> GLC7;

/// An account in a list of contra accounts. One account may stand in several lists.
struct INRP_CONTRAACCLIST {
    std::string ListID;
    int COAID = 0;
    std::string Description;
    std::string Code;
    std::string Module_;   ///< The codes of the modules that may use the row.
    int TransferToFA = 0;  ///< 1: stock credited against it becomes a fixed asset.

    static constexpr TableKey KEY1{"ListID, COAID"};
    static constexpr TableKey FK_TO_GLCOA{"COAID, ListID"};
    static constexpr TableKey FK_TO_GLCOA2{"Code, ListID"};
    static const Table& table();
};
extern thread_local File<INRP_CONTRAACCLIST> INRP;

/// Grants a list to a login; it counts only while the setting LimitAdjCoaByUser is on.
struct INRP_CONTRAACCLISTUSERS {
    std::string ListID;
    std::string LoginID;

    static constexpr TableKey KEY1{"ListID, LoginID"};
    static const Table& table();
};
extern thread_local File<INRP_CONTRAACCLISTUSERS> INRU;

/// A transaction of the fixed-asset module. A credit line names the one made from it in FA_No.
struct FA_TRANS {
    std::string TRNo;
    int Transcode = 0;  ///< 1 is an addition.
    int Approved = 0;
    int Posted = 0;

    static constexpr TableKey KEY1{"TRNo"};
    static const Table& table();
};

}  // namespace stock
