-- The spread of an adjustment's amount over cost centres.
-- What the columns mean is told in platform/records/allocations.h.

create table DBA.INTRCCDtl (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    CC_No integer not null default 0,
    CC_ID varchar(10) not null default '',
    Pct_ smallint not null default 0,
    Pct decimal not null default 0,
    Amount decimal not null default 0,
    Amount1 decimal not null default 0,
    Amount2 decimal not null default 0,
    primary key (SiteID, Sys, CC_No, CC_ID),
    foreign key (SiteID, Sys) references DBA.INTransHdr on delete cascade
);

-- A dimension's first line stands for it: grouping would read every document's lines.
create view DBA.vSumINTRCCDtl as
select a.SiteID, a.Sys, a.CC_No,
    (select sum(c.Pct) from DBA.INTRCCDtl c where c.SiteID = a.SiteID and c.Sys = a.Sys and c.CC_No = a.CC_No)
        as SumPct,
    (select sum(c.Amount) from DBA.INTRCCDtl c where c.SiteID = a.SiteID and c.Sys = a.Sys and c.CC_No = a.CC_No)
        as SumAmount
from DBA.INTRCCDtl a
where not exists (select 1 from DBA.INTRCCDtl c
                  where c.SiteID = a.SiteID and c.Sys = a.Sys and c.CC_No = a.CC_No and c.CC_ID < a.CC_ID);

-- How many dimensions of an adjustment's contra account do not add up to its net amount.
create function DBA.INTransHdr_CheckCC(@SiteID varchar(10), @Sys integer) returns integer as
select cast(count(*) as integer)
from DBA.INTransHdr document join DBA.GLCOACC required on required.COAID = document.CounterCOAID
where document.SiteID = @SiteID and document.Sys = @Sys and document.TransCode <> 20
  and document.NetAmt <> isnull((select sum(allocated.Amount) from DBA.INTRCCDtl allocated
                                 where allocated.SiteID = document.SiteID and allocated.Sys = document.Sys
                                   and allocated.CC_No = required.CC_No), 0);
