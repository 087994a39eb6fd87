// Each transfer type down its whole road through the real windows, between each pair of lot and plain locations: a
// clerk enters it, an approver approves, posts, unposts, unapproves and voids it. A transfer only moves stock, so the
// company holds the same quantity and value at every stop.
#include <tuple>

#include "src/transfer/intersite/browse.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/receipt/browse.h"
#include "tests/ledger/ledger_test.h"
#include "tests/support/clerk.h"
#include "tests/support/orders.h"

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
    static INTRANSHDR lastDocument(const std::string& site = "MAIN") {
        File<INTRANSHDR> header;
        const auto sys = db().scalar<int>(sql("select max(Sys) from DBA.INTransHdr where SiteID=? and Mf=0", site));
        EXPECT_TRUE(sys && header.find(site, *sys));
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
        saveLineAndDocument(clerk);
        return lastDocument();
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
        const Line line(document), companion(document, 2);
        EXPECT_EQ(companion.TransCode, TransCode::TransferIn);
        // The companion receives where the line delivers.
        EXPECT_EQ(std::tie(companion.QT, companion.Qty, companion.LocationID),
                  std::tie(line.QT, line.Qty, line.LocationID2));
        EXPECT_EQ(companion.UnitPrice, 0);
        expectMoved("entered");
        expectBooksBalance();

        approver.open(TLOCTRANSFER);
        EXPECT_EQ(marksOf(approver, document), "");
        approver.press("?APPROVE");
        EXPECT_EQ(marksOf(approver, document), "A");
        expectMoved("approved");
        approver.press("?POST");
        EXPECT_EQ(marksOf(approver, document), "P A");
        expectMoved("posted");
        expectBooksBalance();
        approver.press("?POST");
        EXPECT_EQ(marksOf(approver, document), "A");
        expectMoved("unposted");

        approver.press("?CHANGE").press("?APPROVE").press("?OK");
        EXPECT_EQ(approver.depth(), 1) << approver.focus();
        EXPECT_EQ(marksOf(approver, document), "");
        approver.press("?VOID").yes();
        EXPECT_EQ(marksOf(approver, document), "V");
        EXPECT_EQ(companyHolds("LOT"), before);
        EXPECT_EQ(companyLots("LOT"), lotsBefore);
        EXPECT_EQ(stockOf("LOT", route.from), fromHeld);
        EXPECT_EQ(stockOf("LOT", route.to), toHeld);
        EXPECT_EQ(valueAt("LOT", route.from), fromValue);
        EXPECT_EQ(valueAt("LOT", route.to), toValue);
        approver.key(Key::Esc);
    }
}

/// A shipment and its receipt, from each kind of location at one site to each kind at the other, through the in-transit
/// location, which keeps lots.
class InterSiteLotPairs : public TransferRoad {
protected:
    /// Opens the line that the header copied from the order, without lots, and gives it the lot that leaves or arrives.
    void addLot(Clerk& user, const std::string& button, const std::string& lot) {
        user.press("?CHANGE").press(button).type("?INTL:LOTID", lot);
        if (user.canUse("?INTL:QT")) user.type("?INTL:QT", "4");
        user.press("?OK");
        EXPECT_EQ(user.text("?INT2:QT"), "4.00");
        EXPECT_EQ(user.press("?OK").depth(), 2) << "The line form stays open; the focus is on " << user.focus();
    }
    INTRANSHDR ship(const std::string& order, const std::string& from, const std::string& lot) {
        clerk.open(TROTRANSFER).press("?INSERT").choose("?LOC:TRTYPE", "Inter-site transfer");
        clerk.type("?INT4:ORDERNO", order).type("?INT4:LOCATIONID", from);
        EXPECT_EQ(clerk.message(), "1 item(s) requires manual entry for lot/serial number");
        addLot(clerk, from == "MAIN-LOT" ? "?INSERT" : "?INSERT:2", lot);
        EXPECT_EQ(clerk.press("?OK").depth(), 1) << "The header form stays open; the focus is on " << clerk.focus();
        clerk.key(Key::Esc);
        return lastDocument();
    }
    INTRANSHDR receive(const INTRANSHDR& shipped, bool toKeepsLots) {
        receiver.open(TRORECEIPT).press("?INSERT").choose("?LOC:TRTYPE", "Inter-site receipt");
        receiver.press("?CALLLOOKUP:10").highlight(shipped.TrNo).press("?SELECT");
        // Between two lot locations the lots that leave transit arrive with them; the copy counts them all the same.
        EXPECT_EQ(receiver.message(), toKeepsLots ? "1 item(s) requires manual entry for lot/serial number" : "");
        EXPECT_THAT(receiver.column("Qty"), ElementsAre("4.00"));
        EXPECT_EQ(receiver.press("?OK").depth(), 1)
            << "The header form stays open; the focus is on " << receiver.focus();
        receiver.key(Key::Esc);
        return lastDocument("EAST");
    }
    /// Approves and posts the document in its browse.
    void approveAndPost(void (*browse)(), const INTRANSHDR& document) {
        approver.open(browse);
        approver.highlight(document.TrNo).press("?APPROVE");
        EXPECT_EQ(marksOf(approver, document), "A");
        approver.press("?POST");
        EXPECT_EQ(marksOf(approver, document), "P A");
        approver.key(Key::Esc);
    }
    /// Unposts, unapproves and voids the document in its browse.
    void undo(void (*browse)(), const INTRANSHDR& document) {
        approver.open(browse);
        approver.highlight(document.TrNo).press("?POST");
        EXPECT_EQ(marksOf(approver, document), "A");
        approver.press("?CHANGE").press("?APPROVE").press("?OK");
        EXPECT_EQ(approver.depth(), 1) << approver.focus();
        approver.press("?VOID").yes();
        EXPECT_EQ(marksOf(approver, document), "V");
        approver.key(Key::Esc);
    }

