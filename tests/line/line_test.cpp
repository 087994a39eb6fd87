/*
 * Opens the line form that belongs to a stored document, works it as a clerk would and reads the
 * tables back. openLine() finds the header in INT4 and the line in INT2 on the user's thread, and
 * runLineForm() then picks the form from INT4, so the records must be in place first. The helpers
 * for typing, saving and cancelling act on the form that the fixture's own clerk has open.
 */
#include "tests/line/line_test.h"

#include "src/adjustment/credit/line_form.h"
#include "src/adjustment/debit/line_form.h"
#include "src/transfer/intersite/line_form.h"
#include "src/transfer/location/line_form.h"
#include "src/transfer/receipt/line_form.h"

namespace stock {
namespace {

// For a transfer RO_ is the index: 0 location, 1 inter-site transfer, 2 receipt; at() throws on
// any other value. Among the rest, whatever is not Debit gets the credit form.
void runLineForm(PriceListTerms terms) {
    if (INT4.isTransfer()) return std::array{FLOCTRANSFERDTL, FROTRANSFERDTL, FRORECEIPTDTL}.at(INT4.RO_)();
    const auto form = INT4.TransCode == TransCode::Debit ? FINDBADJUSTDTL : FINCRADJUSTDTL;
    form(terms.UsePriceList, terms.PriceIDHeld, terms.PriceVersionNo);
}

}  // namespace

Clerk& LineTest::openLine(Clerk& user, const INTRANSHDR& document, Request request, int lineNo) {
    user.onThread([&] {
        INT4.find(document.SiteID, document.Sys);
        INT2.find(document.SiteID, document.Sys, lineNo);
    });
    // The terms are copied, so a later change to priceList does not reach a form that is already
    // open.
    return user.open([terms = priceList] { runLineForm(terms); }, request);
}

Clerk& LineTest::enter(std::string_view item, std::string_view location) {
    clerk.type("?INT2:ITEMID", item).type("?INT2:LOCATIONID", location);
    if (clerk.boxIsUp()) {
        EXPECT_THAT(clerk.message(), testing::EndsWith("it will be created now."));
    }
    return clerk;
}

Clerk& LineTest::addLot(std::string_view id, std::string_view quantity, std::string_view button) {
    if (!button.empty()) clerk.press(button);
    clerk.type("?INTL:LOTID", id);
    // The form may keep the quantity closed; the argument is then ignored.
    if (clerk.canUse("?INTL:QT")) clerk.type("?INTL:QT", quantity);
    return clerk.press("?OK");
}

void LineTest::save() {
    clerk.press("?OK");
    EXPECT_EQ(clerk.response(), Response::Completed) << "The focus is on " << clerk.focus();
}

void LineTest::cancel() {
    clerk.press("?CANCEL");
    // The question is optional: it is answered if it comes up.
    if (clerk.boxIsUp()) clerk.yes();
    EXPECT_EQ(clerk.response(), Response::Cancelled);
}

void LineTest::setEntryMode(int mode) {
    clerk.onThread([mode] { GLO.DBADJBC = GLO.CRADJBC = GLO.TRANSFERLOCBC = mode; });
}

INTRANSDTL LineTest::storedLine(const INTRANSHDR& document, int lineNo) {
    File<INTRANSDTL> line;
    EXPECT_TRUE(line.find(document.SiteID, document.Sys, lineNo)) << "There is no line " << lineNo;
    return line.record();
}

int LineTest::rowsOf(std::string_view table, const INTRANSHDR& document) {
    return company.value<int>(sql("select count(*) from ? where SiteID=? and Sys=?",
                                  Sql::trusted("DBA." + std::string(table)), document.SiteID, document.Sys));
}

std::vector<INTRANSHDR> LineTest::oneOfEachKind() {
    putStock("BOLT", "MAIN-A", 20, 200);
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 10}}});
    // Serves the receipt alone; the shipment that is returned is a second one, left in state
    // Saved.
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {{1, 2}});
    const INTRANSHDR receipt = putReceipt(order, shipment);
    putLine(receipt, {.item = "BOLT", .qty = 2, .with = [&](INTRANSDTL& line) {
                          line.OrderNo = order.TrNo;
                          line.ROTNo = shipment.TrNo;
                          line.OrderLineNo = line.ROTLineNo = 1;
                      }});
    return {putDocument({.type = "DB", .lines = {{"BOLT", "MAIN-A", 2}}}),
            putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 2}}}),
            putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-B", .lines = {{"BOLT", "", 2}}}),
            putShipment(order, "MAIN-A", {{1, 2}}, DocumentState::Saved), receipt};
}

}  // namespace stock
