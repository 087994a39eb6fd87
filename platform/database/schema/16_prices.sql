-- Price lists and terms of payment. What the columns mean is told in platform/records/prices.h.

create table DBA.ZKTOPID (
    TOP_ID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (TOP_ID)
);

create table DBA.INPriceMaster (
    PriceID varchar(10) not null,
    VersionNo integer not null,
    Description varchar(40) not null default '',
    SP varchar(2) not null default 'S',
    FromDate date not null,
    ToDate date not null,
    Hold smallint not null default 0,
    primary key (PriceID, VersionNo)
);

create view DBA.vINPriceMaster as select distinct PriceID, SP from DBA.INPriceMaster;

create table DBA.INPriceList (
    PriceID varchar(10) not null,
    TOP_ID varchar(10) not null,
    ItemID varchar(30) not null,
    UnitID varchar(5) not null,
    Qty decimal not null,
    Price decimal not null default 0,
    CurrencyID varchar(3) not null default '',
    PriceFlag smallint not null default 0,
    VersionNo integer not null,
    primary key (PriceID, TOP_ID, ItemID, UnitID, Qty, VersionNo),
    foreign key (PriceID, VersionNo) references DBA.INPriceMaster on delete cascade
);
