-- Access rights, per application, login and window. Bit n of Mask allows the n-th action of the window's list, of
-- which "Access" is bit 0; -1 allows them all. The access name '*' holds in every window for which the login has no
-- row, and a login without either has no rights. "RestrictChangeNo" is an action like the others, so -1 grants that
-- restriction too. A login's level is ZKLogin.UserLevel.

create table DBA.SecRights (
    App varchar(20) not null,
    LoginID varchar(12) not null references DBA.ZKLogin on delete cascade,
    AccessName varchar(50) not null,
    Mask integer not null default 0,
    primary key (App, LoginID, AccessName)
);
