#pragma once

#include <string>

#include "platform/database/file.h"

// Who may work where, and the working context with which each login starts.
namespace stock {

/// A login. Its ranges include both ends.
struct ZKLOGIN {
    std::string LoginID;
    std::string LoginName;
    std::string UserGroup;
    int UserLevel = 0;   ///< 3 is a supervisor.
    std::string SiteID;  ///< The site, entity, transaction type and project that it starts with.
    std::string EntityID;
    std::string INTrType;
    std::string DefaultProjectID;
    std::string SiteID1;
    std::string SiteID2;
    std::string Entity1;
    std::string Entity2;
    int FromCustGroup = 0;
    int ToCustGroup = 0;
    int Range1 = 0;  ///< The item groups offered on transfers.
    int Range2 = 0;
    int DBAdjBC = 0;  ///< How items are entered on debit lines, credit lines and transfer lines: 2 is by barcode.
    int CRAdjBC = 0;
    int TransferLocBC = 0;
    int ImmediateApprove = 0;
    int ManualCalcDebit = 0;  ///< 1: a new adjustment starts with manual calculation.
    int ManualCalcCredit = 0;
    int CalculateNetStock = 0;  ///< Not 0: location pick lists show quantities.
    std::string CCFormType;     ///< "1": a cost centre is typed by its id, not chosen by its name.

    static constexpr TableKey KEY1{"LoginID"};
    static const Table& table();
};

/// The entities that a login may use.
struct LOGINENTITIES {
    std::string LoginID;
    std::string EntityID;

    static constexpr TableKey KEY1{"LoginID, EntityID"};
    static const Table& table();
};
extern thread_local File<LOGINENTITIES> LGE;

/// A login's own value of a setting.
struct ZKPRESERVED {
    std::string App;
    std::string LoginID;
    std::string Section;
    std::string KeyName;
    std::string KeyValue;

    static constexpr TableKey KEY1{"App, LoginID, Section, KeyName"};
    static const Table& table();
};

}  // namespace stock
