-- A small trading company with a head office in Jakarta and a branch in Surabaya. It is what `--create` loads, and
-- the pattern for a real company's file. Dates are counted from the day on which the database is created.
--
-- A number with a point is a quantity or an amount, and every quantity and amount but 0 needs its point. An exchange
-- rate is a whole number, or quoted: '15250.5'.

---- The company --------------------------------------------------------------------------------------------------------

insert into DBA.ZKCompany (CompanyName, Address, CCY1, CCY2) values
    ('Nusa Teknik Group', 'Jl. Industri Raya 12, Jakarta', 'IDR', 'USD');
insert into DBA.ZKSite (SiteID, SiteName) values ('JKT', 'Jakarta'), ('SBY', 'Surabaya');
insert into DBA.ZKEntity (EntityID, EntityName, SystemErrorCOAID) values
    ('NT', 'PT Nusa Teknik', 1999), ('NTT', 'PT Nusa Teknik Timur', 2999);

-- Monthly periods from two months ago, which is closed, to two years ahead. This month is period 3.
insert into DBA.ZKPeriod (PeriodID, StartDate, EndDate, PeriodStatus)
with recursive months (ahead) as (select -2 union all select ahead + 1 from months where ahead < 24)
select ahead + 3, ymd(year(current date), month(current date) + ahead, 1),
       ymd(year(current date), month(current date) + ahead + 1, 0), if ahead = -2 then 1 else 0 endif
from months;

-- Every month has its commercial rate.
insert into DBA.ZKCurrency (CurrencyID, Description) values ('IDR', 'Indonesian rupiah'), ('USD', 'US dollar');
insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2) select PeriodID, 'COM', StartDate, EndDate from DBA.ZKPeriod;
insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate)
select XRPeriod, 'IDR', 'USD', if XRPeriod < 3 then 15000 else 16000 endif from DBA.ZKXRPeriod;

insert into DBA.ZKConfig (ConfigID, ConfigValue) values
    ('CCShowAll', '1'),
    ('IN_INTransLotDtl', '1'),
    ('OtherRef_IN_InterSiteReceipt', '1'),
    ('ZRV_UserLimited', '1');

---- People -------------------------------------------------------------------------------------------------------------

insert into DBA.ZKLogin (LoginID, LoginName, UserLevel, SiteID, EntityID, SiteID1, SiteID2, Entity1, Entity2) values
    ('CLERK',     'Sari Wulandari', 1, 'JKT', 'NT',  'JKT', 'JKT', 'NT',  'NT'),
    ('SBYCLERK',  'Agus Santoso',   1, 'SBY', 'NTT', 'SBY', 'SBY', 'NTT', 'NTT'),
    ('APPROVER1', 'Budi Hartono',   1, 'JKT', 'NT',  'JKT', 'SBY', 'NT',  'NTT'),
    ('APPROVER2', 'Dewi Lestari',   1, 'JKT', 'NT',  'JKT', 'SBY', 'NT',  'NTT'),
    ('SUPER',     'Rina Kusuma',    3, 'JKT', 'NT',  'JKT', 'SBY', 'NT',  'NTT');
update DBA.ZKLogin set CalculateNetStock = 1;
update DBA.ZKLogin set ImmediateApprove = 1 where LoginID in ('APPROVER1', 'SUPER');
insert into DBA.LoginEntities (LoginID, EntityID)
select l.LoginID, e.EntityID from DBA.ZKLogin l join DBA.ZKEntity e on e.EntityID between l.Entity1 and l.Entity2;
insert into DBA.ZKPreserved (LoginID, KeyName, KeyValue) select LoginID, 'Glo:UseFormSet', '1' from DBA.ZKLogin;

-- Bit n of a mask allows a window's n-th action; -1 allows all, and '*' stands for every window without a row of its
-- own. Here SBYCLERK may look at the tax-invoice series but not change them. SUPER edits rights with Ctrl+F8.
insert into DBA.SecRights (App, LoginID, AccessName, Mask) select 'quelt', LoginID, '*', -1 from DBA.ZKLogin;
-- A "Restrict..." action takes something away when it is granted. In the location transfer, bit 19 would keep all but
-- the supervisor from copying a cost simulation, so that window leaves it clear. (The browses' RestrictChangeNo binds
-- only the user group CHANGENO, which nobody here is in.)
insert into DBA.SecRights (App, LoginID, AccessName, Mask) select 'quelt', LoginID, 'fLocTransfer', -1 - 524288
from DBA.ZKLogin;
insert into DBA.SecRights (App, LoginID, AccessName, Mask) values ('quelt', 'SBYCLERK', 'TZK_INTaxInvoiceNo', 1);

---- Approval and transaction types -------------------------------------------------------------------------------------

insert into DBA.ZKApprovalSet (ApprovalSetID, Description) values
    ('ANY',    'Any one of three'),
    ('AMOUNT', 'Two in turn from 10 million'),
    ('GROUPS', 'Warehouse first, then management'),
    ('BOTH',   'Two, in any order');
insert into DBA.ZKApprovalSetDtl (ApprovalDtlID, ApprovalSetID, FromAmount, Sequential_, Group_, Partial_, Minimal) values
    (1, 'ANY',             0, 0, 0, 1, 1),
    (2, 'AMOUNT',          0, 0, 0, 1, 1),
    (3, 'AMOUNT', 10000000.0, 1, 0, 0, 0),
    (4, 'GROUPS',          0, 1, 1, 0, 0),
    (5, 'BOTH',            0, 0, 0, 0, 0);
insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo) values
    (1, 1, 'APPROVER1', 1), (1, 2, 'APPROVER2', 1), (1, 3, 'SUPER', 1),
    (2, 1, 'APPROVER1', 1), (2, 2, 'SUPER', 1),
    (3, 1, 'APPROVER1', 1), (3, 2, 'APPROVER2', 1),
    (4, 1, 'APPROVER1', 1), (4, 2, 'APPROVER2', 1), (4, 3, 'SUPER', 2),
    (5, 1, 'APPROVER1', 1), (5, 2, 'APPROVER2', 1);

