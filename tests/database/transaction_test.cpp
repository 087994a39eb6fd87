#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

#include "tests/support/company.h"

namespace stock {
namespace {

using testing::HasSubstr;

Status add(int number) { return db().execute(sql("insert into DBA.Tally (TallyNo) values (?)", number)); }

/// Adds its first argument, and refuses when that is negative; answers the other two as text.
Result<Value> addAndEcho(std::span<const Value> arguments) {
    TRY(add(arguments[0].as<int>()));
    if (arguments[0].asInteger() < 0) return refused("Not below zero.");
    return Value(arguments[1].asText() + arguments[2].asText());
}

class Transactions : public DatabaseTest {
protected:
    Transactions() {
        company.run("create table DBA.Tally (TallyNo integer primary key, Marks integer not null default 0)");
    }

    static std::vector<int> numbers() {
        std::vector<int> found;
        const auto rows = db().rows<int>(sql("select TallyNo from DBA.Tally order by TallyNo"));
        for (const auto& [number] : *rows) found.push_back(number);
        return found;
    }

    /// Of the first tally: two questions to be asked ahead.
    const Sql marks = sql("select Marks from DBA.Tally where TallyNo=?", 1);
    const Sql unmarked = sql("select count(*) from DBA.Tally where Marks=?", 0);
    std::tuple<int> marksNow() const { return db().rows<int>(marks)->at(0); }

    void onThreads(int count, const std::function<void(int)>& work) {
        std::vector<std::jthread> threads;
        for (int index = 0; index < count; ++index)
            threads.emplace_back([&, index] {
                const ThreadConnection connection(company.connect());
                work(index);
            });
    }
};
ON_BOTH_ENGINES(Transactions);

TEST_P(Transactions, AnInnerOneIsUndoneAloneAndTheOuterTakesAllWithIt) {
    const auto work = [](Status ending) {
        return db().transaction([&]() -> Status {
            TRY(add(1));
            EXPECT_FALSE(db().transaction([]() -> Status {
                TRY(add(2));
                return add(1);
            }));
            TRY(db().transaction([] { return add(3); }));
            return ending;
        });
    };
    EXPECT_EQ(errorOf(work(refused("No."))), "No.");
    EXPECT_THAT(numbers(), testing::IsEmpty());
    EXPECT_TRUE(succeeded(work({})));
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 3));
}

TEST_P(Transactions, NothingIsKeptAfterAFailurePassedOverAnExceptionOrAFailedCommit) {
    const Status passedOver = db().transaction([]() -> Status {
        TRY(add(1));
        EXPECT_FALSE(add(1));
        EXPECT_FALSE(add(2));
        return {};
    });
    EXPECT_THAT(errorOf(passedOver), HasSubstr("already exists"));

    const auto interrupted = []() -> Status {
        TRY(add(3));
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(static_cast<void>(db().transaction(interrupted)), std::runtime_error);
    {
        const FailingStatements failing("commit", 1);
        EXPECT_TRUE(succeeded(db().transaction([] { return add(4); })));
        EXPECT_EQ(errorOf(db().transaction([] { return add(5); })), "Injected failure");
        EXPECT_EQ(failing.failures(), 1);
    }
    EXPECT_THAT(numbers(), testing::ElementsAre(4));
}

/// What a read after each commit handed over: its first value, or its failure.
struct ReadsAfterCommits {
    explicit ReadsAfterCommits(const std::string& query) {
        static constexpr Type counted[] = {Type::Integer};
        // A commit asks while the transaction is still open.
        db().readAlong(
            Sql::trusted(query, {}), {std::begin(counted), std::end(counted)},
            [this] { return db().inTransaction() ? withCommits : wanted; },
            [this](Result<std::vector<ResultRow>> rows) {
                seen.push_back(rows ? std::to_string(rows->at(0).at(0).as<int>()) : rows.error().message);
            });
    }
    std::vector<std::string> seen;
    /// Whether it also goes along with queries outside a transaction.
    bool wanted = false;
    bool withCommits = true;
};

TEST_P(Transactions, AReadWantedAfterACommitSeesWhatItCommittedAndCannotFailIt) {
    ReadsAfterCommits counts("select count(*) from DBA.Tally");
    ASSERT_TRUE(succeeded(db().transaction([]() -> Status {
        TRY(add(1));
        TRY(db().transaction([] { return add(2); }));
        return add(3);
    })));
    EXPECT_THAT(counts.seen, testing::ElementsAre("3"));
    {
        const FailingStatements failing("commit");
        EXPECT_FALSE(db().transaction([] { return add(4); }));
    }
    {
        const FailingStatements failing("count(*)");
        EXPECT_TRUE(succeeded(db().transaction([] { return add(5); })));
    }
    EXPECT_TRUE(succeeded(add(6)));
    counts.withCommits = false;
    EXPECT_TRUE(succeeded(db().transaction([] { return add(7); })));
    EXPECT_THAT(counts.seen, testing::ElementsAre("3", "Injected failure"));
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 2, 3, 5, 6, 7));
}

