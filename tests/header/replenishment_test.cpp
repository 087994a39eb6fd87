// The order link of the inter-site transfer's header, and the shipment link of the receipt's.
#include "tests/header/header_test.h"

namespace stock {
namespace {

class ReplenishmentHeader : public HeaderTest {
protected:
    Clerk& typeOrder(std::string_view number) { return clerk.type("?INT4:ORDERNO", number); }
    // Goes through the lookup because that names one shipment. Typing an order number with
    // typeOrder() leaves a receipt without any.
    Clerk& pick(const INTRANSHDR& shipped) {
        return clerk.press("?CALLLOOKUP:10").highlight(shipped.TrNo).press("?SELECT");
    }
    INTRANSHDR shipOn(Date date, const Decimal& quantity) {
        const INTRANSHDR shipped = putShipment(order, "MAIN-A", {{1, quantity}});
        // The date is changed in the table after the shipment was put, so the returned record
        // still carries its former TrDate. The tests use its number only.
        company.run(sql("update DBA.INTransHdr set TrDate=? where TrNo=?", date, shipped.TrNo));
        return shipped;
    }
};
ON_BOTH_ENGINES(ReplenishmentHeader);

TEST_P(ReplenishmentHeader, ShipsOnlyAgainstAnEarlierOrderPlacedOnItsSite) {
    // Each order fails on one point: ELSEWHERE is placed on another site, SALE is not a
    // replenishment order, and LATE is dated the 10th while the transfer is dated the 9th. NONE is
    // not stored at all.
    putOrder({.number = "ELSEWHERE", .with = [](PSTRANSHDR& other) { other.OrderToSiteID = "EAST"; }});
    putOrder(
        {.number = "SALE", .code = OrderCode::Sales, .with = [](PSTRANSHDR& other) { other.OrderToSiteID = "MAIN"; }});
    putOrder({.number = "LATE", .with = [](PSTRANSHDR& other) { other.TrDate = day(10); }});
    insert(shipment).type("?INT4:TRDATE", typed(day(9)));
    for (const char* refused : {"NONE", "ELSEWHERE", "SALE", "LATE"}) {
        // A refused order empties From too, so it is typed anew in each round; otherwise the check
        // below would prove nothing after the first.
        clerk.type("?INT4:LOCATIONID", "MAIN-A");
        EXPECT_EQ(typeOrder(refused).text("?INT4:ORDERNO"), "") << refused;
        EXPECT_EQ(clerk.text("?INT4:LOCATIONID"), "");
    }
    // On the order's own date LATE is accepted, so equal dates pass. Once the order is linked, the
    // date cannot go back to the 9th.
    clerk.type("?INT4:TRDATE", typed(day(10)));
    EXPECT_EQ(typeOrder("late").text("?LOCDESC2"), "On the road");
    EXPECT_EQ(clerk.type("?INT4:TRDATE", typed(day(9))).message(),
              "IS Transfer date must be later than or equal with order date (" + typed(day(10)) + ")");
}

TEST_P(ReplenishmentHeader, AFromLocationTypedBeforeTheOrderIsCheckedWithIt) {
    // From is typed while there is no order to check it against. The order then supplies TRANSIT
    // as To and rejects a From of another site, one that is the transit location itself, and one
    // that does not exist.
    for (const char* refused : {"EAST-A", "TRANSIT", "NONE"}) {
        insert(shipment).type("?INT4:LOCATIONID", refused);
        EXPECT_EQ(typeOrder("RO1").text("?INT4:LOCATIONID"), "") << refused;
        EXPECT_EQ(clerk.text("?INT4:LOCATIONID2"), "TRANSIT");
        EXPECT_FALSE(clerk.canUse("?OK"));
        // Each round opens a new form, so this one has to be closed first.
        cancel();
    }
    // With a good From already there, choosing the order completes the header and its line of 50
    // is copied at once.
    insert(shipment).type("?INT4:LOCATIONID", "MAIN-A").press("?CALLLOOKUP:10").press("?SELECT");
    EXPECT_EQ(clerk.text("?INT4:CONTROLTOTAL"), "50.00");
    // RO2 is not put in this test, yet the message is about the change and not about the number:
    // the copied line blocks the entry before the order is looked up.
    EXPECT_EQ(typeOrder("RO2").message(), "It cannot be changed");
    EXPECT_EQ(clerk.type("?INT4:LOCATIONID", "MAIN-B").message(), "It cannot be changed");
    EXPECT_EQ(clerk.type("?INT4:LOCATIONID2", "MAIN-B").message(), "It cannot be changed");
}

TEST_P(ReplenishmentHeader, TheToLocationThatATransferHasIsNoChange) {
    insert(shipment).type("?INT4:LOCATIONID", "MAIN-A");
    EXPECT_THAT(typeOrder("RO1").column("Qty"), ElementsAre("50.00"));
    // With the copied line gone, typing the To that is already there must not start the copy
    // again. The list stays empty although the gate is open.
    clerk.press("?DELETE").yes();
    EXPECT_THAT(clerk.type("?INT4:LOCATIONID2", "TRANSIT").column("Qty"), IsEmpty());
    EXPECT_TRUE(gateIsOpen());
    cancel();
}

TEST_P(ReplenishmentHeader, AnOrdersFromLocationIsOfTheDocumentsSiteEntityAndRange) {
    // MAIN2-A is on the right site but in a warehouse of entity E2, and SHUT is blocked. Both get
    // a location type of 1, so that the type is not what refuses them.
    company.run(
        "insert into DBA.INWarehouse (ID, Description, SiteID, EntityID) values ('MAIN2', 'Other books', 'MAIN', 'E2');"
        "insert into DBA.INLocation (LocationID, WarehouseID, Description, LocationType) values "
        "('MAIN2-A', 'MAIN2', 'Other rack', 1), ('SHUT', 'MAIN', 'Shut rack', 1);"
        "update DBA.INLocation set Blocked=1 where LocationID='SHUT';");
    company.configure("ZRV_UserLimited", "1");
    company.run(
        "insert into DBA.ZKPreserved (App, LoginID, Section, KeyName, KeyValue) values "
        "('IN', 'CLERK', 'Preserved', 'IN:RangeLoc1', 'A'), ('IN', 'CLERK', 'Preserved', 'IN:RangeLoc2', 'MAIN2');");
    // The order's transit location becomes To, so MAIN-B is here both a valid location and the one
    // that From may not repeat.
    putOrder({.number = "NEARBY", .with = [](PSTRANSHDR& nearby) { nearby.IntransitLocID = "MAIN-B"; }});
    insert(shipment);
    typeOrder("NEARBY");
    // These are emptied in silence, while the clash with To below gives a message and keeps the
    // focus in the field.
    for (const char* refused : {"MAIN2-A", "SHUT", "EAST-A", "TRANSIT", "NONE"})
        EXPECT_EQ(clerk.type("?INT4:LOCATIONID", refused).text("?INT4:LOCATIONID"), "") << refused;
    EXPECT_EQ(clerk.type("?INT4:LOCATIONID", "MAIN-B").message(), "Items cannot be transfered onto itself");
    EXPECT_EQ(clerk.focus(), "?INT4:LOCATIONID");
    EXPECT_EQ(clerk.type("?INT4:LOCATIONID", "MAIN-A").text("?LOCDESC1"), "Rack A");
    EXPECT_TRUE(gateIsOpen());
    cancel();

    // The user's range now begins at MAIN0, which leaves out MAIN-A, the location accepted just
    // before.
    company.run("update DBA.ZKPreserved set KeyValue='MAIN0' where KeyName='IN:RangeLoc1';");
    insert(shipment);
    EXPECT_EQ(typeOrder("RO1").type("?INT4:LOCATIONID", "MAIN-A").text("?INT4:LOCATIONID"), "");
    EXPECT_FALSE(gateIsOpen());
    // To has no such checks: the order names it.
    EXPECT_EQ(clerk.type("?INT4:LOCATIONID2", "MAIN2-A").text("?LOCDESC2"), "Other rack");
    cancel();
}

TEST_P(ReplenishmentHeader, TheHistoryKeyBringsBackTheLastOrderAndItsRules) {
    insert(shipment);
    typeOrder("RO1").type("?INT4:LOCATIONID", "MAIN-A");
    // The save is what makes RO1 the last order for the history key.
    save();
    insert(shipment).click("?INT4:ORDERNO").key(Key::History);
    // The key fills in the text alone. Leaving the field with Tab makes the form accept the order
    // and fetch its To location.
    EXPECT_EQ(clerk.text("?INT4:ORDERNO"), "RO1");
    EXPECT_EQ(clerk.key(Key::Tab).text("?INT4:LOCATIONID2"), "TRANSIT");
    cancel();
}

TEST_P(ReplenishmentHeader, AStoredTransferWithLinesIsOnlyStampedByTheGate) {
    const INTRANSHDR document = put(shipment);
    loginAs("APPROVER1");
    // Typing the date runs the gate once more. RO1 asks for 50 and this document ships 2 of them,
    // so a second copy would show in the list; it must still hold the single 2.00.
    open(shipment, document).type("?INT4:TRDATE", typed(Date::today()));
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("2.00"));
    EXPECT_TRUE(gateIsOpen());
    cancel();
    // The form was cancelled, so the new name in Changed_by can only come from the gate, which
    // writes to the stored header by itself.
    EXPECT_EQ(stored(document).Changed_by, "APPROVER1");
}

TEST_P(ReplenishmentHeader, AnotherEntityLetsGoOfAFromLocationThatIsNotItsOwn) {
    company.configure("UseClearEntityOnTRType_", "1");
    // CLERK needs a second entity, or there would be nothing to choose in the entity field.
    company.run("insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E2');");
    // Put without lines, so that the open gate copies nothing that would bind the header.
    putOrder({.number = "EMPTY"});
    insert(shipment);
    typeOrder("EMPTY").type("?INT4:LOCATIONID", "MAIN-A");
    EXPECT_TRUE(gateIsOpen());
    // MAIN-A belongs to E1. Under E2 it is dropped, and typing it again is refused as well.
    EXPECT_EQ(clerk.choose("?INT4:ENTITYID", "E2").text("?INT4:LOCATIONID"), "");
    EXPECT_FALSE(gateIsOpen());
    EXPECT_EQ(clerk.type("?INT4:LOCATIONID", "MAIN-A").text("?INT4:LOCATIONID"), "");
    clerk.choose("?INT4:ENTITYID", "E1").type("?INT4:LOCATIONID", "MAIN-A");
    // Choosing the entity that the document already has is no change, so From stays.
    EXPECT_EQ(clerk.choose("?INT4:ENTITYID", "E1").text("?INT4:LOCATIONID"), "MAIN-A");
    EXPECT_TRUE(gateIsOpen());
    cancel();
}

TEST_P(ReplenishmentHeader, TheCopyCountsOnlyWhatWasOutstandingAsSkipped) {
    putStock("LOT", "MAIN-A", 5, 50);
    const PSTRANSHDR mixed = putOrder({.number = "RO2", .lines = {{"BOLT", 3}, {"BOLT", 4}, {"LOT", 5}, {"FIFO", 1}}});
    putShipment(mixed, "MAIN-A", {{1, 3}}, DocumentState::Saved);
    insert(shipment);
    EXPECT_EQ(
        typeOrder("RO2").type("?INT4:LOCATIONID", "MAIN-A").message(),
        "1 item(s) requires manual entry for lot/serial number|1 item(s) is skipped because insufficient quantity");
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("4.00", "0.00"));
}

