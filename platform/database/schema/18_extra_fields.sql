-- The fields that a company adds to headers and lines, and their value lists. What the columns mean is told in
-- platform/records/extra_fields.h.

create table DBA.ZKSetup (
    ID integer not null default 1,
    Hdr1Name varchar(25) not null default '',
    Hdr2Name varchar(25) not null default '',
    Hdr3Name varchar(25) not null default '',
    Hdr4Name varchar(25) not null default '',
    Hdr5Name varchar(25) not null default '',
    HdrDate1 varchar(25) not null default '',
    lookup1 integer not null default 0,
    lookup2 integer not null default 0,
    lookup3 integer not null default 0,
    lookup4 integer not null default 0,
    Dtl1Name varchar(25) not null default '',
    Dtl2Name varchar(25) not null default '',
    Dtl3Name varchar(25) not null default '',
    Dtl4Name varchar(25) not null default '',
    Dtl5Name varchar(25) not null default '',
    DtlLookup1 integer not null default 0,
    DtlLookup2 integer not null default 0,
    DtlLookup3 integer not null default 0,
    DtlLookup4 integer not null default 0,
    primary key (ID)
);

-- The header fields (HT1 to HT4, NHT, DHT) that a kind of document shows, by the kind's name.
create table DBA.ZKHeaderTransaction (
    ID varchar(3) not null,
    Transcode varchar(50) not null,
    primary key (ID, Transcode)
);

-- The same for line fields (DT1, DT3 to DT5, NDT).
create table DBA.ZKDetailTransaction (
    ID varchar(3) not null,
    Transcode varchar(50) not null,
    primary key (ID, Transcode)
);

create table DBA.ZKHeader1 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);

create table DBA.ZKHeader2 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);

create table DBA.ZKHeader3 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);

create table DBA.ZKHeader4 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);

create table DBA.ZKDetail1 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);

create table DBA.ZKDetail2 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);

create table DBA.ZKDetail3 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);

create table DBA.ZKDetail4 (
    ID varchar(80) not null,
    Description varchar(255) not null default '',
    Blocked integer not null default 0,
    primary key (ID)
);
