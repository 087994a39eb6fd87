#pragma once

#include <string>

#include "platform/database/file.h"

// The series from which tax invoices are numbered.
namespace stock {

/// The series of an entity's branch.
struct ZKTAXINVOICENO {
    std::string EntityID;
    std::string SiteID;
    std::string PrefixStr;
    int LastNo = 0;  ///< The next number to give.
    std::string AuthorLine1;
    std::string AuthorLine2;
    std::string TaxRegNo;
    Date TaxRegDate;
    std::string TaxID;
    std::string CompanyName;
    std::string CompanyAddress;
    int SimpleLastNo = 0;
    std::string BranchCode;

    static constexpr TableKey KEY1{"EntityID, BranchCode"};
    static const Table& table();
};
extern thread_local File<ZKTAXINVOICENO> ZKT4;

/// A transaction type that draws its numbers from a series.
struct ZK_INTAXINVOICESET {
    std::string EntityID;
    std::string BranchCode;
    std::string TrType;

    static constexpr TableKey KEY1{"EntityID, BranchCode, TrType"};
    static constexpr TableKey FK_ENT_TRTYPE{"EntityID, TrType, BranchCode"};
    static const Table& table();
};
extern thread_local File<ZK_INTAXINVOICESET> ZKINTS;

}  // namespace stock
