// A location transfer down its whole road through the real windows, between each pair of lot and plain locations: a
// clerk enters it, an approver approves, posts, unposts, unapproves and voids it. A transfer only moves stock, so the
// company holds the same quantity, value and lots at every stop.
#include <tuple>

#include "src/transfer/location/browse.h"
#include "tests/ledger/ledger_test.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using Triple = std::tuple<Decimal, Decimal, Decimal>;

struct Route {
    std::string from, to;
    /// The insert button of the lot list on which the clerk enters the line's lot; empty when the line has no lots.
    std::string lotButton;
    /// The lot that the stock leaves and arrives in; empty at a location without lots.
    std::string leavingLot, arrivingLot;
};

class TransferRoad : public LedgerTest {
protected:
    /// Quantity and value in both home currencies, over all locations.
    static Triple companyHolds(const std::string& item) {
        const auto rows = db().rows<Decimal, Decimal, Decimal>(sql(
            "select isnull(sum(Qty),0.0), isnull(sum(Value1),0.0), isnull(sum(Value2),0.0) from DBA.INHolding where "
            "ItemID=?",
            item));
        EXPECT_TRUE(succeeded(rows));
        return rows && !rows->empty() ? rows->front() : Triple{};
    }
    Decimal companyLots(const std::string& item) {
        return company.value<Decimal>(sql("select isnull(sum(Qty),0.0) from DBA.INLotBalance where ItemID=?", item));
    }
    Decimal valueAt(const std::string& item, const std::string& location) {
        return company.value<Decimal>(
            sql("select isnull(sum(Value1),0.0) from DBA.INHolding where ItemID=? and LocationID=?", item, location));
    }
    static INTRANSHDR lastDocument() {
        File<INTRANSHDR> header;
        const auto sys = db().scalar<int>(sql("select max(Sys) from DBA.INTransHdr where SiteID='MAIN' and Mf=0"));
        EXPECT_TRUE(sys && header.find("MAIN", *sys));
        return header.record();
    }

    INTRANSHDR enter(const Route& route) {
        clerk.open(TLOCTRANSFER).press("?INSERT").choose("?LOC:TRTYPE", "Location transfer");
        clerk.type("?INT4:LOCATIONID", route.from).type("?INT4:LOCATIONID2", route.to);
        clerk.press("?INSERT").type("?INT2:ITEMID", "LOT");
        if (route.lotButton.empty()) {
            clerk.type("?INT2:QT", "4");
        } else {
            const std::string& lot = route.leavingLot.empty() ? route.arrivingLot : route.leavingLot;
            clerk.press(route.lotButton).type("?INTL:LOTID", lot);
            if (clerk.canUse("?INTL:QT")) clerk.type("?INTL:QT", "4");
            clerk.press("?OK");
        }
        EXPECT_EQ(clerk.text("?INT2:QT"), "4.00");
        EXPECT_EQ(clerk.press("?OK").depth(), 2) << "The line form stays open; the focus is on " << clerk.focus();
        EXPECT_EQ(clerk.press("?OK").depth(), 1) << "The header form stays open; the focus is on " << clerk.focus();
        clerk.key(Key::Esc);
        return lastDocument();
    }

    std::string marksOf(const INTRANSHDR& document) {
        approver.highlight(document.TrNo);
        std::string shown;
        for (const char* mark : {"V", "P", "A"})
            if (approver.cell(mark) == "*") shown += (shown.empty() ? "" : " ") + std::string(mark);
        return shown;
    }

    Clerk clerk{company};
    Clerk approver{company, "APPROVER1"};
};
ON_BOTH_ENGINES(TransferRoad);

