// A debit adjustment down its whole road through the real windows: a clerk enters it, an approver approves and posts
// it, unposts it, unapproves and voids it. At each stop the stock, its value in both home currencies, the layers and
// the journal are held to figures worked out by hand.
#include <functional>
#include <tuple>

#include "src/adjustment/debit/browse.h"
#include "tests/ledger/ledger_test.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using Triple = std::tuple<Decimal, Decimal, Decimal>;
using Triples = std::vector<Triple>;

// One case of the test: how to prepare, enter and check a document. The figures are totals at the
// location, so what the document itself adds is entered less opening. Layers, lots and details
// left out of a case are empty; for layers and details that means the test expects none, not that
// it skips them. Initializers must name the members in the order declared here.
struct Road {
    std::string name;
    /// Puts in place what the document needs before the clerk begins.
    std::function<void(Company&)> before;
    /// Fills in the header form beyond type and contra account.
    std::function<void(Clerk&)> header;
    /// Fills in the open line form.
    std::function<void(Clerk&)> line;
    std::string item, location;
    /// What the location holds once the line is stored: quantity and value in both home currencies.
    Triple opening, entered;
    /// Quantity, unit cost and unit cost in the second currency of the layers that the line made.
    Triples layers;
    /// What the line brought in, by lot.
    std::vector<std::pair<std::string, Decimal>> lots;
    /// Lot and detail id.
    std::vector<std::pair<std::string, std::string>> details;
};

class DebitRoad : public LedgerTest {
protected:
    // The clerk picks a transaction type by its description, so the two descriptions set here must
    // match the texts that the test passes to enter. The second type has its own price list
    // setting and is opened to each login, or neither the clerk nor the approver could be sure to
    // work with it.
    DebitRoad() {
        company.run(
            "update DBA.ZKTrType set Description='Debit adjustment' where TrType='DB';"
            "insert into DBA.ZKTrType (TrType, Description, SiteID, EntityID, TransCode, RO_, ApprovalSetID, XRType, "
            "PriceListType) values ('DBP', 'Priced adjustment', 'MAIN', 'E1', 5, 0, 'ONE', 'COM', 1);"
            "insert into DBA.ZKTrTypeUsers (TrType, LoginID) select 'DBP', LoginID from DBA.ZKLogin;");
    }

    static Triple holdingOf(const std::string& item, const std::string& location) {
        const auto rows = db().rows<Decimal, Decimal, Decimal>(
            sql("select Qty, Value1, Value2 from DBA.INHolding where ItemID=? and LocationID=?", item, location));
        EXPECT_TRUE(succeeded(rows));
        // No row counts as zero stock, which is what the opening of an item that was never at the
        // location is compared with.
        return rows && !rows->empty() ? rows->front() : Triple{};
    }
    /// The end quantities of this month and the next, which carries it.
    static auto balancesOf(const std::string& item, const std::string& location) {
        return pairs<int, Decimal>(
            sql("select PeriodID, EndQty from DBA.vINItemBalance where ItemID=? and LocationID=? "
                "and PeriodID>1 order by PeriodID",
                item, location));
    }
    static Triples layersOf(const INTRANSHDR& document) {
        const auto rows = db().rows<Decimal, Decimal, Decimal>(
            sql("select QT, COGSUnit, COGSUnit2 from DBA.INTransFIFODtl where SiteID=? and Sys=? order by FIFO_ID",
                document.SiteID, document.Sys));
        // A failed query is reported here, because the empty list returned below would otherwise
        // pass for a document without layers.
        EXPECT_TRUE(succeeded(rows));
        return rows ? *rows : Triples{};
    }
    /// Account, and amounts in both home currencies.
    static auto journalOf(const INTRANSHDR& document) {
        // The journal is found through the document's number, so the record passed in must already
        // carry the number it was posted under.
        const auto rows = db().rows<int, Decimal, Decimal>(
            sql("select e.COAID, e.Amount1, e.Amount2 from DBA.GLTrDtl e join DBA.GLTrHdr j on j.SiteID=e.SiteID "
                "and j.Sys=e.Sys where j.SourceTrNo=? order by e.COAID",
                document.TrNo));
        EXPECT_TRUE(succeeded(rows));
        return rows ? *rows : std::vector<std::tuple<int, Decimal, Decimal>>{};
    }
    static INTRANSHDR lastDocument() {
        File<INTRANSHDR> header;
        // Takes the highest Sys of the site, so this has to run straight after the save, before
        // another document is made there.
        const auto sys = db().scalar<int>(sql("select max(Sys) from DBA.INTransHdr where SiteID='MAIN' and Mf=0"));
        EXPECT_TRUE(sys && header.find("MAIN", *sys));
        return header.record();
    }

