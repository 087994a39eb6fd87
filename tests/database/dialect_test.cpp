/*
 * Puts statements in the program's SQL dialect to SQLite and PostgreSQL and expects the same typed
 * answers, errors and side effects from both. Each Dialect test starts from the tables, functions,
 * triggers and rows of one script, changes them as it needs and reads them back, mostly through
 * expectAnswers(). Triggers carry writes from boxes to shelves and a cascade carries deletions
 * back, so a statement on one table can change the other. The last test uses no database: it
 * parses the same script and checks which tables the catalogue says a write reaches.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/database/catalogue.h"
#include "tests/support/company.h"

namespace stock {
namespace {

using testing::HasSubstr;
using testing::Not;

// The shelves are 'a' and 'B' while their boxes say 'A', 'a' and 'b', so the script loads only
// where keys match without regard to case. The insert of the boxes fires BoxAdded, which makes the
// Weights 0.1 + 0.2 = 0.3 and 10, while Changes stays 0. The expected numbers in the tests are
// worked out from these rows, so a change here shifts them.
constexpr const char* shelves = R"(
create table DBA.Shelf (
    ShelfID varchar(5) not null primary key,
    Weight decimal not null default 0,
    Changes integer not null default 0
);
create table DBA.Box (
    ShelfID varchar(5) not null references DBA.Shelf (ShelfID) on delete cascade,
    BoxNo integer not null,
    Label varchar(10) not null default 'New',
    Kilos decimal not null default 1,
    Density real not null default 1.5,
    Packed date,
    Sealed time,
    primary key (ShelfID, BoxNo)
);
create index BoxByLabel on DBA.Box (Label, BoxNo);
create index BoxByDate on DBA.Box (Packed);

create function DBA.KilosOn(@ShelfID varchar(5), @Least decimal) returns decimal as
select isnull(sum(Kilos), 0) from DBA.Box where ShelfID = @ShelfID and Kilos >= @Least;
create function DBA.LabelOf(@BoxNo integer, @Unused date) returns varchar(10) as
select first Label from DBA.Box where BoxNo = @BoxNo order by ShelfID;
create function DBA.TwiceOn(@ShelfID varchar(5)) returns decimal as select DBA.KilosOn(@ShelfID, 0) * 2.0;
create view DBA.vShelf as select ShelfID, DBA.TwiceOn(ShelfID) as Twice from DBA.Shelf;

create trigger BoxAdded after insert on DBA.Box for each row
begin
    update DBA.Shelf set Weight = DBA.KilosOn(new.ShelfID, 0) where ShelfID = new.ShelfID;
end;
create trigger BoxWeighed after update of Kilos on DBA.Box for each row
when (new.Kilos <> old.Kilos and exists (select 1 from DBA.Shelf))
begin
    update DBA.Shelf set Weight = Weight + new.Kilos - old.Kilos where ShelfID = new.ShelfID;
    update DBA.Shelf set Changes = if Changes < 9 then Changes + 1 else 9 endif where ShelfID = new.ShelfID;
end;
create trigger ShelfEmptied after delete on DBA.Box for each row
begin
    delete DBA.Shelf where ShelfID = old.ShelfID and not exists (select 1 from DBA.Box where ShelfID = old.ShelfID);
end;

insert into DBA.Shelf (ShelfID) values ('a'), ('B');
insert into DBA.Box values
    ('A', 1, 'apple ', 0.1, 0.25, '2026-01-31', '08:05:09'),
    ('a', 2, 'Banana', 0.2, 3, '', null),
    ('b', 3, 'cherry', 10, 1e-7, '2025-12-01', null);
)";

class Dialect : public DatabaseTest {
protected:
    Dialect() { company.run(shelves); }

    struct Case {
        Sql query;
        Value answer;
    };
    // Compares the first value of each answer. The queries must only read, since each is run three
    // times and has to answer the same every time.
    static void expectAnswers(const std::vector<Case>& cases) {
        for (const auto& [query, answer] : cases) {
            // The third run is that of a prepared statement.
            for (int run = 0; run < 3; ++run) {
                // The expected value also picks the type that the column is read as, so 2_d, 2 and
                // "2" test three different conversions. A null has no type of its own and is read
                // as text.
                const auto found = db().first(query, answer.isNull() ? Type::Text : answer.type());
                EXPECT_TRUE(found && *found == answer)
                    << query.text() << "\n  answers " << (found ? found->asText() : found.error().message) << ", not "
                    << answer.asText();
            }
        }
    }
};
ON_BOTH_ENGINES(Dialect);

// Results are kept to four decimals. 0.0001 * 0.5 is 0.00005, a half, and goes up to 0.0001, with
// a minus sign down to -0.0001; 0.0001 * 0.4999 is just under a half and becomes 0. Likewise
// 0.0003 / -2.0 is -0.00015 and gives -0.0002.
TEST_P(Dialect, DecimalsAreExactAndRoundHalfAwayFromZero) {
    // The large quotient would lose its last digits in a double, whose steps at that size are
    // 0.0625. muldiv must not round or overflow between its two steps: 900000000000 squared is far
    // beyond the largest decimal, 922337203685477.5807, though the result fits, and 0.00006125
    // rounded to four decimals first would give 20 instead of 12.25.
    expectAnswers({
        {sql("select sum(Kilos) from DBA.Box where ShelfID='A'"), 0.3_d},
        {sql("select count(*) from DBA.Box having sum(Kilos) = 10.3"), 3},
        {sql("select 0.0001 * 0.5"), 0.0001_d},
        {sql("select 0.0001 * -0.5"), -0.0001_d},
        {sql("select 0.0001 * 0.4999"), 0_d},
        {sql("select 1.0 + 2.0 * 3.0 - 8.0 / 4.0 / 2.0"), 6_d},
        {sql("select 2.0 / -3.0"), -0.6667_d},
        {sql("select 0.0003 / -2.0"), -0.0002_d},
        {sql("select 900000000000000.0001 / 2.0001"), 449977501124943.7529_d},
        {sql("select Kilos * -Kilos from DBA.Box where BoxNo=2"), -0.04_d},
        {sql("select -1 * Kilos / 4 from DBA.Box where BoxNo=3"), -2.5_d},
        {sql("select muldiv(?, ?, ?)", 900000000000_d, 900000000000_d, 2700000000000_d), 300000000000_d},
        {sql("select muldiv(100000.0, ?, ?)", 0.00006125, 0.5), 12.25_d},
        {sql("select Kilos * Density from DBA.Box where BoxNo=1"), 0.025_d},
        {sql("select round(-2.345, 2)"), -2.35_d},
        {sql("select todecimal(count(*)) / 2.0 from DBA.Box"), 1.5_d},
        {sql("select ?", 1.23455_d), 1.2346_d},
        {sql("select ?", 922337203685477.5807_d), 922337203685477.5807_d},
        {sql("select null * 2.0"), {}},
        {sql("select sum(Kilos) over (order by BoxNo) * 2.0 from DBA.Box order by BoxNo desc"), 20.6_d},
    });
}

TEST_P(Dialect, ABareNumberTakesTheTypeOfItsColumn) {
    // Box 4 takes the defaults, 1 kilo and density 1.5, and box 5 gets a bare 7 through a select.
    // Box 1 goes from 0.1 to 1.1 kilos; its density keeps five decimals because that column is a
    // real.
    company.run(R"(insert into DBA.Box (BoxNo, ShelfID) values (4, 'B');
                   insert into DBA.Box (ShelfID, Kilos, BoxNo, Density) select ShelfID, 7, 5, 2.5 from DBA.Box where BoxNo=4;
                   update DBA.Box set Kilos = Kilos + 1, Density = 16000.12345 where BoxNo=1)");
    // The Kilos are now 1.1, 6, 10, 1 and 7 for boxes 1 to 5, together 25.1. Two of them are above
    // 6, as box 2 is exactly 6, and shelf b has 10 + 7 = 17 in boxes of at least 7.
    company.run(sql("update DBA.Box set Kilos=?, Density=? where BoxNo=2", 6, 0.5_d));
    expectAnswers({
        {sql("select Kilos from DBA.Box order by Kilos"), 1_d},
        {sql("select sum(Kilos) from DBA.Box"), 25.1_d},
        {sql("select sum(Density) from DBA.Box where BoxNo in (2, 4, 5)"), 4.5},
        {sql("select Density from DBA.Box where BoxNo=1"), 16000.12345},
        {sql("select count(*) from DBA.Box where Kilos > 6"), 2},
        {sql("select count(*) from DBA.Box where Density = 1.5"), 1},
        {sql("select DBA.KilosOn('b', 7)"), 17_d},
        {sql("select Kilos from DBA.Box where BoxNo=1"), "1.1"},
        {sql("select BoxNo from DBA.Box where BoxNo=2"), 2_d},
    });
    // So do the whole numbers of a sum or product that a decimal column takes.
    company.run("insert into DBA.Box (ShelfID, BoxNo, Kilos) values ('A', 6, 20000 * 2), ('A', 7, (1 + 2) * 2 - 1)");
    company.run("update DBA.Box set Kilos = 3 * 4 where BoxNo=5");
    expectAnswers({
        {sql("select Kilos from DBA.Box where BoxNo=6"), 40000_d},
        {sql("select Kilos from DBA.Box where BoxNo=7"), 5_d},
        {sql("select Kilos from DBA.Box where BoxNo=5"), 12_d},
    });
}

TEST_P(Dialect, TextIgnoresCaseAndTrailingBlanksThroughEveryExpression) {
    // Each condition must hold for box 1 alone. The sum of BoxNo is then 1, which no other choice
    // of the boxes 1, 2 and 3 gives, whereas a count of 1 would also accept a wrong box.
    // Conditions that are true of every row have BoxNo = 1 added to them.
    for (const Sql& condition : {
             sql("Label = ?", "APPLE  "),
             sql("Label = 'Apple   '"),
             sql("Label in ('APPLE', 'x')"),
             sql("Label between ? and ?", "A", "AZ"),
             sql("Label < 'b'"),
             sql("isnull(null, null, Label) = 'APPLE'"),
             sql("isnull(Label, '') = upper(Label) and BoxNo = 1"),
             sql("if BoxNo = 1 then 'yes' else 'no' endif = ?", "YES"),
             sql("(select min(Label) from DBA.Box) = upper(Label)"),
             sql("(select max(ShelfID) from DBA.Box) = (select max(ShelfID) from DBA.Shelf) and BoxNo = 1"),
             sql("ShelfID || ' ' || BoxNo = 'a 1'"),
             sql("right(Label, 3) = 'PLE' and left(Label, 1) = 'A' and right(Label, 0) = ''"),
             sql("Locate(Label, 'PL') = 3"),
             sql("DBA.LabelOf(BoxNo, null) = 'APPLE'"),
             sql("(Label, BoxNo) < (?, ?)", "BANANA", 2),
             sql("? = ? and BoxNo = 1", "x", "X"),
         })
        expectAnswers({{sql("select sum(BoxNo) from DBA.Box where ?", condition), 1}});
    // The blank stored after "apple" is gone when the texts are joined. 'A' and 'a' count as one
    // shelf, but é and É stay different letters.
    expectAnswers({
        {sql("select min(Label) || max(Label) from DBA.Box"), "applecherry"},
        {sql("select first Label from DBA.Box order by isnull(Label, '')"), "apple"},
        {sql("select count(distinct ShelfID) from DBA.Box"), 2},
        {sql("select count(*) from DBA.Box where ? = ?", "é", "É"), 0},
    });
}

TEST_P(Dialect, AnyTextIsOnlyData) {
    // The first two texts hold quotes, placeholders and comment marks that must not act as SQL.
    // The third fits varchar(10) because length is counted in characters, not bytes. In the last
    // two a zero byte, and each byte that is not valid UTF-8, is stored as U+FFFD: the three bytes
    // of an encoded surrogate become three of them.
    const std::pair<std::string, std::string> cases[] = {
        {"'); --", "'); --"},
        {"\\ ? $1 \"/*", "\\ ? $1 \"/*"},
        {"éééééééé日😀", "éééééééé日😀"},
        {std::string("a\0b", 3), "a\uFFFDb"},
        {"\xC0\xAFx\xED\xA0\x80\xE6", "\uFFFD\uFFFDx\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [given, stored] : cases) {
        company.run(sql("update DBA.Box set Label=? where BoxNo=1", given));
        // The row is looked up by the text as given, not as stored, so a parameter in a condition
        // has to be converted in the same way as one that is written.
        expectAnswers({{sql("select Label from DBA.Box where Label=?", given), stored}});
    }
    // Inside a literal neither comment marks, a question mark nor a backslash has a meaning, and
    // only the doubled quote is undone. The comments behind the literal are dropped.
    expectAnswers({{sql("select 'It''s -- DBA.if ? \\' /* if */ -- endif"), "It's -- DBA.if ? \\"}});
}

