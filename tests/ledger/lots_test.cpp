#include "tests/ledger/ledger_test.h"

namespace stock {
namespace {

const Date expiry = Date::of(2040, 6, 30);

class Lots : public LedgerTest {
protected:
    // The tests count from these figures: L1 holds 4 and has an expiry date, L2 holds 6, together
    // the 10 pieces in stock.
    void SetUp() override { putStock("LOT", "MAIN-LOT", 10, 100, {{"L1", 4, expiry}, {"L2", 6}}); }

    static auto lotsAt(const char* location) {
        return pairs<std::string, Decimal>(
            sql("select LotID, Qty from DBA.INLotBalance where LocationID=? order by LotID", location));
    }
    // The query has no order, so compare its result by position only when at most one row is
    // expected.
    static auto detailsOf(const INTRANSHDR& document, int lineNo) {
        return pairs<std::string, std::string>(
            sql("select LotID, DtlID from DBA.INTransLotDtl where SiteID=? and Sys=? and LineNo=?", document.SiteID,
                document.Sys, lineNo));
    }
    static Opened<INTRANSLOT> lot(const INTRANSHDR& document, int lineNo, const char* id) {
        return Opened<INTRANSLOT>(document.SiteID, document.Sys, lineNo, id);
    }
    // The line's own location stays empty because the document names both ends. The one lot covers
    // the whole quantity.
    static INTRANSHDR transfer(const char* from, const char* to, const char* lotId, int qty) {
        return putDocument({.type = "LT", .from = from, .to = to, .lines = {{"LOT", "", qty, 0, {{lotId, qty}}}}});
    }
};
ON_BOTH_ENGINES(Lots);

TEST_P(Lots, CountAtOnceAndNeverGoBelowZero) {
    const auto credit = putDocument({.type = "CR", .lines = {{"LOT", "MAIN-LOT", 0}}});
    Line line(credit);
    EXPECT_EQ(errorOf(addLotTo(line, "L1", 5, {})),
              "There is not enough of lot L1 of item LOT in location MAIN-LOT.|The stock would fall to -1 PCS.");
    EXPECT_THAT(errorOf(addLotTo(line, "NONE", 1, {})), HasSubstr("not enough"));
    // Neither refused lot may leave anything behind for the line.
    EXPECT_FALSE(VSML.find(credit.SiteID, credit.Sys, 1));

    // The lower-case name finds L1, and 4 - 3 = 1 is in the balance before the line's own quantity
    // is raised to 3. Voiding later gives the 3 back.
    EXPECT_TRUE(succeeded(addLotTo(line, "l1", 3, {})));
    EXPECT_THAT(lotsAt("MAIN-LOT"), ElementsAre(Pair("L1", 1), Pair("L2", 6)));
    EXPECT_EQ(Opened<VSUMINTRANSLOT>(credit.SiteID, credit.Sys, 1).TotalQty, 3);
    EXPECT_TRUE(succeeded(line.change(3)));

    putInState(credit, DocumentState::Void);
    EXPECT_THAT(lotsAt("MAIN-LOT"), ElementsAre(Pair("L1", 4), Pair("L2", 6)));
    EXPECT_TRUE(succeeded(Header(credit).remove()));
}

TEST_P(Lots, AReceivedLotCannotBeTakenBackOnceItIsUsed) {
    const auto debit = putDocument({.lines = {{"LOT", "MAIN-LOT", 2, 0, {{"NEW", 2}}}}});
    const auto wouldGoNegative = [&] {
        return company.value<int>(sql("select DBA.IN_CheckNegativeLot(?, ?, 1)", debit.SiteID, debit.Sys));
    };
    EXPECT_EQ(wouldGoNegative(), 0);
    // Of the 2 received, 1 is now used, so taking the receipt back would leave 1 - 2 = -1. That is
    // why the credit has to be removed before the debit further down.
    const auto credit = putDocument({.type = "CR", .lines = {{"LOT", "MAIN-LOT", 1, 0, {{"NEW", 1}}}}});
    EXPECT_EQ(wouldGoNegative(), 1);
    EXPECT_THAT(errorOf(lot(debit, 1, "NEW").remove()), HasSubstr("lot NEW"));
    EXPECT_THAT(errorOf(Line(debit).remove()), HasSubstr("lot NEW"));

    EXPECT_TRUE(succeeded(Header(credit).remove()));
    EXPECT_TRUE(succeeded(Header(debit).remove()));
    EXPECT_THAT(lotsAt("MAIN-LOT"), ElementsAre(Pair("L1", 4), Pair("L2", 6)));
}

TEST_P(Lots, AreMirroredWithTheirDetailsBetweenTwoLotLocations) {
    const auto moved = transfer("MAIN-LOT", "MAIN-LOT2", "L1", 3);
    EXPECT_EQ(lot(moved, 2, "L1").TransCode, TransCode::TransferIn);
    // The transfer names no expiry date; the new balance takes it from L1 at the source.
    EXPECT_EQ(Opened<INLOTBALANCE>("LOT", "MAIN-LOT2", "L1").Expired, expiry);

    File<INTRANSLOTDTL> detail;
    detail.record() = {moved.SiteID, moved.Sys, 1, "L1", "D1", 1};
    EXPECT_TRUE(succeeded(detail.insert()));
    detail.DtlID = "D2";
    EXPECT_TRUE(succeeded(detail.store()));
    EXPECT_THAT(detailsOf(moved, 2), ElementsAre(Pair("L1", "D2")));

    auto leaving = lot(moved, 1, "L1");
    // Renaming the leaving lot returns 3 to L1 (1 + 3 = 4) and takes 3 from L2 (6 - 3 = 3). The
    // arriving lot and its detail D2 change name with it.
    leaving.LotID = "L2";
    EXPECT_TRUE(succeeded(leaving.store()));
    EXPECT_THAT(lotsAt("MAIN-LOT"), ElementsAre(Pair("L1", 4), Pair("L2", 3)));
    EXPECT_THAT(lotsAt("MAIN-LOT2"), ElementsAre(Pair("L2", 3)));
    EXPECT_THAT(detailsOf(moved, 2), ElementsAre(Pair("L2", "D2")));

    auto arriving = lot(moved, 2, "L2");
    arriving.Qty = 1;
    EXPECT_THAT(errorOf(arriving.store()), HasSubstr("on the leaving side"));
    // A line form deletes the arriving lots first, and then the leaving ones.
    EXPECT_TRUE(succeeded(arriving.remove()));
    EXPECT_TRUE(succeeded(leaving.remove()));
    EXPECT_THAT(lotsAt("MAIN-LOT2"), IsEmpty());
    EXPECT_EQ(rowsIn("INTransLotDtl"), 0);
}

TEST_P(Lots, HaveBalancesOnlyWhereLotsAreKept) {
    transfer("MAIN-LOT", "MAIN-A", "L2", 5);
    EXPECT_THAT(lotsAt("MAIN-A"), IsEmpty());
    // FRESH was never received, yet it may leave MAIN-A, where no lot balances are kept to check
    // it against. With no balance on the leaving side, the arriving lot is not marked as mirrored
    // and still gets its balance.
    const auto back = transfer("MAIN-A", "MAIN-LOT2", "FRESH", 2);
    EXPECT_EQ(lot(back, 2, "FRESH").Mirrored, 0);
    EXPECT_THAT(lotsAt("MAIN-LOT2"), ElementsAre(Pair("FRESH", 2)));
}

TEST_P(Lots, FollowTheirLineToAnotherDestination) {
    Line line(transfer("MAIN-LOT", "MAIN-A", "L1", 3));
    for (const char* to : {"MAIN-LOT2", "EAST-LOT"}) {
        line.LocationID2 = to;
        EXPECT_TRUE(succeeded(line.store()));
        EXPECT_THAT(lotsAt(to), ElementsAre(Pair("L1", 3)));
    }
    // The second move must also take the 3 pieces out of the first destination.
    EXPECT_THAT(lotsAt("MAIN-LOT2"), IsEmpty());
}

}  // namespace
}  // namespace stock
