-- Transaction types, the logins that may use them and the approval sets that they follow. What the columns mean is told
-- in platform/records/transaction_types.h.

create table DBA.ZKTrType (
    TrType varchar(5) not null,
    SiteID varchar(10) not null default '',
    Description varchar(40) not null default '',
    ManualNumbering varchar(1) not null default '0',
    TransCode smallint not null default 0,
    ApprovalSetID varchar(10) not null default '',
    XRType varchar(5) not null default '',
    PriceListType smallint not null default 0,
    SalesOrderLink smallint not null default 0,
    UseProject smallint not null default 0,
    EntityID varchar(10) not null default '',
    RO_ smallint not null default 0,
    WorkOrderLink smallint not null default 0,
    UseMF integer not null default 0,
    primary key (TrType)
);

create table DBA.ZKTrTypeUsers (
    TrType varchar(5) not null references DBA.ZKTrType on delete cascade,
    LoginID varchar(12) not null,
    primary key (TrType, LoginID)
);

create table DBA.ZKApprovalSet (
    ApprovalSetID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (ApprovalSetID)
);

create table DBA.ZKApprovalSetDtl (
    ApprovalDtlID integer not null check (ApprovalDtlID > 0),
    ApprovalSetID varchar(10) not null references DBA.ZKApprovalSet on delete cascade,
    FromAmount decimal not null default 0,
    Sequential_ integer not null default 0,
    Partial_ integer not null default 0,
    Minimal integer not null default 0,
    Group_ integer not null default 0,
    primary key (ApprovalDtlID),
    unique (ApprovalSetID, FromAmount)
);

create table DBA.ZKApprovalSetUsers (
    ApprovalDtlID integer not null references DBA.ZKApprovalSetDtl on delete cascade,
    ApproverNo integer not null,
    ApproverID varchar(12) not null default '',
    GroupNo integer not null default 0,
    primary key (ApprovalDtlID, ApproverNo),
    unique (ApprovalDtlID, ApproverID)
);
