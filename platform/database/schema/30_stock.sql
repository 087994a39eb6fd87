-- What the locations hold, and what it is worth. Only the ledger writes these.
-- What the columns mean is told in platform/records/stock.h.

create table DBA.INItemBalance (
    ItemID varchar(30) not null default '',
    LocationID varchar(10) not null default '',
    PeriodID integer not null default 0,
    EndQty decimal not null default 0,
    primary key (ItemID, LocationID, PeriodID)
);
create index INItemBalance_Location on DBA.INItemBalance (LocationID, PeriodID, ItemID);

create table DBA.INHolding (
    ItemID varchar(30) not null default '',
    LocationID varchar(10) not null default '',
    Qty decimal not null default 0,
    Value1 decimal not null default 0,
    Value2 decimal not null default 0,
    LastQty decimal not null default 0,
    LastValue1 decimal not null default 0,
    LastValue2 decimal not null default 0,
    Issued decimal not null default 0,
    LastLayer integer not null default 0,
    FirstPeriod integer not null default 0,
    primary key (ItemID, LocationID)
);
-- Touching the holdings first waits for the lines that are being stored, whose quantities the new rows must carry.
create trigger ZKPeriod_CarryBalances after insert on DBA.ZKPeriod for each row
begin
    update DBA.INHolding set FirstPeriod = FirstPeriod;
    insert into DBA.INItemBalance (ItemID, LocationID, PeriodID, EndQty)
    select b.ItemID, b.LocationID, new.PeriodID, b.EndQty from DBA.INItemBalance b
    where b.PeriodID = (select max(p.PeriodID) from DBA.ZKPeriod p
                        where p.PeriodID < new.PeriodID
                          and exists (select 1 from DBA.INItemBalance kept where kept.PeriodID = p.PeriodID))
      and not exists (select 1 from DBA.INItemBalance done
                      where done.ItemID = b.ItemID and done.LocationID = b.LocationID and done.PeriodID = new.PeriodID);
end;

create table DBA.INFIFOBalance (
    ItemID varchar(30) not null default '',
    PeriodID integer not null default 0,
    LocationID varchar(10) not null default '',
    FIFO_ID integer not null default 0,
    FIFO_Date date,
    Qty decimal not null default 0,
    Value1 decimal not null default 0,
    Value2 decimal not null default 0,
    primary key (ItemID, LocationID, FIFO_ID)
);
create index INFIFOBalance_Open on DBA.INFIFOBalance (ItemID, LocationID, FIFO_Date, FIFO_ID) where Qty > 0;

create table DBA.INTransFIFODtl (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    LineNo integer not null default 0,
    FIFO_ID integer not null default 0,
    QT decimal not null default 0,
    LocationID varchar(10) not null default '',
    PeriodID integer not null default 0,
    ItemID varchar(30) not null default '',
    COGSUnit decimal not null default 0,
    COGSUnit2 decimal not null default 0,
    Value1 decimal not null default 0,
    Value2 decimal not null default 0,
    primary key (SiteID, Sys, LineNo, FIFO_ID),
    foreign key (SiteID, Sys, LineNo) references DBA.INTransDtl on delete cascade
);

create table DBA.INVariance (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    LineNo integer not null default 0,
    ItemID varchar(30) not null default '',
    LocationID varchar(10) not null default '',
    Amount1 decimal not null default 0,
    Amount2 decimal not null default 0,
    primary key (SiteID, Sys, LineNo, ItemID, LocationID)
);