TEST_P(Dialect, DatesAndTimes) {
    // ymd carries months and days that are out of range. Month 1 + 13 = 14 of 2026 is February
    // 2027, and its day 0 is the last of January. Month 0 of 2024 is December 2023, so month -9 is
    // March 2023. An empty Date and an empty Value are both bound as null, so that condition holds
    // for all three boxes.
    expectAnswers({
        {sql("select Packed from DBA.Box where Packed >= ?", Date::of(2026, 1, 1)), Date::of(2026, 1, 31)},
        {sql("select Sealed from DBA.Box where Packed = '2026-01-31'"), Time::of(8, 5, 9)},
        {sql("select dateformat(Sealed, 'hh:nn:ss') || dateformat(Packed, ' dd-mm-yyyy') from DBA.Box where BoxNo=1"),
         "08:05:09 31-01-2026"},
        {sql("select ymd(year(Packed), month(Packed) + 13, 0) from DBA.Box where BoxNo=1"), Date::of(2027, 1, 31)},
        {sql("select ymd(2024, -9, 31)"), Date::of(2023, 3, 31)},
        {sql("select count(*) from DBA.Box where ? is null and ? is null", Date(), Value()), 3},
        {sql("select first BoxNo from DBA.Box order by Packed, BoxNo"), 2},
        {sql("select first BoxNo from DBA.Box b order by b.Packed desc"), 1},
        {sql("select 1 where dateformat(now(*), 'yyyy') >= '2025' and current date > '2025-01-01'"), 1},
    });
}

