#pragma once

#include <string>

#include "platform/database/file.h"

// Transaction types, the logins that may use them and the approval sets that they follow.
namespace stock {

struct ZKTRTYPE {
    std::string TrType;
    std::string SiteID;
    std::string Description;
    std::string ManualNumbering;
    int TransCode = 0;
    std::string ApprovalSetID;
    std::string XRType;
    int PriceListType = 0;
    int SalesOrderLink = 0;
    int UseProject = 0;
    std::string EntityID;  ///< The default entity of its documents, if any.
    int RO_ = 0;  ///< Transfers: 0 between locations, 1 to another site, 2 from another site, 3 multi-location.
    int WorkOrderLink = 0;
    int UseMF = 0;  ///< 1: a manufacturing type, which the type lists leave out.

    bool isNumberedByHand() const { return ManualNumbering == "1"; }
    bool usesPriceList() const { return PriceListType == 1; }
    bool needsProject() const { return UseProject == 1; }
    bool isMultiLocation() const { return RO_ == 3; }
    bool isOrderLinked() const { return SalesOrderLink == 1 || WorkOrderLink == 1; }

    static constexpr TableKey KEY1{"TrType"};
    static const Table& table();
};
extern thread_local File<ZKTRTYPE> ZKT;

/// Grants a type to a login.
struct ZKTRTYPEUSERS {
    std::string TrType;
    std::string LoginID;

    static constexpr TableKey PK{"TrType, LoginID"};
    static const Table& table();
};
extern thread_local File<ZKTRTYPEUSERS> ZKTU;

struct ZKAPPROVALSET {
    std::string ApprovalSetID;
    std::string Description;

    static constexpr TableKey KEY1{"ApprovalSetID"};
    static const Table& table();
};
extern thread_local File<ZKAPPROVALSET> ZKA;

/// How a set approves amounts from FromAmount up to the FromAmount of its next detail, in the first home currency.
struct ZKAPPROVALSETDTL {
    int ApprovalDtlID = 0;
    std::string ApprovalSetID;
    Decimal4 FromAmount;
    int Sequential_ = 0;  ///< 1: approvers act in order.
    int Partial_ = 0;     ///< 1: Minimal approvers are enough.
    int Minimal = 0;
    int Group_ = 0;  ///< 1: the order runs by group, not by approver.

    static constexpr TableKey PK_{"ApprovalDtlID"};
    static const Table& table();
};
extern thread_local File<ZKAPPROVALSETDTL> ZKA2;

/// The approvers of a set's detail, in their order.
struct ZKAPPROVALSETUSERS {
    int ApprovalDtlID = 0;
    int ApproverNo = 0;
    std::string ApproverID;
    int GroupNo = 0;

    static constexpr TableKey KEY1{"ApprovalDtlID, ApproverNo"};
    static const Table& table();
};

}  // namespace stock