    /// Enters the document in the clerk's browse and answers it as stored.
    INTRANSHDR enter(const std::string& type, const Road& road) {
        clerk.open(TADJUSTDB).press("?INSERT").choose("?LOC:TRTYPE", type).type("?LOC:COACODE", "5100");
        // The header step is optional, as the volume case shows, while a line step must be given:
        // it is called below without a check.
        if (road.header) road.header(clerk);
        clerk.press("?INSERT").type("?INT2:ITEMID", road.item).type("?INT2:LOCATIONID", road.location);
        // The notice appears for some pairs of item and location only. It is looked at before the
        // line is filled in, and its absence is no failure.
        if (clerk.boxIsUp()) {
            EXPECT_THAT(clerk.message(), testing::EndsWith("it will be created now."));
        }
        road.line(clerk);
        saveLineAndDocument(clerk);
        return lastDocument();
    }

    Clerk clerk{company};
    Clerk approver{company, "APPROVER1"};
};
ON_BOTH_ENGINES(DebitRoad);

// The clerk enters a price here, so the new pieces form a layer of their own at 120 / 12 = 10,
// beside the old stock at 250 / 10 = 25. The totals become 10 + 24 = 34 pieces and 250 + 240 =
// 490.
const Road plain{
    .name = "an item by the box, valued FIFO",
    .before = [](Company&) { putStock("FIFO", "MAIN-A", 10, 250); },
    .header = [](Clerk& clerk) { clerk.press("?INT4:MANUALCALC_"); },
    .line =
        [](Clerk& clerk) { clerk.choose("?INT2:UNITID", "BOX").type("?INT2:QT", "2").type("?INT2:UNITPRICE", "120"); },
    .item = "FIFO",
    .location = "MAIN-A",
    // 2 boxes of 12 at 120 a box: 24 pieces worth 240, at 10 a piece or 0.001 USD.
    .opening = {10, 250, 0.025_d},
    .entered = {34, 490, 0.049_d},
    .layers = {{24, 10, 0.001_d}},
};

// Lots A and B bring 4 + 6 = 10 pieces at 7.5, worth 75, on top of 2 worth 14: 12 worth 89. Lot
// OLD is not listed under lots, because the listed ones must be empty after the void and OLD keeps
// its 2.
const Road lot{
    .name = "a lot item",
    .before =
        [](Company& company) {
            // The setting stays in force for the cases that follow, since all of them run in the
            // same company.
            company.configure("IN_INTransLotDtl", "1");
            putStock("LOT", "MAIN-LOT", 2, 14, {{"OLD", 2}});
        },
    .header = [](Clerk& clerk) { clerk.press("?INT4:MANUALCALC_"); },
    .line =
        [](Clerk& clerk) {
            // No line quantity is typed: it has to come from the lots.
            clerk.press("?INT2:NEWLOT_");
            for (const auto& [id, quantity] : {std::pair{"A", "4"}, {"B", "6"}})
                clerk.press("?INSERT:2").type("?INTL:LOTID", id).type("?INTL:QT", quantity).press("?OK");
            // Lot B is highlighted anew before each detail so that the detail is added to B and
            // not to A. Two details of 3 make up its full quantity of 6; A gets none.
            for (const char* detail : {"B-1", "B-2"})
                clerk.highlight("B", "?LIST:2")
                    .press("?INSERT:4")
                    .type("?INTLD:DTLID", detail)
                    .type("?INTLD:QTY", "3")
                    .press("?OK");
            clerk.type("?INT2:UNITPRICE", "7.5");
        },
    .item = "LOT",
    .location = "MAIN-LOT",
    .opening = {2, 14, 0.0014_d},
    .entered = {12, 89, 0.0089_d},
    .lots = {{"A", 4}, {"B", 6}},
    .details = {{"B", "B-1"}, {"B", "B-2"}},
};

