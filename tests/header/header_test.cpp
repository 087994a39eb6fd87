/*
 * Sets up and drives the header forms of five kinds of stock document. A Kind ties a type code to
 * its form function, access name and login; insert() and open() start that form through
 * clerk.open, and complete(), addLine(), save() and cancel() then work the form that is up. put()
 * goes round the forms and stores a document with the support helpers, which open() can load
 * afterwards. The forms work on INT4 and GLO, so the helpers here reach both through
 * clerk.onThread.
 */
#include "tests/header/header_test.h"

#include "platform/host/working_context.h"
#include "src/adjustment/credit/header_form.h"
#include "src/adjustment/debit/header_form.h"
#include "src/transfer/intersite/header_form.h"
#include "src/transfer/location/header_form.h"
#include "src/transfer/receipt/header_form.h"

namespace stock {

const Kind debit{"DB", "Debit adjustment", FADJUSTDB2, "fAdjustDB2", "CLERK"};
const Kind credit{"CR", "Credit adjustment", FADJUSTCR2, "fAdjustCR2", "CLERK"};
const Kind transfer{"LT", "Location transfer", FLOCTRANSFER, "fLocTransfer", "CLERK"};
const Kind shipment{"IT", "Inter-site transfer", FROTRANSFER, "fROTransfer", "CLERK"};
// Its login differs from the other four. insert() switches to it by itself, but open() keeps
// whoever is logged in, so a test calls loginAs first.
const Kind receipt{"IR", "Inter-site receipt", FRORECEIPT, "fROReceipt", "EASTCLERK"};

std::vector<Kind> everyKind() { return {debit, credit, transfer, shipment, receipt}; }

HeaderTest::HeaderTest() {
    // 1000 is the value of all 100 pieces, which gives the cost of 10 each behind the expected
    // COGS: 3 pieces make 30.00.
    putStock("BOLT", "MAIN-A", 100, 1000);
    order = putOrder({.lines = {{"BOLT", 50}}});
}

void HeaderTest::loginAs(std::string_view login) {
    // The login must be one that can be loaded, since the result is dereferenced at once.
    clerk.onThread([&] { GLO.adopt(*loadWorkingContext(login)); });
}

Clerk& HeaderTest::insert(const Kind& kind, const std::string& defaultType) {
    loginAs(kind.login);
    // The default type has to be in GLO before the form starts. The closure copies the function
    // pointer and so does not depend on the caller's Kind.
    return clerk.onThread([&] { GLO.INTRTYPE = defaultType; }).open([form = kind.form] { form(0); }, Request::Insert);
}

Clerk& HeaderTest::open(const Kind& kind, const INTRANSHDR& document, Request request, int viewOnly) {
    // The form takes the record that is current in INT4. Only SiteID and Sys of the argument count
    // here; its other fields may be out of date.
    clerk.onThread([&] { INT4.find(document.SiteID, document.Sys); });
    return clerk.open([form = kind.form, viewOnly] { form(viewOnly); }, request);
}

Clerk& HeaderTest::complete(const Kind& kind) {
    if (kind.isAdjustment()) return clerk.type("?LOC:COACODE", "5100");
    if (kind.type == "LT") return clerk.type("?INT4:LOCATIONID", "MAIN-A").type("?INT4:LOCATIONID2", "MAIN-B");
    // Numbered by the orders already stored, so that repeated calls differ: with one order in the
    // table this is RO-1, with two RO-2.
    const std::string orderNo = "RO-" + std::to_string(count("PSTransHdr"));
    const PSTRANSHDR own = putOrder(
        {.number = orderNo, .lines = {{"BOLT", 2}}, .with = [](PSTRANSHDR& early) { early.TrDate = day(1) - 20; }});
    if (kind.type == "IT") return clerk.type("?INT4:ORDERNO", orderNo).type("?INT4:LOCATIONID", "MAIN-A");
    const INTRANSHDR shipped = putShipment(own, "MAIN-A", {{1, 2}});
    // The first of the month lies after the order, which is 20 days older, and never after a
    // receipt dated today.
    company.run(sql("update DBA.INTransHdr set TrDate=? where TrNo=?", day(1), shipped.TrNo));
    return clerk.press("?CALLLOOKUP:10").highlight(shipped.TrNo).press("?SELECT");
}

Clerk& HeaderTest::addLine(const Kind& kind, std::string_view quantity) {
    clerk.press("?INSERT").type("?INT2:ITEMID", "BOLT");
    // A transfer's line gets its location from the header; an adjustment's line names its own.
    if (kind.isAdjustment()) clerk.type("?INT2:LOCATIONID", "MAIN-A");
    return clerk.type("?INT2:QT", quantity).press("?OK");
}

void HeaderTest::save() { EXPECT_EQ(clerk.press("?OK").response(), Response::Completed); }

void HeaderTest::cancel() {
    // The question does not come up for every form, but with or without it the form must end as
    // cancelled.
    if (clerk.press("?CANCEL").boxIsUp()) {
        EXPECT_EQ(clerk.answer(Answer::Yes), "Are you sure you want to cancel?");
    }
    EXPECT_EQ(clerk.response(), Response::Cancelled);
}

INTRANSHDR HeaderTest::put(const Kind& kind, DocumentState state) {
    if (kind.isAdjustment()) return putDocument({.type = kind.type, .lines = {{"BOLT", "MAIN-A", 2}}, .state = state});
    if (kind.type == "LT")
        return putDocument(
            {.type = "LT", .from = "MAIN-A", .to = "MAIN-B", .lines = {{"BOLT", "", 2}}, .state = state});
    if (kind.type == "IT") return putShipment(order, "MAIN-A", {{1, 2}}, state);
    const INTRANSHDR shipped = putShipment(order, "MAIN-A", {{1, 2}});
    const INTRANSHDR document = putReceipt(order, shipped);
    // The lines come from the shipment, so they are copied before the state is applied, and the
    // record is read again because both steps change it in the database.
    company.run(
        sql("NoResultCall DBA.IN_CopyROT2ROR(?, ?, ?, ?)", document.SiteID, document.Sys, order.TrNo, shipped.TrNo));
    putInState(document, state);
    return stored(document);
}

INTRANSHDR HeaderTest::stored(const INTRANSHDR& document) {
    // A File of its own does the reading, so the INT4 record of an open form stays where it is.
    File<INTRANSHDR> header;
    header.find(document.SiteID, document.Sys);
    return header.record();
}

INTRANSHDR HeaderTest::shown() {
    INTRANSHDR header;
    clerk.onThread([&] { header = INT4.record(); });
    return header;
}

int HeaderTest::count(std::string_view tableAndCondition) {
    return company.value<int>("select count(*) from DBA." + std::string(tableAndCondition));
}

void HeaderTest::splitRatePeriod(bool secondHasRate) {
    // Without a condition this ends every stored period on the 15th, so it must run before period
    // 2 is inserted.
    company.run(sql("update DBA.ZKXRPeriod set Date2=?", day(15)));
    company.run(sql("insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2) values (2, 'COM', ?, ?)", day(16),
                    day(16) + 60));
    if (secondHasRate)
        company.run("insert into DBA.ZKXRate (XRPeriod, CCY1, CCY2, Rate) values (2, 'IDR', 'USD', 20000);");
}

// The number must be a day of the current month; up to 28 fits them all. Other months are reached
// by adding days, as in day(16) + 60.
Date HeaderTest::day(int number) { return Date::of(Date::today().year(), Date::today().month(), number); }

}  // namespace stock
