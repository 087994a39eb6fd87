/*
 * Calls the database's own functions in select statements and compares the answers as text, so
 * that both engines have to agree to the last digit. Each test adds the rows it needs to the test
 * company and then hands a table of calls and answers to the fixture. Many expected values also
 * depend on rows the company already has, such as a rate of 10,000 IDR to the USD and 12 PCS to
 * the BOX.
 */
#include "tests/support/company.h"

namespace stock {
namespace {

class Functions : public DatabaseTest {
protected:
    // The call is what follows the schema name in the select. The answer is the value as text,
    // with the word null for an SQL null, which keeps it apart from an empty text.
    struct Case {
        const char* call;
        const char* answer;
    };

    void expect(Type type, std::initializer_list<Case> cases) {
        for (const auto& [call, answer] : cases) {
            const auto value = db().first(Sql::trusted(std::string("select DBA.") + call), type);
            // A call that fails ends the list, because there is no value to read; a wrong answer
            // is reported and the next call still runs.
            ASSERT_TRUE(succeeded(value)) << call;
            EXPECT_EQ(value->isNull() ? "null" : value->asText(), answer) << call;
        }
    }
};
ON_BOTH_ENGINES(Functions);

// The name is found in any case, and another login than the one configured gets the default. The
// default stands in only for a missing setting: one that is present but no number answers 0, not
// 3.
TEST_P(Functions, GetConfigAnswersANumberOrTheDefault) {
    company.configure("Days", "14");
    company.configure("Words", "no number");
    expect(Type::Integer, {{"GetConfig('DAYS', 'G', 'G', 3)", "14"},
                           {"GetConfig('Days', 'G', 'CLERK', 3)", "3"},
                           {"GetConfig('Words', 'G', 'G', 3)", "0"},
                           {"GetConfig('Unset', 'G', 'G', 3)", "3"}});
}

// CLERK passes with MAIN and E1, in small letters and padded with spaces too, but fails as soon as
// either the site or the entity is another. An unknown login gets 0 like a refused one.
TEST_P(Functions, ALoginNeedsBothTheSiteAndTheEntity) {
    expect(Type::Integer, {{"IN_CheckSiteEntity('main', 'e1', 'clerk       ')", "1"},
                           {"IN_CheckSiteEntity('EAST', 'E1', 'CLERK')", "0"},
                           {"IN_CheckSiteEntity('MAIN', 'E2', 'CLERK')", "0"},
                           {"IN_CheckSiteEntity('EAST', 'E2', 'SUPER')", "1"},
                           {"IN_CheckSiteEntity('MAIN', 'E1', 'NOBODY')", "0"}});
}

TEST_P(Functions, ContraListsNeedAGrantOnlyWhileTheLimitIsOn) {
    company.run("insert into DBA.INRP_ContraAccListUsers (ListID, LoginID) values ('DIFF', 'CLERK');");
    // Has to run before the setting below is made: without the limit a list that was granted to
    // nobody is open.
    expect(Type::Integer, {{"IsValidLimitAdjByUser('USE', 'CLERK')", "1"}});
    company.configure("LimitAdjCoaByUser", "1");
    // With the limit on, only the granted pair of list and login passes. SUPER gets no exception.
    expect(Type::Integer, {{"IsValidLimitAdjByUser('DIFF', 'CLERK')", "1"},
                           {"IsValidLimitAdjByUser('USE', 'CLERK')", "0"},
                           {"IsValidLimitAdjByUser('DIFF', 'SUPER')", "0"}});
}

// The company already has a cost of 50 for STD. The new one counts from its own first day, so June
// 30 still answers 50 and July 1 answers 52.5. A date before the first cost, or an item without
// any, gives 0.
TEST_P(Functions, AStandardCostHoldsFromItsDateUntilTheNext) {
    company.run("insert into DBA.INStdCost (ItemID, FromDate, StdCost) values ('STD', '2020-07-01', 52.5);");
    expect(Type::Decimal, {{"GetStdCost('STD', '1999-12-31')", "0"},
                           {"GetStdCost('STD', '2020-06-30')", "50"},
                           {"GetStdCost('STD', '2020-07-01')", "52.5"},
                           {"GetStdCost('BOLT', '2020-07-01')", "0"}});
}

TEST_P(Functions, ConversionsRoundOnceAndKnowWhenTheyCannot) {
    company.run(
        "insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) values (1, 'IDR', 'JPY', '104.35'), (1, 'IDR', 'EUR', 0);");
    // Results have four decimals with halves rounded away from zero: -2.5 / 10000 is -0.00025 and
    // becomes -0.0003, and 8 / 12 becomes 0.6667. Converting a currency or unit to itself works
    // even without a rate period or unit set. A missing rate, a rate of zero or a unit outside the
    // set gives null, so a caller can tell it from a real zero.
    expect(Type::Decimal, {{"curr_conv(1, 'USD', 'IDR', 1.2345)", "12345"},
                           {"curr_conv(1, 'IDR', 'USD', -2.5)", "-0.0003"},
                           {"curr_conv(1, 'JPY', 'IDR', 999999999.99)", "104349999998.9565"},
                           {"curr_conv(9, 'idr', 'IDR', 7.5)", "7.5"},
                           {"curr_conv(9, 'USD', 'IDR', 7.5)", "null"},
                           {"curr_conv(1, 'IDR', 'EUR', 7.5)", "null"},
                           {"unit_conv('PCS', 'BOX', 'PCS', 2.5)", "30"},
                           {"unit_conv('PCS', 'PCS', 'BOX', 8.0)", "0.6667"},
                           {"unit_conv('', 'KG', 'KG', 8.0)", "8"},
                           {"unit_conv('PCS', 'PCS', 'KG', 8.0)", "null"}});
}

// An id padded with spaces finds the same report as the bare one. An unknown id gives an empty
// text, not null.
TEST_P(Functions, AReportIdMayBePaddedOrUnknown) {
    company.run(
        "insert into DBA.ZK_PrintButtonReportFile (ReportID, ReportFile, Caption) values ('77', 'a.html', 'Go');");
    expect(Type::Text, {{"ZK_CallReportID('77                              ')", "a.html"},
                        {"ZK_LabelReportID('77')", "Go"},
                        {"ZK_LabelReportID('77R')", ""}});
}

TEST_P(Functions, ConsignedGoodsTakeTheHighestPriceOfAnInventoryUnit) {
    // The price version runs from today to today, so it is valid on whatever day the test runs.
    // The row for OTHER has the highest price but belongs to another TOP_ID than the location's.
    company.run(R"(
        update DBA.INLocation set PriceID = 'P', TOP_ID = 'T' where LocationID = 'MAIN-B';
        update DBA.INItem set sales_unit = 'BOX', sales_price = 3.0, sales_ccy = 'USD' where ItemID = 'LIFO';
        update DBA.INItem set sales_ccy = 'XXX' where ItemID = 'STD';
        insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate) values ('P', 1, current date, current date);
        insert into DBA.INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, Price, CurrencyID) values
            ('P', 1, 'T', 'BOLT', 'PCS', 1.0, 90.0, 'IDR'), ('P', 1, 'T', 'BOLT', 'BOX', 1.0, 960.0, 'IDR'),
            ('P', 1, 'OTHER', 'BOLT', 'PCS', 1.0, 999.0, 'IDR'),
            ('P', 1, 'T', 'FIFO', 'PCS', 1.0, 0.5, 'USD'), ('P', 1, 'T', 'FIFO', 'PCS', 9.0, 4000.0, 'IDR');
        insert into DBA.INItemBalance (ItemID, LocationID, PeriodID, EndQty) values
            ('BOLT', 'MAIN-B', 2, 2.0), ('LIFO', 'MAIN-B', 2, 3.0), ('BOLT', 'MAIN-B', 3, 50.0);)");
    // BOLT costs 90 by the piece and 960 / 12 = 80 by the box, so 90 wins. FIFO's 0.5 USD is 5000
    // IDR and beats 4000. LIFO has no list price and falls back to its sales price, 3 USD a box:
    // 30000 / 12 = 2500. STD's currency has no rate, which gives 0. The value for period 2 is 2 *
    // 90 + 3 * 2500 = 7680; the 50 pieces of period 3 stay out.
    expect(Type::Decimal, {{"IN_ConsignmentPrice(1, 'MAIN-B', 'BOLT')", "90"},
                           {"IN_ConsignmentPrice(1, 'MAIN-B', 'FIFO')", "5000"},
                           {"IN_ConsignmentPrice(1, 'MAIN-B', 'LIFO')", "2500"},
                           {"IN_ConsignmentPrice(1, 'MAIN-B', 'STD')", "0"},
                           {"IN_ConsignmentValue(1, 'MAIN-B', 2)", "7680"},
                           {"IN_ConsignmentValue(1, 'MAIN-A', 2)", "0"}});
    // The view compares prices per inventory unit as well; otherwise the box price of 960 would be
    // the highest.
    EXPECT_EQ(company.value<Decimal>("select MaxPrice from DBA.vmaxpricelist where TOP_ID='T' and ItemID='BOLT'"), 90);
}

}  // namespace
}  // namespace stock