insert into DBA.ZKTrType (TrType, Description, SiteID, EntityID, TransCode, RO_, ApprovalSetID, XRType) values
    ('DB',  'Stock found',                 'JKT', 'NT',   5, 0, 'AMOUNT', 'COM'),
    ('DBM', 'Stock count, own number',     'JKT', 'NT',   5, 0, 'BOTH',   'COM'),
    ('DBP', 'Returned from a project',     'JKT', 'NT',   5, 0, 'ANY',    'COM'),
    ('DBL', 'Returned at list price',      'JKT', 'NT',   5, 0, 'ANY',    'COM'),
    ('CR',  'Stock used or lost',          'JKT', 'NT',   6, 0, 'AMOUNT', 'COM'),
    ('CRP', 'Issued to a project',         'JKT', 'NT',   6, 0, 'ANY',    'COM'),
    ('CRL', 'Issued at list price',        'JKT', 'NT',   6, 0, 'ANY',    'COM'),
    ('CRF', 'Taken into fixed assets',     'JKT', 'NT',   6, 0, 'GROUPS', 'COM'),
    ('LT',  'Location transfer',           'JKT', 'NT',  20, 0, 'ANY',    'COM'),
    ('LTM', 'Transfer, several locations', 'JKT', 'NT',  20, 3, 'ANY',    'COM'),
    ('LTC', 'Transfer into consignment',   'JKT', 'NT',  20, 0, 'ANY',    'COM'),
    ('LTS', 'Picking for a sales order',   'JKT', 'NT',  20, 0, 'ANY',    'COM'),
    ('LTW', 'Picking for a work order',    'JKT', 'NT',  20, 0, 'ANY',    'COM'),
    ('IT',  'Shipment from Jakarta',       'JKT', 'NT',  20, 1, 'ANY',    'COM'),
    ('IR',  'Receipt in Jakarta',          'JKT', 'NT',  20, 2, 'ANY',    'COM'),
    ('SDB', 'Stock found',                 'SBY', 'NTT',  5, 0, 'AMOUNT', 'COM'),
    ('SCR', 'Stock used or lost',          'SBY', 'NTT',  6, 0, 'AMOUNT', 'COM'),
    ('SLT', 'Location transfer',           'SBY', 'NTT', 20, 0, 'ANY',    'COM'),
    ('SIT', 'Shipment from Surabaya',      'SBY', 'NTT', 20, 1, 'ANY',    'COM'),
    ('SIR', 'Receipt in Surabaya',         'SBY', 'NTT', 20, 2, 'ANY',    'COM');
update DBA.ZKTrType set ManualNumbering = '1' where TrType = 'DBM';
update DBA.ZKTrType set UseProject = 1 where TrType in ('DBP', 'CRP');
update DBA.ZKTrType set PriceListType = 1 where TrType in ('DBL', 'CRL');
update DBA.ZKTrType set SalesOrderLink = 1 where TrType = 'LTS';
update DBA.ZKTrType set WorkOrderLink = 1 where TrType = 'LTW';
insert into DBA.FA_TrType (EntityID, TrType) values ('NT', 'CRF');

-- Everybody may use the types of their own sites.
insert into DBA.ZKTrTypeUsers (TrType, LoginID)
select t.TrType, l.LoginID from DBA.ZKTrType t join DBA.ZKLogin l on t.SiteID between l.SiteID1 and l.SiteID2;

insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode, SiteID, LastNo, CompanyName, CompanyAddress, TaxID, TaxRegNo,
                                TaxRegDate, AuthorLine1, AuthorLine2) values
    ('NT', '001', 'JKT', 102, 'PT Nusa Teknik', 'Jl. Industri Raya 12, Jakarta', '01.234.567.8-001.000', 'PKP-0412',
     ymd(2015, 3, 2), 'Rina Kusuma', 'Finance Director'),
    ('NTT', '002', 'SBY', 1, 'PT Nusa Teknik Timur', 'Jl. Pelabuhan 7, Surabaya', '02.345.678.9-602.000', 'PKP-0977',
     ymd(2019, 8, 1), 'Rina Kusuma', 'Finance Director');
insert into DBA.ZK_INTaxInvoiceSet (EntityID, BranchCode, TrType) values
    ('NT', '001', 'LTC'), ('NT', '001', 'IT'), ('NTT', '002', 'SIT');

---- Accounts and cost centres ------------------------------------------------------------------------------------------

insert into DBA.GLCOA (COAID, Code, EntityID, LongDesc, SystemAcc_, Blocked) values
    (1140, '1-1400', 'NT',  'Merchandise',                  1, 0),
    (1141, '1-1410', 'NT',  'Materials',                    1, 0),
    (1170, '1-1700', 'NT',  'Equipment under construction', 7, 0),
    (1310, '1-3100', 'NT',  'Opening balances',             0, 0),
    (1510, '1-5100', 'NT',  'Stock differences',            0, 0),
    (1520, '1-5200', 'NT',  'Supplies used',                0, 0),
    (1530, '1-5300', 'NT',  'Project materials',            0, 0),
    (1540, '1-5400', 'NT',  'Samples (no longer used)',     0, 1),
    (1590, '1-5900', 'NT',  'Cost variances',               1, 0),
    (1999, '1-9999', 'NT',  'System errors',                1, 0),
    (2140, '2-1400', 'NTT', 'Merchandise',                  1, 0),
    (2141, '2-1410', 'NTT', 'Materials',                    1, 0),
    (2310, '2-3100', 'NTT', 'Opening balances',             0, 0),
    (2510, '2-5100', 'NTT', 'Stock differences',            0, 0),
    (2590, '2-5900', 'NTT', 'Cost variances',               1, 0),
    (2999, '2-9999', 'NTT', 'System errors',                1, 0);
insert into DBA.INRP_ContraAccList (ListID, COAID, Code, Description, TransferToFA) values
    ('OPENING',  1310, '1-3100', 'Opening stock',          0),
    ('COUNT',    1510, '1-5100', 'Counting differences',   0),
    ('SUPPLIES', 1520, '1-5200', 'Supplies used',          0),
    ('PROJECT',  1530, '1-5300', 'Project materials',      0),
    ('WARRANTY', 1530, '1-5300', 'Repairs under warranty', 0),
    ('ASSET',    1170, '1-1700', 'Own equipment',          1),
    ('SBYOPEN',  2310, '2-3100', 'Opening stock',          0),
    ('SBYCOUNT', 2510, '2-5100', 'Counting differences',   0);