TEST_P(Transactions, AReadThatGoesAlongWithQueriesIsAsNewAsTheyAreAndCannotFailThem) {
    ReadsAfterCommits counts("select count(*) from DBA.Tally");
    counts.wanted = true;
    ASSERT_TRUE(succeeded(add(1)));
    EXPECT_THAT(numbers(), testing::ElementsAre(1));
    EXPECT_TRUE(succeeded(db().transaction([]() -> Status {
        TRY(add(2));
        EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
        return {};
    })));
    {
        const FailingStatements failing("count(*)");
        EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
    }
    EXPECT_EQ(errorOf(db().scalar<int>(sql("select TallyNo / (TallyNo - TallyNo) from DBA.Tally"))),
              "Division by zero.");
    counts.wanted = false;
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
    // Neither the write nor the query in the transaction took it along; the commit did.
    EXPECT_THAT(counts.seen, testing::ElementsAre("1", "2", "Injected failure", "Division by zero."));
}

TEST_P(Transactions, QueriesThatGoTogetherAnswerEachItsOwnRowsAndFailTogether) {
    static constexpr Type number[] = {Type::Integer};
    std::size_t failed = 0;
    const auto together = [&](std::initializer_list<Sql> statements) {
        std::vector<Database::Query> queries;
        for (const Sql& statement : statements) queries.push_back({statement, number});
        return db().queryTogether(queries, &failed);
    };
    const auto numbersOf = [](const std::vector<ResultRow>& rows) {
        std::vector<int> found;
        for (const ResultRow& row : rows) found.push_back(row.at(0).as<int>());
        return found;
    };
    ASSERT_TRUE(succeeded(add(1)));
    EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
        TRY(db().changeLater(sql("update DBA.Tally set Marks=7 where TallyNo=1"), refused("Gone.")));
        TRY(add(2));
        // A server prepares a statement when it comes again, even in the same round trip, and the answers then follow
        // those of the preparations.
        TRY(db().query(sql("select TallyNo from DBA.Tally where TallyNo>? order by TallyNo", 5), number));
        for (int round = 0; round < 3; ++round) {
            TRY_VALUE(answers, together({sql("select TallyNo from DBA.Tally where TallyNo>? order by TallyNo", 0),
                                         sql("select Marks from DBA.Tally where TallyNo=1"),
                                         sql("select TallyNo from DBA.Tally where TallyNo>? order by TallyNo", 1)}));
            EXPECT_EQ(answers.size(), 3U);
            EXPECT_THAT(numbersOf(answers.at(0)), testing::ElementsAre(1, 2));
            EXPECT_THAT(numbersOf(answers.at(1)), testing::ElementsAre(7));
            EXPECT_THAT(numbersOf(answers.at(2)), testing::ElementsAre(2));
        }
        return {};
    })));

    const Status failedTogether = db().transaction([&]() -> Status {
        TRY(add(3));
        const FailingStatements failing("Marks");
        TRY(together({sql("select TallyNo from DBA.Tally"), sql("select Marks from DBA.Tally")}));
        return add(4);
    });
    EXPECT_EQ(errorOf(failedTogether), "Injected failure");
    EXPECT_EQ(failed, 1U);
    EXPECT_THAT(errorOf(together({sql("select TallyNo from DBA.Tally"), sql("delete from DBA.Tally")})),
                HasSubstr("Only queries"));
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
}

