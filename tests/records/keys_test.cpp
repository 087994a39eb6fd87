/*
 * Looks up accounts by keys other than the primary one and then asks the engine how it would run
 * such a search. The answer has to be the first account in key order, and the plan has to reach it
 * through an index without sorting. Both engines run the same cases; only the words looked for in
 * the plan differ.
 */
#include <gmock/gmock.h>

#include "platform/records/accounts.h"
#include "tests/support/company.h"

namespace stock {
namespace {

class AccountKeys : public DatabaseTest {
protected:
    // Two accounts share TILL, so a search for it has to choose between them; BANK stays unique.
    AccountKeys() {
        company.run("update DBA.GLCOA set CashAccountID='TILL' where COAID in (5200, 5100);"
                    "update DBA.GLCOA set CashAccountID='BANK' where COAID=9002;");
    }
};
ON_BOTH_ENGINES(AccountKeys);

TEST_P(AccountKeys, EachFindsItsFirstAccountInKeyOrderThroughAnIndex) {
    const bool onSQLite = GetParam() == Engine::SQLite;
    // On a table this small PostgreSQL prefers to read it all, which would hide whether the index
    // can serve. A bitmap scan is ruled out too, since it loses the index order and needs a sort.
    if (!onSQLite) company.run("set enable_seqscan = off; set enable_bitmapscan = off");
    const Sql explain = onSQLite ? sql("explain query plan") : sql("explain");
    // The search for till ignores case and must find 5100, the lower of the two accounts that
    // share TILL.
    const struct {
        TableKey key;
        Value value;
        int found;
    } cases[] = {
        {GLCOA::KEY1, 5901, 5901},
        {GLCOA::CODE_, "1402", 1402},
        {GLCOA::FK_GLCOA_REFERENCE_CACASHACCOUNTS, "till", 5100},
        {GLCOA::FK_GLCOA_REFERENCE_CACASHACCOUNTS, "BANK", 9002},
        {GLCOA::FK_GLCOA_REFERENCE_CACASHACCOUNTS, "", 1401},
    };
    for (const auto& [key, value, found] : cases) {
        ASSERT_TRUE(GLC7.findBy(key, value)) << key.columns << " " << value.asText();
        EXPECT_EQ(GLC7.COAID, found) << key.columns << " " << value.asText();

        const auto selection = keySelection(GLCOA::table(), key, std::span(&value, 1));
        ASSERT_TRUE(succeeded(selection));
        // SQLite describes a plan in four columns with the text in the last, PostgreSQL in one, so
        // the last column holds the text on both.
        const auto rows = db().query(sql("? select COAID from DBA.GLCOA where ?", explain, *selection),
                                     std::vector<Type>(onSQLite ? 4 : 1, Type::Text));
        ASSERT_TRUE(succeeded(rows));
        std::string plan;
        for (const ResultRow& row : *rows) plan += row.back().asText() + "\n";
        EXPECT_THAT(plan, testing::HasSubstr(onSQLite ? "SEARCH" : "Index Cond")) << key.columns;
        // These are the words each engine uses for a separate sorting step. Their absence shows
        // that the index itself delivers the order.
        EXPECT_THAT(plan, testing::Not(testing::HasSubstr(onSQLite ? "TEMP B-TREE" : "Sort"))) << key.columns;
    }
    EXPECT_FALSE(GLC7.findBy(GLCOA::FK_GLCOA_REFERENCE_CACASHACCOUNTS, "SAFE"));
}

}  // namespace
}  // namespace stock
