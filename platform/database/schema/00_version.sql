-- One row: the version of the schema that this database was made with. A program opens no other version than its own.
create table DBA.SchemaVersion (
    Version integer not null
);
