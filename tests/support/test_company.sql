-- The company that every test starts with: reference data only, no documents and no stock. Tests rely on these rows,
-- so they stay as they are; a test adds or changes what else it needs.

insert into DBA.ZKCompany (CompanyName, Address, CCY1, CCY2) values ('Test Company', '1 Test Street', 'IDR', 'USD');
insert into DBA.ZKSite (SiteID, SiteName) values ('MAIN', 'Main site'), ('EAST', 'East site');
insert into DBA.ZKEntity (EntityID, EntityName, SystemErrorCOAID) values
    ('E1', 'First entity', 9001), ('E2', 'Second entity', 9002);
insert into DBA.ZKSetup (ID) values (1);

-- Everybody works at MAIN for E1, but for EASTCLERK. The approvers and the supervisor may use both sites and entities.
insert into DBA.ZKLogin (LoginID, LoginName, UserLevel, SiteID, EntityID, SiteID1, SiteID2, Entity1, Entity2) values
    ('CLERK',     'Clerk',           1, 'MAIN', 'E1', 'MAIN', 'MAIN', 'E1', 'E1'),
    ('EASTCLERK', 'East clerk',      1, 'EAST', 'E2', 'EAST', 'EAST', 'E2', 'E2'),
    ('APPROVER1', 'First approver',  1, 'MAIN', 'E1', 'EAST', 'MAIN', 'E1', 'E2'),
    ('APPROVER2', 'Second approver', 1, 'MAIN', 'E1', 'EAST', 'MAIN', 'E1', 'E2'),
    ('SUPER',     'Supervisor',      3, 'MAIN', 'E1', 'EAST', 'MAIN', 'E1', 'E2');
insert into DBA.LoginEntities (LoginID, EntityID)
select l.LoginID, e.EntityID from DBA.ZKLogin l join DBA.ZKEntity e on e.EntityID between l.Entity1 and l.Entity2;
-- Everybody may do everything in every window; see rights.h.
insert into DBA.SecRights (App, LoginID, AccessName, Mask) select 'quelt', LoginID, '*', -1 from DBA.ZKLogin;

-- Period 1 is last month and closed, 2 is this month, 3 is next month.
insert into DBA.ZKPeriod (PeriodID, StartDate, EndDate, PeriodStatus) values
    (1, ymd(year(current date), month(current date) - 1, 1), ymd(year(current date), month(current date), 0), 1),
    (2, ymd(year(current date), month(current date), 1), ymd(year(current date), month(current date) + 1, 0), 0),
    (3, ymd(year(current date), month(current date) + 1, 1), ymd(year(current date), month(current date) + 2, 0), 0);

-- One rate period over all three: 1 USD = 10,000 IDR.
insert into DBA.ZKCurrency (CurrencyID, Description) values ('IDR', 'Rupiah'), ('USD', 'US dollar');
insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2)
select 1, 'COM', min(StartDate), max(EndDate) from DBA.ZKPeriod;
insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) values (1, 'IDR', 'USD', 10000);

-- APPROVER1 alone approves every type, whatever the amount. Every login may use every type.
insert into DBA.ZKApprovalSet (ApprovalSetID, Description) values ('ONE', 'One approver');
insert into DBA.ZKApprovalSetDtl (ApprovalDtlID, ApprovalSetID) values (1, 'ONE');
insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo) values (1, 1, 'APPROVER1', 1);
insert into DBA.ZKTrType (TrType, Description, SiteID, EntityID, TransCode, RO_, ApprovalSetID, XRType) values
    ('DB', 'Debit adjustment',    'MAIN', 'E1',  5, 0, 'ONE', 'COM'),
    ('CR', 'Credit adjustment',   'MAIN', 'E1',  6, 0, 'ONE', 'COM'),
    ('LT', 'Location transfer',   'MAIN', 'E1', 20, 0, 'ONE', 'COM'),
    ('IT', 'Inter-site transfer', 'MAIN', 'E1', 20, 1, 'ONE', 'COM'),
    ('IR', 'Inter-site receipt',  'EAST', 'E2', 20, 2, 'ONE', 'COM');
insert into DBA.ZKTrTypeUsers (TrType, LoginID) select t.TrType, l.LoginID from DBA.ZKTrType t, DBA.ZKLogin l;

