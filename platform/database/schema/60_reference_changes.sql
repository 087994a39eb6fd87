-- A count of the changes to the company's set-up, which documents only read: settings, periods, extra fields, units,
-- items, warehouses, locations, transaction types, logins, their entities and rights. The program keeps what it read of them while the count stands; it
-- goes round at a million, as only its change matters.

create table DBA.ZKReferenceChanges (
    ID integer not null default 1 check (ID = 1),
    Changes integer not null default 0,
    primary key (ID)
);

insert into DBA.ZKReferenceChanges (ID, Changes) values (1, 0);

create trigger ZKConfig_Counted after insert or update or delete on DBA.ZKConfig for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger ZKPeriod_Counted after insert or update or delete on DBA.ZKPeriod for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger ZKSetup_Counted after insert or update or delete on DBA.ZKSetup for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger INUnitSet_Counted after insert or update or delete on DBA.INUnitSet for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger INUnitSetDtl_Counted after insert or update or delete on DBA.INUnitSetDtl for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger INItem_Counted after insert or update or delete on DBA.INItem for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger INWarehouse_Counted after insert or update or delete on DBA.INWarehouse for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger INLocation_Counted after insert or update or delete on DBA.INLocation for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger ZKLogin_Counted after insert or update or delete on DBA.ZKLogin for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger SecRights_Counted after insert or update or delete on DBA.SecRights for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger ZKTrType_Counted after insert or update or delete on DBA.ZKTrType for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;

create trigger LoginEntities_Counted after insert or update or delete on DBA.LoginEntities for each row
begin
    update DBA.ZKReferenceChanges set Changes = Changes % 1000000 + 1 where ID = 1;
end;