TEST_P(Transactions, QueriesReadAheadAnswerAsTheDatabaseStands) {
    static constexpr Type number[] = {Type::Integer};
    ASSERT_TRUE(succeeded(add(1)));
    {
        const Database::Query ahead[] = {{marks, number}, Database::scalarQuery<int>(unmarked)};
        const ReadAhead together(ahead);
        EXPECT_EQ(marksNow(), std::tuple(0));
        ASSERT_TRUE(succeeded(db().execute(sql("update DBA.Tally set Marks=5"))));
        EXPECT_EQ(*db().scalar<int>(unmarked), 0);
    }
    {
        const Database::Query withIt[] = {Database::scalarQuery<int>(unmarked)};
        const ReadAhead withNext(withIt, ReadAhead::When::WithNextQuery);
        ASSERT_TRUE(succeeded(db().execute(sql("update DBA.Tally set Marks=0"))));
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(*db().scalar<int>(unmarked), 1);
    }
    // What was read ahead goes when a transaction begins; in one, a write drops what was read ahead in it.
    const Database::Query ahead[] = {{marks, number}};
    const ReadAhead outside(ahead);
    EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
        TRY(db().execute(sql("update DBA.Tally set Marks=6")));
        EXPECT_EQ(marksNow(), std::tuple(6));
        const ReadAhead inside(ahead, ReadAhead::When::WithNextQuery);
        EXPECT_EQ(*db().scalar<int>(unmarked), 0);
        TRY(db().execute(sql("update DBA.Tally set Marks=7")));
        EXPECT_EQ(marksNow(), std::tuple(7));
        return {};
    })));
    EXPECT_EQ(marksNow(), std::tuple(7));
}

TEST_P(Transactions, InATransactionWritesThatAnswerRowsMayGoTogether) {
    static constexpr Type number[] = {Type::Integer};
    for (const int tally : {1, 2}) ASSERT_TRUE(succeeded(add(tally)));
    const auto marking = [](int tally) {
        return Database::Query{sql("update DBA.Tally set Marks=Marks+? where TallyNo=? returning Marks", tally, tally),
                               number};
    };
    const Database::Query both[] = {marking(1), marking(2)};
    EXPECT_EQ(errorOf(db().queryTogether(both)), "Only queries can go together.");
    EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
        TRY_VALUE(answers, db().queryTogether(both));
        EXPECT_EQ(answers.at(0).at(0).at(0).as<int>(), 1);
        EXPECT_EQ(answers.at(1).at(0).at(0).as<int>(), 2);
        return {};
    })));
    EXPECT_EQ(company.value<int>("select sum(Marks) from DBA.Tally"), 3);
}

TEST_P(Transactions, ARoutineTakesLiteralsAndArgumentsAndIsAllOrNothing) {
    registerRoutine("AddAndEcho", 3, addAndEcho);
    EXPECT_EQ(company.value<std::string>(sql("select DBA.addandecho(?, 'it''s ', -1.50)", 1)), "it's-1.5");
    company.run(R"(NoResultCall "DBA"."AddAndEcho"(2, null, '');)");
    EXPECT_EQ(db().execute(sql("NoResultCall DBA.AddAndEcho(-3, ?, ?)", "", "")).error().kind, Error::Kind::Refused);
    EXPECT_THAT(errorOf(db().execute(sql("NoResultCall DBA.AddAndEcho(4)"))), HasSubstr("takes 3"));
    EXPECT_THAT(errorOf(db().execute(sql("NoResultCall DBA.AddAndEcho(2 + 3, '', '')"))), HasSubstr("literal"));
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
}