TEST_P(TransferRoad, EachPairOfLotAndPlainLocationsMovesStockAndValueUnchanged) {
    // 10 pieces worth 75 at each source, in lot A where lots are kept: 4 of them move 30.
    putStock("LOT", "MAIN-A", 10, 75);
    putStock("LOT", "MAIN-LOT", 10, 75, {{"A", 10}});
    const Route routes[] = {{"MAIN-A", "MAIN-B", "", "", ""},
                            {"MAIN-LOT", "MAIN-B", "?INSERT", "A", ""},
                            {"MAIN-LOT", "MAIN-LOT2", "?INSERT", "A", "A"},
                            {"MAIN-A", "MAIN-LOT2", "?INSERT:2", "", "NEW"}};
    for (const Route& route : routes) {
        SCOPED_TRACE(route.from + " to " + route.to);
        const Triple before = companyHolds("LOT");
        const Decimal lotsBefore = companyLots("LOT");
        const Decimal fromHeld = stockOf("LOT", route.from), toHeld = stockOf("LOT", route.to);
        const Decimal fromValue = valueAt("LOT", route.from), toValue = valueAt("LOT", route.to);
        const auto expectUnchanged = [&](const char* stop) {
            EXPECT_EQ(companyHolds("LOT"), before) << stop;
            // Lots leave the company's books where they reach a location without lots, and start where they reach one
            // with lots from a location without.
            const bool lotsLeave = !route.leavingLot.empty() && route.arrivingLot.empty();
            const bool lotsStart = route.leavingLot.empty() && !route.arrivingLot.empty();
            EXPECT_EQ(companyLots("LOT"), lotsBefore + (lotsStart ? 4 : 0) - (lotsLeave ? 4 : 0)) << stop;
        };
        const auto expectMoved = [&](const char* stop) {
            expectUnchanged(stop);
            EXPECT_EQ(stockOf("LOT", route.from), fromHeld - 4) << stop;
            EXPECT_EQ(stockOf("LOT", route.to), toHeld + 4) << stop;
            EXPECT_EQ(valueAt("LOT", route.from), fromValue - 30) << stop;
            EXPECT_EQ(valueAt("LOT", route.to), toValue + 30) << stop;
            if (!route.leavingLot.empty()) {
                EXPECT_EQ(lotStockOf("LOT", route.from, route.leavingLot), 6) << stop;
            }
            if (!route.arrivingLot.empty()) {
                EXPECT_EQ(lotStockOf("LOT", route.to, route.arrivingLot), 4) << stop;
            }
        };

        const INTRANSHDR document = enter(route);
        EXPECT_TRUE(document.hasFinalNumber()) << document.TrNo;
        const Opened<VSUMINTRANSDTL> totals(document.SiteID, document.Sys);
        EXPECT_EQ(totals.NetAmt1, 0) << "A transfer line has no price.";
        expectMoved("entered");
        expectBooksBalance();

        approver.open(TLOCTRANSFER);
        EXPECT_EQ(marksOf(document), "");
        approver.press("?APPROVE");
        EXPECT_EQ(marksOf(document), "A");
        expectMoved("approved");
        approver.press("?POST");
        EXPECT_EQ(marksOf(document), "P A");
        expectMoved("posted");
        expectBooksBalance();
        approver.press("?POST");
        EXPECT_EQ(marksOf(document), "A");
        expectMoved("unposted");

        approver.press("?CHANGE").press("?APPROVE").press("?OK");
        EXPECT_EQ(approver.depth(), 1) << approver.focus();
        EXPECT_EQ(marksOf(document), "");
        approver.press("?VOID").yes();
        EXPECT_EQ(marksOf(document), "V");
        EXPECT_EQ(companyHolds("LOT"), before);
        EXPECT_EQ(companyLots("LOT"), lotsBefore);
        EXPECT_EQ(stockOf("LOT", route.from), fromHeld);
        EXPECT_EQ(stockOf("LOT", route.to), toHeld);
        EXPECT_EQ(valueAt("LOT", route.from), fromValue);
        EXPECT_EQ(valueAt("LOT", route.to), toValue);
        approver.key(Key::Esc);
    }
}

}  // namespace
}  // namespace stock
