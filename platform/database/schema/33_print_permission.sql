-- What a print button may do with a document: the level that it asks for (2 the document itself, 3 a further form), or
-- 0, which is only to look, when there is no such report or document. Who may press the button is an access right.
create function DBA.ZK_PermissionReportID(@ReportID varchar(32), @TrNo varchar(15), @App varchar(2), @Level integer)
returns integer as
select if @App = 'IN'
      and exists (select 1 from DBA.ZK_PrintButtonReportFile report where report.ReportID = @ReportID)
      and exists (select 1 from DBA.INTransHdr document where document.TrNo = @TrNo)
then @Level else 0 endif;
