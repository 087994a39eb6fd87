-- Cost centres, the dimensions that an account requires, templates and the work rows of the chooser. What the columns
-- mean is told in platform/records/cost_centres.h.

create table DBA.GLCostCenterNames (
    No_ integer not null,
    Description varchar(25) not null default '',
    primary key (No_)
);

create table DBA.GLCostCenter (
    CC_No integer not null references DBA.GLCostCenterNames on delete cascade,
    CC_ID varchar(10) not null,
    Description varchar(40) not null default '',
    Closed tinyint not null default 0,
    primary key (CC_No, CC_ID)
);

create table DBA.GLCOACC (
    COAID integer not null references DBA.GLCOA on delete cascade,
    CC_No integer not null references DBA.GLCostCenterNames,
    CC_ID varchar(10) not null default '',
    primary key (COAID, CC_No)
);

create view DBA.vCCDtl as
select required.COAID as coaid, required.CC_No as cc_no, dimension.Description as description
from DBA.GLCOACC required join DBA.GLCostCenterNames dimension on dimension.No_ = required.CC_No;

create table DBA.ZKCCTpl (
    TemplateID varchar(10) not null,
    Description varchar(25) not null default '',
    COAID integer not null,
    primary key (TemplateID, COAID)
);

create table DBA.ZKCCTplDtl (
    TemplateID varchar(10) not null,
    LineNo smallint not null,
    CC_No integer not null default 0,
    CC_ID varchar(10) not null default '',
    Pct decimal not null default 0,
    COAID integer not null,
    primary key (TemplateID, COAID, LineNo),
    foreign key (TemplateID, COAID) references DBA.ZKCCTpl on delete cascade
);

create table DBA.ZKTempCCID (
    SiteID varchar(10) not null,
    Sys integer not null,
    LineNo integer not null,
    Module varchar(3) not null,
    CC_No integer not null,
    CC_ID varchar(10) not null,
    Pct decimal not null default 0,
    Amount decimal not null default 0,
    Amount1 decimal not null default 0,
    Amount2 decimal not null default 0,
    Selected smallint not null default 0,
    primary key (SiteID, Sys, LineNo, Module, CC_No, CC_ID)
);