TEST_P(Transactions, ALockMakesWritersTakeTurns) {
    constexpr int writers = 4;
    constexpr int turns = 25;
    EXPECT_FALSE(db().lock("outside"));
    company.run("insert into DBA.Tally (TallyNo) values (1)");
    onThreads(writers, [](int writer) {
        for (int turn = 0; turn < turns; ++turn)
            EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
                TRY(db().lock(writer % 2 ? "tally" : "TALLY"));
                TRY_VALUE(marks, db().scalar<int>(sql("select Marks from DBA.Tally")));
                return db().execute(sql("update DBA.Tally set Marks=?", marks + 1));
            })));
    });
    EXPECT_EQ(company.value<int>("select Marks from DBA.Tally"), writers * turns);
}

TEST_P(Transactions, AWriteThatMayWaitFailsItsTransactionWithItsOwnMessageAtTheNextStatementOrTheCommit) {
    company.run("insert into DBA.Tally (TallyNo) values (1); insert into DBA.Tally (TallyNo) values (2)");
    const Error gone = refused("The tally is gone.");
    const auto mark = [&](int number) {
        return db().changeLater(sql("update DBA.Tally set Marks=Marks+1 where TallyNo=?", number), gone);
    };
    const auto renumber = [&](int from, int to) {
        return db().changeLater(sql("update DBA.Tally set TallyNo=? where TallyNo=?", to, from), gone);
    };
    const auto read = [] { return db().exists(sql("select 1 from DBA.Tally")); };
    struct Case {
        const char* name;
        std::function<Status()> work;
        std::string failure;
    };
    const Case cases[] = {
        {"no row, then a read",
         [&]() -> Status {
             TRY(add(3));
             const Status marked = mark(9);
             EXPECT_EQ(static_cast<bool>(marked), GetParam() == Engine::PostgreSQL);
             if (!marked) return marked;
             TRY(read());
             return add(4);
         },
         "The tally is gone."},
        {"no row, then the commit",
         [&]() -> Status {
             TRY(add(3));
             return mark(9);
         },
         "The tally is gone."},
        {"a taken key, then the commit",
         [&]() -> Status {
             TRY(mark(1));
             return renumber(1, 2);
         },
         "already exists"},
        {"no row, then a savepoint",
         [&]() -> Status {
             TRY(mark(9));
             bool innerRan = false;
             const Status inner = db().transaction([&] {
                 innerRan = true;
                 return add(3);
             });
             EXPECT_FALSE(innerRan);
             return inner;
         },
         "The tally is gone."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Status outcome = db().transaction(each.work);
        EXPECT_THAT(errorOf(outcome), HasSubstr(each.failure));
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.error().kind == Error::Kind::Refused, each.failure == gone.message);
        EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
        EXPECT_EQ(company.value<int>("select sum(Marks) from DBA.Tally"), 0);
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_P(Transactions, AWriteThatMayWaitIsKeptReadAndUndoneWithItsOwnSavepoint) {
    company.run("insert into DBA.Tally (TallyNo) values (1)");
    const auto mark = [](int number) {
        return db().changeLater(sql("update DBA.Tally set Marks=Marks+1 where TallyNo=?", number), refused("Gone."));
    };
    EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
        TRY(mark(1));
        EXPECT_EQ(company.value<int>("select Marks from DBA.Tally where TallyNo=1"), 1);
        // Refused after a write that would fail, and after one that would not: both are undone, unsent if they waited.
        EXPECT_FALSE(db().transaction([&]() -> Status {
            TRY(mark(9));
            return refused("No.");
        }));
        EXPECT_EQ(errorOf(db().transaction([&]() -> Status {
                      TRY(mark(1));
                      return refused("No.");
                  })),
                  "No.");
        // Failing with the release of its own savepoint, and passed over by the outer one.
        EXPECT_EQ(errorOf(db().transaction([&] { return mark(9); })), "Gone.");
        TRY(add(2));
        return mark(1);
    })));
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
    EXPECT_EQ(company.value<int>("select Marks from DBA.Tally where TallyNo=1"), 2);
    EXPECT_EQ(errorOf(mark(9)), "Gone.");
    EXPECT_TRUE(succeeded(mark(1)));
    EXPECT_EQ(company.value<int>("select Marks from DBA.Tally where TallyNo=1"), 3);
}

