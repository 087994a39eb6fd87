/*
 * Opens the header forms of stored transfer documents on a small unseen screen and checks that
 * their controls fit, keep apart and line up. Each form runs on a window thread that first
 * connects to the company, takes on a login's working context and finds the document, and then
 * calls the form to change it. Meanwhile the test's own thread types and measures. The order in
 * that thread matters, since the form works on the record found just before.
 */
#include <gmock/gmock.h>

#include "platform/desktop/window_thread.h"
#include "platform/host/request.h"
#include "platform/host/working_context.h"
#include "src/transfer/intersite/header_form.h"
#include "src/transfer/location/header_form.h"
#include "src/transfer/receipt/header_form.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/company.h"
#include "tests/support/language.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

// With every part that a location transfer may show: a consignee with its credit, a tax customer with its number in
// parts, and the extra fields.
TEST(TransferHeaders, ALocationTransferFitsTheScreenWithAllItsPartsInBothLanguages) {
    Company company(Engine::SQLite);
    // Names the extra fields, switches on their lookups, and gives the six field IDs one row each
    // for location transfers. The consignment warehouse, its credit limit, the price list and the
    // customer have to exist before the document that refers to them.
    company.run(
        "update DBA.ZKSetup set Hdr1Name='Reason', Hdr2Name='Carrier', Hdr3Name='Vessel', Hdr4Name='Voyage',"
        " Hdr5Name='Weight', HdrDate1='Due', lookup1=1, lookup2=1, lookup3=1, lookup4=1;"
        "insert into DBA.ZKHeaderTransaction (ID, Transcode) select f.ID, 'Location Transfer' from"
        " (select 'HT1' as ID union select 'HT2' union select 'HT3' union select 'HT4' union select 'NHT' union select 'DHT') f;"
        "insert into DBA.ZKHeader1 (ID, Description) values ('R1', 'A reason that takes a good many words to tell');"
        "insert into DBA.INWarehouse (ID, SiteID, EntityID, Consignment) values ('DEALER', 'MAIN', 'E1', 1);"
        "insert into DBA.INLocation (LocationID, WarehouseID, Description, CreditLimit) values"
        " ('SHOP', 'DEALER', 'The shop of a dealer who sells on consignment', 1000.0);"
        "insert into DBA.ZKTOPID (TOP_ID) values ('CASH');"
        "insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate) values ('RETAIL', 1, ymd(2000,1,1), ymd(2999,1,1));"
        "insert into DBA.ARCustomer (CustID, CustName, City, PriceID, TaxTransactionCode) values"
        " ('C1', 'A customer with a long name', 'City', 'RETAIL', '01');");
    putStock("BOLT", "MAIN-A", 10, 100);
    const INTRANSHDR document = putDocument(
        {.type = "LT", .from = "MAIN-A", .to = "SHOP", .lines = {{"BOLT", "", 2}}, .with = [](INTRANSHDR& header) {
             header.CustTaxTo = "C1";
             header.PriceID = "RETAIL";
             header.TOP_ID = "CASH";
             header.TaxInvoiceNo = "010.001-26.00000123";
             header.String1 = "R1";
         }});

    Typist user;
    // Lives outside the loop and is filled in the second pass, so English has to come first: once
    // set, Indonesian stays to the end of the test.
    std::optional<InIndonesian> indonesian;
    for (const std::string language : {"en", "id"}) {
        if (language == "id") indonesian.emplace();
        const WindowThread thread([&] {
            const ThreadConnection connection(company.connect());
            GLO.adopt(*loadWorkingContext("CLERK"));
            INT4.find(document.SiteID, document.Sys);
            call(Request::Change, [] { FLOCTRANSFER(0); });
        });
        // Goes through the tabs with Ctrl+Tab, eight steps in all. Each waits for rest before it
        // measures, as a tab still being laid out could show false overlaps; the number of the
        // step is given with a fault.
        for (int tab = 0; tab < 8; ++tab) {
            user.settle().screenshot("header-LT-" + std::to_string(tab) + "-" + language);
            EXPECT_THAT(user.layoutFaults(), testing::IsEmpty()) << tab;
            user.keys("{Ctrl+Tab}");
        }
        // Closes the form, so that its call returns before the thread object goes out of scope and
        // the next language starts.
        user.keys("{Esc}");
    }
}

// Each inter-site document has a lookup beside only one of its locations; the other keeps its room.
TEST(TransferHeaders, TheLocationsOfAnInterSiteDocumentLineUpTheirDescriptions) {
    Company company(Engine::SQLite);
    putStock("BOLT", "MAIN-A", 10, 100);
    // Each document builds on the one before: the receipt needs the shipment, and the shipment
    // needs the order and the stock at MAIN-A.
    const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 4}}});
    const INTRANSHDR shipment = putShipment(order, "MAIN-A", {{1, 4}});
    const INTRANSHDR receipt = putReceipt(order, shipment);

    Typist user;
    // Pairs each document with the function that opens its form, so that both go through the same
    // checks.
    const std::vector<std::pair<INTRANSHDR, void (*)(int)>> forms{{shipment, FROTRANSFER}, {receipt, FRORECEIPT}};
    for (const auto& documentAndForm : forms) {
        const INTRANSHDR& document = documentAndForm.first;
        void (*const form)(int) = documentAndForm.second;
        // No key closes this form; it is still open when the thread object is destroyed at the end
        // of the pass.
        const WindowThread thread([&] {
            const ThreadConnection connection(company.connect());
            GLO.adopt(*loadWorkingContext("SUPER"));
            INT4.find(document.SiteID, document.Sys);
            call(Request::Change, [form] { form(0); });
        });
        user.settle();
        // Goods in transit stand on the road, so that is where the shipment ends and the receipt
        // begins. Joining the two descriptions checks both and their order at once.
        EXPECT_EQ(user.text("?LOCDESC1") + ", " + user.text("?LOCDESC2"),
                  document.TrType == "IT" ? "Rack A, On the road" : "On the road, East rack");
        EXPECT_EQ(user.widget("?LOCDESC1").x(), user.widget("?LOCDESC2").x()) << document.TrType;
        EXPECT_THAT(user.layoutFaults(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace stock