TEST_P(ReplenishmentHeader, AReceiptTakesRouteTaxDataAndLinesFromItsShipment) {
    // The quantities 3 and 4 tell in the list which of the two shipments was copied.
    const INTRANSHDR taxed = shipOn(day(1), 3);
    const INTRANSHDR plain = shipOn(day(1), 4);
    // The terms and the price list are stored first, so that the codes written to the shipment
    // exist.
    company.run(
        "insert into DBA.ZKTOPID (TOP_ID) values ('CASH');"
        "insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate) values ('RETAIL', 1, ymd(2000,1,1), ymd(2999,1,1));");
    company.run(sql(
        "update DBA.INTransHdr set CustTaxTo='C1', PriceID='RETAIL', TOP_ID='CASH', TaxInvoiceDate=?, TaxSubmitDate=?,"
        " TaxInvoiceNo='010.001-17.00000123' where TrNo=?",
        day(2), day(3), taxed.TrNo));
    insert(receipt);
    EXPECT_EQ(pick(taxed).text("?INT4:TRMANUALREF2"), taxed.TrNo);
    EXPECT_EQ(clerk.text("?INT4:LOCATIONID") + clerk.text("?LOCDESC2"), "TRANSITEast rack");
    EXPECT_EQ(clerk.text("?INT4:TAXINVOICENO"), "010.001-17.00000123");
    EXPECT_EQ(clerk.text("?PRICESTR") + clerk.text("?INT4:TOP_ID"), "RETAILCASH");
    EXPECT_EQ(clerk.text("?INT4:TAXINVOICEDATE") + clerk.text("?INT4:TAXSUBMITDATE"), typed(day(2)) + typed(day(3)));
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("3.00"));
    // The line copied from the first shipment binds the receipt to it. The other shipment can be
    // picked only after that line is deleted.
    EXPECT_EQ(pick(plain).message(), "It cannot be changed");
    EXPECT_EQ(clerk.text("?INT4:TRMANUALREF2"), taxed.TrNo);

    clerk.press("?DELETE").yes();
    EXPECT_THAT(pick(plain).column("Qty"), ElementsAre("4.00"));
    // This shipment has no tax data, so the values of the former one must be cleared, not kept.
    // The joined text is empty only if both fields are.
    EXPECT_EQ(clerk.text("?INT4:CUSTTAXTO") + clerk.text("?INT4:TAXINVOICENO"), "");
    clerk.press("?DELETE").yes();
    // The To location that the receipt has is no change; one that cannot receive is put back and opens the gate.
    EXPECT_THAT(clerk.type("?INT4:LOCATIONID2", "EAST-A").column("Qty"), IsEmpty());
    EXPECT_THAT(clerk.type("?INT4:LOCATIONID2", "TRANSIT").column("Qty"), ElementsAre("4.00"));
}

