-- What is left to transfer of orders and simulations, and to receive of shipments.
-- What the columns mean is told in platform/records/outstanding.h.

-- Only linked lines are indexed, so a query that wants these must repeat their condition.
create index INTransDtl_OrderLine on DBA.INTransDtl (OrderNo, OrderLineNo) where OrderLineNo > 0;
create index INTransDtl_SimulationLine on DBA.INTransDtl (InvoiceNo, OrderLineNo) where OrderLineNo > 0;
create index INTransDtl_ShippedLine on DBA.INTransDtl (ROTNo, ROTLineNo) where ROTLineNo > 0;
create index PSTransHdr_Unfulfilled on DBA.PSTransHdr (TransCode, TrNo) where Fulfilled = 0;
create index INTransHdr_Unreceived on DBA.INTransHdr (OrderNo, TrNo) where RO_ = 1 and Approved = 1 and Received = 0;

-- These answer in the inventory unit. @Approved is 1 to count approved documents only, 0 to count all.

-- A receipt line names the order line too, but serves the shipment.
create function DBA.IN_QtyOfOrderLine(@OrderNo varchar(15), @LineNo integer, @Approved integer) returns decimal as
select isnull((select sum(served.Qty) from DBA.INTransDtl served cross join DBA.INTransHdr serving
               where served.OrderNo = @OrderNo and served.OrderLineNo = @LineNo and served.OrderLineNo > 0
                 and served.TransCode = 21 and serving.SiteID = served.SiteID and serving.Sys = served.Sys
                 and serving.RO_ <> 2 and serving.Void_ = 0 and serving.Approved >= @Approved), 0);

create function DBA.IN_QtyOfShippedLine(@ROTNo varchar(15), @LineNo integer, @Approved integer) returns decimal as
select isnull((select sum(served.Qty) from DBA.INTransDtl served cross join DBA.INTransHdr serving
               where served.ROTNo = @ROTNo and served.ROTLineNo = @LineNo and served.ROTLineNo > 0
                 and served.TransCode = 21 and serving.SiteID = served.SiteID and serving.Sys = served.Sys
                 and serving.RO_ = 2 and serving.Void_ = 0 and serving.Approved >= @Approved), 0);

create function DBA.IN_QtyOfSimulationLine(@SimulationNo varchar(15), @LineNo integer) returns decimal as
select isnull((select sum(served.Qty) from DBA.INTransDtl served cross join DBA.INTransHdr serving
               where served.InvoiceNo = @SimulationNo and served.OrderLineNo = @LineNo and served.OrderLineNo > 0
                 and served.TransCode = 21 and serving.SiteID = served.SiteID and serving.Sys = served.Sys
                 and serving.Void_ = 0), 0);

---- Orders and simulations ---------------------------------------------------------------------------------------------

-- QtyOpen is what approved documents have left of the line.
create view DBA.vOrderLineBalance as
select o.SiteID, o.Sys, o.TrNo, o.TrDate, o.TransCode, o.EntityID, o.TrManualRef, o.TrManualRef2, o.CustID,
    o.CurrencyID, o.PO_, o.IntransitLocID, o.DestinationLocID, o.Fulfilled,
    d.LineNo, d.ItemID, d.Description, d.Remarks, d.Length_, d.Width_, d.Height, d.UnitID, d.QT, d.Qty, d.UnitPrice,
    d.LocationID, d.UseDropshipment, i.Inventory_Unit as QtyUnit,
    d.Qty - if o.TransCode = 56 then DBA.IN_QtyOfSimulationLine(o.TrNo, d.LineNo)
            else DBA.IN_QtyOfOrderLine(o.TrNo, d.LineNo, 0) endif as QtyOutStanding,
    d.Qty - DBA.IN_QtyOfOrderLine(o.TrNo, d.LineNo, 1) as QtyOpen
from DBA.PSTransHdr o cross join DBA.PSTransDtl d cross join DBA.INItem i
where d.SiteID = o.SiteID and d.Sys = o.Sys and i.ItemID = d.ItemID;

-- The line's own proportion converts a volume item's quantity as well as any other.
create view DBA.vOrderLine as
select b.*, muldiv(b.QtyOutStanding, b.QT, b.Qty) as QTOutStanding from DBA.vOrderLineBalance b;

create view DBA.vRO_Outstanding as select * from DBA.vOrderLine where TransCode = 50 and Fulfilled = 0 and QtyOpen > 0;

create view DBA.vSO_Outstanding20 as
select * from DBA.vOrderLine where TransCode in (52, 54) and Fulfilled = 0 and QtyOpen > 0;

create view DBA.vSO_History as select * from DBA.vOrderLine where TransCode = 52;

create view DBA.vSO_Batch_Outstanding as
select o.SiteID, o.Sys, o.TrNo, o.TransCode, o.TrDate, o.OrderToSiteID from DBA.PSTransHdr o
where o.TransCode in (50, 52, 54) and o.Fulfilled = 0
  and exists (select 1 from DBA.PSTransDtl d
              where d.SiteID = o.SiteID and d.Sys = o.Sys and d.Qty > DBA.IN_QtyOfOrderLine(o.TrNo, d.LineNo, 1));

