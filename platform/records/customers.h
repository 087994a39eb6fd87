#pragma once

#include <string>

#include "platform/database/file.h"

// Customers and what they are grouped by.
namespace stock {

struct ARCUSTOMER {
    std::string CustID;
    std::string CustName;
    std::string Address;
    std::string Phones;
    std::string City;
    std::string State;
    std::string CountryID;
    std::string AreaID;
    std::string SalesRepID;
    std::string GL_GroupID;
    std::string GroupA_ID;
    std::string GroupB_ID;
    std::string GroupC_ID;
    std::string GroupD_ID;
    int BlockAR_ = 0;  ///< 1: blocked for receivables.
    int BlockSO_ = 0;  ///< 1: blocked for sales orders.
    int CustGroupID = 0;
    std::string CurrencyID;
    std::string PriceID;
    int CreditStatus = 0;  ///< 1 normal, 2 doubtful, otherwise closed.
    Decimal4 CreditLimit;
    int IgnoreCL_ = 0;
    std::string TaxTransactionCode;  ///< The first two digits of its tax-invoice numbers.

    static constexpr TableKey KEY1{"CustID"};
    static constexpr TableKey FK_PRICEID{"PriceID, CustID"};
    static const Table& table();
};
extern thread_local File<ARCUSTOMER> ARC7;

/// A second buffer over the customers, which the adjustment forms use.
using ARCUSTOMER3 = ARCUSTOMER;
extern thread_local File<ARCUSTOMER3> ARC2;

/// The terms of payment open to a customer.
struct ARCUSTTOPID {
    std::string CustID;
    std::string TOP_ID;

    static constexpr TableKey CUST{"CustID, TOP_ID"};
    static const Table& table();
};
extern thread_local File<ARCUSTTOPID> ARC17;

/// The captions of the four groupings: one row, with ID 1.
struct ARTABLENAMES {
    int ID = 0;
    std::string GroupA_Caption;
    std::string GroupB_Caption;
    std::string GroupC_Caption;
    std::string GroupD_Caption;

    static constexpr TableKey KEY1{"ID"};
    static const Table& table();
};
extern thread_local File<ARTABLENAMES> ART;

struct ARCUSTOMERGROUPA {
    std::string GroupA_ID;
    std::string Description;

    static constexpr TableKey KEY1{"GroupA_ID"};
    static const Table& table();
};
extern thread_local File<ARCUSTOMERGROUPA> ARC11;

struct ARCUSTOMERGROUPB {
    std::string GroupB_ID;
    std::string Description;

    static constexpr TableKey KEY1{"GroupB_ID"};
    static const Table& table();
};
extern thread_local File<ARCUSTOMERGROUPB> ARC8;

struct ARCUSTOMERGROUPC {
    std::string GroupC_ID;
    std::string Description;

    static constexpr TableKey KEY1{"GroupC_ID"};
    static const Table& table();
};
extern thread_local File<ARCUSTOMERGROUPC> ARC9;

struct ARCUSTOMERGROUPD {
    std::string GroupD_ID;
    std::string Description;

    static constexpr TableKey KEY1{"GroupD_ID"};
    static const Table& table();
};
extern thread_local File<ARCUSTOMERGROUPD> ARC10;

/// Customers that are booked on the same accounts.
struct ARGLGROUP {
    std::string ID;
    std::string Description;

    static constexpr TableKey KEY1{"ID"};
    static const Table& table();
};
extern thread_local File<ARGLGROUP> ARG;

struct ARSALESREP {
    std::string SalesRepID;
    std::string Name_;

    static constexpr TableKey KEY1{"SalesRepID"};
    static const Table& table();
};
extern thread_local File<ARSALESREP> ARS5;

/// A sales area.
struct ARAREAE {
    std::string AreaID;
    std::string Description;

    static constexpr TableKey KEY1{"AreaID"};
    static const Table& table();
};
extern thread_local File<ARAREAE> ARA5;

struct ZKCOUNTRY {
    std::string CountryID;
    std::string Name_;

    static constexpr TableKey KEY1{"CountryID"};
    static const Table& table();
};
extern thread_local File<ZKCOUNTRY> ZKC2;

}  // namespace stock
