#include "platform/database/file.h"

#include <gmock/gmock.h>

#include "tests/support/company.h"

namespace stock {
namespace {

using testing::HasSubstr;

struct Crate {
    std::string Yard;
    int CrateNo = 0;
    std::string Order;
    Decimal4 Kilos;
    Date Packed;
    int Checked = 0;

    static constexpr TableKey byOrder{"Order"};
    static const Table& table() {
        static const Table layout{"Crate",
                                  {"Yard, CrateNo"},
                                  {{"Yard", &Crate::Yard, 3},
                                   {"CrateNo", &Crate::CrateNo},
                                   {"Order", &Crate::Order, 5},
                                   {"Kilos", &Crate::Kilos},
                                   {"Packed", &Crate::Packed},
                                   {"Checked", &Crate::Checked}}};
        return layout;
    }
};

class Files : public DatabaseTest {
protected:
    Files() {
        company.run(R"(
            create table DBA.Crate (Yard varchar(3), CrateNo integer, "Order" varchar(5), Kilos decimal, Packed date,
                                    Checked integer, primary key (Yard, CrateNo));
            create trigger CrateAdded after insert on DBA.Crate for each row when (new.Kilos > 100)
            begin update DBA.Crate set Checked = 1 where Yard = new.Yard and CrateNo = new.CrateNo; end;
            insert into DBA.Crate values ('N', 2, 'x', 2.5, '2026-03-01', 0), ('N', 1, 'X', 1, null, 0);)");
    }
    ~Files() override { registerWriteRules(Crate::table(), {}); }

