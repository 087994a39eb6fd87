-- Documents, their lines, approvers and totals.
-- What the columns mean is told in platform/records/documents.h.

create table DBA.INTransHdr (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    PeriodID integer not null default 0,
    EntityID varchar(10) not null default '',
    XRPeriod integer not null default 0,
    TrNo varchar(15) not null default '',
    TrManualRef varchar(25) not null default '',
    TrManualRef2 varchar(25) not null default '',
    TrDate date,
    TrTime time,
    TrType varchar(5) not null default '',
    TransCode smallint not null default 0,
    ProjectID varchar(10) not null default '',
    TrDate2 date,
    TrDate3 date,
    CustBillTo varchar(10) not null default '',
    CustTaxTo varchar(10) not null default '',
    TOP_ID varchar(10) not null default '',
    HeaderStatusChar varchar(1) not null default '',
    TaxInvoiceNo varchar(25) not null default '',
    TaxInvoiceDate date,
    TaxSubmitDate date,
    HeaderNote varchar(500) not null default '',
    FooterNote varchar(500) not null default '',
    Created_by varchar(12) not null default '',
    Changed_by varchar(12) not null default '',
    Approved smallint not null default 0,
    CurrencyID varchar(3) not null default '',
    Posted smallint not null default 0,
    PriceID varchar(10) not null default '',
    CounterCOAID integer not null default 0,
    LocationID varchar(10) not null default '',
    LocationID2 varchar(10) not null default '',
    MANUALCALC_ smallint not null default 0,
    InvoiceNo varchar(15) not null default '',
    OrderNo varchar(15) not null default '',
    Printed tinyint not null default 0,
    Void_ tinyint not null default 0,
    String1 varchar(80) not null default '',
    String2 varchar(80) not null default '',
    String3 varchar(80) not null default '',
    String4 varchar(80) not null default '',
    Numeric1 real not null default 0,
    TransferToFA smallint not null default 0,
    NetAmt decimal not null default 0,
    ControlTotal decimal not null default 0,
    ContraListID varchar(10) not null default '',
    Mf smallint not null default 0,
    MfRet smallint not null default 0,
    RO_ smallint not null default 0,
    Saved_ smallint not null default 0,
    Date1 date,
    Taxable decimal not null default 0,
    COGS1 decimal not null default 0,
    COGS2 decimal not null default 0,
    ApprovalDtlID integer not null default 0,
    ApprovalBegun integer not null default 0,
    Received integer not null default 0,  -- Marks a shipment that is used up; see 50_outstanding.sql.
    primary key (SiteID, Sys)
);
create unique index INTransHdr_UniqueNumber on DBA.INTransHdr (TrNo) where length(TrNo) > 0;
create index INTransHdr_TrNo on DBA.INTransHdr (TrNo);
create index INTransHdr_ByKey on DBA.INTransHdr (PeriodID, TransCode, SiteID, Sys);
create index INTransHdr_ByNumber on DBA.INTransHdr (PeriodID, TransCode, TrNo, SiteID, Sys);
create index INTransHdr_ByDate on DBA.INTransHdr (PeriodID, TransCode, TrDate, SiteID, Sys);
create index INTransHdr_ApprovedDebits on DBA.INTransHdr (TrDate, TrNo) where TransCode = 5 and Approved = 1;
create index INTransHdr_OtherRef on DBA.INTransHdr (TrManualRef2);
create index INTransHdr_OrderNo on DBA.INTransHdr (OrderNo);
create index INTransHdr_TaxInvoiceNo on DBA.INTransHdr (TaxInvoiceNo);

create table DBA.INTransDtl (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    LineNo integer not null default 0,
    TransCode smallint not null default 0,
    ItemID varchar(30) not null default '',
    Barcode varchar(30) not null default '',
    PeriodID integer not null default 0,
    LocationID varchar(10) not null default '',
    LocationID2 varchar(10) not null default '',
    ProjectID varchar(10) not null default '',
    QT decimal not null default 0,
    UnitID varchar(5) not null default '',
    Qty decimal not null default 0,
    Qty2 decimal not null default 0,
    Description varchar(1000) not null default '',
    Remarks varchar(100) not null default '',
    Length_ decimal not null default 0,
    Width_ decimal not null default 0,
    Height decimal not null default 0,
    Diameter decimal not null default 0,
    UnitPrice decimal not null default 0,
    PriceFlag smallint not null default 0,
    GrossAmt decimal not null default 0,
    Taxable decimal not null default 0,
    TransferAmt decimal not null default 0,
    OrderNo varchar(15) not null default '',
    OrderLineNo integer not null default 0,
    InvoiceNo varchar(15) not null default '',
    COGSUnit decimal not null default 0,
    COGSUnit2 decimal not null default 0,
    NEWLOT_ tinyint not null default 0,
    LineItemKind varchar(1) not null default '',
    Minus_ smallint not null default 0,
    String1 varchar(80) not null default '',
    Numeric1 real not null default 0,
    TrailerType smallint not null default 0,
    LinkLineNo integer not null default 0,
    ROTNo varchar(15) not null default '',
    ROTLineNo integer not null default 0,
    String2 varchar(80) not null default '',
    String3 varchar(80) not null default '',
    String4 varchar(80) not null default '',
    Changed_by varchar(12) not null default '',
    FA_No varchar(15) not null default '',
    COGS1 decimal not null default 0,
    COGS2 decimal not null default 0,
    StockValue1 decimal not null default 0,
    StockValue2 decimal not null default 0,
    IssuedBefore decimal not null default 0,
    HeldAfter decimal not null default 0,
    primary key (SiteID, Sys, LineNo),
    foreign key (SiteID, Sys) references DBA.INTransHdr on delete cascade
);

create table DBA.INTransHdrApproval (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    ApproverNo smallint not null default 0,
    ApproverID varchar(12) not null default '',
    Approved smallint not null default 0,
    GroupNo tinyint not null default 0,
    ApprovedDate date,
    primary key (SiteID, Sys, ApproverNo),
    foreign key (SiteID, Sys) references DBA.INTransHdr on delete cascade
);

-- Stock documents carry neither tax nor discount. An adjustment's amount is its cost; a transfer's is a price.
create view DBA.vSumINTransDtl as
select h.SiteID, h.Sys, h.COGS1, h.COGS2, h.NetAmt as GrossAmt, h.Taxable, 0.0 as TaxAmt, h.NetAmt, 0.0 as DiscRnd,
    h.NetAmt as NetAmt1,
    if h.TransCode <> 20 then h.COGS2
    else isnull(DBA.curr_conv(h.XRPeriod, h.CurrencyID, (select home.CCY2 from DBA.ZKCompany home), h.NetAmt), 0)
    endif as NetAmt2
from DBA.INTransHdr h;

-- No join: SQLite flattens a view into the right side of an outer join only when the view joins nothing, and would
-- otherwise read every line of every document for a page of one.
create view DBA.vINTransDtlQtyCalc as
select d.SiteID, d.Sys, d.LineNo,
    if exists (select 1 from DBA.INItem i where i.ItemID = d.ItemID and i.VolumeItem = 1) then d.Qty else d.QT endif
        as QtyCalc,
    d.UnitID as UnitCalc
from DBA.INTransDtl d;

-- The last number given of each series.
create table DBA.ZKCounter (
    Series varchar(40) not null,
    LastNo integer not null default 0,
    primary key (Series)
);
