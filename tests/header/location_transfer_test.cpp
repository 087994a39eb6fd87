// The locations, cost simulation and credit limit of a location transfer's header.
#include "tests/header/header_test.h"

namespace stock {
namespace {

// Holding this right disables the button that copies a simulation. The constructor therefore
// withholds it from CLERK, and the last test grants it to see the button go dead.
constexpr int restrictCopySlot = 19;

class LocationTransferHeader : public HeaderTest {
protected:
    LocationTransferHeader() {
        grantAllBut("CLERK", transfer.accessName, {restrictCopySlot});
        // SHOP lies in a consignment warehouse and has a limit of 1000, which the credit tests
        // count down. The two added types differ in RO_ and SalesOrderLink: MANY lets the header
        // choose the side with several locations, SO does without a To location.
        company.run(
            "insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
            "insert into DBA.INLocation (LocationID, WarehouseID, CreditLimit) values ('SHOP', 'DEALER', 1000.0);"
            "insert into DBA.ZKTrType (TrType, Description, SiteID, EntityID, TransCode, RO_, XRType, SalesOrderLink) values"
            " ('MANY', 'Many', 'MAIN', 'E1', 20, 3, 'COM', 0), ('SO', 'To order', 'MAIN', 'E1', 20, 0, 'COM', 1);"
            "insert into DBA.ZKTrTypeUsers (TrType, LoginID) values ('MANY', 'CLERK'), ('SO', 'CLERK');");
    }