insert into DBA.INRP_ContraAccListUsers (ListID, LoginID)
select c.ListID, e.LoginID
from DBA.INRP_ContraAccList c join DBA.GLCOA a on a.COAID = c.COAID join DBA.LoginEntities e on e.EntityID = a.EntityID;

-- Supplies used are spread over departments and over regions.
insert into DBA.GLCostCenterNames (No_, Description) values (1, 'Department'), (2, 'Region');
insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values
    (1, 'ADMIN', 'Administration', 0), (1, 'SALES', 'Sales', 0), (1, 'WORKSHOP', 'Workshop', 0),
    (1, 'CANTEEN', 'Canteen', 1),
    (2, 'JAVA', 'Java', 0), (2, 'SUMATRA', 'Sumatra', 0), (2, 'BALI', 'Bali', 0);
insert into DBA.GLCOACC (COAID, CC_No) values (1520, 1), (1520, 2);
insert into DBA.ZKCCTpl (TemplateID, COAID, Description) values
    ('OVERHEAD', 1520, 'General overhead'), ('WORKSHOP', 1520, 'Jakarta workshop');
insert into DBA.ZKCCTplDtl (TemplateID, COAID, LineNo, CC_No, CC_ID, Pct) values
    ('OVERHEAD', 1520, 1, 1, 'ADMIN',     20.0),
    ('OVERHEAD', 1520, 2, 1, 'SALES',     30.0),
    ('OVERHEAD', 1520, 3, 1, 'WORKSHOP',  50.0),
    ('OVERHEAD', 1520, 4, 2, 'JAVA',      75.0),
    ('OVERHEAD', 1520, 5, 2, 'SUMATRA',   25.0),
    ('WORKSHOP', 1520, 1, 1, 'WORKSHOP', 100.0),
    ('WORKSHOP', 1520, 2, 2, 'JAVA',     100.0);

---- Items --------------------------------------------------------------------------------------------------------------

insert into DBA.INUnitSet (UnitSetID, Description) values
    ('PIECE', 'Pieces'), ('LEN', 'Length'), ('MASS', 'Weight'), ('CAN', 'Cans'), ('VOL', 'Volume'), ('TIME', 'Time');
insert into DBA.INUnitSetDtl (UnitSetID, No_, UnitID, Factor) values
    ('PIECE', 1, 'PCS', 1.0), ('PIECE', 2, 'BOX', 12.0), ('PIECE', 3, 'CTN', 144.0),
    ('LEN', 1, 'M', 1.0), ('LEN', 2, 'ROLL', 50.0),
    ('MASS', 1, 'KG', 1.0), ('MASS', 2, 'SACK', 40.0),
    ('CAN', 1, 'CAN', 1.0), ('CAN', 2, 'CASE', 4.0),
    ('VOL', 1, 'M3', 1.0),
    ('TIME', 1, 'HOUR', 1.0), ('TIME', 2, 'DAY', 8.0);
insert into DBA.INGLGroup (ID, Description) values ('GOODS', 'Merchandise'), ('MATERIAL', 'Materials');
insert into DBA.INGLGroupDtl (ID, EntityID, StockCOAID, VarianceCOAID) values
    ('GOODS', 'NT', 1140, 1590), ('MATERIAL', 'NT', 1141, 1590),
    ('GOODS', 'NTT', 2140, 2590), ('MATERIAL', 'NTT', 2141, 2590);

insert into DBA.INItem (ItemID, Description, Barcode, UnitSetID, Inventory_Unit, ValueMtd, Lot_, sales_price) values
    ('BOLT-M8',   'Hex bolt M8 x 40, zinc plated',   '8990001000019', 'PIECE', 'PCS',  'AVG',  0,    1500.0),
    ('NUT-M8',    'Hex nut M8, zinc plated',         '8990001000026', 'PIECE', 'PCS',  'AVG',  0,     500.0),
    ('BEARING',   'Ball bearing 6204',               '8990001000033', 'PIECE', 'PCS',  'FIFO', 0,   45000.0),
    ('GLOVES',    'Work gloves, leather',            '8990001000040', 'PIECE', 'PCS',  'STD',  0,   32000.0),
    ('CABLE-2.5', 'Copper cable 3 x 2.5 mm',         '8990001000057', 'LEN',   'M',    'FIFO', 0,   18000.0),
    ('CEMENT',    'Portland cement',                 '8990001000064', 'MASS',  'KG',   'LIFO', 0,    1600.0),
    ('PAINT-W',   'Wall paint, white, 5 litres',     '8990001000071', 'CAN',   'CAN',  'AVG',  1,  185000.0),
    ('EPOXY',     'Epoxy resin, 1 litre',            '8990001000088', 'CAN',   'CAN',  'FIFO', 1,  120000.0),
    ('DRILL-18V', 'Cordless drill 18 V',             '8990001000095', 'PIECE', 'PCS',  'AVG',  2, 1450000.0),
    ('TEAK',      'Teak, sawn',                      '8990001000101', 'VOL',   'M3',   'AVG',  0, 9500000.0),
    ('FITTING',   'Fitting on site',                 '',              'TIME',  'HOUR', 'AVG',  0,  150000.0),
    ('BOLT-OLD',  'Hex bolt 5/16 inch, discontinued', '8990001000118', 'PIECE', 'PCS', 'AVG',  0,    1200.0);
update DBA.INItem set ItemType = 1, ItemGroupID = 1, GL_GroupID = 'GOODS', Unit2 = Inventory_Unit,
    sales_unit = Inventory_Unit, sales_ccy = 'IDR', DefaultLocationID = if Lot_ = 0 then 'JKT-A1' else 'JKT-LOT' endif;
update DBA.INItem set ItemGroupID = 2, GL_GroupID = 'MATERIAL' where ItemID in ('CABLE-2.5', 'CEMENT', 'EPOXY', 'TEAK');
update DBA.INItem set Unit2 = 'BOX', Supp_ItemID = 'HB-0840', Supp_Desc = 'Baut M8x40' where ItemID = 'BOLT-M8';
update DBA.INItem set VolumeItem = 1, VolumeUnit = 'M3' where ItemID = 'TEAK';
update DBA.INItem set ItemType = 3 where ItemID = 'FITTING';
update DBA.INItem set Blocked = 1 where ItemID = 'BOLT-OLD';
insert into DBA.INStdCost (ItemID, FromDate, StdCost) values
    ('GLOVES', ymd(year(current date) - 2, 1, 1), 20000.0), ('GLOVES', ymd(year(current date) - 1, 1, 1), 22000.0);

