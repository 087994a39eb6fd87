-- The lots of lines, and the lots in stock.
-- What the columns mean is told in platform/records/lots.h.

create table DBA.INTransLot (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    LineNo integer not null default 0,
    LotID varchar(30) not null default '',
    QT decimal not null default 0,
    Expired date,
    UnitID varchar(5) not null default '',
    Qty decimal not null default 0,
    ManualRef varchar(25) not null default '',
    Remarks varchar(80) not null default '',
    TransCode integer not null default 0,
    Mirrored integer not null default 0,
    primary key (SiteID, Sys, LineNo, LotID),
    foreign key (SiteID, Sys, LineNo) references DBA.INTransDtl on delete cascade
);

create table DBA.INTransLotDtl (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    LineNo integer not null default 0,
    LotID varchar(30) not null default '',
    DtlID varchar(30) not null default '',
    Qty decimal not null default 0,
    primary key (SiteID, Sys, LineNo, LotID, DtlID),
    foreign key (SiteID, Sys, LineNo, LotID) references DBA.INTransLot on update cascade on delete cascade
);

create view DBA.vSumINTransLot as
select d.SiteID, d.Sys, d.LineNo,
    (select sum(t.QT) from DBA.INTransLot t where t.SiteID = d.SiteID and t.Sys = d.Sys and t.LineNo = d.LineNo)
        as TotalQT,
    (select sum(t.Qty) from DBA.INTransLot t where t.SiteID = d.SiteID and t.Sys = d.Sys and t.LineNo = d.LineNo)
        as TotalQty
from DBA.INTransDtl d
where exists (select 1 from DBA.INTransLot t where t.SiteID = d.SiteID and t.Sys = d.Sys and t.LineNo = d.LineNo);

create table DBA.INLotBalance (
    ItemID varchar(30) not null default '',
    LocationID varchar(10) not null default '',
    LotID varchar(30) not null default '',
    Qty decimal not null default 0,
    Expired date,
    Entries integer not null default 0,
    primary key (ItemID, LocationID, LotID)
);
create index INLotBalance_Lot on DBA.INLotBalance (ItemID, LotID);