TEST_P(Dialect, FunctionsTriggersAndCascades) {
    // Both boxes of shelf a are changed and counted; the shelf updates made by the trigger are
    // not. Box 2 already weighs 0.2, so BoxWeighed runs its body for box 1 alone: Weight goes from
    // 0.3 to 0.4 and Changes to 1. The view then sums 2 * 0.4 + 2 * 10 = 20.8.
    EXPECT_EQ(*db().change(sql("update \"DBA\".\"Box\" b set \"Kilos\" = 0.2 where b.ShelfID = 'a'")), 2);
    expectAnswers({
        {sql("select Weight from DBA.Shelf where ShelfID='A'"), 0.4_d},
        {sql("select Changes from DBA.Shelf where ShelfID='A'"), 1},
        {sql("select sum(Twice) from DBA.vShelf"), 20.8_d},
        {sql("select DBA.LabelOf((select count(*) from DBA.Box), ?)", Date()), "cherry"},
        {sql("select DBA.LabelOf(9, null)"), {}},
        {sql("select cast('12 boxes' as integer) + cast('none' as integer)"), 12},
        {sql("select exists (select b.* from DBA.Box b)"), 1},
        {sql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 4) select sum(i) from n"), 10},
    });
    // A connection opened after the script has run must find the functions behind the view too.
    const ThreadConnection later(company.connect());
    EXPECT_EQ(company.value<Decimal>("select Twice from DBA.vShelf where ShelfID='b'"), 20);
    // 'A' conflicts with the shelf stored as 'a', so the row is updated instead: Changes goes from
    // 1 to 6.
    EXPECT_EQ(company.value<int>("insert into DBA.Shelf (ShelfID) values ('A') on conflict (ShelfID)"
                                 " do update set Changes = Shelf.Changes + 5 returning Changes"),
              6);
    // The cascade takes both boxes of shelf a along and leaves box 3. Deleting that one next fires
    // ShelfEmptied, which removes shelf b because no box is left on it.
    company.run("delete DBA.Shelf s where s.ShelfID='a'");
    EXPECT_EQ(company.value<int>("select count(*) from DBA.Box"), 1);
    company.run("delete from DBA.Box");
    EXPECT_EQ(company.value<int>("select count(*) from DBA.Shelf"), 0);
}