    // The number is fixed, so a test can put one simulation only; the tests type it into
    // ?INT4:INVOICENO.
    static void putSimulation(std::vector<TestOrderLine> lines, std::string project = {}) {
        putOrder({.number = "CS1",
                  .code = OrderCode::Simulation,
                  .lines = std::move(lines),
                  .with = [&](PSTRANSHDR& simulation) { simulation.ProjectID = project; }});
    }
    Clerk& from(std::string_view location) { return clerk.type("?INT4:LOCATIONID", location); }
    Clerk& to(std::string_view location) { return clerk.type("?INT4:LOCATIONID2", location); }
};
ON_BOTH_ENGINES(LocationTransferHeader);

TEST_P(LocationTransferHeader, TakesOnlyTwoDifferentLocationsOfTheUsersOwn) {
    // Each refused location has its own reason: NONE does not exist, BLOCKED is blocked, MOVING
    // has another location type, EAST-A is of another site, ENTITY belongs to entity E2, and RANGE
    // lies in a warehouse whose ID sorts after the letters in ASCII.
    company.run(
        "update DBA.ZKLogin set Entity2='E2' where LoginID='CLERK';"
        "insert into DBA.INWarehouse (ID, SiteID, EntityID) values ('UNGRANTED', 'MAIN', 'E2'), ('{', 'MAIN', 'E1');"
        "insert into DBA.INLocation (LocationID, WarehouseID, Blocked, LocationType) values ('ENTITY', 'UNGRANTED', 0, 1),"
        " ('RANGE', '{', 0, 1), ('BLOCKED', 'MAIN', 1, 1), ('MOVING', 'MAIN', 0, 2);");
    insert(transfer);
    complete(transfer);
    for (const char* refused : {"NONE", "BLOCKED", "MOVING", "EAST-A", "ENTITY", "RANGE"}) {
        // A refusal puts back what complete() typed, so each round starts from MAIN-A and MAIN-B
        // again.
        EXPECT_EQ(from(refused).text("?INT4:LOCATIONID"), "MAIN-A") << refused;
        EXPECT_EQ(to(refused).text("?INT4:LOCATIONID2"), "MAIN-B") << refused;
    }
    // Lower case shows that the entry is matched with To regardless of case.
    EXPECT_EQ(from("main-b").message(), "Items cannot be transfered onto itself");
    EXPECT_EQ(to("MAIN-A").message(), "Items cannot be transfered onto itself");
    EXPECT_EQ(clerk.press("?CALLLOOKUP:2").highlight("MAIN-MINUS").press("?SELECT").text("?LOCDESC2"), "Shop floor");

    // The first line binds the type and both locations. To is MAIN-MINUS by now, so MAIN-B would
    // be a real change on either side and differs from the other location; only the line can be
    // the reason for the refusal.
    EXPECT_FALSE(addLine(transfer, "1").canUse("?LOC:TRTYPE"));
    EXPECT_EQ(from("MAIN-B").message(), "It cannot be changed");
    EXPECT_EQ(to("MAIN-B").message(), "It cannot be changed");
    EXPECT_EQ(clerk.text("?LOCDESC1"), "Rack A");
}

TEST_P(LocationTransferHeader, TheTypeSaysWhichLocationsTheHeaderKeeps) {
    EXPECT_FALSE(insert(transfer).visible("?LOC:MULTILOCATION"));
    // This type needs only From, so the gate is open although To is hidden.
    complete(transfer).choose("?LOC:TRTYPE", "To order");
    EXPECT_FALSE(clerk.visible("?INT4:LOCATIONID2") || clerk.visible("?LOC:COPYCS"));
    EXPECT_TRUE(gateIsOpen());
    // The To location left with its field, so taking the same one again is checked anew.
    from("MAIN-B");
    // From is MAIN-B and To is empty at this point, which keeps OK disabled under the plain type.
    // The refused To below therefore goes back to empty, not to an earlier location.
    EXPECT_FALSE(clerk.choose("?LOC:TRTYPE", "Location transfer").canUse("?OK"));
    EXPECT_EQ(to("MAIN-B").message(), "Items cannot be transfered onto itself");
    EXPECT_EQ(shown().LocationID2, "");
    from("MAIN-A");
    EXPECT_TRUE(to("MAIN-B").canUse("?OK"));

    // A consignment location chosen under a plain type leaves with a type of several locations.
    from("SHOP");
    EXPECT_EQ(shown().LocationID, "SHOP");
    // The new type clears both locations, not just the consignment one.
    clerk.choose("?LOC:TRTYPE", "Many");
    EXPECT_EQ(shown().LocationID, "");
    EXPECT_EQ(shown().LocationID2, "");
    from("MAIN-A");
    EXPECT_TRUE(gateIsOpen());
    // The option moves only the line buttons: OK and the list of lines stay as the gate left them.
    EXPECT_FALSE(clerk.choose("?LOC:MULTILOCATION", "Multiple Source").visible("?INT4:LOCATIONID"));
    for (const char* button : {"?INSERT", "?CHANGE", "?DELETE"}) EXPECT_FALSE(clerk.canUse(button)) << button;
    EXPECT_TRUE(clerk.canUse("?OK") && clerk.canUse("?LIST"));
    // With several sources only To is asked for, and a consignment location is refused there, so
    // the line buttons stay off until MAIN-B is typed.
    EXPECT_EQ(to("SHOP").text("?INT4:LOCATIONID2"), "");
    EXPECT_FALSE(clerk.canUse("?INSERT"));
    to("MAIN-B");
    EXPECT_TRUE(gateIsOpen());
    // Each switch of the option can leave the line buttons off again, so To is typed once more
    // after switching back and before saving.
    clerk.choose("?LOC:MULTILOCATION", "Multiple Destination");
    EXPECT_FALSE(clerk.canUse("?INSERT"));
    EXPECT_TRUE(clerk.choose("?LOC:MULTILOCATION", "Multiple Source").canUse("?OK"));
    to("MAIN-B");
    // Taken while the form is still open, because its SiteID and Sys are needed to find the row
    // after the save.
    const INTRANSHDR document = shown();
    save();

    // The header stores 0 for Multiple Source although its type MANY has RO_ 3. The line put next
    // names its own source location, and with a line present the option can be read but no longer
    // changed.
    EXPECT_EQ(stored(document).RO_, 0);
    putLine(stored(document), {"BOLT", "MAIN-A", 1});
    EXPECT_EQ(open(transfer, document).text("?LOC:MULTILOCATION"), "Multiple Source");
    EXPECT_FALSE(clerk.canUse("?LOC:MULTILOCATION"));
}

TEST_P(LocationTransferHeader, ShowsTheCreditThatAConsigneeHasLeft) {
    insert(transfer);
    // To is the ordinary location MAIN-B here, so neither the credit nor a price column is shown.
    EXPECT_FALSE(complete(transfer).visible("?LOC:CLREMAIN"));
    EXPECT_THAT(clerk.headers(),
                ElementsAre("Item ID", "Description", "Qty", "Unit", "Inv Qty", "COGS (IDR)", "COGS (USD)"));
    EXPECT_EQ(to("SHOP").text("?LOC:CLREMAIN"), "1,000.00");
    // Credit is used up at the price, not at the cost: 3 pieces at 100.00 take 300.00 and leave
    // 700.00 of 1,000.00, while their cost is 3 x 10 = 30.00.
    EXPECT_EQ(addLine(transfer, "3").text("?LOC:CLREMAIN"), "700.00");
    EXPECT_EQ(clerk.text("?LOC:TOTALPRICE"), "300.00");
    EXPECT_EQ(clerk.text("?VSU:COGS1"), "30.00");
    EXPECT_EQ(clerk.cell("Unit Price"), "100.00");
}

TEST_P(LocationTransferHeader, CopiesASimulationAndSaysWhatItLeft) {
    // Makes SHOP keep lots, so that the LOT line cannot be copied without an entry by hand.
    company.run("update DBA.INLocation set UseLot_=1 where LocationID='SHOP';");
    putStock("LOT", "MAIN-A", 5, 50);
    putStock("LIFO", "MAIN-A", 50, 50);
    // One line for each outcome. BOLT is copied and takes 4 x 100 = 400 of the credit, leaving
    // 600. LOT waits for its lot number, FIFO lacks stock, and LIFO has its 50 in stock but costs
    // more credit than is left. STD is stored at MAIN-B, so a copy from MAIN-A does not even count
    // it.
    putSimulation({{"BOLT", 4, "", "MAIN-A"},
                   {"LOT", 1, "", "MAIN-A"},
                   {"FIFO", 1, "", "MAIN-A"},
                   {"LIFO", 50, "", "MAIN-A"},
                   {"STD", 1, "", "MAIN-B"}});
    insert(transfer);
    from("MAIN-A");
    EXPECT_FALSE(to("SHOP").press("?LOC:COPYCS").canUse("?OK"));
    // An unknown simulation takes the From location away as well, so From is typed again after the
    // lookup.
    EXPECT_EQ(clerk.type("?INT4:INVOICENO", "NONE").text("?INT4:LOCATIONID"), "");
    clerk.press("?CALLLOOKUP:9").press("?SELECT");
    EXPECT_THAT(from("MAIN-LOT").column("Item ID"), IsEmpty());
    // No line of CS1 is at MAIN-LOT. The empty list alone does not say so; pressing the button
    // does.
    EXPECT_EQ(clerk.press("?INT4:COUNTERCOAID").message(),
              "Cannot download from Cost Simulation CS1 because it has no details with location = MAIN-LOT");
    EXPECT_EQ(
        from("MAIN-A").message(),
        "1 item(s) requires manual entry for lot/serial number|1 item(s) is skipped because insufficient quantity|"
        "1 item(s) is skipped because credit limit exceeded");
    EXPECT_THAT(clerk.column("Item ID"), ElementsAre("BOLT", "LOT"));
    EXPECT_EQ(clerk.text("?LOC:CLREMAIN"), "600.00");
    EXPECT_FALSE(clerk.canUse("?LOC:COPYCS") || clerk.canUse("?INT4:INVOICENO"));

    // Both copied lines must go before the simulation number can be changed. CounterCOAID is 1
    // even then.
    clerk.press("?DELETE").yes().press("?DELETE").yes();
    EXPECT_EQ(shown().CounterCOAID, 1);
    EXPECT_TRUE(clerk.canUse("?INT4:INVOICENO"));
}

TEST_P(LocationTransferHeader, ACopyIntoAStoredDocumentRebuildsItsApprovers) {
    // The stored document has no lines and so stays below 500. The simulation's 100 BOLT are worth
    // 100 x 10 = 1,000 at cost alone, which brings in the approver.
    company.run("update DBA.ZKApprovalSetDtl set FromAmount=500.0;");
    putSimulation({{"BOLT", 100, "", "MAIN-A"}});
    open(transfer, putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-B"}));
    EXPECT_THAT(clerk.column("Approver ID", "?LIST:2"), IsEmpty());
    EXPECT_EQ(clerk.press("?LOC:COPYCS").type("?INT4:INVOICENO", "cs1").press("?INT4:COUNTERCOAID").message(), "");
    EXPECT_THAT(clerk.column("Approver ID", "?LIST:2"), ElementsAre("APPROVER1"));
}

TEST_P(LocationTransferHeader, ASimulationsProjectMayBeTheFromLocation) {
    putSimulation({{"BOLT", 4, "", "MAIN-A"}}, "MAIN-A");
    // The last line of the test sets this back to 0. A failed EXPECT does not leave the body, so
    // that line is still reached, as it would not be after a failed ASSERT.
    GLO.LOCATIONID_IS_PROJECTID = 1;
    insert(transfer);
    from("MAIN-B");
    to("MAIN-A").press("?LOC:COPYCS");
    EXPECT_FALSE(clerk.canUse("?INT4:LOCATIONID") || clerk.canUse("?CALLLOOKUP"));
    // The simulation's project MAIN-A becomes From and meets the same location in To. To gives
    // way, because From is locked while the copy is on; pressing the button again unlocks it.
    EXPECT_EQ(clerk.type("?INT4:INVOICENO", "CS1").message(), "Items cannot be transfered onto itself");
    EXPECT_EQ(clerk.text("?INT4:LOCATIONID"), "MAIN-A");
    EXPECT_EQ(clerk.text("?INT4:LOCATIONID2"), "");
    EXPECT_TRUE(clerk.press("?LOC:COPYCS").canUse("?INT4:LOCATIONID"));
    GLO.LOCATIONID_IS_PROJECTID = 0;
}

TEST_P(LocationTransferHeader, TheRightThatRestrictsCopyingDoesNotBindASupervisor) {
    // An empty list withholds nothing, so CLERK now holds the restricting right too.
    grantAllBut("CLERK", transfer.accessName, {});
    EXPECT_FALSE(insert(transfer).canUse("?LOC:COPYCS"));
    complete(transfer);

    // The login changes while the form is open, and activating the window makes the form take
    // notice. The record is not stored yet, so its creator becomes the new login.
    loginAs("SUPER");
    EXPECT_TRUE(clerk.activate().canUse("?LOC:COPYCS"));
    EXPECT_EQ(clerk.text("?LOC:TRTYPE"), "") << "Another login chooses the type anew.";
    EXPECT_FALSE(clerk.canUse("?OK"));
    EXPECT_EQ(shown().Created_by, "SUPER");
}

}  // namespace
}  // namespace stock
