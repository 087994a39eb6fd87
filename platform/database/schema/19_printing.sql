-- What the report buttons print. What the columns mean is told in platform/records/printing.h.

-- A report id followed by R holds the caption for a document that was printed before.
create table DBA.ZK_PrintButtonReportFile (
    ReportID varchar(10) not null,
    ReportFile varchar(254) not null default '',
    Caption varchar(254) not null default '',
    primary key (ReportID)
);

create table DBA.ZK_PrintButtonParameter (
    ReportID varchar(10) not null references DBA.ZK_PrintButtonReportFile on delete cascade,
    ParamName varchar(20) not null,
    ParamType varchar(10) not null default '',
    ParamKind varchar(1) not null default '',
    ParamValue varchar(255) not null default '',
    primary key (ReportID, ParamName)
);

create function DBA.ZK_CallReportID(@ReportID varchar(32)) returns varchar(254) as
select isnull((select report.ReportFile from DBA.ZK_PrintButtonReportFile report
               where report.ReportID = @ReportID), '');

create function DBA.ZK_LabelReportID(@ReportID varchar(32)) returns varchar(254) as
select isnull((select report.Caption from DBA.ZK_PrintButtonReportFile report where report.ReportID = @ReportID), '');