insert into DBA.ZKProjects (ProjectID, ProjectName, ProjectItemsOnly, ProjectClosed) values
    ('HARBOUR', 'Harbour warehouse refit', 0, 0),
    ('SCHOOL',  'Repainting of a school',  1, 0),
    ('BRIDGE',  'Footbridge, handed over', 0, 1);
insert into DBA.ZKProjectItems (ProjectID, ItemID) values
    ('SCHOOL', 'PAINT-W'), ('SCHOOL', 'GLOVES'), ('SCHOOL', 'FITTING');

---- Prices and customers -----------------------------------------------------------------------------------------------

insert into DBA.ZKTOPID (TOP_ID, Description) values ('CASH', 'Cash on delivery'), ('NET30', '30 days net');
insert into DBA.INPriceMaster (PriceID, VersionNo, Description, FromDate, ToDate, Hold) values
    ('RETAIL', 1, 'Retail prices',           ymd(year(current date) - 1, 1, 1), ymd(year(current date) + 2, 12, 31), 0),
    ('DEALER', 1, 'Dealer prices',           ymd(year(current date) - 1, 1, 1), ymd(year(current date) + 2, 12, 31), 0),
    ('EXPORT', 1, 'Export prices, withheld', ymd(year(current date) - 1, 1, 1), ymd(year(current date) + 2, 12, 31), 1);
insert into DBA.INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, Price, CurrencyID)
select 'RETAIL', 1, t.TOP_ID, i.ItemID, i.sales_unit, 1.0, i.sales_price, i.sales_ccy from DBA.INItem i, DBA.ZKTOPID t;
insert into DBA.INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, Price, CurrencyID) values
    ('DEALER', 1, 'NET30', 'BOLT-M8',   'PCS',   1.0,   1300.0, 'IDR'),
    ('DEALER', 1, 'NET30', 'BOLT-M8',   'PCS', 100.0,   1150.0, 'IDR'),
    ('DEALER', 1, 'NET30', 'BOLT-M8',   'BOX',   1.0,  15000.0, 'IDR'),
    ('DEALER', 1, 'NET30', 'BEARING',   'PCS',   1.0,  40000.0, 'IDR'),
    ('DEALER', 1, 'NET30', 'PAINT-W',   'CAN',   1.0, 165000.0, 'IDR'),
    ('DEALER', 1, 'NET30', 'DRILL-18V', 'PCS',   1.0,     80.0, 'USD'),
    ('EXPORT', 1, 'CASH',  'TEAK',      'M3',    1.0,    700.0, 'USD');

insert into DBA.ZKCountry (CountryID, Name_) values ('ID', 'Indonesia');
insert into DBA.ARAreaE (AreaID, Description) values ('WEST', 'West Java'), ('EAST', 'East Java');
insert into DBA.ARSalesRep (SalesRepID, Name_) values ('HW', 'Hendra Wijaya');
insert into DBA.ARGLGroup (ID, Description) values ('TRADE', 'Trade receivables');
insert into DBA.ARGLGroupDtl (ID, EntityID) values ('TRADE', 'NT'), ('TRADE', 'NTT');
insert into DBA.ARTableNames (GroupA_Caption, GroupB_Caption) values ('Trade', 'Size');
insert into DBA.ARCustomerGroupA (GroupA_ID, Description) values ('SHOP', 'Hardware shop'), ('BUILD', 'Contractor');
insert into DBA.ARCustomerGroupB (GroupB_ID, Description) values ('LARGE', 'Large'), ('SMALL', 'Small');
insert into DBA.ARCustomer (CustID, CustName, Address, City, State, Phones, AreaID, GroupA_ID, GroupB_ID, PriceID,
                            CreditLimit) values
    ('C001', 'Toko Maju Jaya', 'Jl. Pasar Baru 21', 'Bandung', 'Jawa Barat', '022 555 0101', 'WEST', 'SHOP', 'SMALL',
     'DEALER', 25000000.0),
    ('C002', 'PT Karya Bangun', 'Jl. Merdeka 88', 'Bekasi', 'Jawa Barat', '021 555 0102', 'WEST', 'BUILD', 'LARGE',
     'RETAIL', 200000000.0),
    ('C003', 'PT Nusa Teknik Timur', 'Jl. Pelabuhan 7', 'Surabaya', 'Jawa Timur', '031 555 0103', 'EAST', 'SHOP',
     'LARGE', 'DEALER', 0),
    ('C004', 'CV Lambat Bayar', 'Jl. Kenanga 3', 'Malang', 'Jawa Timur', '0341 555 0104', 'EAST', 'BUILD', 'SMALL',
     'RETAIL', 5000000.0);
update DBA.ARCustomer set CountryID = 'ID', SalesRepID = 'HW', GL_GroupID = 'TRADE', CustGroupID = 1,
    CurrencyID = 'IDR', TaxTransactionCode = '01';
update DBA.ARCustomer set IgnoreCL_ = 1 where CustID = 'C003';
update DBA.ARCustomer set BlockAR_ = 1, BlockSO_ = 1, CreditStatus = 2 where CustID = 'C004';
insert into DBA.ARCustTOPID (CustID, TOP_ID) values
    ('C001', 'NET30'), ('C002', 'CASH'), ('C002', 'NET30'), ('C003', 'NET30'), ('C004', 'CASH');

-- Codes: 1 payment, 2 advance, 3 invoice.
insert into DBA.RPTransHdr (SiteID, Sys, EntityID, TrNo, TransCode, CustID, Description, NetAmt, Outstanding,
                            TaxInvoiceNo) values
    ('JKT', 1, 'NT', 'INV-0001', 3, 'C001', 'Fasteners',             4200000.0,          0, '010.001-00.00000099'),
    ('JKT', 2, 'NT', 'PAY-0001', 1, 'C001', 'Payment of INV-0001',  -4200000.0,          0, ''),
    ('JKT', 3, 'NT', 'INV-0002', 3, 'C001', 'Paint',                 3300000.0,  3300000.0, '010.001-00.00000100'),
    ('JKT', 4, 'NT', 'ADV-0001', 2, 'C002', 'Advance on SO-0001',   -5000000.0, -5000000.0, '');
