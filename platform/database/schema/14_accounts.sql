-- The chart of accounts and the lists of contra accounts. What the columns mean is told in platform/records/accounts.h.

create table DBA.GLCOA (
    COAID integer not null,
    Code varchar(100) not null default '',
    EntityID varchar(10) not null default '',
    CashAccountID varchar(10) not null default '',
    Blocked smallint not null default 0,
    LongDesc varchar(100) not null default '',
    SystemAcc_ smallint not null default 0,
    primary key (COAID)
);
create index GLCOA_Code on DBA.GLCOA (Code, COAID);
create index GLCOA_CashAccountID on DBA.GLCOA (CashAccountID, COAID);

create table DBA.INRP_ContraAccList (
    ListID varchar(10) not null,
    COAID integer not null,
    Description varchar(50) not null default '',
    Code varchar(100) not null default '',
    Module_ varchar(50) not null default 'IN',
    TransferToFA integer not null default 0,
    primary key (ListID, COAID)
);
create index INRP_ContraAccList_COAID on DBA.INRP_ContraAccList (COAID, ListID);
create index INRP_ContraAccList_Code on DBA.INRP_ContraAccList (Code, ListID);

create table DBA.INRP_ContraAccListUsers (
    ListID varchar(10) not null,
    LoginID varchar(12) not null,
    primary key (ListID, LoginID)
);

-- The credit-adjustment types through which an entity may turn stock into fixed assets.
create table DBA.FA_TrType (
    EntityID varchar(10) not null,
    TrType varchar(5) not null,
    primary key (EntityID, TrType)
);

create table DBA.FA_Trans (
    TRNo varchar(15) not null,
    Transcode integer not null default 0,
    Approved integer not null default 0,
    Posted integer not null default 0,
    primary key (TRNo)
);

create function DBA.IsValidLimitAdjByUser(@ListID varchar(10), @LoginID varchar(12)) returns integer as
select if DBA.GetConfig('LimitAdjCoaByUser', 'G', 'G', 0) = 0
          or exists (select 1 from DBA.INRP_ContraAccListUsers allowed
                     where allowed.ListID = @ListID and allowed.LoginID = @LoginID) then 1 else 0 endif;
