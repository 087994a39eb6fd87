-- Items, their units, ledger groups and standard costs. What the columns mean is told in platform/records/items.h.

create table DBA.INUnitSet (
    UnitSetID varchar(5) not null,
    Description varchar(40) not null default '',
    primary key (UnitSetID)
);

create table DBA.INUnitSetDtl (
    UnitSetID varchar(5) not null references DBA.INUnitSet on delete cascade,
    No_ smallint not null,
    UnitID varchar(5) not null default '',
    Factor decimal not null default 1.0 check (Factor > 0),
    primary key (UnitSetID, No_),
    unique (UnitSetID, UnitID)
);

-- Null when the set lacks one of the units.
create function DBA.unit_conv(@UnitSetID varchar(5), @From varchar(10), @To varchar(10), @Qty decimal)
returns decimal as
select if upper(@From) = upper(@To) then @Qty else
    (select muldiv(@Qty, fromUnit.Factor, toUnit.Factor)
     from DBA.INUnitSetDtl fromUnit join DBA.INUnitSetDtl toUnit on toUnit.UnitSetID = fromUnit.UnitSetID
     where fromUnit.UnitSetID = @UnitSetID and fromUnit.UnitID = @From and toUnit.UnitID = @To) endif;

create table DBA.INGLGroup (
    ID varchar(10) not null,
    Description varchar(40) not null default '',
    primary key (ID)
);

create table DBA.INGLGroupDtl (
    ID varchar(10) not null references DBA.INGLGroup on delete cascade,
    EntityID varchar(10) not null,
    StockCOAID integer not null default 0,
    VarianceCOAID integer not null default 0,
    primary key (ID, EntityID)
);

create table DBA.INItem (
    ItemID varchar(30) not null,
    Description varchar(250) not null default '',
    Supp_ItemID varchar(30) not null default '',
    Supp_Desc varchar(50) not null default '',
    UnitSetID varchar(5) not null default '',
    Inventory_Unit varchar(10) not null default '',
    Unit2 varchar(10) not null default '',
    sales_unit varchar(10) not null default '',
    sales_price decimal not null default 0,
    sales_ccy varchar(3) not null default '',
    ItemType smallint not null default 0,
    Lot_ smallint not null default 0,
    ItemGroupID integer not null default 0,
    GL_GroupID varchar(10) not null default '',
    VolumeItem smallint not null default 0,
    VolumeUnit varchar(10) not null default '',
    ValueMtd varchar(4) not null default 'AVG' check (ValueMtd in ('AVG', 'STD', 'FIFO', 'LIFO')),
    Barcode varchar(30) not null default '',
    Blocked tinyint not null default 0,
    useQty2Calc_ smallint not null default 0,
    DefaultLocationID varchar(10) not null default '',
    UseSpecialIdentItem_ smallint not null default 0,
    primary key (ItemID)
);
create index INItem_Description on DBA.INItem (Description, ItemID);
create index INItem_Barcode on DBA.INItem (Barcode, ItemID);
create index INItem_ItemGroupID on DBA.INItem (ItemGroupID, ItemID);

-- The standard cost of an inventory unit from a date on, in the first home currency.
create table DBA.INStdCost (
    ItemID varchar(30) not null references DBA.INItem on delete cascade,
    FromDate date not null,
    StdCost decimal not null default 0,
    primary key (ItemID, FromDate)
);

create function DBA.GetStdCost(@ItemID varchar(30), @OnDate date) returns decimal as
select isnull((select first standard.StdCost from DBA.INStdCost standard
               where standard.ItemID = @ItemID and standard.FromDate <= @OnDate order by standard.FromDate desc), 0);

create table DBA.ZKProjectItems (
    ProjectID varchar(10) not null references DBA.ZKProjects on delete cascade,
    ItemID varchar(30) not null references DBA.INItem on delete cascade,
    primary key (ProjectID, ItemID)
);

create view DBA.vProjectItems as select ProjectID, ItemID from DBA.ZKProjectItems;
