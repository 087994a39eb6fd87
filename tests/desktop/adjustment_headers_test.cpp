#include <gmock/gmock.h>

#include "platform/desktop/window_thread.h"
#include "platform/host/request.h"
#include "platform/host/working_context.h"
#include "src/adjustment/credit/header_form.h"
#include "src/adjustment/debit/header_form.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/company.h"
#include "tests/support/language.h"

namespace stock {
namespace {

void changeDocument(const Company& company, const INTRANSHDR& document, void (*form)(int)) {
    const ThreadConnection connection(company.connect());
    GLO.adopt(*loadWorkingContext("CLERK"));
    INT4.find(document.SiteID, document.Sys);
    call(Request::Change, [form] { form(0); });
}

// With every part that a type may show: the project, the customer and its terms, and the extra fields; and on a
// credit adjustment the fixed-asset mark and the pick list of debit adjustments.
TEST(AdjustmentHeaders, FitTheScreenWithAllTheirPartsInBothLanguages) {
    Company company(Engine::SQLite);
    company.configure("PP_UseMFModule", "1");
    company.run(
        "update DBA.ZKTrType set UseProject=1, PriceListType=1 where TransCode in (5, 6);"
        "update DBA.ZKSetup set Hdr1Name='Reason', Hdr2Name='Carrier', Hdr3Name='Vessel', Hdr4Name='Voyage',"
        " Hdr5Name='Weight', HdrDate1='Due', lookup1=1, lookup2=1, lookup3=1, lookup4=1;"
        "insert into DBA.ZKHeaderTransaction (ID, Transcode) select f.ID, k.Name from"
        " (select 'HT1' as ID union select 'HT2' union select 'HT3' union select 'HT4' union select 'NHT' union select 'DHT') f,"
        " (select 'Inventory Adjustment IN' as Name union select 'Inventory Adjustment Out') k;"
        "insert into DBA.ZKHeader1 (ID, Description) values ('R1', 'A reason that takes a good many words to tell');"
        "insert into DBA.ARCustomer (CustID, CustName, City, PriceID) values ('C1', 'A customer with a long name', 'City', '');");
    const auto withCustomer = [](INTRANSHDR& header) {
        header.ProjectID = "P1";
        header.CustBillTo = "C1";
        header.String1 = "R1";
    };
    const std::vector<std::pair<INTRANSHDR, void (*)(int)>> forms{
        {putDocument({.type = "DB", .lines = {{"BOLT", "MAIN-A", 2}}, .with = withCustomer}), FADJUSTDB2},
        {putDocument({.type = "CR",
                      .with =
                          [&](INTRANSHDR& header) {
                              withCustomer(header);
                              header.TransferToFA = 1;
                          }}),
         FADJUSTCR2},
    };

    Typist user;
    std::optional<InIndonesian> indonesian;
    for (const std::string language : {"en", "id"}) {
        if (language == "id") indonesian.emplace();
        for (const auto& [document, form] : forms) {
            const WindowThread thread(
                [&, &document = document, &form = form] { changeDocument(company, document, form); });
            // The customer has no price list, which the form says as it opens.
            if (!user.settle().message().empty()) user.keys("{Enter}");
            for (int tab = 0; tab < 7; ++tab) {
                user.settle().screenshot("header-" + document.TrType + "-" + std::to_string(tab) + "-" + language);
                EXPECT_THAT(user.layoutFaults(), testing::IsEmpty()) << document.TrType << " " << tab;
                user.keys("{Ctrl+Tab}");
            }
            user.keys("{Esc}");
        }
    }
}

}  // namespace
}  // namespace stock