TEST_P(ReplenishmentHeader, ARefusedOrderTakesTheShipmentAndItsTaxDataAway) {
    const INTRANSHDR taxed = shipOn(day(1), 3);
    company.run(
        sql("update DBA.INTransHdr set CustTaxTo='C1', TaxInvoiceNo='010.001-17.00000123' where TrNo=?", taxed.TrNo));
    insert(receipt);
    // The line is deleted first, because a receipt with lines refuses another order before looking
    // it up.
    pick(taxed).press("?DELETE").yes();
    // The order number falls back to RO1, but all that came with the shipment is gone, so the
    // receipt is no longer complete.
    EXPECT_EQ(typeOrder("NONE").text("?INT4:ORDERNO"), order.TrNo);
    for (const char* emptied :
         {"?INT4:TRMANUALREF2", "?INT4:CUSTTAXTO", "?INT4:TAXINVOICENO", "?INT4:LOCATIONID", "?INT4:LOCATIONID2"})
        EXPECT_EQ(clerk.text(emptied), "") << emptied;
    EXPECT_FALSE(gateIsOpen());

    // The same shipment can be picked again and brings back its tax data and its line.
    EXPECT_EQ(pick(taxed).text("?INT4:TAXINVOICENO"), "010.001-17.00000123");
    EXPECT_THAT(clerk.column("Qty"), ElementsAre("3.00"));
}

