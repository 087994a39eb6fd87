-- Customers and what they are grouped by. What the columns mean is told in platform/records/customers.h.

create table DBA.ARCustomer (
    CustID varchar(10) not null,
    CustName varchar(200) not null default '',
    Address varchar(500) not null default '',
    Phones varchar(25) not null default '',
    City varchar(25) not null default '',
    State varchar(25) not null default '',
    CountryID varchar(10) not null default '',
    AreaID varchar(10) not null default '',
    SalesRepID varchar(10) not null default '',
    GL_GroupID varchar(10) not null default '',
    GroupA_ID varchar(10) not null default '',
    GroupB_ID varchar(10) not null default '',
    GroupC_ID varchar(10) not null default '',
    GroupD_ID varchar(10) not null default '',
    BlockAR_ smallint not null default 0,
    BlockSO_ integer not null default 0,
    CustGroupID integer not null default 0,
    CurrencyID varchar(3) not null default '',
    PriceID varchar(10) not null default '',
    CreditStatus smallint not null default 1,
    CreditLimit decimal not null default 0,
    IgnoreCL_ smallint not null default 0,
    TaxTransactionCode varchar(2) not null default '',
    primary key (CustID)
);
create index ARCustomer_CustName on DBA.ARCustomer (CustName, CustID);

create table DBA.ARCustTOPID (
    CustID varchar(10) not null references DBA.ARCustomer on delete cascade,
    TOP_ID varchar(10) not null,
    primary key (CustID, TOP_ID)
);

create table DBA.ARTableNames (
    ID integer not null default 1 check (ID = 1),
    GroupA_Caption varchar(25) not null default '',
    GroupB_Caption varchar(25) not null default '',
    GroupC_Caption varchar(25) not null default '',
    GroupD_Caption varchar(25) not null default '',
    primary key (ID)
);

create table DBA.ARCustomerGroupA (
    GroupA_ID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (GroupA_ID)
);

create table DBA.ARCustomerGroupB (
    GroupB_ID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (GroupB_ID)
);

create table DBA.ARCustomerGroupC (
    GroupC_ID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (GroupC_ID)
);

create table DBA.ARCustomerGroupD (
    GroupD_ID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (GroupD_ID)
);

create table DBA.ARGLGroup (
    ID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (ID)
);

-- The entities that trade with a group's customers.
create table DBA.ARGLGroupDtl (
    ID varchar(10) not null references DBA.ARGLGroup on delete cascade,
    EntityID varchar(10) not null,
    primary key (ID, EntityID)
);

create table DBA.ARSalesRep (
    SalesRepID varchar(10) not null,
    Name_ varchar(25) not null default '',
    primary key (SalesRepID)
);

create table DBA.ARAreaE (
    AreaID varchar(10) not null,
    Description varchar(25) not null default '',
    primary key (AreaID)
);

create table DBA.ZKCountry (
    CountryID varchar(10) not null,
    Name_ varchar(25) not null default '',
    primary key (CountryID)
);