    File<Crate> crate{"CRT"};
};
ON_BOTH_ENGINES(Files);

TEST_P(Files, ReadByWholeAndPartialKeys) {
    ASSERT_TRUE(crate.find("n", 2));
    EXPECT_EQ(crate.Kilos, 2.5_d);
    EXPECT_EQ(crate.Packed, Date::of(2026, 3, 1));
    ASSERT_TRUE(crate.find("N "));
    EXPECT_EQ(crate.CrateNo, 1);
    EXPECT_TRUE(crate.Packed.empty());
    ASSERT_TRUE(crate.findBy(Crate::byOrder, "x"));
    EXPECT_EQ(crate.CrateNo, 1);

    crate.CrateNo = 3;
    EXPECT_FALSE(crate.fetch());
    EXPECT_EQ(crate.Yard, "");
    EXPECT_FALSE(crate.changed());
    EXPECT_FALSE(crate.store());
    EXPECT_FALSE(crate.remove());
    EXPECT_EQ(ownerOf(crate.Kilos)->column->name, "Kilos");
    EXPECT_EQ(selectRecords<Crate>(sql("Kilos > ?", 2_d))->at(0).CrateNo, 2);
}

TEST_P(Files, InsertReadsBackAndARefusedOneKeepsWhatWasTyped) {
    crate.record() = {"N", 1, "sixsix", 200};
    EXPECT_EQ(errorOf(crate.insert()), "Order holds at most 5 characters.");
    crate.Order = "ééééé  ";
    crate.Kilos = 1000000000000000_d;
    EXPECT_EQ(errorOf(crate.insert()), "The number in Kilos is too large or not valid.");
    crate.Kilos = 200;
    EXPECT_EQ(crate.insert().error().kind, Error::Kind::Duplicate);
    crate.CrateNo = 3;
    ASSERT_TRUE(succeeded(crate.insert()));
    EXPECT_EQ(crate.Checked, 1);
    EXPECT_EQ(crate.Order, "ééééé");
    EXPECT_FALSE(crate.changed());
    EXPECT_EQ(company.value<int>("select count(*) from DBA.Crate where Packed is null"), 2);

    // The largest that both engines keep exactly, and no more.
    crate.record() = {"S", 1, "", -922337203685477.5807_d};
    ASSERT_TRUE(succeeded(crate.insert()));
    EXPECT_EQ(crate.Kilos, -922337203685477.5807_d);
    crate.Kilos = 922337203685477.5807_d;
    ASSERT_TRUE(succeeded(crate.store()));
    ASSERT_TRUE(crate.fetch());
    EXPECT_EQ(crate.Kilos, 922337203685477.5807_d);
    crate.Kilos = 922337203685477.5808_d;
    EXPECT_EQ(errorOf(crate.store()), "The number in Kilos is too large or not valid.");
}

TEST_P(Files, AStaleCopyUndoesNothingOfAnotherUser) {
    ASSERT_TRUE(crate.find("N", 1));
    company.run("update DBA.Crate set Checked = 7, Kilos = 9");
    crate.Order = "mine";
    crate.Kilos = 4;
    crate.keepOutOfStore(crate.Kilos);
    crate.CrateNo = 5;
    ASSERT_TRUE(succeeded(crate.store()));

    crate.Packed = Date::of(2026, 5, 5);
    ASSERT_TRUE(crate.refresh());
    EXPECT_EQ(crate.values(), (ResultRow{"N", 5, "mine", 9_d, Date::of(2026, 5, 5), 7}));
    EXPECT_TRUE(crate.changed(crate.Packed));
    EXPECT_FALSE(crate.changed(crate.Checked));

    crate.CrateNo = 2;
    ASSERT_TRUE(succeeded(crate.remove()));
    EXPECT_EQ(company.value<int>("select sum(CrateNo) from DBA.Crate"), 2);
    const Status gone = crate.store();
    EXPECT_THAT(errorOf(gone), HasSubstr("no longer exists"));
    EXPECT_EQ(gone.error().kind, Error::Kind::Refused) << "that another user deleted the row is news, not a failure";
    const Result<bool> there = crate.rowExists();
    ASSERT_TRUE(succeeded(there));
    EXPECT_FALSE(*there);
}

TEST_P(Files, ReadsTogetherFindOrRefreshEachBufferAsAloneAndFailTogether) {
    File<Crate> other{"OTH"};
    ASSERT_TRUE(crate.find("N", 1));
    company.run("update DBA.Crate set Kilos = 9");
    crate.Packed = Date::of(2026, 5, 5);
    const FILEMANAGER::TogetherRead reads[] = {{&other, {"n", 2}}, {&crate, {}}};
    EXPECT_THAT(FILEMANAGER::readTogether(reads), testing::ElementsAre(true, true));
    EXPECT_EQ(other.Order, "x");
    EXPECT_EQ(crate.values(), (ResultRow{"N", 1, "X", 9_d, Date::of(2026, 5, 5), 0}));
    EXPECT_TRUE(crate.changed(crate.Packed)) << "what was typed stays unstored";

    const FILEMANAGER::TogetherRead missing[] = {{&other, {"S", 1}}, {&crate, {}}};
    EXPECT_THAT(FILEMANAGER::readTogether(missing), testing::ElementsAre(false, true));
    EXPECT_FALSE(other.holdsRow());
    {
        const FailingStatements failing("Crate");
        EXPECT_THAT(FILEMANAGER::readTogether(reads), testing::ElementsAre(false, false));
    }
    EXPECT_EQ(crate.Kilos, 9_d) << "a failed read leaves the buffers as they were";
    EXPECT_TRUE(crate.changed(crate.Packed));
}

TEST_P(Files, AStoreThatWasRolledBackCanBeMadeAgain) {
    ASSERT_TRUE(crate.find("N", 1));
    crate.Kilos = 8;
    EXPECT_FALSE(db().transaction([&]() -> Status {
        TRY(crate.store());
        return refused("Later trouble.");
    }));
    ASSERT_TRUE(succeeded(crate.store()));
    EXPECT_EQ(company.value<Decimal>("select Kilos from DBA.Crate where CrateNo = 1"), 8);

    // The buffer has moved on to another row, which the rollback must not mix up with the first.
    crate.Kilos = 9;
    EXPECT_FALSE(db().transaction([&]() -> Status {
        TRY(crate.store());
        crate.find("N", 2);
        return refused("Later trouble.");
    }));
    EXPECT_EQ(crate.CrateNo, 2);
    EXPECT_FALSE(crate.changed());
}

TEST_P(Files, WriteRulesTakeThePlaceOfThePlainWrites) {
    const auto numbered = [](void* record) -> Status {
        Crate& added = *static_cast<Crate*>(record);
        added.CrateNo = 10;
        TRY(insertRow(Crate::table(), record));
        return added.Kilos < 0 ? refused("Too light.") : Status();
    };
    const auto onlyHeavier = [](const void* before, const void* after) -> Status {
        TRY(updateRow(Crate::table(), before, after));
        const bool lighter = static_cast<const Crate*>(after)->Kilos < static_cast<const Crate*>(before)->Kilos;
        return lighter ? refused("Too light.") : Status();
    };
    registerWriteRules(Crate::table(), {numbered, onlyHeavier, [](const void*) -> Status { return refused("Kept."); }});

    crate.record() = {.Yard = "S", .Kilos = -1};
    EXPECT_EQ(errorOf(crate.insert()), "Too light.");
    EXPECT_EQ(crate.CrateNo, 0);
    crate.Kilos = 5;
    ASSERT_TRUE(succeeded(crate.insert()));
    EXPECT_EQ(crate.CrateNo, 10);
    crate.Kilos = 4;
    EXPECT_EQ(errorOf(crate.store()), "Too light.");
    EXPECT_EQ(errorOf(crate.remove()), "Kept.");
    EXPECT_EQ(company.value<Decimal>("select Kilos from DBA.Crate where Yard = 'S'"), 5);
}

TEST_P(Files, AnInsertWhoseRowCannotBeReadBackCommitsNothing) {
    // The rule writes the row under a key other than the buffer's.
    registerWriteRules(Crate::table(), {[](void* record) -> Status {
                                            Crate written = *static_cast<Crate*>(record);
                                            written.CrateNo += 1;
                                            return insertRow(Crate::table(), &written);
                                        },
                                        nullptr, nullptr});
    crate.record() = {.Yard = "S", .CrateNo = 7, .Kilos = 5};
    EXPECT_EQ(errorOf(crate.insert()), "The new record of Crate cannot be read back.");
    EXPECT_EQ(company.value<int>("select count(*) from DBA.Crate where Yard = 'S'"), 0);
}

}  // namespace
}  // namespace stock