// The clerk types no price, so the line takes the average cost of 300 / 2 = 150. In the second
// currency the rounded 0.0113 is added to 0.03, which gives 0.0413.
const Road volume{
    .name = "a volume item, at its average cost",
    .before = [](Company&) { putStock("VOLUME", "MAIN-A", 2, 300); },
    .line =
        [](Clerk& clerk) {
            // The quantity typed is a number of pieces, while the stock is kept by volume: 3
            // pieces raise it by 0.75, from 2 to 2.75.
            clerk.type("?INT2:QT", "3")
                .type("?INT2:LENGTH_", "2")
                .type("?INT2:WIDTH_", "0.5")
                .type("?INT2:HEIGHT", "0.25");
        },
    .item = "VOLUME",
    .location = "MAIN-A",
    // 3 pieces of 2 x 0.5 x 0.25 make 0.75 m3, which cost 150 a m3: 112.5, or 0.01125 USD kept as 0.0113.
    .opening = {2, 300, 0.03_d},
    .entered = {2.75_d, 412.5_d, 0.0413_d},
};

const Road priced{
    .name = "an item from a price list in another currency",
    .before =
        [](Company& company) {
            // The price is reached through the customer, who has both the price list GOOD and the
            // terms CASH. The two rows differ in break and currency, so a wrong choice shows: 12
            // pieces at 8 would be worth 96 instead of 84.
            company.run(
                "insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate, Hold) values "
                "('GOOD', 1, ymd(2000, 1, 1), ymd(2999, 1, 1), 0);"
                "insert into DBA.INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, Price, CurrencyID) values "
                "('GOOD', 1, 'CASH', 'BOLT', 'PCS', 1.0, 8.0, 'IDR'), ('GOOD', 1, 'CASH', 'BOLT', 'PCS', 10.0, 0.0007, 'USD');"
                "insert into DBA.ARCustomer (CustID, CustName, PriceID, BlockAR_) values ('C1', 'First', 'GOOD', 0);"
                "insert into DBA.ARCustTOPID values ('C1', 'CASH');");
        },
    .header = [](Clerk& clerk) { clerk.type("?INT4:CUSTBILLTO", "C1"); },
    .line = [](Clerk& clerk) { clerk.type("?INT2:QT", "12"); },
    .item = "BOLT",
    .location = "MAIN-B",
    // 12 pieces take the break at 10: 0.0007 USD, or 7 IDR, a piece.
    .opening = {0, 0, 0},
    .entered = {12, 84, 0.0084_d},
};