update DBA.RPTransHdr set CurrencyID = 'IDR', TrDate = ymd(year(current date), month(current date) - 1, Sys);
update DBA.RPTransHdr set DueDate = ymd(year(current date), month(current date), Sys) where TransCode = 3;

---- Locations ----------------------------------------------------------------------------------------------------------

insert into DBA.INWarehouse (ID, Description, SiteID, EntityID, Consignment) values
    ('JKT',     'Jakarta warehouse',     'JKT', 'NT',  0),
    ('JKT-CON', 'Goods held by dealers', 'JKT', 'NT',  1),
    ('SBY',     'Surabaya warehouse',    'SBY', 'NTT', 0),
    ('TRANSIT', 'Goods in transit',      '',    '',    0);
insert into DBA.INLocation (LocationID, WarehouseID, Description, LocationType, UseLot_, AllowMinus, Building, Aisle) values
    ('JKT-A1',   'JKT',     'Rack A1',                 1, 0, 0, 'North', 'A'),
    ('JKT-A2',   'JKT',     'Rack A2',                 1, 0, 0, 'North', 'A'),
    ('JKT-LOT',  'JKT',     'Paint and tool store',    1, 1, 0, 'North', 'B'),
    ('JKT-QA',   'JKT',     'Awaiting inspection',     1, 1, 0, 'North', 'C'),
    ('JKT-SHIP', 'JKT',     'Loading bay',             1, 1, 0, 'South', ''),
    ('JKT-SHOP', 'JKT',     'Workshop floor',          1, 0, 1, 'South', ''),
    ('JKT-OLD',  'JKT',     'Old shed, closed',        1, 0, 0, '',      ''),
    ('CON-C001', 'JKT-CON', 'At Toko Maju Jaya',       1, 0, 0, '',      ''),
    ('SBY-A1',   'SBY',     'Rack A1',                 1, 0, 0, 'Main',  'A'),
    ('SBY-LOT',  'SBY',     'Paint and tool store',    1, 1, 0, 'Main',  'B'),
    ('TRANSIT',  'TRANSIT', 'Between the two sites',   2, 1, 0, '',      '');
update DBA.INLocation set QA_ = 1 where LocationID = 'JKT-QA';
update DBA.INLocation set Blocked = 1 where LocationID = 'JKT-OLD';
update DBA.INLocation set PriceID = 'DEALER', TOP_ID = 'NET30', CreditLimit = 5000000.0 where LocationID = 'CON-C001';

---- Orders and cost simulations ----------------------------------------------------------------------------------------

-- Codes: 50 replenishment, 52 sales, 54 work, 56 cost simulation. All date from the first of last month.
insert into DBA.PSTransHdr (SiteID, Sys, EntityID, TrNo, TransCode, TrManualRef, OrderToSiteID, IntransitLocID,
                            DestinationLocID, CustID, ProjectID, CurrencyID, TrDate)
with orders (SiteID, Sys, EntityID, TrNo, TransCode, Ref, OrderTo, Transit, Destination, CustID, ProjectID) as (values
    ('SBY', 1, 'NTT', 'RO-0001', 50, 'Monthly top-up',  'JKT', 'TRANSIT', 'SBY-A1',  '',     ''),
    ('SBY', 2, 'NTT', 'RO-0002', 50, 'Paint and tools', 'JKT', 'TRANSIT', 'SBY-LOT', '',     ''),
    ('JKT', 1, 'NT',  'RO-0003', 50, 'Spare cement',    'SBY', 'TRANSIT', 'JKT-A2',  '',     ''),
    ('JKT', 3, 'NT',  'SO-0001', 52, 'KB/117',          '',    '',        '',        'C002', ''),
    ('JKT', 4, 'NT',  'WO-0001', 54, 'Conveyor repair', '',    '',        '',        '',     ''),
    ('JKT', 5, 'NT',  'CS-0001', 56, 'Second estimate', '',    '',        '',        '',     'HARBOUR'))
select orders.*, 'IDR', ymd(year(current date), month(current date) - 1, 1) from orders;

insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, UnitID, Qty, LocationID, UnitPrice, Remarks) values
    ('SBY', 1, 1, 'BOLT-M8',    10.0, 'BOX',  120.0, '',                0, ''),
    ('SBY', 1, 2, 'NUT-M8',    200.0, 'PCS',  200.0, '',                0, ''),
    ('SBY', 1, 3, 'BEARING',    20.0, 'PCS',   20.0, '',                0, 'Sealed on both sides'),
    ('SBY', 2, 1, 'PAINT-W',     3.0, 'CASE',  12.0, '',                0, ''),
    ('SBY', 2, 2, 'DRILL-18V',   2.0, 'PCS',    2.0, '',                0, ''),
    ('JKT', 1, 1, 'CEMENT',     10.0, 'SACK', 400.0, '',                0, ''),
    ('JKT', 3, 1, 'BOLT-M8',     5.0, 'BOX',   60.0, 'JKT-SHIP',  18000.0, ''),
    ('JKT', 3, 2, 'PAINT-W',     8.0, 'CAN',    8.0, 'JKT-SHIP', 185000.0, 'One batch if possible'),
    ('JKT', 4, 1, 'BEARING',     4.0, 'PCS',    4.0, 'JKT-SHOP',        0, ''),
    ('JKT', 4, 2, 'CABLE-2.5',  30.0, 'M',     30.0, 'JKT-SHOP',        0, ''),
    ('JKT', 5, 1, 'CABLE-2.5',   2.0, 'ROLL', 100.0, 'JKT-A1',          0, ''),
    ('JKT', 5, 2, 'BOLT-M8',    48.0, 'PCS',   48.0, 'JKT-A1',          0, ''),
    ('JKT', 5, 3, 'EPOXY',       6.0, 'CAN',    6.0, 'JKT-LOT',         0, '');
update DBA.PSTransDtl set Description = (select i.Description from DBA.INItem i where i.ItemID = PSTransDtl.ItemID);

insert into DBA.ZK_AdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) values
    ('SBY', 1, 3, 'PS', 1, 'Pack each bearing in oiled paper.'), ('SBY', 2, 1, 'PS', 1, 'Keep upright.');

-- What the sales and purchasing modules have on order, for the location pick lists.
insert into DBA.INItemOnOrder (ItemID, LocationID, QtyInSO, QtyInPO) values
    ('BOLT-M8', 'JKT-A1', 60.0, 720.0), ('PAINT-W', 'JKT-LOT', 8.0, 0);

