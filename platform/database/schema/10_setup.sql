-- The company, its sites, entities, periods, projects and settings. What the columns mean is told in
-- platform/records/setup.h.

create table DBA.ZKCompany (
    ID integer not null default 1 check (ID = 1),
    CompanyName varchar(100) not null default '',
    Address varchar(500) not null default '',
    CCY1 varchar(3) not null default '',
    CCY2 varchar(3) not null default '',
    primary key (ID)
);

create table DBA.ZKSite (
    SiteID varchar(10) not null,
    SiteName varchar(50) not null default '',
    primary key (SiteID)
);

create table DBA.ZKEntity (
    EntityID varchar(10) not null,
    EntityName varchar(50) not null default '',
    SystemErrorCOAID integer not null default 0,
    primary key (EntityID)
);

create table DBA.ZKPeriod (
    PeriodID integer not null,
    StartDate date not null,
    EndDate date not null,
    PeriodStatus smallint not null default 0,
    primary key (PeriodID)
);

create table DBA.ZKProjects (
    ProjectID varchar(10) not null,
    ProjectName varchar(50) not null default '',
    ProjectItemsOnly smallint not null default 0,
    ProjectClosed smallint not null default 0,
    primary key (ProjectID)
);

create table DBA.ZKConfig (
    ConfigID varchar(30) not null,
    Qualifier1 varchar(1) not null default 'G',
    Qualifier2 varchar(10) not null default 'G',
    ConfigValue varchar(255) not null default '',
    primary key (ConfigID, Qualifier1, Qualifier2)
);

-- A setting read as a number.
create function DBA.GetConfig(@ConfigID varchar(30), @Qualifier1 varchar(1), @Qualifier2 varchar(10), @Default integer)
returns integer as
select isnull((select cast(setting.ConfigValue as integer) from DBA.ZKConfig setting
               where setting.ConfigID = @ConfigID and setting.Qualifier1 = @Qualifier1
                 and setting.Qualifier2 = @Qualifier2), @Default);