TEST_P(ReplenishmentHeader, AnotherOrderTypedIntoAReceiptLeavesItsShipmentBehind) {
    putOrder({.number = "RO2", .lines = {{"BOLT", 5}}});
    const INTRANSHDR document = put(receipt);
    loginAs(receipt.login);
    // The receipt comes from RO1 and its shipment; its line has to go before another order is
    // accepted.
    open(receipt, document).press("?DELETE").yes();
    EXPECT_EQ(typeOrder("RO2").text("?INT4:LOCATIONID2"), "EAST-A");
    EXPECT_EQ(clerk.text("?INT4:TRMANUALREF2"), "");
    // RO2 has no shipment, and a receipt copies its lines from a shipment and not from the order,
    // so the list stays empty.
    EXPECT_THAT(clerk.column("Item ID"), IsEmpty());
}

TEST_P(ReplenishmentHeader, AnotherEntityLetsGoOfAReceiptsOrderThatIsNotItsOwn) {
    company.configure("UseClearEntityOnTRType_", "1");
    company.run("insert into DBA.LoginEntities (LoginID, EntityID) values ('EASTCLERK', 'E1');");
    putOrder({.number = "RO2", .lines = {{"BOLT", 5}}});
    loginAs(receipt.login);
    insert(receipt);
    // With no shipment there is no line to bind the header, so the gate is open and the entity can
    // still be changed.
    EXPECT_EQ(typeOrder("RO2").text("?INT4:LOCATIONID2"), "EAST-A");
    EXPECT_TRUE(gateIsOpen());
    // RO2 is not an order of E1. Dropping it takes both locations along, since they came from the
    // order.
    clerk.choose("?INT4:ENTITYID", "E1");
    for (const char* emptied : {"?INT4:ORDERNO", "?INT4:TRMANUALREF2", "?INT4:LOCATIONID", "?INT4:LOCATIONID2"})
        EXPECT_EQ(clerk.text(emptied), "") << emptied;
    EXPECT_FALSE(gateIsOpen());
    cancel();
}

