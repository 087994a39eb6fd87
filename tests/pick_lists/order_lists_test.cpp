/*
 * Tests the lists that link stock documents to orders: sales and work orders, request orders, the
 * transfers made for them, their open lines, and debits for a credit adjustment. The fixture
 * plants orders and partial transfers around one document date, and the tests choose site and
 * entity through the session before opening a list. Expected quantities come from order lines less
 * the transfers booked against them. The picked row is checked through the records it fills, and
 * other tests cover column layout and the shared rights.
 */
#include <gmock/gmock.h>

#include "platform/records/documents.h"
#include "platform/records/orders.h"
#include "platform/records/outstanding.h"
#include "src/adjustment/credit/pick_lists.h"
#include "src/transfer/intersite/pick_lists.h"
#include "src/transfer/location/pick_lists.h"
#include "src/transfer/receipt/pick_lists.h"
#include "tests/support/offers.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

using testing::Contains;
using testing::Not;

// Orders and transfers dated on this day must be offered and those of the 11th must not, which
// fixes the limit as inclusive.
const Date documentDate = Date::of(2026, 3, 10);

/// Every order has ten bolts on line 1 and ten nuts on line 2.
class OrderLists : public WindowTest {
protected:
    OrderLists() {
        company.run(R"(
            insert into DBA.PSTransHdr (SiteID, Sys, EntityID, TrNo, TrDate, TransCode, OrderToSiteID, PO_) values
                ('EAST', 1, 'E2', 'RO', '2026-03-10', 50, 'MAIN', 0), ('EAST', 2, 'E2', 'RO-LATE', '2026-03-11', 50, 'MAIN', 0),
                ('MAIN', 3, 'E2', 'RO-BACK', '2026-03-01', 50, 'EAST', 0), ('EAST', 4, 'E1', 'RO-E1', '2026-03-01', 50, 'MAIN', 0),
                ('MAIN', 5, 'E1', 'SO', '2026-03-10', 52, 'MAIN', 0), ('MAIN', 6, 'E1', 'SO-LATE', '2026-03-11', 52, '', 0),
                ('MAIN', 7, 'E2', 'SO-E2', '2026-03-01', 52, '', 0), ('MAIN', 8, 'E1', 'SO-PO', '2026-03-01', 52, '', 3),
                ('MAIN', 9, 'E1', 'WO', '2026-03-01', 54, '', 0);
            update DBA.PSTransHdr set TrManualRef='for ' || TrNo;
            insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty, UseDropshipment)
                select SiteID, Sys, 1, 'BOLT', 10.0, 10.0, 0 from DBA.PSTransHdr
                union all select SiteID, Sys, 2, 'FIFO', 10.0, 10.0, if TrNo='SO' then 1 else 0 endif from DBA.PSTransHdr;

            insert into DBA.INTransHdr (SiteID, Sys, TrNo, TrDate, OrderNo, TransCode, RO_, Approved) values
                ('MAIN', 1, 'IT1', '2026-03-10', 'RO', 20, 1, 1), ('MAIN', 2, 'IT2', '2026-03-09', 'RO', 20, 1, 1),
                ('MAIN', 3, 'IT-LATE', '2026-03-11', 'RO-LATE', 20, 1, 1), ('EAST', 4, 'IT-BACK', '2026-03-02', 'RO-BACK', 20, 1, 1),
                ('MAIN', 5, 'IT-E1', '2026-03-02', 'RO-E1', 20, 1, 1);
            insert into DBA.INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, QT, Qty, OrderNo, OrderLineNo)
                select SiteID, Sys, 1, 21, 'BOLT', 2.0, 2.0, OrderNo, 1 from DBA.INTransHdr
                union all select SiteID, Sys, 3, 21, 'FIFO', 1.0, 1.0, OrderNo, 2 from DBA.INTransHdr;)");
        workOn("MAIN", "E1");
    }

    // Sets the session that the lists read. A test calls it again to change sides, for instance
    // from the site that ships to the one that ordered.
    void workOn(const char* site, const char* entity) {
        clerk.onThread([=] {
            INT4.SiteID = site;
            INT4.EntityID = entity;
            INT4.TrDate = documentDate;
            INT4.TrType = "LT";
            INT4.OrderNo = "RO";
            INT4.TrManualRef2 = "IT2";
            INT2.ItemID = "FIFO";
        });
    }
};
ON_BOTH_ENGINES(OrderLists);

