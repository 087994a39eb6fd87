#pragma once

#include <string>

#include "platform/database/file.h"

// The company, its sites, entities, periods, projects and settings.
namespace stock {

/// The one row, with ID 1.
struct ZKCOMPANY {
    int ID = 0;
    std::string CompanyName;
    std::string Address;
    std::string CCY1;  ///< The first home currency, in which documents are kept.
    std::string CCY2;  ///< The second home currency.

    static constexpr TableKey KEY1{"ID"};
    static const Table& table();
};

struct ZKSITE {
    std::string SiteID;
    std::string SiteName;

    static constexpr TableKey KEY1{"SiteID"};
    static const Table& table();
};

/// A legal entity.
struct ZKENTITY {
    std::string EntityID;
    std::string EntityName;
    int SystemErrorCOAID = 0;  ///< Takes what a journal has no other account for.

    static constexpr TableKey KEY1{"EntityID"};
    static const Table& table();
};
extern thread_local File<ZKENTITY> ZKE;

/// An accounting period. Later periods have higher numbers.
struct ZKPERIOD {
    int PeriodID = 0;
    Date StartDate;
    Date EndDate;
    int PeriodStatus = 0;

    /// A status other than 0, 1 and 2 is neither open nor closed.
    bool isOpen() const { return PeriodStatus == 0; }
    bool isClosed() const { return PeriodStatus == 1 || PeriodStatus == 2; }
    bool contains(Date date) const { return StartDate <= date && date <= EndDate; }

    static constexpr TableKey KEY1{"PeriodID"};
    static const Table& table();
};
extern thread_local File<ZKPERIOD> ZKP;

struct ZKPROJECTS {
    std::string ProjectID;
    std::string ProjectName;
    int ProjectItemsOnly = 0;  ///< 1: its documents take only the items of VPROJECTITEMS.
    int ProjectClosed = 0;

    static constexpr TableKey KEY1{"ProjectID"};
    static const Table& table();
};
extern thread_local File<ZKPROJECTS> ZKP2;

/// A setting. Those that hold for the whole company have "G" for both qualifiers.
struct ZKCONFIG {
    std::string ConfigID;
    std::string Qualifier1;
    std::string Qualifier2;
    std::string ConfigValue;

    static constexpr TableKey ZKCONFIG_PK{"ConfigID, Qualifier1, Qualifier2"};
    static const Table& table();
};
extern thread_local File<ZKCONFIG> ZKC1;

}  // namespace stock