TEST_P(ReplenishmentHeader, TheLotMessageCountsEveryShipmentOfTheOrderButOnlyIntoALotStore) {
    // Both rounds ship 2 x 2 pieces of lot L1, which uses up exactly these 8.
    putStock("LOT", "MAIN-LOT", 8, 80, {{"L1", 8}});
    for (const std::string destination : {"EAST-LOT", "EAST-A"}) {
        const PSTRANSHDR lots =
            putOrder({.number = "RO-" + destination, .lines = {{"LOT", 4}}, .destination = destination});
        const INTRANSHDR first = putShipment(lots, "MAIN-LOT", {{1, 2, {{"L1", 2}}}});
        putShipment(lots, "MAIN-LOT", {{1, 2, {{"L1", 2}}}});
        insert(receipt);
        // The picked shipment brings one line of 2, yet the message says 2 because it counts the
        // order's other shipment too. EAST-A keeps no lots and gets no message.
        EXPECT_EQ(pick(first).message(),
                  destination == "EAST-LOT" ? "2 item(s) requires manual entry for lot/serial number" : "");
        EXPECT_THAT(clerk.column("Qty"), ElementsAre("2.00"));
        cancel();
    }
}

TEST_P(ReplenishmentHeader, OnlyTheReceiptHasARightForItsDateExtraField) {
    // Gives the headers of both kinds a date field, so that a hidden one is due to the right and
    // not to the setup.
    company.run(
        "update DBA.ZKSetup set Hdr1Name='Reason', HdrDate1='Due';"
        "insert into DBA.ZKHeaderTransaction values ('DHT', 'Inter-Site Transfer'), ('DHT', 'Inter-Site Receipt');");
    for (const Kind& kind : {shipment, receipt}) {
        // The same right is withheld for both kinds, but only the receipt hides its date for it.
        grantAllBut(kind.login, kind.accessName, {18});
        insert(kind);
        EXPECT_EQ(clerk.visible("?INT4:DATE1"), kind.type == "IT") << kind.type;
        EXPECT_EQ(clerk.visible("?LIST:3"), kind.type == "IR") << kind.type;
        cancel();
    }
}

TEST_P(ReplenishmentHeader, AReceiptIsNotDatedBeforeItsOwnShipment) {
    // An older shipment of the same order. If it set the limit, the 9th would be accepted; the
    // limit is the 10th, the date of the shipment that was picked.
    shipOn(day(2), 3);
    const INTRANSHDR later = shipOn(day(10), 4);
    insert(receipt).type("?INT4:TRDATE", typed(day(10)));
    EXPECT_EQ(pick(later).type("?INT4:TRDATE", typed(day(9))).message(),
              "IS Receipt date must be later than or equal with order date (" + typed(day(10)) + ")");
}

