/*
 * Writes documents to a test company and checks what each write does to the stock: the balance per
 * period, the quantity and value held, and what a refusal leaves behind. Stock and headers are put
 * in place first, then lines are added, changed or removed, and the result is read back from the
 * database and held to small figures. Undated documents here fall in period 2, which period 3
 * follows.
 */
#include <atomic>

#include "platform/records/stock_views.h"
#include "platform/routines/posting.h"
#include "tests/ledger/ledger_test.h"

namespace stock {
namespace {

class Quantity : public LedgerTest {
protected:
    // The item is not part of the filter, so a location read this way should hold one item only; a
    // second one could add further pairs for the same period.
    static auto balancesOf(const char* location) {
        return pairs<int, Decimal>(
            sql("select PeriodID, EndQty from DBA.vINItemBalance where LocationID=? order by PeriodID", location));
    }
    Date startOf(int period) {
        return company.value<Date>(sql("select StartDate from DBA.ZKPeriod where PeriodID=?", period));
    }
};
ON_BOTH_ENGINES(Quantity);

TEST_P(Quantity, CarriesIntoLaterPeriodsAlsoThoseAddedAfterwards) {
    receive("BOLT", 10, 1);
    EXPECT_THAT(balancesOf("MAIN-A"), ElementsAre(Pair(2, 10), Pair(3, 10)));
    putStock("BOLT", "MAIN-A", 5);
    // Period 5 goes in before period 4, so a carry that relied on the order of insertion would
    // show. The piece taken out in period 3 leaves 15 - 1 = 14 there and in both new periods.
    company.run(R"(insert into DBA.ZKPeriod (PeriodID, StartDate, EndDate) values
                       (5, ymd(2091, 1, 1), ymd(2091, 1, 31)), (4, ymd(2090, 1, 1), ymd(2090, 1, 31));)");
    putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 1}}, .date = startOf(3)});
    EXPECT_THAT(balancesOf("MAIN-A"), ElementsAre(Pair(1, 5), Pair(2, 15), Pair(3, 14), Pair(4, 14), Pair(5, 14)));
}

TEST_P(Quantity, NoPeriodMayGoBelowZero) {
    const auto debit = receive("BOLT", 5, 1);
    putDocument({.lines = {{"BOLT", "MAIN-A", 2}}, .date = startOf(3)});
    const auto credit = putDocument({.type = "CR"});
    // Period 2 holds 5 and period 3 holds 7. Taking 6 in period 2 gives 5 - 6 = -1, so the larger
    // later balance does not help.
    const Status refusal = tryLine(credit, "BOLT", "MAIN-A", 6);
    EXPECT_EQ(errorOf(refusal), "There is not enough of item BOLT in location MAIN-A.|The stock would fall to -1 PCS.");
    EXPECT_EQ(refusal.error().kind, Error::Kind::Refused);

    // Period 3 drops to 7 - 4 = 3. Another 4 in period 2 would fit there, 5 - 4 = 1, but leave 3 -
    // 4 = -1 in period 3. Cutting the receipt from 5 to 1 fails by the same sum; taking it away
    // altogether would give -2.
    putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 4}}, .date = startOf(3)});
    EXPECT_THAT(errorOf(tryLine(credit, "BOLT", "MAIN-A", 4)), HasSubstr("not enough"));
    EXPECT_THAT(errorOf(Line(debit).change(1)), HasSubstr("not enough"));
    EXPECT_THAT(errorOf(Line(debit).remove()), HasSubstr("not enough"));
    EXPECT_THAT(errorOf(Header(debit).remove()), HasSubstr("not enough"));
    EXPECT_THAT(errorOf(voidDocument(debit.SiteID, debit.Sys, "CLERK")), HasSubstr("not enough"));
    EXPECT_THAT(balancesOf("MAIN-A"), ElementsAre(Pair(2, 5), Pair(3, 3)));

    EXPECT_TRUE(succeeded(tryLine(credit, "BOLT", "MAIN-MINUS", 4)));
    EXPECT_TRUE(succeeded(tryLine(credit, "SERVICE", "MAIN-A", 4)));
}

