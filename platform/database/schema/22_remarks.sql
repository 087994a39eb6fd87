-- The numbered remarks of documents and lines.
-- What the columns mean is told in platform/records/remarks.h.

create table DBA.ZK_AdditionalRemarks (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    App varchar(2) not null default '',
    Number integer not null default 0,
    Remarks varchar(1000) not null default '',
    primary key (SiteID, Sys, App, Number)
);
-- Other modules keep their remarks in these tables too, so no foreign key can do this.
create trigger INTransHdr_DeleteRemarks after delete on DBA.INTransHdr for each row
begin
    delete from DBA.ZK_AdditionalRemarks where SiteID = old.SiteID and Sys = old.Sys and App = 'IN';
end;

create table DBA.ZK_AdditionalRemarksDetail (
    SiteID varchar(10) not null default '',
    Sys integer not null default 0,
    LineNo integer not null default 0,
    App varchar(2) not null default '',
    Number integer not null default 0,
    Remarks varchar(1000) not null default '',
    primary key (SiteID, Sys, LineNo, App, Number)
);
create trigger INTransDtl_DeleteRemarks after delete on DBA.INTransDtl for each row
begin
    delete from DBA.ZK_AdditionalRemarksDetail
    where SiteID = old.SiteID and Sys = old.Sys and LineNo = old.LineNo and App = 'IN';
end;