-- The contra account 5100 has no cost centres; 5200 is spread over departments and over regions.
insert into DBA.GLCOA (COAID, Code, EntityID, LongDesc, SystemAcc_) values
    (1401, '1401', 'E1', 'Stock', 1),
    (1402, '1402', 'E2', 'Stock', 1),
    (5100, '5100', 'E1', 'Stock differences', 0),
    (5200, '5200', 'E1', 'Supplies used', 0),
    (5901, '5901', 'E1', 'Cost variances', 1),
    (5902, '5902', 'E2', 'Cost variances', 1),
    (9001, '9001', 'E1', 'System errors', 1),
    (9002, '9002', 'E2', 'System errors', 1);
insert into DBA.INRP_ContraAccList (ListID, COAID, Code, Description) values
    ('DIFF', 5100, '5100', 'Stock differences'), ('USE', 5200, '5200', 'Supplies used');
insert into DBA.GLCostCenterNames (No_, Description) values (1, 'Department'), (2, 'Region');
insert into DBA.GLCostCenter (CC_No, CC_ID, Description) values
    (1, 'ADMIN', 'Administration'), (1, 'PROD', 'Production'), (1, 'SALES', 'Sales'),
    (2, 'NORTH', 'North'), (2, 'SOUTH', 'South');
insert into DBA.GLCOACC (COAID, CC_No) values (5200, 1), (5200, 2);

insert into DBA.INUnitSet (UnitSetID) values ('PCS'), ('M3'), ('HOUR');
insert into DBA.INUnitSetDtl (UnitSetID, No_, UnitID, Factor) values
    ('PCS', 1, 'PCS', 1.0), ('PCS', 2, 'BOX', 12.0), ('M3', 1, 'M3', 1.0), ('HOUR', 1, 'HOUR', 1.0);
insert into DBA.INGLGroup (ID, Description) values ('GOODS', 'Goods');
insert into DBA.INGLGroupDtl (ID, EntityID, StockCOAID, VarianceCOAID) values
    ('GOODS', 'E1', 1401, 5901), ('GOODS', 'E2', 1402, 5902);

-- Every item sells at 100 IDR for its inventory unit, which is also its second unit.
insert into DBA.INItem (ItemID, Description, Barcode, UnitSetID, ValueMtd, Lot_, ItemType, VolumeItem) values
    ('BOLT',    'Bolt',    '1001', 'PCS',  'AVG',  0, 1, 0),
    ('FIFO',    'Nut',     '1002', 'PCS',  'FIFO', 0, 1, 0),
    ('LIFO',    'Washer',  '1003', 'PCS',  'LIFO', 0, 1, 0),
    ('STD',     'Screw',   '1004', 'PCS',  'STD',  0, 1, 0),
    ('LOT',     'Paint',   '1005', 'PCS',  'AVG',  1, 1, 0),
    ('SERIAL',  'Drill',   '1006', 'PCS',  'AVG',  2, 1, 0),
    ('VOLUME',  'Timber',  '1007', 'M3',   'AVG',  0, 1, 1),
    ('SERVICE', 'Fitting', '1008', 'HOUR', 'AVG',  0, 3, 0);
update DBA.INItem set Inventory_Unit = UnitSetID, Unit2 = UnitSetID, sales_unit = UnitSetID, sales_price = 100.0,
    sales_ccy = 'IDR', ItemGroupID = 1, GL_GroupID = 'GOODS';
update DBA.INItem set VolumeUnit = 'M3' where VolumeItem = 1;
insert into DBA.INStdCost (ItemID, FromDate, StdCost) values ('STD', ymd(2000, 1, 1), 50.0);

insert into DBA.INWarehouse (ID, Description, SiteID, EntityID) values
    ('MAIN', 'Main warehouse', 'MAIN', 'E1'), ('EAST', 'East warehouse', 'EAST', 'E2'), ('TRANSIT', 'In transit', '', '');
insert into DBA.INLocation (LocationID, WarehouseID, Description, LocationType, UseLot_, AllowMinus) values
    ('MAIN-A',     'MAIN',    'Rack A',           1, 0, 0),
    ('MAIN-B',     'MAIN',    'Rack B',           1, 0, 0),
    ('MAIN-LOT',   'MAIN',    'Lot store',        1, 1, 0),
    ('MAIN-LOT2',  'MAIN',    'Second lot store', 1, 1, 0),
    ('MAIN-MINUS', 'MAIN',    'Shop floor',       1, 0, 1),
    ('EAST-A',     'EAST',    'East rack',        1, 0, 0),
    ('EAST-LOT',   'EAST',    'East lot store',   1, 1, 0),
    ('TRANSIT',    'TRANSIT', 'On the road',      2, 1, 0);
