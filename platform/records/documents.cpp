/*
 * Describes how documents, their lines, approvers and totals are stored, and defines the file
 * objects that hold such rows. SiteID and Sys tie the tables together: they are the whole key of a
 * header and of its totals, and the start of the key of lines, approver rows and displayed
 * quantities. As the database assigns Sys, a new header has to be stored before rows can be keyed
 * to it. The descriptions are shared by all threads, but the file objects are thread_local, so a
 * document loaded on one thread must be loaded again on another.
 */
#include "platform/records/documents.h"

#include "platform/records/column.h"

namespace stock {

// The columns follow the order of the struct's members, which makes the two lists easy to compare
// when a field is added. Approved, Void_ and the totals are listed although the database keeps
// them, because a buffer still has to receive their values when a header is read.
const Table& INTRANSHDR::table() {
    using Record = INTRANSHDR;
    // TrNo has 15 places, so a temporary number is a colon and at most 14 digits. With ":1042"
    // hasTemporaryNumber() is true and hasFinalNumber() false, with "1042" it is the reverse, and
    // with an empty TrNo both are false. Short and Byte mark columns that are narrower than the
    // int members behind them, so codes and flags must stay within the smaller range.
    static const Table table{"INTransHdr",
                             KEY1,
                             {COLUMN(SiteID, 10),
                              COLUMN(Sys),
                              COLUMN(PeriodID),
                              COLUMN(EntityID, 10),
                              COLUMN(XRPeriod),
                              COLUMN(TrNo, 15),
                              COLUMN(TrManualRef, 25),
                              COLUMN(TrManualRef2, 25),
                              COLUMN(TrDate),
                              COLUMN(TrTime),
                              COLUMN(TrType, 5),
                              COLUMN(TransCode, Short),
                              COLUMN(ProjectID, 10),
                              COLUMN(TrDate2),
                              COLUMN(TrDate3),
                              COLUMN(CustBillTo, 10),
                              COLUMN(CustTaxTo, 10),
                              COLUMN(TOP_ID, 10),
                              COLUMN(HeaderStatusChar, 1),
                              COLUMN(TaxInvoiceNo, 25),
                              COLUMN(TaxInvoiceDate),
                              COLUMN(TaxSubmitDate),
                              COLUMN(HeaderNote, 500),
                              COLUMN(FooterNote, 500),
                              COLUMN(Created_by, 12),
                              COLUMN(Changed_by, 12),
                              COLUMN(Approved, Short),
                              COLUMN(CurrencyID, 3),
                              COLUMN(Posted, Short),
                              COLUMN(PriceID, 10),
                              COLUMN(CounterCOAID),
                              COLUMN(LocationID, 10),
                              COLUMN(LocationID2, 10),
                              COLUMN(MANUALCALC_, Short),
                              COLUMN(InvoiceNo, 15),
                              COLUMN(OrderNo, 15),
                              COLUMN(Printed, Byte),
                              COLUMN(Void_, Byte),
                              COLUMN(String1, 80),
                              COLUMN(String2, 80),
                              COLUMN(String3, 80),
                              COLUMN(String4, 80),
                              COLUMN(Numeric1),
                              COLUMN(TransferToFA, Short),
                              COLUMN(NetAmt),
                              COLUMN(ControlTotal),
                              COLUMN(ContraListID, 10),
                              COLUMN(Mf, Short),
                              COLUMN(MfRet, Short),
                              COLUMN(RO_, Short),
                              COLUMN(Saved_, Short),
                              COLUMN(Date1),
                              COLUMN(Taxable),
                              COLUMN(COGS1),
                              COLUMN(COGS2),
                              COLUMN(ApprovalDtlID),
                              COLUMN(ApprovalBegun)}};
    return table;
}
thread_local File<INTRANSHDR> INT4{"INT4"};
// Has the same type and table as INT4 but a buffer of its own, so two headers can be held at once
// and loading one leaves the other as it was.
thread_local File<INTRANSHDR> COS{"COS"};

// A transfer takes up two rows for each line. If the line with TransCode 21 has LineNo 3,
// companionNo() gives 4, and that row holds the same two locations the other way round. LineNo 4
// is then not free for another line, and LocationID and LocationID2 need the same width, here 10,
// because their values change places.
const Table& INTRANSDTL::table() {
    using Record = INTRANSDTL;
    // ROTNo takes the number of a shipment, so it needs the 15 places of the header's TrNo. The
    // defaulted operator== of the struct compares the cost fields too, and the database sets
    // these: a line that is written and read back can differ from an earlier copy though nobody
    // edited it.
    static const Table table{"INTransDtl",
                             KEY1,
                             {COLUMN(SiteID, 10),
                              COLUMN(Sys),
                              COLUMN(LineNo),
                              COLUMN(TransCode, Short),
                              COLUMN(ItemID, 30),
                              COLUMN(Barcode, 30),
                              COLUMN(PeriodID),
                              COLUMN(LocationID, 10),
                              COLUMN(LocationID2, 10),
                              COLUMN(ProjectID, 10),
                              COLUMN(QT),
                              COLUMN(UnitID, 5),
                              COLUMN(Qty),
                              COLUMN(Qty2),
                              COLUMN(Description, 1000),
                              COLUMN(Remarks, 100),
                              COLUMN(Length_),
                              COLUMN(Width_),
                              COLUMN(Height),
                              COLUMN(Diameter),
                              COLUMN(UnitPrice),
                              COLUMN(PriceFlag, Short),
                              COLUMN(GrossAmt),
                              COLUMN(Taxable),
                              COLUMN(TransferAmt),
                              COLUMN(OrderNo, 15),
                              COLUMN(OrderLineNo),
                              COLUMN(InvoiceNo, 15),
                              COLUMN(COGSUnit),
                              COLUMN(COGSUnit2),
                              COLUMN(NEWLOT_, Byte),
                              COLUMN(LineItemKind, 1),
                              COLUMN(Minus_, Short),
                              COLUMN(String1, 80),
                              COLUMN(Numeric1),
                              COLUMN(TrailerType, Short),
                              COLUMN(LinkLineNo),
                              COLUMN(ROTNo, 15),
                              COLUMN(ROTLineNo),
                              COLUMN(String2, 80),
                              COLUMN(String3, 80),
                              COLUMN(String4, 80),
                              COLUMN(Changed_by, 12),
                              COLUMN(FA_No, 15),
                              COLUMN(COGS1),
                              COLUMN(COGS2),
                              COLUMN(StockValue1),
                              COLUMN(StockValue2),
                              COLUMN(IssuedBefore),
                              COLUMN(HeldAfter)}};
    return table;
}
thread_local File<INTRANSDTL> INT2{"INT2"};

// The key uses the approver's position and not the person. As the positions have no gaps, taking
// out the second of three approvers means that the third becomes number 2. KEY2, which leads to a
// row by ApproverID, is declared in the struct but is not part of this description.
const Table& INTRANSHDRAPPROVAL::table() {
    using Record = INTRANSHDRAPPROVAL;
    static const Table table{"INTransHdrApproval",
                             KEY1,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(ApproverNo, Short), COLUMN(ApproverID, 12),
                              COLUMN(Approved, Short), COLUMN(GroupNo, Byte), COLUMN(ApprovedDate)}};
    return table;
}
thread_local File<INTRANSHDRAPPROVAL> INT6{"INT6"};

// Without a LineNo in its key, a row stands for a whole document and is found with the SiteID and
// Sys of its header.
const Table& VSUMINTRANSDTL::table() {
    using Record = VSUMINTRANSDTL;
    static const Table table{
        "vSumINTransDtl",
        PK_,
        {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(COGS1), COLUMN(COGS2), COLUMN(GrossAmt), COLUMN(Taxable),
         COLUMN(TaxAmt), COLUMN(NetAmt), COLUMN(DiscRnd), COLUMN(NetAmt1), COLUMN(NetAmt2)}};
    return table;
}
thread_local File<VSUMINTRANSDTL> VSU{"VSU"};

// Shares the three key fields of INTRANSDTL, so the row for a line is found with that line's own
// values. UnitCalc is 10 wide where a line's UnitID has 5, which leaves room for the VolumeUnit of
// an item, also 10.
const Table& VINTRANSDTLQTYCALC::table() {
    using Record = VINTRANSDTLQTYCALC;
    static const Table table{"vINTransDtlQtyCalc",
                             PK,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(QtyCalc), COLUMN(UnitCalc, 10)}};
    return table;
}
thread_local File<VINTRANSDTLQTYCALC> VINDQC{"VINDQC"};

}  // namespace stock