create view DBA.vCS2LocTrf as select * from DBA.vOrderLine where TransCode = 56;

create view DBA.vBatchCS2LocTrf as
select ProjectID, EntityID, TrNo, TrDate, TrManualRef from DBA.PSTransHdr where TransCode = 56 and Fulfilled = 0;

---- Shipments ----------------------------------------------------------------------------------------------------------

create view DBA.vShipment as
select s.OrderNo, o.SiteID, o.Sys, o.TrDate, o.OrderToSiteID, o.IntransitLocID, o.DestinationLocID,
    s.TrNo as ROTNo, s.TrDate as ROTDate, s.SiteID as ROTSiteID, s.Sys as ROTSys
from DBA.INTransHdr s cross join DBA.PSTransHdr o
where s.RO_ = 1 and s.Approved = 1 and s.Received = 0 and s.Void_ = 0 and o.TrNo = s.OrderNo;

create view DBA.vROT_Outstanding as
select s.OrderNo, s.SiteID, s.Sys, d.OrderLineNo as ROLineNo, s.IntransitLocID, s.DestinationLocID, s.ROTNo,
    d.LineNo as ROTLineNo, d.ItemID, d.Description, d.Length_, d.Width_, d.Height, d.UnitID,
    muldiv(d.Qty - DBA.IN_QtyOfShippedLine(s.ROTNo, d.LineNo, 0), d.QT, d.Qty) as QTOutStanding,
    i.Inventory_Unit as QtyUnit, d.Qty - DBA.IN_QtyOfShippedLine(s.ROTNo, d.LineNo, 0) as QtyOutStanding
from DBA.vShipment s cross join DBA.INTransDtl d cross join DBA.INItem i
where d.SiteID = s.ROTSiteID and d.Sys = s.ROTSys and d.TransCode = 21 and i.ItemID = d.ItemID
  and d.Qty > DBA.IN_QtyOfShippedLine(s.ROTNo, d.LineNo, 1);

create view DBA.vRO_Trf2Rcp as
select * from DBA.vShipment s
where exists (select 1 from DBA.INTransDtl d
              where d.SiteID = s.ROTSiteID and d.Sys = s.ROTSys and d.TransCode = 21
                and d.Qty > DBA.IN_QtyOfShippedLine(s.ROTNo, d.LineNo, 1));

create view DBA.vRO_Trf2Rcp2 as
select o.TrNo as OrderNo, o.SiteID, o.Sys, o.TrDate, o.OrderToSiteID, o.IntransitLocID, o.DestinationLocID
from DBA.PSTransHdr o where o.TrNo in (select OrderNo from DBA.vRO_Trf2Rcp);

---- Closing what is used up --------------------------------------------------------------------------------------------

-- The marks Fulfilled and Received only spare the views the work of past years. Clearing a mark first takes the row's
-- lock, so that of two simultaneous approvals the second judges with the first in sight.

create trigger INTransHdr_FulfilOrders after update of Approved on DBA.INTransHdr for each row
when (new.TransCode = 20 and new.RO_ <> 2 and new.Approved <> old.Approved)
begin
    update DBA.PSTransHdr set Fulfilled = 0
    where TrNo in (select d.OrderNo from DBA.INTransDtl d where d.SiteID = new.SiteID and d.Sys = new.Sys);
    update DBA.PSTransHdr set Fulfilled = 1
    where TrNo in (select d.OrderNo from DBA.INTransDtl d where d.SiteID = new.SiteID and d.Sys = new.Sys)
      and not exists (select 1 from DBA.vSO_Batch_Outstanding listed where listed.TrNo = PSTransHdr.TrNo);
end;

create trigger INTransHdr_ReceiveShipments after update of Approved on DBA.INTransHdr for each row
when (new.TransCode = 20 and new.RO_ = 2 and new.Approved <> old.Approved)
begin
    update DBA.INTransHdr set Received = 0
    where TrNo in (select d.ROTNo from DBA.INTransDtl d where d.SiteID = new.SiteID and d.Sys = new.Sys) and RO_ = 1;
    update DBA.INTransHdr set Received = 1
    where TrNo in (select d.ROTNo from DBA.INTransDtl d where d.SiteID = new.SiteID and d.Sys = new.Sys) and RO_ = 1
      and Approved = 1 and not exists (select 1 from DBA.vRO_Trf2Rcp listed where listed.ROTNo = INTransHdr.TrNo);
end;

create trigger PSTransDtl_ReopenOnInsert after insert on DBA.PSTransDtl for each row
begin
    update DBA.PSTransHdr set Fulfilled = 0 where SiteID = new.SiteID and Sys = new.Sys;
end;

create trigger PSTransDtl_ReopenOnUpdate after update of Qty on DBA.PSTransDtl for each row
begin
    update DBA.PSTransHdr set Fulfilled = 0 where SiteID = new.SiteID and Sys = new.Sys;
end;