TEST_P(Quantity, StockThatComesInToAPeriodWithoutBalancesIsRefusedAndNothingIsKept) {
    const auto debit = putDocument({.date = startOf(3)});
    // The period goes after the header is stored, so that it is the line that meets the missing
    // period.
    company.run("delete from DBA.ZKPeriod where PeriodID=3");
    const Status refusal = tryLine(debit, "BOLT", "MAIN-A", 4);
    EXPECT_EQ(errorOf(refusal), "There is no period 3.");
    EXPECT_EQ(refusal.error().kind, Error::Kind::Refused);
    EXPECT_EQ(rowsIn("INTransDtl where Qty<>0"), 0);
    EXPECT_EQ(stockOf("BOLT", "MAIN-A"), 0);
}

TEST_P(Quantity, APeriodThatIsClosedUnderAnOpenFormKeepsItsStock) {
    const auto debit = putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 5, 1}, {"LOT", "MAIN-LOT", 0}}});
    company.run("update DBA.ZKPeriod set PeriodStatus=2;");
    // All five writes run while the list is built, before the first is checked. Each must leave
    // the document as it was, since the next one works on it too.
    for (const Status& write : {tryLine(debit, "BOLT", "MAIN-A", 1), Line(debit).change(5, 2), Line(debit).remove(),
                                addLotTo(Line(debit, 2), "L1", 1, {}), Header(debit).remove()})
        EXPECT_THAT(errorOf(write), HasSubstr("is in a closed period"));
    EXPECT_TRUE(succeeded(Line(debit, 2).remove()));
    EXPECT_THAT(held("BOLT"), Pair(5, 5));
}

TEST_P(Quantity, AStockTakeLineMayBeNegative) {
    putStock("FIFO", "MAIN-A", 5, 50);
    // The stock costs 50 / 5 = 10 a piece, so -2 is worth -20 and leaves 3 worth 30. Issuing -1
    // then brings a piece back at 10: 4 worth 40.
    const auto debit = putDocument({.lines = {{"FIFO", "MAIN-A", -2}}});
    EXPECT_EQ(debit.NetAmt, -20);
    EXPECT_EQ(Line(debit).COGSUnit, 10);
    issue("FIFO", -1);
    EXPECT_THAT(held("FIFO"), Pair(4, 40));
}

TEST_P(Quantity, OfEightUsersWhoEachWantOneOfFivePiecesThreeAreRefused) {
    putStock("FIFO", "MAIN-A", 5, 50);
    std::atomic<int> served = 0;
    atOnce(8, [&](int) {
        const Status outcome = tryLine(putDocument({.type = "CR"}), "FIFO", "MAIN-A", 1);
        if (outcome) {
            ++served;
        } else {
            EXPECT_THAT(errorOf(outcome), HasSubstr("not enough"));
        }
    });
    EXPECT_EQ(served, 5);
    EXPECT_THAT(held("FIFO"), Pair(0, 0));
}

TEST_P(Quantity, TheViewsOfALocationListHaveARowForAnEmptyLocation) {
    putStock("LOT", "MAIN-LOT", 10, 0, {{"L1", 4, Date::of(2040, 1, 1)}, {"L2", 6, Date::of(2041, 1, 1)}});
    // This empties L1 and leaves 6 in L2, whose date is then the earliest. With 2 and 30 on order,
    // 6 - 2 = 4 are available and 6 - 2 + 30 = 34 are net.
    putDocument({.type = "CR", .lines = {{"LOT", "MAIN-LOT", 4, 0, {{"L1", 4}}}}});
    company.run("insert into DBA.INItemOnOrder values ('LOT', 'MAIN-LOT', 2.0, 30.0);");
    EXPECT_EQ(Opened<VSO_AVAILABLE>(2, "LOT", "MAIN-LOT").QtyAvailable, 4);
    EXPECT_EQ(Opened<VPO_AVAILABLE>(2, "LOT", "MAIN-LOT").QtyInOrder, 30);
    EXPECT_EQ(Opened<VSTOCKNET>(2, "LOT", "MAIN-LOT").NetStock, 34);
    EXPECT_EQ(Opened<VSTOCKINHAND>(2, "LOT", "MAIN-LOT").EarliestExpired, Date::of(2041, 1, 1));
    EXPECT_EQ(Opened<VSO_AVAILABLE>(2, "LOT", "MAIN-B").QtyUnit, "PCS");
    EXPECT_FALSE(VST1.find(2, "LOT", "MAIN-B"));
}

