-- What goods are worth at a consignment location, whose credit limit bounds the value of its stock.

create view DBA.vInventoryUnitPrice as
select p.PriceID, p.TOP_ID, p.ItemID, p.CurrencyID,
    DBA.unit_conv(i.UnitSetID, i.Inventory_Unit, p.UnitID, p.Price) as Price
from DBA.INPriceList p join DBA.INItem i on i.ItemID = p.ItemID;

-- The highest over all versions, units and quantity breaks. SQLite groups the whole list anew for each row of an outer
-- query, so the functions below read the ungrouped view.
create view DBA.vmaxpricelist as
select PriceID, TOP_ID, ItemID, CurrencyID, max(Price) as MaxPrice from DBA.vInventoryUnitPrice
group by PriceID, TOP_ID, ItemID, CurrencyID;

-- The price of an inventory unit in the first home currency: the highest of the location's price list and terms, else
-- the item's sales price, else 0.
create function DBA.IN_ConsignmentPrice(@XRPeriod integer, @LocationID varchar(10), @ItemID varchar(30))
returns decimal as
select isnull(
    (select max(DBA.curr_conv(@XRPeriod, listed.CurrencyID, home.CCY1, listed.Price))
     from DBA.INLocation dealer, DBA.vInventoryUnitPrice listed, DBA.ZKCompany home
     where dealer.LocationID = @LocationID and listed.PriceID = dealer.PriceID and listed.TOP_ID = dealer.TOP_ID
       and listed.ItemID = @ItemID),
    (select DBA.unit_conv(sold.UnitSetID, sold.Inventory_Unit, sold.sales_unit,
                          DBA.curr_conv(@XRPeriod, sold.sales_ccy, home.CCY1, sold.sales_price))
     from DBA.INItem sold, DBA.ZKCompany home where sold.ItemID = @ItemID),
    0);

-- The location's stock at the end of a period, at those prices.
create function DBA.IN_ConsignmentValue(@XRPeriod integer, @LocationID varchar(10), @PeriodID integer)
returns decimal as
select isnull((select sum(consigned.EndQty * DBA.IN_ConsignmentPrice(@XRPeriod, @LocationID, consigned.ItemID))
               from DBA.INItemBalance consigned
               where consigned.LocationID = @LocationID and consigned.PeriodID = @PeriodID and consigned.EndQty <> 0), 0);
