-- Orders and cost simulations, which other modules keep and transfers serve. What the columns mean is told in
-- platform/records/orders.h.

create table DBA.PSTransHdr (
    SiteID varchar(10) not null,
    Sys integer not null,
    EntityID varchar(10) not null default '',
    TrNo varchar(15) not null unique,
    TrManualRef varchar(25) not null default '',
    TrManualRef2 varchar(25) not null default '',
    TrDate date not null,
    TransCode integer not null default 0,
    OrderToSiteID varchar(10) not null default '',
    IntransitLocID varchar(10) not null default '',
    DestinationLocID varchar(10) not null default '',
    ProjectID varchar(10) not null default '',
    CustID varchar(10) not null default '',
    CurrencyID varchar(3) not null default '',
    PO_ integer not null default 0,
    Fulfilled integer not null default 0,  -- Marks an order that is used up; see 50_outstanding.sql.
    primary key (SiteID, Sys)
);
create index PSTransHdr_CustID on DBA.PSTransHdr (CustID, TrDate);

create table DBA.PSTransDtl (
    SiteID varchar(10) not null,
    Sys integer not null,
    LineNo integer not null check (LineNo > 0),
    ItemID varchar(30) not null references DBA.INItem,
    Description varchar(250) not null default '',
    Remarks varchar(100) not null default '',
    Length_ decimal not null default 0,
    Width_ decimal not null default 0,
    Height decimal not null default 0,
    UnitID varchar(5) not null default '',
    QT decimal not null check (QT > 0),
    Qty decimal not null check (Qty > 0),
    UnitPrice decimal not null default 0,
    LocationID varchar(10) not null default '',
    UseDropshipment integer not null default 0,
    primary key (SiteID, Sys, LineNo),
    foreign key (SiteID, Sys) references DBA.PSTransHdr on delete cascade
);
