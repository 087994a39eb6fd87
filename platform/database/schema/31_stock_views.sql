-- The stock as the pick lists and the stock checks see it.
-- What the columns mean is told in platform/records/stock_views.h.

create view DBA.vINItemBalance as select ItemID, LocationID, PeriodID, EndQty from DBA.INItemBalance;

create view DBA.vStockInHand as
select b.PeriodID, b.ItemID, b.LocationID, b.EndQty as StockInHand,
    (select min(lot.Expired) from DBA.INLotBalance lot
     where lot.ItemID = b.ItemID and lot.LocationID = b.LocationID and lot.Qty > 0) as EarliestExpired
from DBA.INItemBalance b;

-- Kept by the sales and purchasing modules, in the inventory unit.
create table DBA.INItemOnOrder (
    ItemID varchar(30) not null,
    LocationID varchar(10) not null,
    QtyInSO decimal not null default 0,
    QtyInPO decimal not null default 0,
    primary key (ItemID, LocationID)
);

create view DBA.vStockPosition as
select p.PeriodID, i.ItemID, l.LocationID, i.Inventory_Unit as QtyUnit,
    isnull((select b.EndQty from DBA.INItemBalance b
            where b.ItemID = i.ItemID and b.LocationID = l.LocationID and b.PeriodID = p.PeriodID), 0) as QtyOnHand,
    isnull((select o.QtyInSO from DBA.INItemOnOrder o where o.ItemID = i.ItemID and o.LocationID = l.LocationID), 0)
        as QtyInSO,
    isnull((select o.QtyInPO from DBA.INItemOnOrder o where o.ItemID = i.ItemID and o.LocationID = l.LocationID), 0)
        as QtyInPO
from DBA.ZKPeriod p, DBA.INItem i, DBA.INLocation l;

create view DBA.vSO_Available as
select PeriodID, ItemID, LocationID, QtyOnHand, QtyInSO as QtyInOrder, QtyOnHand - QtyInSO as QtyAvailable, QtyUnit
from DBA.vStockPosition;

create view DBA.vPO_Available as select PeriodID, ItemID, LocationID, QtyInPO as QtyInOrder from DBA.vStockPosition;

create view DBA.vStockNet as
select PeriodID, ItemID, LocationID, QtyOnHand - QtyInSO + QtyInPO as NetStock from DBA.vStockPosition;