---- Extra fields -------------------------------------------------------------------------------------------------------

-- Only inter-site transfers have a mandatory one: the carrier.
insert into DBA.ZKSetup (ID, Hdr1Name, lookup1, Hdr2Name, Hdr5Name, HdrDate1, Dtl1Name, Dtl2Name) values
    (1, 'Carrier', 1, 'Requested by', 'Packages', 'Needed by', 'Condition', 'Weight (kg)');
insert into DBA.ZKHeader1 (ID, Description, Blocked) values
    ('OWN', 'Our own truck', 0), ('RAIL', 'Rail freight', 0), ('SEA', 'Coastal ship, no longer used', 1);
insert into DBA.ZKHeaderTransaction (ID, Transcode) values
    ('HT2', 'Inventory Adjustment IN'),
    ('HT2', 'Inventory Adjustment Out'),
    ('HT2', 'Location Transfer'), ('DHT', 'Location Transfer'),
    ('HT1', 'Inter-Site Transfer'), ('NHT', 'Inter-Site Transfer'),
    ('NHT', 'Inter-Site Receipt');
insert into DBA.ZKDetailTransaction (ID, Transcode) values
    ('DT1', 'Inventory Adjustment IN'),
    ('DT1', 'Inventory Adjustment Out'),
    ('NDT', 'Location Transfer'),
    ('NDT', 'Inter-Site Transfer'),
    ('DT1', 'Inter-Site Receipt');

---- Reports ------------------------------------------------------------------------------------------------------------

insert into DBA.ZK_PrintButtonReportFile (ReportID, Caption, ReportFile) values
    -- Debit adjustment
    ('4000001',  'Print',         'document.report'),
    ('4000001R', 'Reprint',       'document.report'),
    ('4000002',  'Store copy',    'document.report'),
    ('4000003',  'Finance copy',  'document.report'),
    ('4000004',  'Audit copy',    'document.report'),
    ('4000005',  'File copy',     'document.report'),
    -- Credit adjustment
    ('4000006',  'Print',         'document.report'),
    ('4000006R', 'Reprint',       'document.report'),
    ('4000007',  'Store copy',    'document.report'),
    ('4000008',  'Finance copy',  'document.report'),
    ('4000009',  'Audit copy',    'document.report'),
    ('4000010',  'File copy',     'document.report'),
    -- Location transfer
    ('4000011',  'Print',         'document.report'),
    ('4000011R', 'Reprint',       'document.report'),
    ('4000012',  'Store copy',    'document.report'),
    ('4000013',  'Finance copy',  'document.report'),
    ('4000014',  'Audit copy',    'document.report'),
    ('4000015',  'File copy',     'document.report'),
    ('4000016',  'Print Tax Inv', 'tax_invoice.report'),
    -- Inter-site receipt
    ('4000017',  'Print',         'document.report'),
    ('4000017R', 'Reprint',       'document.report'),
    ('4000018',  'Store copy',    'document.report'),
    ('4000019',  'Finance copy',  'document.report'),
    ('4000020',  'Audit copy',    'document.report'),
    ('4000021',  'File copy',     'document.report'),
    ('4000022',  'Print Tax Inv', 'tax_invoice.report'),
    -- Inter-site transfer
    ('4000023',  'Print',         'document.report'),
    ('4000023R', 'Reprint',       'document.report'),
    ('4000024',  'Store copy',    'document.report'),
    ('4000025',  'Finance copy',  'document.report'),
    ('4000026',  'Audit copy',    'document.report'),
    ('4000027',  'File copy',     'document.report'),
    ('4000028',  'Print Tax Inv', 'tax_invoice.report');

-- Every report is told its document and who prints it; a tax invoice also the entity whose series it belongs to.
insert into DBA.ZK_PrintButtonParameter (ReportID, ParamName, ParamType, ParamKind, ParamValue)
with common (ParamName, ParamType, ParamKind, ParamValue) as (values
    ('SiteID', 'String', 'E', 'INT4:SiteID'),
    ('Sys',    'Number', 'E', 'INT4:Sys'),
    ('Login',  'String', 'S', 'CurrentLogin'),
    ('Today',  'Date',   'S', 'Today'))
select r.ReportID, common.* from DBA.ZK_PrintButtonReportFile r, common where r.Caption <> 'Reprint';
insert into DBA.ZK_PrintButtonParameter (ReportID, ParamName, ParamType, ParamKind, ParamValue)
select ReportID, 'Copy', 'String', 'U', Caption from DBA.ZK_PrintButtonReportFile where right(Caption, 4) = 'copy';
insert into DBA.ZK_PrintButtonParameter (ReportID, ParamName, ParamType, ParamKind, ParamValue)
select ReportID, 'Entity', 'String', 'E', 'Loc:Entity' from DBA.ZK_PrintButtonReportFile where Caption = 'Print Tax Inv';

---- Opening stock and a few documents ----------------------------------------------------------------------------------

-- Documents go through the ledger, by the routines that platform/routines/document_entry.h describes:
--   IN_AddAdjustment(number, type, date, login, contra list, manual)    IN_AddLine(number, item, location, Qty, price)
--   IN_AddTransfer(number, type, date, login, From, To)                 IN_AddLot(number, lot, Qty, expiry)
--   IN_Advance(number, 'saved' | 'begun' | 'approved' | 'posted' | 'void')
-- A date is written '2026-01-31'; null is today. Opening stock is a manual debit adjustment.
NoResultCall DBA.IN_AddAdjustment('OPEN-JKT', 'DBM', null, 'CLERK', 'OPENING', 1);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'BOLT-M8',   'JKT-A1',   2400.0,     900.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'NUT-M8',    'JKT-A1',   3000.0,     300.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'NUT-M8',    'JKT-SHOP',   50.0,     300.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'BEARING',   'JKT-A1',     30.0,   28000.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'BEARING',   'JKT-A1',     70.0,   31000.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'GLOVES',    'JKT-A1',    120.0,   22000.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'CABLE-2.5', 'JKT-A1',    500.0,   12500.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'CEMENT',    'JKT-A2',   2000.0,    1150.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'TEAK',      'JKT-A2',      4.0, 7200000.0);
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'PAINT-W',   'JKT-LOT',    64.0,  130000.0);
NoResultCall DBA.IN_AddLot('OPEN-JKT', 'PW-101', 24.0, '2035-03-31');
NoResultCall DBA.IN_AddLot('OPEN-JKT', 'PW-102', 40.0, '2035-09-30');
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'EPOXY',     'JKT-LOT',    20.0,   84000.0);
NoResultCall DBA.IN_AddLot('OPEN-JKT', 'EP-7', 20.0, '2034-12-31');
insert into DBA.INTransLotDtl (SiteID, Sys, LineNo, LotID, DtlID, Qty)
with cartons (DtlID, Qty) as (values ('CARTON-1', 12.0), ('CARTON-2', 8.0))
select t.SiteID, t.Sys, t.LineNo, t.LotID, cartons.* from DBA.INTransLot t, cartons where t.LotID = 'EP-7';
NoResultCall DBA.IN_AddLine('OPEN-JKT', 'DRILL-18V', 'JKT-LOT',     4.0, 1050000.0);
NoResultCall DBA.IN_AddLot('OPEN-JKT', 'SN-50001', 1.0, null);
NoResultCall DBA.IN_AddLot('OPEN-JKT', 'SN-50002', 1.0, null);
NoResultCall DBA.IN_AddLot('OPEN-JKT', 'SN-50003', 1.0, null);
NoResultCall DBA.IN_AddLot('OPEN-JKT', 'SN-50004', 1.0, null);
NoResultCall DBA.IN_Advance('OPEN-JKT', 'posted');