class OnAServer : public Transactions {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OnAServer);
INSTANTIATE_TEST_SUITE_P(, OnAServer, testing::ValuesIn([] {
                             std::vector<Engine> servers = enginesUnderTest();
                             std::erase(servers, Engine::SQLite);
                             return servers;
                         }()));

TEST_P(OnAServer, NobodySeesADeadlock) {
    std::latch bothHoldOne(2);
    std::atomic<int> attempts = 0;
    onThreads(2, [&](int writer) {
        company.run("set deadlock_timeout = 20");
        bool first = true;
        EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
            ++attempts;
            TRY(add(writer));
            TRY(db().lock(writer ? "left" : "right"));
            // The lock is taken with the next statement.
            TRY(db().execute(sql("select 1")));
            if (std::exchange(first, false)) bothHoldOne.arrive_and_wait();
            static_cast<void>(db().transaction([&] { return db().lock(writer ? "right" : "left"); }));
            return {};
        })));
    });
    EXPECT_GT(attempts, 2);
    EXPECT_THAT(numbers(), testing::ElementsAre(0, 1));
}

TEST_P(OnAServer, AQueryThatFailsOnTheServerAmongOthersIsNamedByItsPlace) {
    static constexpr Type number[] = {Type::Integer};
    ASSERT_TRUE(succeeded(add(1)));
    const Database::Query queries[] = {{sql("select TallyNo from DBA.Tally"), number},
                                       {sql("select 1 / (count(*) - count(*)) from DBA.Tally"), number},
                                       {sql("select Marks from DBA.Tally"), number}};
    std::size_t failed = 0;
    EXPECT_EQ(errorOf(db().queryTogether(queries, &failed)), "Division by zero.");
    EXPECT_EQ(failed, 1U);
    EXPECT_TRUE(succeeded(db().queryTogether(std::span(queries).first(1), &failed)));
}

/// How often statements that hold a text have reached the server.
struct AskedCount {
    explicit AskedCount(std::string part) {
        checkStatementsWith([this, part = std::move(part)](const Sql& statement) {
            if (statement.text().find(part) != std::string::npos) ++asked;
            return Status();
        });
    }
    AskedCount(const AskedCount&) = delete;
    AskedCount& operator=(const AskedCount&) = delete;
    ~AskedCount() { checkStatementsWith({}); }
    std::atomic<int> asked = 0;
};

TEST_P(OnAServer, QueriesReadAheadGoWithTheCountAndAnswerOnceEachAsAskedAndTheOneThatFailsFailsWhenAsked) {
    static constexpr Type number[] = {Type::Integer};
    ASSERT_TRUE(succeeded(add(1)));
    const Database::Query ahead[] = {{marks, number}, Database::scalarQuery<int>(unmarked)};
    ReadsAfterCommits counts("select count(*) from DBA.Tally");
    {
        counts.wanted = true;
        const AskedCount asked("Marks");
        const ReadAhead together(ahead);
        counts.wanted = false;
        EXPECT_THAT(counts.seen, testing::ElementsAre("1"));
        // Asked for a row at most, it is another query.
        EXPECT_EQ(*db().scalar<int>(marks), 0);
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(*db().scalar<int>(unmarked), 1);
        EXPECT_EQ(asked.asked, 4);
    }
    {
        // Two rules that will ask the same are answered by one read, each once.
        const Database::Query same[] = {{marks, number}, {marks, number}};
        const AskedCount asked("Marks");
        const ReadAhead together(same);
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(asked.asked, 1);
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(asked.asked, 2);
    }
    {
        const FailingStatements failing("Marks", 0, 1);
        const ReadAhead together(ahead);
        EXPECT_EQ(errorOf(db().rows<int>(marks)), "Injected failure");
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(*db().scalar<int>(unmarked), 1);
        EXPECT_EQ(failing.failures(), 1);
    }
}

