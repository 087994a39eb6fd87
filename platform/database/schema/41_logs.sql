-- What an auditor asks for. LogID counts the lines of each log.

create table DBA.ZKExceptionLog (
    LogID integer not null,
    LogDate date not null,
    LogTime time not null,
    Severity integer not null default 0,
    LogText varchar(255) not null default '',
    App varchar(2) not null default '',
    Category varchar(30) not null default '',
    Operation varchar(30) not null default '',
    primary key (LogID)
);

-- The documents that were deleted.
create table DBA.ZKEditDeleteLog (
    LogID integer not null,
    LogDate date not null,
    LogTime time not null,
    App varchar(2) not null default '',
    TransCode integer not null default 0,
    TrType varchar(5) not null default '',
    TrNo varchar(15) not null default '',
    LoginID varchar(12) not null default '',
    primary key (LogID)
);
