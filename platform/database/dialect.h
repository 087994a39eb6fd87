#pragma once

// The module's SQL dialect, which one token-level translator turns into SQLite's or PostgreSQL's.
//
// Statements: the owner `DBA.`; names in double quotes; `NoResultCall`; `select first`; `limit n`; `delete` without
// `from`; `if … then … else … endif`; `isnull` with two or three arguments; `Locate`; `right`; `||`; `current date`;
// `now(*)`; `dateformat(x, 'hh:nn:ss')`; `ymd(year, month, day)`, which carries an overflowing month or day;
// `year(d)`, `month(d)`, `day(d)`; `cast(text as integer)`, which is 0 for what is no number;
// `insert … on conflict`; `returning`; `with [recursive]`.
//
// Decimals are exact and have four places. A literal with a point is a decimal: write `1.0`, not `1` or '1.0'; only 0
// may be written either way. `*` and `/` are for two decimals and round half away from zero. `muldiv(a, b, c)` is
// a × b ÷ c with one rounding, where b and c are both decimals or both reals. `todecimal(n)` makes a decimal of a
// whole number, and `round(a, places)` rounds one. A bare number or "?" that is inserted into a column, assigned to
// it, compared with it or passed to a stored function takes that type by itself; in `sum(Qty) > 1.0`, `between` and
// `in` it does not. A result that is too large is an error.
//
// Text compares without case and is written without trailing blanks. An empty date or time is null, and sorts
// first where a column that may be null is ordered by its name.
//
// The schema (schema/*.sql, run in the order of the file names) has the types `integer`, `smallint` (16 bits),
// `tinyint` (0 to 255), `decimal`, `real`, `varchar(n)`, `date` and `time`, and besides tables, indexes and views:
//
//   create function DBA.GetStdCost(@ItemID varchar(30), @OnDate date) returns decimal as select …;
//   create trigger Name after insert | delete | update [of columns] on DBA.Table for each row [when (…)]
//   begin …; …; end;
//
// A function is one select. A trigger's statements are plain ones, over `new.` and `old.`.
