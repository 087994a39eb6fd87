-- What the forms ask about a document before they act.

-- The detail of the approval set from which the document's approver rows came; 0 while it has none.
create function DBA.GetPK_Approval(@SiteID varchar(10), @Sys integer, @App varchar(2)) returns integer as
select isnull((select document.ApprovalDtlID from DBA.INTransHdr document
               where document.SiteID = @SiteID and document.Sys = @Sys and @App = 'IN'), 0);

-- A group may approve once the groups before it have: all their members or, in a partial set, one of each.
create function DBA.ZK_AllowedToApprove(@SiteID varchar(10), @Sys integer, @App varchar(2), @ApproverNo integer,
                                        @GroupNo integer) returns integer as
select if exists (
    select 1 from DBA.INTransHdrApproval waiting
    where waiting.SiteID = @SiteID and waiting.Sys = @Sys and waiting.GroupNo < @GroupNo and waiting.Approved = 0
      and not exists (select 1 from DBA.INTransHdrApproval colleague, DBA.ZKApprovalSetDtl terms
                      where colleague.SiteID = waiting.SiteID and colleague.Sys = waiting.Sys
                        and colleague.GroupNo = waiting.GroupNo and colleague.Approved = 1
                        and terms.ApprovalDtlID = DBA.GetPK_Approval(@SiteID, @Sys, @App) and terms.Partial_ = 1))
then 0 else 1 endif;

create function DBA.ZK_AllowedToUnapprove(@SiteID varchar(10), @Sys integer, @App varchar(2), @GroupNo integer)
returns integer as
select if exists (select 1 from DBA.INTransHdrApproval later
                  where later.SiteID = @SiteID and later.Sys = @Sys and later.GroupNo > @GroupNo and later.Approved = 1)
then 0 else 1 endif;

-- 1 when a lot would fall below zero without what the line brings in.
create function DBA.IN_CheckNegativeLot(@SiteID varchar(10), @Sys integer, @LineNo integer) returns integer as
select if exists (
    select 1 from DBA.INTransDtl incoming
    join DBA.INTransLot lot on lot.SiteID = incoming.SiteID and lot.Sys = incoming.Sys and lot.LineNo = incoming.LineNo
    join DBA.INLotBalance held
        on held.ItemID = incoming.ItemID and held.LocationID = incoming.LocationID and held.LotID = lot.LotID
    where incoming.SiteID = @SiteID and incoming.Sys = @Sys and incoming.LineNo = @LineNo
      and incoming.TransCode in (5, 22) and held.Qty < lot.Qty)
then 1 else 0 endif;

-- 0 when the document turns stock into fixed assets through a type that its entity may not use for that.
create function DBA.FA_ValidityTRType(@SiteID varchar(10), @Sys integer) returns integer as
select if exists (
    select 1 from DBA.INTransHdr document
    where document.SiteID = @SiteID and document.Sys = @Sys and document.TransferToFA = 1
      and exists (select 1 from DBA.INTransDtl entered where entered.SiteID = @SiteID and entered.Sys = @Sys)
      and not exists (select 1 from DBA.FA_TrType allowed
                      where allowed.EntityID = document.EntityID and allowed.TrType = document.TrType))
then 0 else 1 endif;