TEST_P(OnAServer, QueriesReadAheadWithTheNextQueryGoAfterItAndAnswerTogetherToo) {
    static constexpr Type number[] = {Type::Integer};
    ASSERT_TRUE(succeeded(add(1)));
    const Sql tallies = sql("select TallyNo from DBA.Tally");
    const Database::Query ahead[] = {{marks, number}, {unmarked, number}};
    {
        const AskedCount asked("Marks");
        const ReadAhead withNext(ahead, ReadAhead::When::WithNextQuery);
        EXPECT_EQ(asked.asked, 0);
        EXPECT_THAT(numbers(), testing::ElementsAre(1));
        EXPECT_EQ(asked.asked, 2);
        const auto answers = db().queryTogether(ahead);
        ASSERT_TRUE(succeeded(answers));
        EXPECT_EQ(answers->at(0).at(0).at(0).as<int>(), 0);
        EXPECT_EQ(answers->at(1).at(0).at(0).as<int>(), 1);
        EXPECT_EQ(asked.asked, 2);
    }
    {
        // The one after it that fails fails when it is asked; the query itself is asked again.
        const FailingStatements failing("Marks", 1, 1);
        const ReadAhead withNext(ahead, ReadAhead::When::WithNextQuery);
        EXPECT_EQ(*db().scalar<int>(tallies), 1);
        EXPECT_EQ(errorOf(db().rows<int>(unmarked)), "Injected failure");
        EXPECT_EQ(db().rows<int>(marks)->at(0), std::tuple(0));
        EXPECT_EQ(failing.failures(), 1);
    }
    {
        // In a transaction they go with the next query too; one that fails there fails the transaction.
        EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
            const AskedCount asked("Marks");
            const ReadAhead withNext(ahead, ReadAhead::When::WithNextQuery);
            TRY(db().query(tallies, number));
            TRY_VALUE(answers, db().queryTogether(ahead));
            EXPECT_EQ(answers.at(1).at(0).at(0).as<int>(), 1);
            EXPECT_EQ(asked.asked, 2);
            return {};
        })));
        const Database::Query failing[] = {{sql("select 1 / (count(*) - count(*)) from DBA.Tally"), number}};
        EXPECT_EQ(errorOf(db().transaction([&]() -> Status {
                      const ReadAhead withNext(failing, ReadAhead::When::WithNextQuery);
                      TRY(db().query(tallies, number));
                      return add(9);
                  })),
                  "Division by zero.");
        EXPECT_THAT(numbers(), testing::ElementsAre(1));
    }
    {
        // Outside a transaction, queries that go together are asked again without the one after them that failed.
        const Database::Query failing[] = {{sql("select 1 / (count(*) - count(*)) from DBA.Tally"), number}};
        const ReadAhead withNext(failing, ReadAhead::When::WithNextQuery);
        const auto answers = db().queryTogether(ahead);
        ASSERT_TRUE(succeeded(answers));
        EXPECT_EQ(answers->at(1).at(0).at(0).as<int>(), 1);
        EXPECT_EQ(errorOf(db().query(failing[0].statement, number)), "Division by zero.");
    }
    {
        // When the query itself fails on the server, those after it are asked again.
        const AskedCount asked("Marks");
        const ReadAhead withNext(ahead, ReadAhead::When::WithNextQuery);
        EXPECT_EQ(errorOf(db().scalar<int>(sql("select 1 / (count(*) - count(*)) from DBA.Tally"))),
                  "Division by zero.");
        EXPECT_EQ(db().rows<int>(marks)->at(0), std::tuple(0));
        EXPECT_EQ(asked.asked, 3);
    }
}