TEST_P(Dialect, WhatDoesNotFitIsAnErrorAndNeverAnotherValue) {
    // Large enough that it fits a decimal by itself while twice the amount does not, so each sum
    // or product below overflows in the engine and not in the parameter.
    const Decimal huge = 900000000000000_d;
    // The updates end in "returning 0" so that scalar() has a value to read from them: a write
    // that wrongly succeeded would give 0 and no error. 3000000000 is beyond a 32-bit integer, and
    // 'elevenchars' is one character longer than Label allows.
    const std::pair<Sql, std::string> cases[] = {
        {sql("select ? * ?", huge, 2_d), "too large"},
        {sql("select ? + ?", huge, huge), "too large"},
        {sql("select sum(?) from DBA.Box", huge), "too large"},
        {sql("select ?", huge * 10), "too large"},
        {sql("select ?", 1_d / 0_d), "not valid"},
        {sql("select ?", std::numeric_limits<double>::infinity()), "not valid"},
        {sql("select Kilos / 0 from DBA.Box"), "Division by zero"},
        {sql("update DBA.Box set Kilos = ? + ? returning 0", huge, huge), "too large"},
        {sql("update DBA.Box set BoxNo = BoxNo + ? returning 0", 3000000000), "too large"},
        {sql("update DBA.Box set Label = 'elevenchars' returning 0"), "Label holds at most 10 characters"},
        {sql("update DBA.Box set Packed = '2026-02-30' returning 0"), "date"},
        {sql("update DBA.Box set ShelfID = 'none' returning 0"), "refers to one that does not exist"},
        {sql("select \"Missing\" from DBA.Box"), "missing"},
        {sql("select 1; select 2"), "Exactly one statement"},
    };
    for (const auto& [statement, message] : cases)
        EXPECT_THAT(errorOf(db().scalar<Decimal>(statement)), HasSubstr(message)) << statement.text();
    // A real beyond every decimal is read as no decimal and no whole number, rather than as 0.
    company.run(sql("update DBA.Box set Density=? where BoxNo=1", 1e20));
    // The stored value itself is fine and reads back as a double. It is the reading as a narrower
    // type that has to fail.
    const Sql density = sql("select Density from DBA.Box where BoxNo=1");
    EXPECT_THAT(errorOf(db().scalar<Decimal>(density)), HasSubstr("too large"));
    EXPECT_THAT(errorOf(db().scalar<int>(density)), HasSubstr("too large"));
    EXPECT_EQ(*db().scalar<double>(density), 1e20);
    // 'A ' differs from the stored 'a' only in case and a trailing blank, so it is the same key,
    // and the error is told apart by its kind, not by its text.
    EXPECT_EQ(db().execute(sql("insert into DBA.Shelf (ShelfID) values ('A ')")).error().kind, Error::Kind::Duplicate);
}

