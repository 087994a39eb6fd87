#pragma once

#include <filesystem>
#include <string>

#include "tests/support/company.h"

namespace stock::bench {

/// A company of approved debit adjustments, spread evenly over twelve monthly periods that end with this month.
struct CompanySize {
    std::string name;
    int documents = 0;
    int linesPerDocument = 0;
    int items = 0;
};

inline const CompanySize smallCompany{"small", 1'000, 10, 100};
inline const CompanySize largeCompany{"large", 100'000, 10, 1'000};

inline constexpr int periodCount = 12;

/// What a stored company is known by: the schema it was made for, and the month whose periods it holds.
std::string cacheKey();

/// Where the run works on a company: a copy of the stored SQLite file, or a database on the server of
/// STOCK_TEST_POSTGRES. A company that is not yet stored is made first, which takes minutes for the large one. A
/// database on the server that already holds the company is taken as it is.
std::string prepareCompany(Engine engine, const CompanySize& size, const std::filesystem::path& folder);

/// The name of the company's database on the server.
std::string serverDatabaseName(const CompanySize& size);

/// The company's database on the server as the login reaches it. There a login is the role that connects, which is
/// made here where it is missing and granted the company's tables, as the server's administrator does for a login
/// that is added later.
std::string serverLocationFor(const CompanySize& size, const std::string& login);

/// The number of a document in the middle of this month's period.
std::string numberInCurrentPeriod(const CompanySize& size);

}  // namespace stock::bench
