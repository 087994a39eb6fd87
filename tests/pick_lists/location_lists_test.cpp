/*
 * Covers the location lists of adjustments, transfers, shipments and receipts: which locations
 * they offer, which figures they show, and how they sort, search, lay out columns and handle lots.
 * The fixture plants locations that each break one condition, so a name that turns up or goes
 * missing points to the condition at fault. Helpers open a list as one user, read it and close it
 * again; the session values set in the constructor serve as the lists' input. Tests change
 * settings or session values between openings, so their order within a test matters.
 */
#include <gmock/gmock.h>

#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "src/adjustment/credit/pick_lists.h"
#include "src/adjustment/debit/pick_lists.h"
#include "src/transfer/intersite/pick_lists.h"
#include "src/transfer/location/pick_lists.h"
#include "src/transfer/receipt/pick_lists.h"
#include "tests/support/offers.h"

namespace stock {
namespace {

using testing::ElementsAre;

/// Each location is named for the one way in which it differs from PLAIN. All but BARE have a balance of paint.
class LocationLists : public DatabaseTest {
protected:
    LocationLists() {
        company.configure("ZRV_UserLimited", "1");
        // Blocking the existing locations first leaves the planted ones as the only candidates.
        // The existing ones still receive a balance below, so the block alone keeps them out. BARE
        // has rows too, but for another period or another item, which must not count as a balance
        // of LOT in period 2. QA gets -1.0 and the others 10.5.
        company.run(R"(
            update DBA.INLocation set Blocked=1;
            insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('CONSIGN', 'MAIN', 'E1', 1),
                ('ENTITY', 'MAIN', 'E2', 0), ('SITE', 'EAST', 'E1', 0), ('-RANGE', 'MAIN', 'E1', 0), ('DENIED', 'MAIN', 'E15', 0);
            insert into DBA.INLocation (LocationID, WarehouseID, LocationType, QA_, UseLot_) values
                ('PLAIN', 'MAIN', 1, 0, 0), ('BARE', 'MAIN', 1, 0, 0), ('QA', 'MAIN', 1, 1, 1), ('TYPE2', 'MAIN', 2, 0, 0),
                ('CONSIGN', 'CONSIGN', 1, 0, 0), ('ENTITY', 'ENTITY', 1, 0, 0), ('SITE', 'SITE', 1, 0, 0),
                ('RANGE', '-RANGE', 1, 0, 0), ('DENIED', 'DENIED', 1, 0, 0);
            insert into DBA.INItemBalance (ItemID, LocationID, PeriodID, EndQty)
                select 'LOT', LocationID, 2, if QA_=1 then -1.0 else 10.5 endif from DBA.INLocation where LocationID<>'BARE';
            insert into DBA.INItemBalance (ItemID, LocationID, PeriodID) values ('LOT', 'BARE', 3), ('BOLT', 'BARE', 2);
            insert into DBA.INItemOnOrder values ('LOT', 'PLAIN', 3.0, 1.0);)");
        user.onThread([] {
            INT4.SiteID = INT2.SiteID = "MAIN";
            INT4.EntityID = "E1";
            INT2.PeriodID = 2;
            INT2.ItemID = "LOT";
        });
    }

    // Stores a value for login SUPER, the one that the fixture's clerk works under.
    void prefer(const char* key, const char* value) {
        company.run(sql("insert into DBA.ZKPreserved (App, LoginID, Section, KeyName, KeyValue)"
                        " values ('IN', 'SUPER', 'Preserved', ?, ?)",
                        key, value));
    }
    std::string locations(std::function<void()> list) { return offered(user, std::move(list), "Location ID"); }
    /// Every cell of PLAIN's row under its header.
    std::string figures(std::function<void()> list) {
        std::string row;
        for (const std::string& header : user.open(std::move(list)).highlight("PLAIN").headers())
            if (header != "Location ID" && header != "Description") row += header + "=" + user.cell(header) + ";";
        // Closes the list so that the next one opens from the same starting point.
        user.key(Key::Esc);
        return row;
    }