TEST_P(ReplenishmentHeader, AReceiptGoesToAStorageLocationOfItsSite) {
    // On the receipt's own site, but with a location type that is not for storage.
    company.run("insert into DBA.INLocation (LocationID, WarehouseID, LocationType) values ('EAST-QA', 'EAST', 3);");
    // An order of entity E1, which a receipt entered by EASTCLERK does not accept.
    putOrder({.number = "MAINS", .with = [](PSTRANSHDR& other) { other.EntityID = "E1"; }});
    insert(receipt);
    EXPECT_EQ(typeOrder("MAINS").text("?INT4:ORDERNO"), "");
    // Typing the order brings its destination EAST-A but no shipment. A refused To location then
    // falls back to EAST-A.
    EXPECT_EQ(typeOrder("RO1").text("?INT4:TRMANUALREF2"), "");
    for (const char* refused : {"EAST-QA", "MAIN-A", "TRANSIT"})
        EXPECT_EQ(clerk.type("?INT4:LOCATIONID2", refused).text("?INT4:LOCATIONID2"), "EAST-A") << refused;
    EXPECT_EQ(clerk.press("?CALLLOOKUP").highlight("EAST-LOT").press("?SELECT").text("?LOCDESC2"), "East lot store");
    cancel();

    const INTRANSHDR document = put(receipt);
    company.run("insert into DBA.INLocation (LocationID, WarehouseID, LocationType) values ('EAST-B', 'EAST', 1);");
    // Empties To in the table, since a receipt with a line does not let its To be replaced in the
    // form. The To typed next books the line's 2 pieces at EAST-B at once and is fixed from then
    // on.
    company.run(sql("update DBA.INTransHdr set LocationID2='' where TrNo=?", document.TrNo));
    open(receipt, document).type("?INT4:LOCATIONID2", "EAST-B");
    EXPECT_EQ(stockOf("BOLT", "EAST-B"), 2);
    EXPECT_EQ(clerk.type("?INT4:LOCATIONID2", "EAST-A").message(), "It cannot be changed");
}

TEST_P(ReplenishmentHeader, AReceiptPutsBackATooFarDestinationAndCopiesNothingForIt) {
    company.run("insert into DBA.INWarehouse (ID, Description, SiteID, EntityID) values "
                "('EAST1', 'Other books', 'EAST', 'E1'), ('EASTX', 'Far store', 'EAST', 'E2');"
                "insert into DBA.INLocation (LocationID, WarehouseID, Description, LocationType) values "
                "('EAST1-A', 'EAST1', 'Other rack', 1), ('EASTX-A', 'EASTX', 'Far rack', 1);");
    company.configure("ZRV_UserLimited", "1");
    // The range ends at EAST1, so EASTX-A is refused for the range alone: its site and entity are
    // right.
    company.run(
        "insert into DBA.ZKPreserved (App, LoginID, Section, KeyName, KeyValue) values "
        "('IN', 'EASTCLERK', 'Preserved', 'IN:RangeLoc1', 'A'), ('IN', 'EASTCLERK', 'Preserved', 'IN:RangeLoc2', 'EAST1');");
    const INTRANSHDR shipped = shipOn(day(1), 3);
    insert(receipt);
    EXPECT_THAT(pick(shipped).column("Qty"), ElementsAre("3.00"));
    clerk.press("?DELETE").yes();

    // Of another site, of another entity, outside the user's range; last one that cannot receive at all, which alone
    // lets the gate bring the shipment's lines back in.
    for (const char* location : {"MAIN-A", "EAST1-A", "EASTX-A", "TRANSIT"}) {
        SCOPED_TRACE(location);
        EXPECT_EQ(clerk.type("?INT4:LOCATIONID2", location).message(), "");
        EXPECT_EQ(clerk.text("?INT4:LOCATIONID2") + clerk.text("?LOCDESC2"), "EAST-AEast rack");
        EXPECT_EQ(clerk.focus(), "?INT4:LOCATIONID2");
        // Compared as a string_view because location is a plain pointer, for which == would
        // compare addresses.
        EXPECT_EQ(clerk.column("Qty").size(), std::string_view(location) == "TRANSIT" ? 1U : 0U);
    }
    cancel();
}

}  // namespace
}  // namespace stock