TEST_P(OrderLists, ATransferIsOfferedTheOrdersThatItsTypeServes) {
    // The transfer type has no link at first, so no order is offered.
    EXPECT_EQ(offered(clerk, SELECTNO_OUTSTANDSO20, "No"), "");
    company.run("update DBA.ZKTrType set SalesOrderLink=1;");
    // SO appears once because its drop shipment line is left out. SO-LATE is a day too late, SO-E2
    // belongs to another entity, and SO-PO has PO_ set to 3.
    EXPECT_EQ(offered(clerk, SELECTNO_OUTSTANDSO20, "No"), "SO");

    company.run("update DBA.ZKTrType set WorkOrderLink=1;");
    company.configure("IN_QtyFormat3", "4");
    // Both links are on now, and the work order link wins: the two rows are the lines of WO, and
    // SO has gone.
    EXPECT_EQ(offered(clerk, SELECTNO_OUTSTANDSO20, "OutStanding Qty"), "10.0000 10.0000");
    EXPECT_EQ(clerk.open(SELECTNO_OUTSTANDSO20, Request::Select).title(), "Select Work Order");
    clerk.highlight("FIFO").key(Key::Enter).onThread([] { EXPECT_TRUE(VSO20.TRNo == "WO" && VSO20.LineNo == 2); });
}

TEST_P(OrderLists, OrdersAndShipmentsUpToTheDocumentsDate) {
    // MAIN is offered the requests addressed to it, whatever their entity. RO-BACK goes to EAST
    // and is left out.
    EXPECT_EQ(offered(clerk, SELECT_RO, "Order No"), "RO RO-E1");
    picked(clerk, SELECT_RO, "RO-E1").onThread([] {
        EXPECT_EQ(VSOB.TRNo + " " + PST2.TrManualRef, "RO-E1 for RO-E1");
    });

    // Seen from the ordering side, only transfers for requests of EAST and E2 count, so IT-BACK
    // and IT-E1 drop out along with the late one.
    workOn("EAST", "E2");
    EXPECT_EQ(offered(clerk, SELECT_ROT, "RO Transfer No"), "IT1 IT2");
    picked(clerk, SELECT_ROT, "IT2").onThread([] { EXPECT_EQ(VRO2.OrderNo + " " + VRO2.ROTNo, "RO IT2"); });
    // This list goes by neither site nor entity and has one row for RO despite its two transfers.
    EXPECT_EQ(offered(clerk, SELECT_ROT2, "Order No"), "RO RO-BACK RO-E1");
    // Of the two transfers for RO, IT1 of the 10th supplies the date and not IT2 of the 9th.
    picked(clerk, SELECT_ROT2, "RO").onThread([] { EXPECT_EQ(VRO2.ROTDate, documentDate); });
}

TEST_P(OrderLists, LinesNarrowToTheItemWhenItIsEnteredFirst) {
    // Both transfers for RO count: 10 - 2 x 2 leaves 6 bolts and 10 - 2 x 1 leaves 8 nuts. The
    // second list shows what IT2 alone carries, 2 bolts and 1 nut.
    EXPECT_EQ(offered(clerk, SELECTLINE_OUTSTANDRO, "Outstanding Qty"), "6.00 8.00");
    EXPECT_EQ(offered(clerk, SELECTLINE_OUTSTANDROT, "OutStanding Qty"), "2.00 1.00");

    // In this mode the item comes first, so the lists keep just the lines of INT2.ItemID, which is
    // FIFO.
    clerk.onThread([] { GLO.TRANSFERLOCBC = 1; });
    EXPECT_EQ(offered(clerk, SELECTLINE_OUTSTANDRO, "Item ID"), "FIFO");
    EXPECT_EQ(offered(clerk, SELECTLINE_OUTSTANDROT, "Item ID"), "FIFO");
    picked(clerk, SELECTLINE_OUTSTANDROT, "FIFO").onThread([] {
        EXPECT_TRUE(VROT.ROLineNo == 2 && VROT.ROTLineNo == 3);
    });
}

/// A column's header, how it is headed and whether the user may size it, as in "Line No<" (headed at the left), "Qty^"
/// (in the middle) and "Qty|" (of a fixed width).
std::string shapeOf(const ListColumn& column) {
    // Indexed by the value of HeaderAlignment, so the marks must stay in the order of its
    // enumerators, and a new one needs a mark here.
    const char* headed[] = {"", "<", "^", ">"};
    return column.header + headed[static_cast<int>(column.headerAlignment)] + (column.resizable ? "" : "|");
}