    Clerk user{company, "SUPER"};
};
ON_BOTH_ENGINES(LocationLists);

TEST_P(LocationLists, EachOffersItsOwnLocations) {
    // BARE is missing where a balance is required, while QA stays in at -1.0, so the test is for a
    // balance other than zero. The argument 1 removes CONSIGN from the header list. RANGE turns up
    // in the source and line lists, and DENIED, of entity E15, in none.
    const struct {
        const char* name;
        void (*list)();
        const char* expected;
    } cases[] = {
        {"debit", SELECTLOCATION_DBADJ, "BARE CONSIGN PLAIN QA TYPE2"},
        {"debit, no figures", SELECTLOCATION_DBADJ_NC, "BARE CONSIGN PLAIN QA TYPE2"},
        {"credit", SELECTLOCATION_ITEMBALCRADJ, "CONSIGN PLAIN QA TYPE2"},
        {"credit, on hand", SELECTLOCATION_ITEMBALCRADJ_NC, "CONSIGN PLAIN QA TYPE2"},
        {"service", SELECTLOCATION_SERVICESCRADJ, "BARE CONSIGN PLAIN QA TYPE2"},
        {"source", SELECTLOCATION_ITEMBALTRF, "CONSIGN PLAIN QA RANGE TYPE2"},
        {"source, on hand", SELECTLOCATION_ITEMBALTRF_NC, "CONSIGN PLAIN QA RANGE TYPE2"},
        {"header", [] { SELECTLOCATION_TRF(0); }, "BARE CONSIGN ENTITY PLAIN QA SITE"},
        {"header, no consignment", [] { SELECTLOCATION_TRF(1); }, "BARE ENTITY PLAIN QA SITE"},
        {"line", [] { SELECTLOCATION_TRF2(1); }, "BARE ENTITY PLAIN QA RANGE SITE TYPE2"},
        {"shipment", SELECTLOCATION_TRO, "BARE CONSIGN PLAIN TYPE2"},
        {"receipt", SELECTLOCATION_TROR, "BARE CONSIGN PLAIN QA"},
    };
    for (const auto& [name, list, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(locations(list), expected);
        // The lower-case ID still puts the highlight on PLAIN, and Enter must fill the warehouse
        // record along with the location.
        user.onThread([] { INL.LocationID = "plain"; }).open(list, Request::Select).key(Key::Enter);
        user.onThread([] { EXPECT_EQ(INL.LocationID + " " + INW.Description, "PLAIN Main warehouse"); });
    }
}

TEST_P(LocationLists, KeepTheirColumnsInTheModulesSettingsFile) {
    // The debit twins offer the same locations yet are expected to differ here, so the file
    // belongs to the single list and not to the kind of adjustment.
    const std::pair<void (*)(), const char*> cases[] = {
        {SELECTLOCATION_DBADJ, ""},
        {SELECTLOCATION_DBADJ_NC, "morvestake.INI"},
        {SELECTLOCATION_ITEMBALCRADJ, ""},
        {SELECTLOCATION_SERVICESCRADJ, "morvestake.INI"},
        {SELECTLOCATION_TRO, "morvestake.INI"},
    };
    for (const auto& [list, settingsFile] : cases) {
        EXPECT_EQ(user.open(list)["?LIST"].traits().formatFile, settingsFile);
        user.key(Key::Esc);
    }
}

TEST_P(LocationLists, FollowTheUsersPreferences) {
    prefer("SO_Lookup_Tervaxo", "1");
    // The range applies to warehouse IDs, whatever their case: D to entity takes in DENIED and
    // ENTITY but not MAIN. ENTITY belongs to E2 and is normally held back from the debit list;
    // with these preferences it is the one location left.
    prefer("IN:RangeLoc1", "D");
    prefer("IN:RangeLoc2", "entity");
    EXPECT_EQ(locations(SELECTLOCATION_DBADJ), "ENTITY");
    EXPECT_EQ(locations(SELECTLOCATION_ITEMBALCRADJ), "ENTITY");
    // The transfer source gains ENTITY but ignores the range, so PLAIN of warehouse MAIN is still
    // there.
    EXPECT_EQ(locations(SELECTLOCATION_ITEMBALTRF), "CONSIGN ENTITY PLAIN QA RANGE TYPE2");
    EXPECT_EQ(locations(SELECTLOCATION_TRO), "");

    // Only browses take a login's own values under any other setting than 0.
    company.configure("ZRV_UserLimited", "2");
    EXPECT_EQ(locations(SELECTLOCATION_DBADJ), "BARE CONSIGN PLAIN QA TYPE2");
}

TEST_P(LocationLists, TheChoosersShowTheFiguresThatTheUserWants) {
    // Four decimals appear in the credit list alone; the transfer list keeps 10.50. The debit
    // chooser shows no quantity at all at this point.
    company.configure("IN_QtyFormat6", "4");
    EXPECT_EQ(figures(CHOOSESELECTLOCATION_DBADJ), "Warehouse ID=MAIN;");
    EXPECT_EQ(figures(IN_CHOOSE_LOCATIONCRADJ), "Qty On Hand=10.5000;");
    EXPECT_EQ(figures(IN_CHOOSE_LOCATIONTRF), "Unit ID=PCS;Qty On Hand=10.50;");

    company.configure("IN_QtyFormat6", "3");
    company.configure("IN_ShowExpiredLocation", "yes");
    // Switches the choosers over to the lists with the full set of figures.
    user.onThread([] { GLO.CALCULATENETSTOCK = 1; });
    // With 10.5 on hand and 3.0 on sales orders, 7.5 is available; adding 1.0 on purchase orders
    // makes a net stock of 8.5. IN_QtyFormat6 is now 3, yet two decimals are shown, so these lists
    // do not follow it.
    const std::string stock = "On Hand=10.50;In SO=3.00;Available=7.50;In PO=1.00;Net Stock=8.50;";
    EXPECT_EQ(figures(CHOOSESELECTLOCATION_DBADJ), "Warehouse ID=MAIN;" + stock + "Unit=PCS;");
    EXPECT_EQ(figures(IN_CHOOSE_LOCATIONCRADJ), stock + "Unit=PCS;");
    EXPECT_EQ(figures(IN_CHOOSE_LOCATIONTRF), "Earliest Expired=;Unit ID=PCS;" + stock);
    // This setting does reach the full debit list, where every figure goes from two decimals to
    // four.
    company.configure("IN_QtyFormat5", "4");
    EXPECT_EQ(
        figures(CHOOSESELECTLOCATION_DBADJ),
        "Warehouse ID=MAIN;On Hand=10.5000;In SO=3.0000;Available=7.5000;In PO=1.0000;Net Stock=8.5000;Unit=PCS;");

    // A service has no stock to show, so the credit chooser falls back on a list without
    // quantities.
    user.onThread([] { INT2.ItemID = "SERVICE"; });
    EXPECT_EQ(figures(IN_CHOOSE_LOCATIONCRADJ), "Warehouse ID=MAIN;");
}

TEST_P(LocationLists, SortByAFigure) {
    user.open(SELECTLOCATION_DBADJ).choose("?SORTLIST", "Net Stock").press("?SORTBUTTON");
    // Ascending by net stock: QA has -1, BARE counts as 0, PLAIN has 8.5, and CONSIGN and TYPE2
    // both have 10.5 and follow in order of their IDs.
    EXPECT_THAT(user.column("Location ID"), ElementsAre("QA", "BARE", "PLAIN", "CONSIGN", "TYPE2"));
    EXPECT_EQ(user.type("?LOCATOR", "8.5").cell("Location ID"), "PLAIN");
}

TEST_P(LocationLists, ALocatorTakesQuotesCommentMarksAndAccentsAsData) {
    company.run(
        "insert into DBA.INLocation (LocationID, WarehouseID, LocationType) values ('O''B;--\xc3\xa9', 'MAIN', 1);");
    user.open(SELECTLOCATION_DBADJ_NC, Request::Select);
    const std::pair<const char*, const char*> cases[] = {
        {"o'b;--\xc3\xa9", "O'B;--\xc3\xa9"}, {"PLAIN' or 1=1 --", "QA"}, {"/* x */", "BARE"}};
    for (const auto& [typed, found] : cases) EXPECT_EQ(user.type("?LOCATOR", typed).cell("Location ID"), found);
    user.type("?LOCATOR", "O'B").key(Key::Enter).onThread([] { EXPECT_EQ(INL.LocationID, "O'B;--\xc3\xa9"); });
}

TEST_P(LocationLists, ShowLotsOnlyWhereItemAndLocationHaveThem) {
    user.open(IN_CHOOSE_LOCATIONCRADJ, Request::Select);
    // Item LOT is in use throughout, so the location decides: PLAIN has UseLot_ 0 and QA has 1.
    EXPECT_FALSE(user.highlight("PLAIN").canUse("?LOT"));
    // Depth 2 means that the lots opened on top of the list, which must still be there for the
    // selection after Esc.
    EXPECT_EQ(user.highlight("QA").press("?LOT").depth(), 2);
    user.key(Key::Esc).press("?SELECT").onThread([] { EXPECT_EQ(INL.LocationID, "QA"); });

    const auto lineDestinations = [] { SELECTLOCATION_TRF2(1); };
    // The line list takes its item from the INI26 record. An item without lots leaves the button
    // visible but disabled, and a cleared record hides it.
    user.onThread([] { INI26.find("BOLT"); }).open(lineDestinations).highlight("QA");
    EXPECT_TRUE(user.visible("?LOT") && !user.canUse("?LOT"));
    user.key(Key::Esc).onThread([] { INI26.clear(); });
    EXPECT_FALSE(user.open(lineDestinations).visible("?LOT"));
}

TEST_P(LocationLists, QuantitiesAreHeadedInTheMiddleOrAtTheLeftAsTheirListSays) {
    const struct {
        void (*list)();
        HeaderAlignment heading;
    } cases[] = {
        {SELECTLOCATION_DBADJ, HeaderAlignment::Centre},       {SELECTLOCATION_ITEMBALCRADJ, HeaderAlignment::Centre},
        {SELECTLOCATION_ITEMBALTRF, HeaderAlignment::Centre},  {SELECTLOCATION_ITEMBALCRADJ_NC, HeaderAlignment::Left},
        {SELECTLOCATION_ITEMBALTRF_NC, HeaderAlignment::Left},
    };
    for (const auto& [list, heading] : cases) {
        int quantities = 0;
        for (const ListColumn& column : user.open(list)["?LIST"].traits().columns) {
            // The Unit ID column is shown through a number picture as well, so it has to be ruled
            // out by its header.
            const bool isQuantity = column.picture.kind() == Picture::Kind::Number && column.header != "Unit ID";
            quantities += isQuantity;
            EXPECT_EQ(column.headerAlignment, isQuantity ? heading : HeaderAlignment::AsValues)
                << user.title() << " " << column.header;
        }
        // The count keeps the loop from passing on a list without quantities: five figures in the
        // full lists, one in the on-hand lists.
        EXPECT_EQ(quantities, heading == HeaderAlignment::Centre ? 5 : 1) << user.title();
        user.key(Key::Esc);
    }
}

TEST_P(LocationLists, TabReachesTheLotButtonWhereItsListPutsIt) {
    const std::pair<std::function<void()>, Clerk::Texts> lists[] = {
        {[] { SELECTLOCATION_TRF2(1); }, {"?SELECT", "?EXIT", "?LOT"}},
        {SELECTLOCATION_ITEMBALCRADJ_NC, {"?SELECT", "?EXIT", "?LOT"}},
        {SELECTLOCATION_ITEMBALCRADJ, {"?SELECT", "?LOT", "?EXIT"}},
    };
    // The line list needs the item record itself, not just INT2.ItemID, before its lot button can
    // be used.
    user.onThread([] { INI26.find("LOT"); });
    for (const auto& [list, buttons] : lists) {
        user.open(list, Request::Select).highlight("QA");
        // Tab skips a disabled button, so the stops would mean nothing if the button were off.
        ASSERT_TRUE(user.canUse("?LOT"));
        Clerk::Texts stops;
        while (user.key(Key::Tab).focus() != "?LOCATOR" && stops.size() < 5) stops.push_back(user.focus());
        EXPECT_EQ(stops, buttons);
        user.key(Key::Esc);
    }
}

}  // namespace
}  // namespace stock