    Clerk receiver{company, "EASTCLERK"};
};
ON_BOTH_ENGINES(InterSiteLotPairs);

TEST_P(InterSiteLotPairs, EachPairOfLotAndPlainLocationsMovesStockAndValueUnchanged) {
    putStock("LOT", "MAIN-A", 10, 75);
    putStock("LOT", "MAIN-LOT", 10, 75, {{"A", 10}});
    struct Case {
        std::string from, to;
    };
    int orders = 0;
    for (const auto& [from, to] : std::vector<Case>{
             {"MAIN-A", "EAST-A"}, {"MAIN-LOT", "EAST-A"}, {"MAIN-LOT", "EAST-LOT"}, {"MAIN-A", "EAST-LOT"}}) {
        SCOPED_TRACE(from + " to " + to);
        const std::string order = "RO" + std::to_string(++orders);
        putOrder({.number = order, .lines = {{"LOT", 4}}, .destination = to});
        const std::string lot = from == "MAIN-LOT" ? "A" : "NEW" + std::to_string(orders);
        const Triple before = companyHolds("LOT");
        const Decimal fromHeld = stockOf("LOT", from), toHeld = stockOf("LOT", to);
        const Decimal fromValue = valueAt("LOT", from), toValue = valueAt("LOT", to);
        const auto expectUnchanged = [&](const char* stop) {
            EXPECT_EQ(companyHolds("LOT"), before) << stop;
            expectBooksBalance();
        };

        const INTRANSHDR shipped = ship(order, from, lot);
        expectUnchanged("shipped");
        EXPECT_EQ(stockOf("LOT", "TRANSIT"), 4);
        EXPECT_EQ(lotStockOf("LOT", "TRANSIT", lot), 4);
        EXPECT_EQ(valueAt("LOT", "TRANSIT"), 30);
        if (from == "MAIN-LOT") {
            EXPECT_EQ(lotStockOf("LOT", from, lot), 6);
        }
        approveAndPost(TROTRANSFER, shipped);
        expectUnchanged("shipment posted");

        const INTRANSHDR received = receive(shipped, to == "EAST-LOT");
        expectUnchanged("received");
        EXPECT_EQ(stockOf("LOT", "TRANSIT"), 0);
        EXPECT_EQ(valueAt("LOT", "TRANSIT"), 0);
        EXPECT_EQ(stockOf("LOT", from), fromHeld - 4);
        EXPECT_EQ(stockOf("LOT", to), toHeld + 4);
        EXPECT_EQ(valueAt("LOT", from), fromValue - 30);
        EXPECT_EQ(valueAt("LOT", to), toValue + 30);
        if (to == "EAST-LOT") {
            EXPECT_EQ(lotStockOf("LOT", to, lot), 4);
        }
        approveAndPost(TRORECEIPT, received);
        expectUnchanged("receipt posted");

        undo(TRORECEIPT, received);
        expectUnchanged("receipt voided");
        EXPECT_EQ(stockOf("LOT", "TRANSIT"), 4);
        EXPECT_EQ(valueAt("LOT", "TRANSIT"), 30);
        undo(TROTRANSFER, shipped);
        expectUnchanged("shipment voided");
        EXPECT_EQ(stockOf("LOT", "TRANSIT"), 0);
        EXPECT_EQ(stockOf("LOT", from), fromHeld);
        EXPECT_EQ(stockOf("LOT", to), toHeld);
        EXPECT_EQ(valueAt("LOT", from), fromValue);
        EXPECT_EQ(valueAt("LOT", to), toValue);
    }
}

}  // namespace
}  // namespace stock