TEST_P(Quantity, ATransferLineHasItsCompanionFromPrimingOn) {
    putStock("BOLT", "MAIN-A", 10, 100);
    const auto transfer = putDocument({.type = "LT", .from = "MAIN-A"});
    putLine(transfer, {"BOLT", "MAIN-B", 1});
    File<INTRANSDTL> line;
    line.SiteID = transfer.SiteID;
    line.Sys = transfer.Sys;
    ASSERT_TRUE(succeeded(line.insert()));
    EXPECT_EQ(line.LineNo, 3);
    EXPECT_EQ(Line(transfer, 4).TransCode, TransCode::TransferIn);

    line.ItemID = "BOLT";
    line.LocationID = "MAIN-A";
    line.QT = line.Qty = 4;
    line.UnitPrice = 5;
    line.OrderNo = "SO-1";
    EXPECT_THAT(errorOf(line.store()), HasSubstr("needs its To location"));
    line.LocationID2 = "MAIN-B";
    EXPECT_TRUE(succeeded(line.store()));
    // A new destination takes the 4 pieces out of MAIN-B, which falls back to the 1 of the first
    // line, and brings them to EAST-A at 100 / 10 = 10 each.
    line.LocationID2 = "EAST-A";
    EXPECT_TRUE(succeeded(line.store()));
    EXPECT_THAT(held("BOLT", "MAIN-B"), Pair(1, 10));
    EXPECT_THAT(held("BOLT", "EAST-A"), Pair(4, 40));
    EXPECT_EQ(Header(transfer).ControlTotal, 5);

    Line companion(transfer, 4);
    EXPECT_EQ(companion.UnitPrice, 0);
    EXPECT_EQ(companion.OrderNo, "");
    EXPECT_THAT(errorOf(companion.change(2)), HasSubstr("follows that line"));
    EXPECT_THAT(errorOf(companion.remove()), HasSubstr("follows that line"));
    EXPECT_TRUE(succeeded(line.remove()));
    EXPECT_THAT(held("BOLT"), Pair(9, 90));
}

TEST_P(Quantity, ADocumentIsUndoneAsAWholeWhateverTheOrderOfItsLines) {
    putStock("BOLT", "MAIN-A", 5, 50);
    const auto transfer = putDocument({.type = "LT"});
    const auto move = [&](const char* from, const char* to, int quantity) {
        putLine(transfer, {.item = "BOLT", .location = from, .qty = quantity, .with = [&](INTRANSDTL& line) {
                               line.LocationID2 = to;
                           }});
    };
    // This line starts at zero because MAIN-B is still empty. Once the next move has brought 5
    // there, it can pass them on, and so depends on a line that comes after it.
    move("MAIN-B", "EAST-A", 0);
    move("MAIN-A", "MAIN-B", 5);
    EXPECT_TRUE(succeeded(Line(transfer).change(5)));
    // Taking back the move into MAIN-B first would put that location at 0 - 5 = -5 halfway. The
    // removal must succeed all the same, because the end result leaves no location short.
    EXPECT_TRUE(succeeded(Header(transfer).remove()));
    EXPECT_THAT(held("BOLT"), Pair(5, 50));
    EXPECT_EQ(variances(), 0);
}

}  // namespace
}  // namespace stock
