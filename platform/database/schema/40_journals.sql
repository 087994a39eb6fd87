-- The journals that posting hands to the general ledger.
-- What the columns mean is told in platform/records/journals.h.

create table DBA.GLTrHdr (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    SourceTrNo varchar(15) not null default '',
    EntityID varchar(10) not null default '',
    PeriodID integer not null default 0,
    TrDate date,
    JournalPosted smallint not null default 0,
    Remarks varchar(80) not null default '',
    primary key (SiteID, Sys)
);
create index GLTrHdr_SourceTrNo on DBA.GLTrHdr (SourceTrNo);

create table DBA.GLTrDtl (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    COAID integer not null default 0,
    Amount1 decimal not null default 0,
    Amount2 decimal not null default 0,
    primary key (SiteID, Sys, COAID),
    foreign key (SiteID, Sys) references DBA.GLTrHdr on delete cascade
);
