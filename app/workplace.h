#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "platform/host/globals.h"
#include "platform/records/setup.h"

namespace stock {

/// Where a login works, and what it may choose there.
struct Workplace {
    /// What Database::open() takes. It may hold a password, so it is never shown.
    std::string database;
    std::string companyName;
    std::string userName;
    WorkingContext context;
    std::vector<ZKSITE> sites;
    std::vector<ZKENTITY> entities;
    std::vector<ZKPERIOD> periods;
};

/// Finds the login in the database of the options. The embedded database is created on first use.
Result<Workplace> enterWorkplace(const Options& options);
/// Makes the database of the options from their data file.
Status createDatabase(const Options& options);

std::string_view sampleCompany();

}  // namespace stock
