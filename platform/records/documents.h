#pragma once

#include <string>

#include "platform/database/file.h"

// Documents, their lines, approvers and totals.
namespace stock {

namespace TransCode {
inline constexpr int Debit = 5;
inline constexpr int Credit = 6;
/// The header of every kind of transfer.
inline constexpr int Transfer = 20;
/// A transfer's line and the lots that leave with it.
inline constexpr int TransferOut = 21;
/// Its companion and the lots that arrive.
inline constexpr int TransferIn = 22;
}  // namespace TransCode

namespace TransferKind {
inline constexpr int Location = 0;
inline constexpr int InterSite = 1;
inline constexpr int Receipt = 2;
}  // namespace TransferKind

/// A document of any kind. The database assigns Sys and a temporary number, and keeps Approved, Void_ and the totals:
/// what a buffer holds in those fields is never stored.
struct INTRANSHDR {
    std::string SiteID;
    int Sys = 0;
    int PeriodID = 0;
    std::string EntityID;
    int XRPeriod = 0;
    std::string TrNo;  ///< A colon and digits until the document is numbered.
    std::string TrManualRef;
    std::string TrManualRef2;  ///< On a receipt, the number of the shipment.
    Date TrDate;
    Time TrTime;
    std::string TrType;
    int TransCode = 0;
    std::string ProjectID;
    Date TrDate2;
    Date TrDate3;
    std::string CustBillTo;
    std::string CustTaxTo;
    std::string TOP_ID;
    std::string HeaderStatusChar;
    std::string TaxInvoiceNo;
    Date TaxInvoiceDate;
    Date TaxSubmitDate;
    std::string HeaderNote;
    std::string FooterNote;
    std::string Created_by;
    std::string Changed_by;
    int Approved = 0;
    std::string CurrencyID;
    int Posted = 0;
    std::string PriceID;
    int CounterCOAID = 0;  ///< The contra account; on a transfer the tick "Do not auto-download".
    std::string LocationID;
    std::string LocationID2;
    int MANUALCALC_ = 0;    ///< 1: the lines' values are entered by hand.
    std::string InvoiceNo;  ///< The cost simulation that the lines came from.
    std::string OrderNo;
    int Printed = 0;
    int Void_ = 0;
    std::string String1;
    std::string String2;
    std::string String3;
    std::string String4;
    double Numeric1 = 0;
    int TransferToFA = 0;
    Decimal4 NetAmt;        ///< The sum of the lines' GrossAmt.
    Decimal4 ControlTotal;  ///< The sum of the lines' QT.
    std::string ContraListID;
    int Mf = 0;
    int MfRet = 0;
    int RO_ = 0;  ///< A TransferKind.
    int Saved_ = 0;
    Date Date1;

    // The ledger's own.
    Decimal4 Taxable;
    Decimal4 COGS1;
    Decimal4 COGS2;
    int ApprovalDtlID = 0;  ///< The detail of the approval set from which the approver rows came.
    int ApprovalBegun = 0;  ///< 1 while an approver row is marked.

    bool isTransfer() const { return TransCode == TransCode::Transfer; }
    bool hasTemporaryNumber() const { return TrNo.starts_with(':'); }
    bool hasFinalNumber() const { return !TrNo.empty() && !hasTemporaryNumber(); }

