#include <gmock/gmock.h>

#include <optional>

#include "platform/desktop/window_thread.h"
#include "platform/host/globals.h"
#include "platform/host/working_context.h"
#include "src/accounting/cost_centres.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/company.h"
#include "tests/support/language.h"

namespace stock {
namespace {

using testing::IsEmpty;

TEST(AllocationWindows, FitTheScreenInBothLanguages) {
    Company company(Engine::SQLite);
    company.configure("CCShowAll", "1");
    company.run(R"(
        insert into DBA.ZKCCTpl (TemplateID, COAID, Description) values ('BOTH', 5200, 'Both dimensions');
        insert into DBA.ZKCCTplDtl (TemplateID, COAID, LineNo, CC_No, CC_ID, Pct) values
            ('BOTH', 5200, 1, 1, 'PROD', 100.0), ('BOTH', 5200, 2, 2, 'NORTH', 100.0);)");
    const INTRANSHDR document =
        putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 1, 1234567}}, .with = [](INTRANSHDR& header) {
                         header.CounterCOAID = 5200;
                     }});
    company.run(sql("insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct_, Pct, Amount, Amount1, Amount2)"
                    " select ?, ?, CC_No, min(CC_ID), 1, 100.0, 1234567.0, 1234567.0, 123.4567 from DBA.GLCostCenter"
                    " group by CC_No",
                    document.SiteID, document.Sys));

    Typist user;
    std::optional<InIndonesian> indonesian;
    const auto look = [&](const std::string& name) {
        user.settle().screenshot(name);
        EXPECT_THAT(user.layoutFaults(), IsEmpty()) << name;
    };
    for (const std::string language : {"en", "id"}) {
        if (language == "id") indonesian.emplace();
        for (const std::string form : {"0", "1"}) {
            const WindowThread thread([&] {
                const ThreadConnection connection(company.connect());
                GLO.adopt(*loadWorkingContext("CLERK"));
                GLO.CCFORMTYPE = form;
                // One home currency, whose repeated amounts leave no gap.
                if (form == "1") GLO.CCY2 = GLO.CCY1;
                INT4.find(document.SiteID, document.Sys);
                TINTRCC();
            });
            look("allocation-" + form + "-" + language);
            user.click("?LOC:TPL_");
            look("allocation-template-" + form + "-" + language);
            user.click("?CALLLOOKUP");
            look("allocation-templates-" + language);
            user.click("?EXIT").settle().keys("{Enter}");
            user.click("?LIST:2").click("?CHANGE");
            look("allocation-line-" + form + "-" + language);
            if (form == "1") {
                user.click("?CALLLOOKUP");
                look("allocation-cost-centres-" + language);
                user.click("?EXIT");
            }
            user.settle().click("?CANCEL");
            user.settle().click("?SHOWALL");
            look("allocation-chooser-" + language);
            user.click("?CANCEL").settle().click("?CLOSE");
            user.waitUntil([&] { return thread.finished(); });
        }
    }
}

}  // namespace
}  // namespace stock