TEST_P(OnAServer, QueriesReadAheadWithACommitGoBeforeItInItsRoundTripAndOneThatFailsFailsIt) {
    static constexpr Type number[] = {Type::Integer};
    ASSERT_TRUE(succeeded(add(1)));
    const auto mark = [] { return db().execute(sql("update DBA.Tally set Marks=5 where TallyNo=1")); };
    const Database::Query ahead[] = {{marks, number}, {unmarked, number}};
    // Made in the transaction, as what they read may be known only there, they must outlive it.
    const auto committing = [](std::span<const Database::Query> queries, const std::function<Status()>& work) {
        std::optional<ReadAhead> withIt;
        return db().transaction([&]() -> Status {
            withIt.emplace(queries, ReadAhead::When::WithCommit);
            return work();
        });
    };
    {
        // A savepoint is no commit: they wait for the outermost one, and are then taken outside the transaction.
        const AskedCount asked("DBA.Tally where");
        std::optional<ReadAhead> withIt;
        EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
            withIt.emplace(ahead, ReadAhead::When::WithCommit);
            TRY(db().transaction(mark));
            EXPECT_EQ(asked.asked, 0);
            return {};
        })));
        EXPECT_EQ(asked.asked, 2);
        EXPECT_EQ(marksNow(), std::tuple(5));
        EXPECT_EQ(db().rows<int>(unmarked)->at(0), std::tuple(0));
        EXPECT_EQ(asked.asked, 2);
        EXPECT_EQ(marksNow(), std::tuple(5));
        EXPECT_EQ(asked.asked, 3);
    }
    {
        // A transaction that fails sends none of them; the next commit takes none once their scope has ended.
        const AskedCount asked("DBA.Tally where");
        EXPECT_FALSE(committing(ahead, [] { return add(1); }));
        EXPECT_TRUE(succeeded(db().transaction(mark)));
        EXPECT_EQ(asked.asked, 0);
    }
    {
        // One that fails on the server, or that its check stops, fails the commit, and nothing is committed.
        const Database::Query dividing[] = {{marks, number},
                                            {sql("select 1 / (count(*) - count(*)) from DBA.Tally"), number}};
        EXPECT_EQ(errorOf(committing(dividing, [] { return add(2); })), "Division by zero.");
        const FailingStatements failing("TallyNo=?", 0, 1);
        EXPECT_EQ(errorOf(committing(ahead, [] { return add(3); })), "Injected failure");
        EXPECT_THAT(numbers(), testing::ElementsAre(1));
    }
}

TEST_P(OnAServer, QueriesReadAheadWithTheNextQueryGoAfterWritesAndOneAskedFirstIsAskedOnce) {
    static constexpr Type number[] = {Type::Integer};
    ASSERT_TRUE(succeeded(add(1)));
    const Database::Query ahead[] = {{marks, number}};
    {
        const AskedCount asked("DBA.Tally where");
        const ReadAhead withNext(ahead, ReadAhead::When::WithNextQuery);
        EXPECT_EQ(marksNow(), std::tuple(0));
        EXPECT_EQ(asked.asked, 1);
    }
    // Sent after the write, it answers what the write left.
    EXPECT_TRUE(succeeded(db().transaction([&]() -> Status {
        const AskedCount asked("DBA.Tally where");
        const ReadAhead withNext(ahead, ReadAhead::When::WithNextQuery);
        const Database::Query marking[] = {
            {sql("update DBA.Tally set Marks=4 where TallyNo=1 returning Marks"), number}};
        TRY(db().queryTogether(marking));
        EXPECT_EQ(asked.asked, 1);
        EXPECT_EQ(marksNow(), std::tuple(4));
        EXPECT_EQ(asked.asked, 1);
        return {};
    })));
}

