/*
 * Opens four line forms on documents that hold a lot, and looks for layout faults on the page that
 * comes up and on the one after {Ctrl+Tab}. The company and its documents are prepared once; then
 * the forms run in English and after that in Indonesian, each on a window thread of its own. That
 * thread's work is changeFirstLine(), which connects, loads the clerk's context and finds the
 * records before it calls the form.
 */
#include <gmock/gmock.h>

#include "platform/desktop/window_thread.h"
#include "platform/host/request.h"
#include "platform/host/working_context.h"
#include "src/adjustment/credit/line_form.h"
#include "src/adjustment/debit/line_form.h"
#include "src/transfer/intersite/line_form.h"
#include "src/transfer/location/line_form.h"
#include "tests/desktop/typist.h"
#include "tests/support/company.h"
#include "tests/support/language.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

void changeFirstLine(const Company& company, const INTRANSHDR& document, void (*form)()) {
    const ThreadConnection connection(company.connect());
    GLO.adopt(*loadWorkingContext("CLERK"));
    GLO.DBADJBC = GLO.CRADJBC = GLO.TRANSFERLOCBC = 2;
    // The form receives no document, so header and first line have to be found before the call.
    INT4.find(document.SiteID, document.Sys);
    INT4.CustTaxTo = "C1";
    INT2.find(document.SiteID, document.Sys, 1);
    call(Request::Change, form);
}

TEST(LineForms, FitTheScreenWithBarcodeLotsAndDetailsInBothLanguages) {
    Company company(Engine::SQLite);
    company.configure("IN_INTransLotDtl", "1");
    company.run(
        "update DBA.ZKTrType set SalesOrderLink=1 where TrType='LT'; update DBA.INWarehouse set Consignment=1;");
    const TestLine line{"LOT", "MAIN-LOT", 2, 0, {{"A", 2}}};
    putStock("LOT", "MAIN-LOT", 10, 100, {{"A", 10}});
    // Lambdas without captures convert to plain function pointers, so forms that take arguments
    // can stand beside those that take none.
    const std::vector<std::pair<INTRANSHDR, void (*)()>> forms{
        {putDocument({.type = "DB", .lines = {line}}), [] { FINDBADJUSTDTL(0, 0, 0); }},
        {putDocument({.type = "CR", .lines = {line}}), [] { FINCRADJUSTDTL(0, 0, 0); }},
        {putDocument({.type = "LT", .from = "MAIN-LOT", .to = "MAIN-A", .lines = {line}}), FLOCTRANSFERDTL},
        {putShipment(putOrder({.lines = {{"LOT", 5}}}), "MAIN-LOT", {{1, 2, line.lots}}, DocumentState::Saved),
         FROTRANSFERDTL}};

    Typist user;
    std::optional<InIndonesian> indonesian;
    for (const std::string language : {"en", "id"}) {
        if (language == "id") indonesian.emplace();
        for (const auto& [document, form] : forms) {
            // The captures name the parts of the pair anew and by reference; the thread ends
            // before the loop moves to the next pair.
            const WindowThread thread(
                [&, &document = document, &form = form] { changeFirstLine(company, document, form); });
            user.settle().screenshot("line-" + document.TrType + "-" + language);
            EXPECT_THAT(user.layoutFaults(), testing::IsEmpty()) << document.TrType;
            user.keys("{Ctrl+Tab}").screenshot("line-" + document.TrType + "-next-" + language);
            EXPECT_THAT(user.layoutFaults(), testing::IsEmpty()) << document.TrType;
        }
    }
}

}  // namespace
}  // namespace stock