TEST_P(Dialect, CaseBlindLookupsAndPagingUseIndexes) {
    const bool onSQLite = GetParam() == Engine::SQLite;
    // On three rows PostgreSQL would rather read the whole table, which says nothing about the
    // indexes. Bitmap scans are turned off as well, because they lose the order of the index and
    // would need a sort.
    if (!onSQLite) company.run("set enable_seqscan = off; set enable_bitmapscan = off");
    const Sql explain = onSQLite ? sql("explain query plan") : sql("explain");
    // SQLite gives a plan as rows of four columns with the description last, PostgreSQL as rows of
    // one text. row.back() below fits both.
    const std::vector<Type> columns(onSQLite ? 4 : 1, Type::Text);
    for (const Sql& search : {
             sql("Label = ?", "APPLE"),
             sql("Label >= 'a' and Label < ? order by Label, BoxNo", "B"),
             sql("(Label, BoxNo) > (?, ?) order by Label, BoxNo limit 20", "APPLE", 1),
             sql("(Label, BoxNo) < (?, ?) order by Label desc, BoxNo desc limit 20", "APPLE", 1),
             sql("ShelfID = 'A' and BoxNo = isnull(?, 0)", 1),
             sql("ShelfID = ? and (BoxNo) > (?) order by BoxNo", "A", 1),
             sql("Packed > ? order by Packed desc", Date::of(2026, 1, 1)),
         }) {
        // The two question marks take whole pieces of SQL, and the search brings its own
        // parameters with it.
        const auto rows = db().query(sql("? select Kilos from DBA.Box where ?", explain, search), columns);
        ASSERT_TRUE(succeeded(rows));
        std::string plan;
        for (const ResultRow& row : *rows) plan += row.back().asText() + "\n";
        // SQLite says SEARCH when a condition narrows the index and SCAN when it walks through
        // everything. In PostgreSQL a condition that is only checked on each row read is shown as
        // a Filter, not as an Index Cond.
        EXPECT_THAT(plan, HasSubstr(onSQLite ? "SEARCH" : "Index Cond")) << search.text();
        // Rows must come out of the index already in order; with a sort, a page of 20 would cost
        // the reading of all the rows that match.
        EXPECT_THAT(plan, Not(HasSubstr(onSQLite ? "TEMP B-TREE" : "Sort"))) << search.text();
        // Where BoxNo is part of the condition, it has to show up in the plan, so that an index
        // used for Label or ShelfID alone does not pass. The search with "Label >=" is left out,
        // as it only orders by BoxNo.
        if (search.text().find("BoxNo") != std::string::npos && search.text().find("Label >=") == std::string::npos) {
            EXPECT_THAT(plan, testing::ContainsRegex("[Bb]ox[Nn]o")) << search.text();
        }
    }
}