NoResultCall DBA.IN_AddAdjustment('OPEN-SBY', 'SDB', null, 'SBYCLERK', 'SBYOPEN', 1);
NoResultCall DBA.IN_AddLine('OPEN-SBY', 'BOLT-M8', 'SBY-A1',   60.0,  950.0);
NoResultCall DBA.IN_AddLine('OPEN-SBY', 'CEMENT',  'SBY-A1', 1200.0, 1100.0);
NoResultCall DBA.IN_Advance('OPEN-SBY', 'posted');

NoResultCall DBA.IN_AddAdjustment('DB-0001', 'DB', null, 'CLERK', 'COUNT', 0);
NoResultCall DBA.IN_AddLine('DB-0001', 'BOLT-M8', 'JKT-A1', 36.0, 0);
NoResultCall DBA.IN_AddLine('DB-0001', 'GLOVES',  'JKT-A1',  5.0, 0);
NoResultCall DBA.IN_Advance('DB-0001', 'approved');
NoResultCall DBA.IN_AddAdjustment('DB-0002', 'DBM', null, 'CLERK', 'COUNT', 1);
NoResultCall DBA.IN_AddLine('DB-0002', 'CEMENT', 'JKT-A2', 400.0, 1250.0);
NoResultCall DBA.IN_Advance('DB-0002', 'begun');
NoResultCall DBA.IN_AddAdjustment('DB-0003', 'DB', null, 'CLERK', 'COUNT', 0);
NoResultCall DBA.IN_AddLine('DB-0003', 'NUT-M8', 'JKT-A1', 1000.0, 0);
NoResultCall DBA.IN_Advance('DB-0003', 'void');
NoResultCall DBA.IN_AddAdjustment('DB-0004', 'DB', null, 'CLERK', 'COUNT', 0);
NoResultCall DBA.IN_AddLine('DB-0004', 'NUT-M8', 'JKT-A1', 100.0, 0);
insert into DBA.ZK_AdditionalRemarks (SiteID, Sys, App, Number, Remarks)
select SiteID, Sys, 'IN', 1, 'Found behind the rack during the count.' from DBA.INTransHdr where TrNo = 'DB-0004';
NoResultCall DBA.IN_Advance('DB-0004', 'saved');

NoResultCall DBA.IN_AddAdjustment('CR-0001', 'CR', null, 'CLERK', 'SUPPLIES', 0);
NoResultCall DBA.IN_AddLine('CR-0001', 'GLOVES', 'JKT-A1', 10.0, 0);
insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct_, Pct, Amount, Amount1, Amount2)
select h.SiteID, h.Sys, t.CC_No, t.CC_ID, 1, t.Pct, h.NetAmt, h.COGS1, h.COGS2
from DBA.INTransHdr h, DBA.ZKCCTplDtl t where h.TrNo = 'CR-0001' and t.TemplateID = 'WORKSHOP';
NoResultCall DBA.IN_Advance('CR-0001', 'posted');
NoResultCall DBA.IN_AddAdjustment('CR-0002', 'CR', null, 'CLERK', 'WARRANTY', 0);
NoResultCall DBA.IN_AddLine('CR-0002', 'BEARING', 'JKT-A1', 34.0, 0);
NoResultCall DBA.IN_Advance('CR-0002', 'approved');
NoResultCall DBA.IN_AddAdjustment('CR-0003', 'CRF', null, 'CLERK', 'ASSET', 0);
NoResultCall DBA.IN_AddLine('CR-0003', 'DRILL-18V', 'JKT-LOT', 1.0, 0);
NoResultCall DBA.IN_AddLot('CR-0003', 'SN-50004', 1.0, null);
NoResultCall DBA.IN_Advance('CR-0003', 'begun');
NoResultCall DBA.IN_AddAdjustment('CR-0004', 'CR', null, 'CLERK', 'COUNT', 0);
NoResultCall DBA.IN_AddLine('CR-0004', 'CEMENT', 'JKT-A2', 80.0, 0);
NoResultCall DBA.IN_Advance('CR-0004', 'void');
NoResultCall DBA.IN_AddAdjustment('CR-0005', 'CR', null, 'CLERK', 'COUNT', 0);
NoResultCall DBA.IN_AddLine('CR-0005', 'PAINT-W', 'JKT-LOT', 2.0, 0);
NoResultCall DBA.IN_AddLot('CR-0005', 'PW-101', 2.0, null);
NoResultCall DBA.IN_Advance('CR-0005', 'saved');