    static constexpr TableKey KEY1{"SiteID, Sys"};
    static constexpr TableKey TRNO_{"TrNo"};
    static constexpr TableKey TRDATE_{"TrDate"};
    static constexpr TableKey KEY_PROJECTID{"ProjectID"};
    static constexpr TableKey LOC1{"LocationID"};
    static constexpr TableKey LOC2{"LocationID2"};
    static constexpr TableKey FK_MF_ORDERHDR{"OrderNo"};
    static constexpr TableKey FK_INTRANSHDR_REF_ZKTRTYPE{"TrType"};
    static constexpr TableKey FK_INTRANSHDR_REF_INPRICEMASTER{"PriceID"};
    static constexpr TableKey FK_INTRANSHDR_REF3_ARCUSTOMER{"CustTaxTo"};
    static const Table& table();
};
extern thread_local File<INTRANSHDR> INT4;
extern thread_local File<INTRANSHDR> COS;

/// A line of a document. The database assigns LineNo, sets the costs and keeps the companion of a transfer line. It
/// does so for what a file object writes: a statement may change nothing but stamps, texts and extra fields.
struct INTRANSDTL {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    int TransCode = 0;
    std::string ItemID;
    std::string Barcode;
    int PeriodID = 0;
    std::string LocationID;   ///< Where the stock moves: From on a transfer line, To on its companion.
    std::string LocationID2;  ///< The other side of a transfer.
    std::string ProjectID;
    Decimal4 QT;  ///< As entered, in UnitID.
    std::string UnitID;
    Decimal4 Qty;   ///< In the item's inventory unit.
    Decimal4 Qty2;  ///< In the item's second unit.
    std::string Description;
    std::string Remarks;
    Decimal4 Length_;
    Decimal4 Width_;
    Decimal4 Height;
    Decimal4 Diameter;
    Decimal4 UnitPrice;
    int PriceFlag = 0;
    Decimal4 GrossAmt;
    Decimal4 Taxable;
    Decimal4 TransferAmt;
    std::string OrderNo;
    int OrderLineNo = 0;
    std::string InvoiceNo;     ///< The cost simulation, whose line is then in OrderLineNo.
    Decimal4 COGSUnit;         ///< The cost of an inventory unit in the first home currency.
    Decimal4 COGSUnit2;        ///< The same in the second.
    int NEWLOT_ = 0;           ///< 1: the line creates its lots.
    std::string LineItemKind;  ///< "N" for a stock item, "T" for a service.
    int Minus_ = 0;            ///< 1: it took more than the location held.
    std::string String1;
    double Numeric1 = 0;
    int TrailerType = 0;  ///< 9 locks the line.
    int LinkLineNo = 0;
    std::string ROTNo;  ///< On a receipt, the shipment and its line.
    int ROTLineNo = 0;
    std::string String2;
    std::string String3;
    std::string String4;
    std::string Changed_by;
    std::string FA_No;  ///< The fixed-asset addition made from the line.

    // The ledger's own.
    Decimal4 COGS1;  ///< The value that the line moves, in each home currency.
    Decimal4 COGS2;
    Decimal4 StockValue1;  ///< What the stock gained by it, or lost if negative; the rest is a variance.
    Decimal4 StockValue2;
    Decimal4 IssuedBefore;  ///< What the location had issued when the line brought its stock in.
    Decimal4 HeldAfter;     ///< The stock of which it then became a part.

    bool operator==(const INTRANSDTL&) const = default;
    bool isLocked() const { return TrailerType == 9; }
    /// A transfer line, whose companion follows it.
    bool hasCompanion() const { return TransCode == TransCode::TransferOut; }
    /// The number of a transfer line's companion, which holds the arriving lots.
    int companionNo() const { return LineNo + 1; }

    static constexpr TableKey KEY1{"SiteID, Sys, LineNo"};
    static constexpr TableKey FK_INTRANSDTL_REF_INTRANSHDR{"SiteID, Sys"};
    static constexpr TableKey KEY_ITEMID{"ItemID"};
    static const Table& table();
};
extern thread_local File<INTRANSDTL> INT2;

/// An approver of a document. The rows are numbered from 1 without gaps.
struct INTRANSHDRAPPROVAL {
    std::string SiteID;
    int Sys = 0;
    int ApproverNo = 0;
    std::string ApproverID;
    int Approved = 0;
    int GroupNo = 0;
    Date ApprovedDate;

    static constexpr TableKey KEY1{"SiteID, Sys, ApproverNo"};
    static constexpr TableKey KEY2{"SiteID, Sys, ApproverID"};
    static const Table& table();
};
extern thread_local File<INTRANSHDRAPPROVAL> INT6;

/// The totals of a document. Adjustments are approved by NetAmt1, transfers by COGS1.
struct VSUMINTRANSDTL {
    std::string SiteID;
    int Sys = 0;
    Decimal4 COGS1;
    Decimal4 COGS2;
    Decimal4 GrossAmt;
    Decimal4 Taxable;
    Decimal4 TaxAmt;
    Decimal4 NetAmt;
    Decimal4 DiscRnd;
    Decimal4 NetAmt1;
    Decimal4 NetAmt2;

    static constexpr TableKey PK_{"SiteID, Sys"};
    static const Table& table();
};
extern thread_local File<VSUMINTRANSDTL> VSU;

/// The quantity and unit that a list shows for a line: as entered, or the volume of a volume item.
struct VINTRANSDTLQTYCALC {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    Decimal4 QtyCalc;
    std::string UnitCalc;

    static constexpr TableKey PK{"SiteID, Sys, LineNo"};
    static const Table& table();
};
extern thread_local File<VINTRANSDTLQTYCALC> VINDQC;

}  // namespace stock
