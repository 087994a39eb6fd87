-- Warehouses and their locations. What the columns mean is told in platform/records/locations.h.

create table DBA.INWarehouse (
    ID varchar(10) not null,
    Description varchar(50) not null default '',
    SiteID varchar(10) not null default '',
    EntityID varchar(10) not null default '',
    Consignment integer not null default 0,
    primary key (ID)
);

create table DBA.INLocation (
    LocationID varchar(10) not null,
    WarehouseID varchar(10) not null references DBA.INWarehouse,
    PriceID varchar(10) not null default '',
    TOP_ID varchar(10) not null default '',
    Description varchar(50) not null default '',
    LocationType smallint not null default 1,
    QA_ smallint not null default 0,
    AllowMinus smallint not null default 0,
    Building varchar(10) not null default '',
    Hall varchar(10) not null default '',
    Aisle varchar(10) not null default '',
    Column_ID varchar(10) not null default '',
    Row_ID varchar(10) not null default '',
    Bin_ID varchar(10) not null default '',
    CapacityM3 decimal not null default 0,
    CreditLimit decimal not null default 0,
    IgnoreCL_ integer not null default 0,
    Blocked smallint not null default 0,
    UseLot_ smallint not null default 0,
    primary key (LocationID)
);
create index INLocation_WarehouseID on DBA.INLocation (WarehouseID, LocationID);
