-- The series from which tax invoices are numbered. What the columns mean is told in platform/records/tax_series.h.

create table DBA.ZKTaxInvoiceNo (
    EntityID varchar(10) not null,
    SiteID varchar(10) not null default '',
    PrefixStr varchar(15) not null default '',
    LastNo integer not null default 0,
    AuthorLine1 varchar(40) not null default '',
    AuthorLine2 varchar(40) not null default '',
    TaxRegNo varchar(40) not null default '',
    TaxRegDate date,
    TaxID varchar(40) not null default '',
    CompanyName varchar(100) not null default '',
    CompanyAddress varchar(499) not null default '',
    SimpleLastNo integer not null default 0,
    BranchCode varchar(3) not null,
    primary key (EntityID, BranchCode)
);

create table DBA.ZK_INTaxInvoiceSet (
    EntityID varchar(10) not null,
    BranchCode varchar(3) not null,
    TrType varchar(5) not null,
    primary key (EntityID, BranchCode, TrType),
    foreign key (EntityID, BranchCode) references DBA.ZKTaxInvoiceNo on update cascade on delete cascade
);
