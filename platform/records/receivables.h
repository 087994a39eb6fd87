#pragma once

#include <string>

#include "platform/database/file.h"

// What customers owe and have paid, which the receivables module keeps.
namespace stock {

/// The TransCode of a receivables document.
namespace ReceivableCode {
inline constexpr int Payment = 1;
inline constexpr int Advance = 2;
inline constexpr int Invoice = 3;
inline constexpr int CreditNote = 4;
}  // namespace ReceivableCode

struct RPTRANSHDR {
    std::string SiteID;
    int Sys = 0;
    std::string EntityID;
    std::string TrNo;
    Date TrDate;
    Date DueDate;
    int TransCode = 0;
    std::string CustID;
    std::string Description;
    std::string TaxInvoiceNo;
    std::string CurrencyID;
    Decimal4 NetAmt;       ///< Positive when it adds to the customer's debt.
    Decimal4 Outstanding;  ///< The part of NetAmt that is not settled yet.

    static constexpr TableKey KEY1{"SiteID, Sys"};
    static constexpr TableKey CUST{"CustID, TrDate, SiteID, Sys"};
    static const Table& table();
};
extern thread_local File<RPTRANSHDR> RPT;

}  // namespace stock
