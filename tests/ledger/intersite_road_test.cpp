// The inter-site cycle through the real windows, as the users of two sites meet it: EAST orders, MAIN ships twice,
// EAST receives the first shipment in two parts and the second at once. In the end the road is empty, EAST holds what
// was shipped at what it cost MAIN when it left, and the order and its shipments have nothing left to give.
#include <functional>
#include <string>
#include <vector>
#include "src/transfer/intersite/browse.h"
#include "src/transfer/receipt/browse.h"

#include "tests/ledger/ledger_test.h"
#include "tests/support/clerk.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

using testing::EndsWith;

class InterSiteRoad : public LedgerTest {
protected:
    InterSiteRoad() {
        putStock("BOLT", "MAIN-LOT", 10, 100);
        putStock("LOT", "MAIN-LOT", 10, 200, {{"A", 4}, {"B", 6}});
        putOrder({.lines = {{"BOLT", 10}, {"LOT", 10}}, .destination = "EAST-LOT"});
    }

    static INTRANSHDR lastOf(int kind) {
        File<INTRANSHDR> header;
        const auto sys = db().scalar<int>(sql("select max(Sys) from DBA.INTransHdr where RO_=?", kind));
        EXPECT_TRUE(sys && header.find(kind == TransferKind::Receipt ? "EAST" : "MAIN", *sys));
        return header.record();
    }

    /// Ships BOLT and the LOT lots that the order's copy leaves to be entered, and answers the stored transfer.
    INTRANSHDR ship(const Decimal& bolts, const std::string& lot, std::string_view lotQuantity) {
        shipper.open(TROTRANSFER)
            .press("?INSERT")
            .choose("?LOC:TRTYPE", "Inter-site transfer")
            .type("?INT4:ORDERNO", "RO1")
            .type("?INT4:LOCATIONID", "MAIN-LOT");
        EXPECT_EQ(shipper.message(), "1 item(s) requires manual entry for lot/serial number");
        shipper.highlight("BOLT").press("?CHANGE").type("?INT2:QT", bolts.toString()).press("?OK");
        shipper.highlight("LOT").press("?CHANGE").press("?INSERT");
        shipper.type("?INTL:LOTID", lot).type("?INTL:QT", lotQuantity).press("?OK").press("?OK");
        EXPECT_EQ(shipper.press("?OK").depth(), 1) << "The header form stays open; the focus is on " << shipper.focus();
        shipper.key(Key::Esc);
        const INTRANSHDR shipment = lastOf(TransferKind::InterSite);
        approve(TROTRANSFER, shipment);
        return shipment;
    }

    /// Receives what is left of the shipment, less what `trim` takes off in the line form.
    INTRANSHDR take(const INTRANSHDR& shipment, const std::function<void(Clerk&)>& trim = {}) {
        receiver.open(TRORECEIPT).press("?INSERT").choose("?LOC:TRTYPE", "Inter-site receipt");
        receiver.press("?CALLLOOKUP:10").highlight(shipment.TrNo).press("?SELECT");
        // The lots come with the lines; the count is of the order's shipped lot lines still on the road.
        EXPECT_THAT(receiver.message(), EndsWith(" item(s) requires manual entry for lot/serial number"));
        if (trim) trim(receiver);
        EXPECT_EQ(receiver.press("?OK").depth(), 1)
            << "The header form stays open; the focus is on " << receiver.focus();
        receiver.key(Key::Esc);
        const INTRANSHDR receipt = lastOf(TransferKind::Receipt);
        approve(TRORECEIPT, receipt);
        return receipt;
    }

    void approve(void (*browse)(), const INTRANSHDR& document) {
        approver.open(browse).highlight(document.TrNo).press("?APPROVE");
        EXPECT_EQ(approver.cell("A"), "*") << document.TrNo;
        approver.key(Key::Esc);
    }

    /// Whether the approver could take the approval back in the transfer's form.
    bool mayUnapprove(const INTRANSHDR& shipment) {
        approver.open(TROTRANSFER).highlight(shipment.TrNo).press("?CHANGE");
        const bool may = approver.canUse("?APPROVE");
        approver.press("?CANCEL").key(Key::Esc);
        return may;
    }

    std::vector<std::string> outstanding() {
        std::vector<std::string> rows;
        for (const char* view : {"vRO_Outstanding", "vSO_Batch_Outstanding", "vRO_Trf2Rcp", "vROT_Outstanding"})
            if (const int count = rowsIn(view)) rows.push_back(std::string(view) + " " + std::to_string(count));
        return rows;
    }

    Clerk shipper{company};
    Clerk receiver{company, "EASTCLERK"};
    Clerk approver{company, "APPROVER1"};
};
ON_BOTH_ENGINES(InterSiteRoad);

TEST_P(InterSiteRoad, EachShipmentArrivesWhereItWasOrderedAtWhatItCostToSend) {
    const INTRANSHDR first = ship(6, "A", "4");
    EXPECT_TRUE(mayUnapprove(first));
    // What is left at MAIN costs more from now on, and so does what the second shipment takes on the road.
    receive("BOLT", 4, 30, "MAIN-LOT");
    const INTRANSHDR second = ship(4, "B", "6");
    EXPECT_EQ(held("BOLT", "TRANSIT"), (std::pair<Decimal, Decimal>{10, 140}));
    EXPECT_EQ(held("LOT", "TRANSIT"), (std::pair<Decimal, Decimal>{10, 200}));

    take(first, [](Clerk& clerk) {
        clerk.highlight("BOLT").press("?CHANGE").type("?INT2:QT", "2").press("?OK");
        clerk.highlight("LOT").press("?DELETE").yes();
    });
    EXPECT_EQ(held("BOLT", "EAST-LOT"), (std::pair<Decimal, Decimal>{2, 20}));
    const INTRANSHDR rest = take(first, [](Clerk& clerk) {
        clerk.highlight("BOLT").press("?CHANGE");
        EXPECT_EQ(clerk.type("?INT2:QT", "5").message(), "Maximum outstanding order quantity = 4 PCS");
        clerk.type("?INT2:QT", "4").press("?OK");
    });
    take(second);

    EXPECT_EQ(held("BOLT", "TRANSIT"), (std::pair<Decimal, Decimal>{0, 0}));
    EXPECT_EQ(held("LOT", "TRANSIT"), (std::pair<Decimal, Decimal>{0, 0}));
    EXPECT_EQ(held("BOLT", "EAST-LOT"), (std::pair<Decimal, Decimal>{10, 140}));
    EXPECT_EQ(held("LOT", "EAST-LOT"), (std::pair<Decimal, Decimal>{10, 200}));
    EXPECT_EQ(lotStockOf("LOT", "EAST-LOT", "A"), 4);
    EXPECT_EQ(lotStockOf("LOT", "EAST-LOT", "B"), 6);
    EXPECT_THAT(outstanding(), IsEmpty());
    EXPECT_EQ(company.value<int>("select count(*) from DBA.INTransHdr where RO_=1 and Received=1"), 2);

    EXPECT_FALSE(mayUnapprove(first)) << "Receipt " << rest.TrNo << " takes from " << first.TrNo;
}

}  // namespace
}  // namespace stock
