-- A small company that works: one site, one entity, two logins, a debit and a credit type, two items in one location
-- and their opening stock. `stock-movements --database FILE --create docs/small_company.sql` loads it, and
-- app/sample_company.sql shows the rest. Every quantity and amount but 0 has its point.

---- The company --------------------------------------------------------------------------------------------------------

insert into DBA.ZKCompany (CompanyName, Address, CCY1, CCY2) values
    ('Bengkel Sejahtera', 'Jl. Raya 1, Bogor', 'IDR', 'USD');
insert into DBA.ZKSite (SiteID, SiteName) values ('BGR', 'Bogor');
insert into DBA.ZKEntity (EntityID, EntityName, SystemErrorCOAID) values ('BS', 'CV Bengkel Sejahtera', 9999);

-- The twelve months of this year, each with its rate.
insert into DBA.ZKPeriod (PeriodID, StartDate, EndDate, PeriodStatus)
with recursive months (m) as (select 1 union all select m + 1 from months where m < 12)
select m, ymd(year(current date), m, 1), ymd(year(current date), m + 1, 0), 0 from months;
insert into DBA.ZKCurrency (CurrencyID, Description) values ('IDR', 'Rupiah'), ('USD', 'US dollar');
insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2)
select PeriodID, 'COM', StartDate, EndDate from DBA.ZKPeriod;
insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) select XRPeriod, 'IDR', 'USD', 16000 from DBA.ZKXRPeriod;

---- People -------------------------------------------------------------------------------------------------------------

insert into DBA.ZKLogin (LoginID, LoginName, UserLevel, SiteID, EntityID) values
    ('ADMIN', 'Wati', 3, 'BGR', 'BS'),
    ('STORE', 'Joko', 1, 'BGR', 'BS');
insert into DBA.LoginEntities (LoginID, EntityID) values ('ADMIN', 'BS'), ('STORE', 'BS');
insert into DBA.SecRights (App, LoginID, AccessName, Mask) select 'quelt', LoginID, '*', -1 from DBA.ZKLogin;

---- Approval and transaction types -------------------------------------------------------------------------------------

insert into DBA.ZKApprovalSet (ApprovalSetID, Description) values ('ADMIN', 'The administrator');
insert into DBA.ZKApprovalSetDtl (ApprovalDtlID, ApprovalSetID, FromAmount, Sequential_, Group_, Partial_, Minimal)
values (1, 'ADMIN', 0, 0, 0, 1, 1);
insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo) values (1, 1, 'ADMIN', 1);
insert into DBA.ZKTrType (TrType, Description, SiteID, EntityID, TransCode, RO_, ApprovalSetID, XRType) values
    ('DB', 'Stock found', 'BGR', 'BS', 5, 0, 'ADMIN', 'COM'),
    ('CR', 'Stock used',  'BGR', 'BS', 6, 0, 'ADMIN', 'COM');
insert into DBA.ZKTrTypeUsers (TrType, LoginID) select t.TrType, l.LoginID from DBA.ZKTrType t, DBA.ZKLogin l;

---- Accounts -----------------------------------------------------------------------------------------------------------

insert into DBA.GLCOA (COAID, Code, EntityID, LongDesc, SystemAcc_, Blocked) values
    (1400, '1-400', 'BS', 'Spare parts',       1, 0),
    (5100, '5-100', 'BS', 'Stock differences', 0, 0),
    (5900, '5-900', 'BS', 'Cost variances',    1, 0),
    (9999, '9-999', 'BS', 'System errors',     1, 0);
insert into DBA.INRP_ContraAccList (ListID, COAID, Code, Description, TransferToFA) values
    ('COUNT', 5100, '5-100', 'Counting differences', 0);
insert into DBA.INRP_ContraAccListUsers (ListID, LoginID) select 'COUNT', LoginID from DBA.ZKLogin;

---- Items and locations ------------------------------------------------------------------------------------------------

insert into DBA.INUnitSet (UnitSetID, Description) values ('PIECE', 'Pieces');
insert into DBA.INUnitSetDtl (UnitSetID, No_, UnitID, Factor) values
    ('PIECE', 1, 'PCS', 1.0), ('PIECE', 2, 'BOX', 10.0);
insert into DBA.INGLGroup (ID, Description) values ('PARTS', 'Spare parts');
insert into DBA.INGLGroupDtl (ID, EntityID, StockCOAID, VarianceCOAID) values ('PARTS', 'BS', 1400, 5900);
insert into DBA.INItem (ItemID, Description, UnitSetID, Inventory_Unit, ValueMtd, Lot_, ItemType, ItemGroupID,
                        GL_GroupID, Unit2) values
    ('SPARK',  'Spark plug', 'PIECE', 'PCS', 'AVG',  0, 1, 1, 'PARTS', 'PCS'),
    ('FILTER', 'Oil filter', 'PIECE', 'PCS', 'FIFO', 0, 1, 1, 'PARTS', 'PCS');
insert into DBA.INWarehouse (ID, Description, SiteID, EntityID, Consignment) values ('BGR', 'Store', 'BGR', 'BS', 0);
insert into DBA.INLocation (LocationID, WarehouseID, Description, LocationType, UseLot_, AllowMinus) values
    ('SHELF', 'BGR', 'Shelves', 1, 0, 0);

---- Opening stock ------------------------------------------------------------------------------------------------------

NoResultCall DBA.IN_AddAdjustment('OPEN', 'DB', null, 'ADMIN', 'COUNT', 1);
NoResultCall DBA.IN_AddLine('OPEN', 'SPARK',  'SHELF', 40.0, 25000.0);
NoResultCall DBA.IN_AddLine('OPEN', 'FILTER', 'SHELF', 12.0, 60000.0);
NoResultCall DBA.IN_Advance('OPEN', 'posted');
