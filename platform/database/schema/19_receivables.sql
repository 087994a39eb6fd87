-- What customers owe and have paid, which the receivables module keeps. What the columns mean is told in
-- platform/records/receivables.h.

create table DBA.RPTransHdr (
    SiteID varchar(10) not null,
    Sys integer not null,
    EntityID varchar(10) not null default '',
    TrNo varchar(15) not null default '',
    TrDate date,
    DueDate date,
    TransCode integer not null default 0,
    CustID varchar(10) not null default '',
    Description varchar(100) not null default '',
    TaxInvoiceNo varchar(25) not null default '',
    CurrencyID varchar(3) not null default '',
    NetAmt decimal not null default 0,
    Outstanding decimal not null default 0,
    primary key (SiteID, Sys)
);
create index RPTransHdr_CustID on DBA.RPTransHdr (CustID, TrDate, SiteID, Sys);
create index RPTransHdr_TaxInvoiceNo on DBA.RPTransHdr (TaxInvoiceNo);