TEST_P(DebitRoad, EachKindOfItemGoesFromEntryThroughPostingToVoid) {
    // The cases share one company and run in turn, each with an item of its own. Each must end
    // void and without a journal, as the last checks count journals over the whole company. Only
    // the first pair spells out its type; the others take it over.
    for (const auto& [type, road] : {std::pair{"Debit adjustment", plain},
                                     {"Debit adjustment", lot},
                                     {"Debit adjustment", volume},
                                     {"Priced adjustment", priced}}) {
        SCOPED_TRACE(road.name);
        road.before(company);
        const auto& [qty, value1, value2] = road.entered;
        // What the document alone is worth, as its totals and journal show no opening stock. For
        // the first case this is 490 - 250 = 240 and 0.049 - 0.025 = 0.024.
        const Decimal moved1 = value1 - std::get<1>(road.opening), moved2 = value2 - std::get<2>(road.opening);

        const INTRANSHDR document = enter(type, road);
        EXPECT_TRUE(document.hasFinalNumber()) << document.TrNo;
        const Opened<VSUMINTRANSDTL> totals(document.SiteID, document.Sys);
        EXPECT_EQ(totals.NetAmt1, moved1);
        EXPECT_EQ(totals.NetAmt2, moved2);
        EXPECT_EQ(holdingOf(road.item, road.location), road.entered);
        // The document falls in period 2, and period 3 has to carry the same end quantity.
        EXPECT_THAT(balancesOf(road.item, road.location), ElementsAre(Pair(2, qty), Pair(3, qty)));
        EXPECT_EQ(layersOf(document), road.layers);
        for (const auto& [id, quantity] : road.lots)
            EXPECT_EQ(lotStockOf(road.item, road.location, id), quantity) << id;
        EXPECT_EQ((pairs<std::string, std::string>(
                      sql("select LotID, DtlID from DBA.INTransLotDtl where SiteID=? and Sys=? order by LotID, DtlID",
                          document.SiteID, document.Sys))),
                  road.details);
        // The one approval row must exist as soon as the document is saved, before the approver
        // has done anything.
        EXPECT_EQ(company.value<int>(sql("select count(*) from DBA.INTransHdrApproval where SiteID=? and Sys=?",
                                         document.SiteID, document.Sys)),
                  1);
        expectBooksBalance();

        approver.open(TADJUSTDB);
        EXPECT_EQ(marksOf(approver, document), "");
        approver.press("?APPROVE");
        EXPECT_EQ(marksOf(approver, document), "A");
        approver.press("?POST");
        EXPECT_EQ(marksOf(approver, document), "P A");
        // The query sorts by account, so the stock account comes before the contra account that
        // the clerk typed. The two rows cancel out in each currency.
        EXPECT_EQ(journalOf(document),
                  (std::vector<std::tuple<int, Decimal, Decimal>>{{1401, moved1, moved2}, {5100, -moved1, -moved2}}));
        EXPECT_EQ(holdingOf(road.item, road.location), road.entered) << "Posting moves no stock.";
        expectBooksBalance();

        // The same button takes the posting back. The journal lines must be gone, not offset by
        // new ones, while approval and stock stay as they were.
        approver.press("?POST");
        EXPECT_EQ(marksOf(approver, document), "A");
        EXPECT_THAT(journalOf(document), IsEmpty());
        EXPECT_EQ(holdingOf(road.item, road.location), road.entered);

        // Approval is withdrawn inside the opened document, and OK stores it. The depth of 1 shows
        // that the form has closed, so the next button reaches the browse.
        approver.press("?CHANGE").press("?APPROVE").press("?OK");
        EXPECT_EQ(approver.depth(), 1) << approver.focus();
        EXPECT_EQ(marksOf(approver, document), "");
        approver.press("?VOID").yes();
        EXPECT_EQ(marksOf(approver, document), "V");
        // The void has to restore the value as well as the quantity, and the balance of the later
        // period along with that of the document's own.
        EXPECT_EQ(holdingOf(road.item, road.location), road.opening);
        EXPECT_THAT(balancesOf(road.item, road.location),
                    ElementsAre(Pair(2, std::get<0>(road.opening)), Pair(3, std::get<0>(road.opening))));
        EXPECT_THAT(layersOf(document), IsEmpty());
        for (const auto& [id, quantity] : road.lots) EXPECT_EQ(lotStockOf(road.item, road.location, id), 0) << id;
        EXPECT_EQ(company.value<int>("select count(*) from DBA.GLTrHdr"), 0);
        // Closes the browse, so that the next case opens it afresh.
        approver.key(Key::Esc);
    }
}

}  // namespace
}  // namespace stock