TEST_P(OnAServer, AQueryWithoutArgumentsThatGoesWithOthersIsPreparedLikeTheRest) {
    static constexpr Type number[] = {Type::Integer};
    const Database::Query queries[] = {{sql("select count(*) from DBA.Tally where Marks>100"), number},
                                       {sql("select count(*) from DBA.Tally where Marks>?", 200), number}};
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(succeeded(db().queryTogether(queries)));
    EXPECT_EQ(*db().scalar<int>(sql("select count(*) from pg_prepared_statements where statement like ?", "%100%")), 1);
}

TEST_P(OnAServer, WhatIsReadAheadAnswersNothingElseAndALostConnectionIsToldByTheFirstQuery) {
    static constexpr Type number[] = {Type::Integer};
    ASSERT_TRUE(succeeded(add(1)));
    // The connection calls it for as long as the test runs.
    ReadsAfterCommits counts("select count(*) from DBA.Tally");
    {
        const Database::Query once[] = {{marks, number}};
        const ReadAhead together(once);
        const Database::Query twice[] = {{marks, number}, {marks, number}};
        const auto answers = db().queryTogether(twice);
        ASSERT_TRUE(succeeded(answers));
        EXPECT_EQ(answers->at(1).at(0).at(0).as<int>(), 0);
    }
    {
        // A routine does not go with others, and runs by itself.
        registerRoutine("AddAndEcho", 3, addAndEcho);
        const Sql call = sql("select DBA.AddAndEcho(?, 'a', 'b')", 2);
        const Database::Query ahead[] = {Database::scalarQuery<std::string>(call)};
        const ReadAhead together(ahead);
        EXPECT_EQ(*db().scalar<std::string>(call), "ab");
    }
    {
        // The count that went before a query that failed after the asked one is still to be read.
        counts.seen.clear();
        counts.wanted = true;
        const Database::Query ahead[] = {{sql("select 1 / (count(*) - count(*)) from DBA.Tally"), number}};
        const ReadAhead withNext(ahead, ReadAhead::When::WithNextQuery);
        EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
        EXPECT_THAT(counts.seen, testing::IsEmpty());
        EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
        counts.wanted = false;
        EXPECT_THAT(counts.seen, testing::ElementsAre("2"));
    }
    const int process = company.value<int>("select pg_backend_pid()");
    ASSERT_TRUE(succeeded(company.connect()->execute(sql("select pg_terminate_backend(?, 60000)", process))));
    const Database::Query ahead[] = {{marks, number}};
    const ReadAhead together(ahead);
    EXPECT_FALSE(db().rows<int>(marks));
    EXPECT_EQ(marksNow(), std::tuple(0));
}

TEST_P(OnAServer, AReadThatFailsAfterTheCommitInTheSameRoundTripLeavesTheCommitStanding) {
    const ReadsAfterCommits quotients("select 1 / (count(*) - count(*)) from DBA.Tally");
    EXPECT_TRUE(succeeded(db().transaction([] { return add(1); })));
    EXPECT_THAT(quotients.seen, testing::ElementsAre("Division by zero."));
    EXPECT_TRUE(succeeded(db().transaction([] { return add(2); })));
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 2));
}

TEST_P(OnAServer, ALostConnectionFailsItsTransactionAndComesBackAfterIt) {
    for (const int prepared : {1, 2}) ASSERT_TRUE(succeeded(add(prepared)));
    const Status lost = db().transaction([&]() -> Status {
        TRY(add(3));
        const int process = company.value<int>("select pg_backend_pid()");
        TRY(company.connect()->execute(sql("select pg_terminate_backend(?, 60000)", process)));
        EXPECT_FALSE(db().transaction([] { return add(4); }));
        return add(5);
    });
    EXPECT_EQ(errorOf(lost), "The connection to the database server was lost.");
    EXPECT_TRUE(succeeded(add(6)));
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 2, 6));
}

}  // namespace
}  // namespace stock