NoResultCall DBA.IN_AddTransfer('LT-0001', 'LT', null, 'CLERK', 'JKT-A1', 'JKT-A2');
NoResultCall DBA.IN_AddLine('LT-0001', 'BOLT-M8',   '', 600.0, 0);
NoResultCall DBA.IN_AddLine('LT-0001', 'CABLE-2.5', '', 100.0, 0);
NoResultCall DBA.IN_Advance('LT-0001', 'posted');
NoResultCall DBA.IN_AddTransfer('LT-0002', 'LT', null, 'CLERK', 'JKT-LOT', 'JKT-QA');
NoResultCall DBA.IN_AddLine('LT-0002', 'EPOXY', '', 2.0, 0);
NoResultCall DBA.IN_AddLot('LT-0002', 'EP-7', 2.0, null);
NoResultCall DBA.IN_Advance('LT-0002', 'approved');
NoResultCall DBA.IN_AddTransfer('LT-0003', 'LT', null, 'CLERK', 'JKT-A2', 'JKT-SHOP');
NoResultCall DBA.IN_AddLine('LT-0003', 'CEMENT', '', 40.0, 0);
NoResultCall DBA.IN_Advance('LT-0003', 'void');
NoResultCall DBA.IN_AddTransfer('LT-0004', 'LTM', null, 'CLERK', 'JKT-A1', '');
NoResultCall DBA.IN_AddLine('LT-0004', 'NUT-M8', 'JKT-A2',   500.0, 0);
NoResultCall DBA.IN_AddLine('LT-0004', 'GLOVES', 'JKT-SHOP',  12.0, 0);
NoResultCall DBA.IN_Advance('LT-0004', 'saved');
-- The dealer holds goods for 2 million of a limit of 5.
NoResultCall DBA.IN_AddTransfer('LT-0005', 'LTC', null, 'CLERK', 'JKT-A1', 'CON-C001');
NoResultCall DBA.IN_AddLine('LT-0005', 'BOLT-M8', '', 800.0, 1300.0);
NoResultCall DBA.IN_AddLine('LT-0005', 'BEARING', '',  24.0, 40000.0);
update DBA.INTransHdr set CustBillTo = 'C001', CustTaxTo = 'C001', PriceID = 'DEALER', TOP_ID = 'NET30',
    TaxInvoiceNo = '010.001-' || right(dateformat(TrDate, 'yyyy'), 2) || '.00000101', TaxInvoiceDate = TrDate,
    TaxSubmitDate = TrDate
where TrNo = 'LT-0005';
NoResultCall DBA.IN_Advance('LT-0005', 'approved');
-- Picking for orders, and part of the cost simulation copied. IN_AddOrderLine(number, order, line, Qty) serves a line
-- of a sales or work order, which names the To location, or of a simulation.
NoResultCall DBA.IN_AddTransfer('LT-0006', 'LTS', null, 'CLERK', 'JKT-A1', '');
NoResultCall DBA.IN_AddOrderLine('LT-0006', 'SO-0001', 1, 24.0);
NoResultCall DBA.IN_Advance('LT-0006', 'approved');
NoResultCall DBA.IN_AddTransfer('LT-0007', 'LTW', null, 'CLERK', 'JKT-A1', '');
NoResultCall DBA.IN_AddOrderLine('LT-0007', 'WO-0001', 1, 4.0);
NoResultCall DBA.IN_Advance('LT-0007', 'saved');
NoResultCall DBA.IN_AddTransfer('LT-0008', 'LT', null, 'CLERK', 'JKT-A1', 'JKT-A2');
update DBA.INTransHdr set InvoiceNo = 'CS-0001', ProjectID = 'HARBOUR' where TrNo = 'LT-0008';
NoResultCall DBA.IN_AddOrderLine('LT-0008', 'CS-0001', 2, 24.0);
NoResultCall DBA.IN_Advance('LT-0008', 'saved');

-- Surabaya's order RO-0001 is partly shipped, and of that a part is still on the road. IN_AddServingLine(number,
-- line, Qty) serves a line of the transfer's order, or of the receipt's shipment.
NoResultCall DBA.IN_AddTransfer('IT-0001', 'IT', null, 'CLERK', 'JKT-A1', 'TRANSIT');
NoResultCall DBA.IN_AddTransfer('IT-0002', 'IT', null, 'CLERK', 'JKT-A1', 'TRANSIT');
NoResultCall DBA.IN_AddTransfer('IT-0003', 'IT', null, 'CLERK', 'JKT-A1', 'TRANSIT');
NoResultCall DBA.IN_AddTransfer('IT-0004', 'IT', null, 'CLERK', 'JKT-A1', 'TRANSIT');
update DBA.INTransHdr set OrderNo = 'RO-0001', String1 = 'OWN' where TrType = 'IT';
NoResultCall DBA.IN_AddServingLine('IT-0001', 1,  48.0);
NoResultCall DBA.IN_AddServingLine('IT-0001', 2, 100.0);
NoResultCall DBA.IN_Advance('IT-0001', 'posted');
NoResultCall DBA.IN_AddServingLine('IT-0002', 3, 8.0);
NoResultCall DBA.IN_Advance('IT-0002', 'approved');
NoResultCall DBA.IN_AddServingLine('IT-0003', 2, 100.0);
NoResultCall DBA.IN_Advance('IT-0003', 'void');
NoResultCall DBA.IN_AddServingLine('IT-0004', 1, 24.0);
NoResultCall DBA.IN_Advance('IT-0004', 'saved');

NoResultCall DBA.IN_AddTransfer('IR-0001', 'SIR', null, 'SBYCLERK', 'TRANSIT', 'SBY-A1');
NoResultCall DBA.IN_AddTransfer('IR-0002', 'SIR', null, 'SBYCLERK', 'TRANSIT', 'SBY-A1');
NoResultCall DBA.IN_AddTransfer('IR-0003', 'SIR', null, 'SBYCLERK', 'TRANSIT', 'SBY-A1');
NoResultCall DBA.IN_AddTransfer('IR-0004', 'SIR', null, 'SBYCLERK', 'TRANSIT', 'SBY-A1');
update DBA.INTransHdr set OrderNo = 'RO-0001', TrManualRef2 = 'IT-0001' where TrType = 'SIR';
NoResultCall DBA.IN_AddServingLine('IR-0001', 1, 48.0);
NoResultCall DBA.IN_Advance('IR-0001', 'posted');
NoResultCall DBA.IN_AddServingLine('IR-0002', 3, 60.0);
NoResultCall DBA.IN_Advance('IR-0002', 'approved');
NoResultCall DBA.IN_AddServingLine('IR-0003', 3, 40.0);
NoResultCall DBA.IN_Advance('IR-0003', 'void');
NoResultCall DBA.IN_AddServingLine('IR-0004', 3, 40.0);
NoResultCall DBA.IN_Advance('IR-0004', 'saved');