TEST_P(OrderLists, OrderLinesKeepWhatIsStillToComeInSightAtItsWidth) {
    const struct {
        void (*list)();
        int frozen;
        const char* shapes;
    } cases[] = {
        {SELECTLINE_OUTSTANDRO, 7,
         "Line No<, Item ID, Description, Outstanding QT|, , Outstanding Qty|, , Intransit Location, "
         "Destination Location"},
        {SELECTLINE_OUTSTANDROT, 10,
         "Line No<, Item ID, Description, OutStanding QT|, , OutStanding Qty|, , Destination Location, "
         "Intransit Location, ROT Line No<"},
        {SELECTNO_OUTSTANDSO20, 0,
         "Manual Ref, Manual Ref 2, Date, No, Line No<, Item ID, Description, OutStanding QT^|, , OutStanding Qty^|, , "
         "Remarks"},
    };
    for (const auto& [list, frozen, shapes] : cases) {
        const Control& rows = clerk.open(list, Request::Select)["?LIST"];
        SCOPED_TRACE(clerk.title());
        std::string shown;
        for (const ListColumn& column : rows.traits().columns) shown += (shown.empty() ? "" : ", ") + shapeOf(column);
        EXPECT_EQ(shown, shapes);
        EXPECT_EQ(rows.traits().frozenColumns, frozen);
        clerk.key(Key::Esc);
    }
}

TEST_P(OrderLists, ShareOneSetOfRights) {
    const std::pair<void (*)(), const char*> guarded[] = {
        {SELECT_RO, "Manual Ref 2"}, {SELECT_ROT, "Destination Location"}, {SELECT_ROT2, "Manual Ref 2"}};
    for (const auto& [list, header] : guarded) {
        // Right 0 opens the list and right 1 adds the guarded column.
        grantOnly("CLERK", "SelectPONoP", {0});
        EXPECT_THAT(clerk.open(list).headers(), Not(Contains(header)));
        grantOnly("CLERK", "SelectPONoP", {0, 1});
        // Rights are read on opening: activating the open list does not bring the column in, but
        // closing and opening it again does.
        EXPECT_THAT(clerk.activate().headers(), Not(Contains(header)));
        EXPECT_THAT(clerk.key(Key::Esc).open(list).headers(), Contains(header));

        // Right 1 is of no use without right 0; the list is refused.
        grantOnly("CLERK", "SelectPONoP", {1});
        EXPECT_NE(clerk.key(Key::Esc).open(list, Request::Select).message(), "");
        EXPECT_EQ(clerk.response(), Response::Cancelled);
    }
    Clerk supervisor(company, "SUPER");
    EXPECT_EQ(supervisor.open(SELECT_ROT).key(Key::CtrlF8).text("?WINDOW"), "SelectPONoP");
    EXPECT_EQ(supervisor["?ACTION:1"].caption(), "NetAmt");
}

TEST_P(OrderLists, ACreditAdjustmentIsOfferedTheApprovedDebitsOfItsDay) {
    // GOOD is the row to be offered, and the others stray from it in one respect each: date,
    // approval, site, entity, code, the MF flag or the transfer type. MFTYPE has a type that CLERK
    // may use, so UseMF is what excludes it, whereas OTHER has a type given to SUPER.
    company.run(R"(
        insert into DBA.ZKTrType (TrType, TransCode, UseMF) values ('MF', 5, 1), ('OTHER', 5, 0);
        insert into DBA.ZKTrTypeUsers values ('MF', 'CLERK'), ('OTHER', 'SUPER');
        insert into DBA.INTransHdr (SiteID, Sys, EntityID, TrNo, TrDate, TrType, TransCode, Approved, Posted, MF) values
            ('MAIN', 11, 'E1', 'GOOD', '2026-03-10', 'DB', 5, 1, 0, 0), ('MAIN', 12, 'E1', 'POSTED', '2026-03-10', 'DB', 5, 1, 1, 0),
            ('MAIN', 13, 'E1', 'EARLY', '2026-03-09', 'DB', 5, 1, 0, 0), ('MAIN', 14, 'E1', 'OPEN', '2026-03-10', 'DB', 5, 0, 0, 0),
            ('EAST', 15, 'E1', 'SITE', '2026-03-10', 'DB', 5, 1, 0, 0), ('MAIN', 16, 'E2', 'ENTITY', '2026-03-10', 'DB', 5, 1, 0, 0),
            ('MAIN', 17, 'E1', 'CREDIT', '2026-03-10', 'CR', 6, 1, 0, 0), ('MAIN', 18, 'E1', 'MF', '2026-03-10', 'DB', 5, 1, 0, 1),
            ('MAIN', 19, 'E1', 'MFTYPE', '2026-03-10', 'MF', 5, 1, 0, 0), ('MAIN', 20, 'E1', 'OTHER', '2026-03-10', 'OTHER', 5, 1, 0, 0);)");
    const auto debits = [] { SELECT_ADJIN("MAIN", "E1", documentDate); };
    // Being posted does not matter, since POSTED is offered beside GOOD.
    EXPECT_EQ(offered(clerk, debits, "No"), "GOOD POSTED");
    // The order number set by workOn must survive the choice.
    picked(clerk, debits, "POSTED").onThread([] { EXPECT_EQ(COS.TrNo + " " + INT4.OrderNo, "POSTED RO"); });
}

}  // namespace
}  // namespace stock