TEST(WhatAWriteWrites, FollowsTriggersAndCascades) {
    dialect::Catalogue catalogue;
    const auto statements = dialect::statementsOf(shelves);
    ASSERT_TRUE(statements);
    // The catalogue learns from the parsed statements alone, one at a time in the order of the
    // script.
    for (const dialect::ScriptStatement& statement : *statements) catalogue.learn(statement.nodes);
    // A box's triggers write its shelf, and a shelf's deletion deletes its boxes.
    EXPECT_THAT(catalogue.writtenWith("box"), testing::ElementsAre("box", "shelf"));
    // The effects are followed until nothing new turns up, so either table leads to both. A name
    // that the script does not define as a table, such as label, leads to itself only.
    EXPECT_THAT(catalogue.writtenWith("shelf"), testing::ElementsAre("box", "shelf"));
    EXPECT_THAT(catalogue.writtenWith("label"), testing::ElementsAre("label"));

    // Only the table that the statement itself names as its target is expected here, in lower case
    // and without DBA, and not what its triggers reach. In an insert from a select that is box,
    // not the shelf it reads from; a plain select and a procedure call have no target.
    const std::pair<std::string_view, std::optional<std::string>> writes[] = {
        {"insert into DBA.Box values ('A', 4, 'x', 1, 1, '', null)", "box"},
        {"insert into DBA.Box (ShelfID, BoxNo) select ShelfID, 5 from DBA.Shelf", "box"},
        {"update DBA.Shelf set Weight = 0 where ShelfID = ?", "shelf"},
        {"delete DBA.Box where BoxNo = 1", "box"},
        {"delete from DBA.Box", "box"},
        {"select Weight from DBA.Shelf", std::nullopt},
        {"NoResultCall DBA.Empty(?)", std::nullopt},
    };
    for (const auto& [text, table] : writes) {
        const auto nodes = dialect::parse(text);
        ASSERT_TRUE(nodes) << text;
        EXPECT_EQ(dialect::writtenTable(*nodes), table) << text;
    }
}

}  // namespace
}  // namespace stock
