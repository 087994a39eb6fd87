-- Currencies and their exchange rates. What the columns mean is told in platform/records/currencies.h.

create table DBA.ZKCurrency (
    CurrencyID varchar(3) not null,
    Description varchar(40) not null default '',
    primary key (CurrencyID)
);

create table DBA.ZKXRPeriod (
    XRPeriod integer not null,
    Date1 date not null,
    Date2 date not null,
    XRType varchar(5) not null default '',
    primary key (XRPeriod)
);
create index ZKXRPeriod_XRType on DBA.ZKXRPeriod (XRType, XRPeriod);

create table DBA.ZKXRate (
    XRPeriod integer not null references DBA.ZKXRPeriod on delete cascade,
    CCY1 varchar(3) not null,
    CCY2 varchar(3) not null,
    Rate real not null default 0 check (Rate >= 0),
    primary key (XRPeriod, CCY1, CCY2)
);

-- A pair's rate serves both directions. Null when the period has no rate for the pair.
create function DBA.curr_conv(@XRPeriod integer, @From varchar(3), @To varchar(3), @Amount decimal) returns decimal as
select if upper(@From) = upper(@To) then @Amount else isnull(
    (select muldiv(@Amount, direct.Rate, 1) from DBA.ZKXRate direct
     where direct.XRPeriod = @XRPeriod and direct.CCY1 = @To and direct.CCY2 = @From and direct.Rate > 0),
    (select muldiv(@Amount, 1, inverse.Rate) from DBA.ZKXRate inverse
     where inverse.XRPeriod = @XRPeriod and inverse.CCY1 = @From and inverse.CCY2 = @To and inverse.Rate > 0)) endif;
