-- Who may work where, and the working context with which each login starts. What the columns mean is told in
-- platform/records/logins.h.

create table DBA.ZKLogin (
    LoginID varchar(12) not null,
    LoginName varchar(50) not null default '',
    UserGroup varchar(20) not null default '',
    UserLevel integer not null default 1,
    SiteID varchar(10) not null default '',
    EntityID varchar(10) not null default '',
    INTrType varchar(5) not null default '',
    DefaultProjectID varchar(10) not null default '',
    SiteID1 varchar(10) not null default '',
    SiteID2 varchar(10) not null default 'zzzzzzzzzz',
    Entity1 varchar(10) not null default '',
    Entity2 varchar(10) not null default 'zzzzzzzzzz',
    FromCustGroup integer not null default 0,
    ToCustGroup integer not null default 999999,
    Range1 integer not null default 0,
    Range2 integer not null default 999999,
    DBAdjBC integer not null default 0,
    CRAdjBC integer not null default 0,
    TransferLocBC integer not null default 0,
    ImmediateApprove integer not null default 0,
    ManualCalcDebit integer not null default 0,
    ManualCalcCredit integer not null default 0,
    CalculateNetStock integer not null default 0,
    CCFormType varchar(1) not null default '',
    primary key (LoginID)
);

create table DBA.LoginEntities (
    LoginID varchar(12) not null references DBA.ZKLogin on delete cascade,
    EntityID varchar(10) not null,
    primary key (LoginID, EntityID)
);

create table DBA.ZKPreserved (
    App varchar(2) not null default 'IN',
    LoginID varchar(12) not null,
    Section varchar(30) not null default 'Preserved',
    KeyName varchar(50) not null,
    KeyValue varchar(255) not null default '',
    primary key (App, LoginID, Section, KeyName)
);

-- 1 when the site lies in the login's range and the entity is one of the login's.
create function DBA.IN_CheckSiteEntity(@SiteID varchar(10), @EntityID varchar(10), @LoginID varchar(12))
returns integer as
select if exists (select 1 from DBA.ZKLogin who join DBA.LoginEntities allowed on allowed.LoginID = who.LoginID
                  where who.LoginID = @LoginID and allowed.EntityID = @EntityID
                    and who.SiteID1 <= @SiteID and who.SiteID2 >= @SiteID) then 1 else 0 endif;
