// Hostile text pasted and typed into the real widgets of a module window: each editor takes only what its picture
// admits, and the program neither crashes nor hangs nor changes the document.
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/desktop/look.h"
#include "platform/desktop/window_thread.h"
#include "platform/host/request.h"
#include "platform/host/working_context.h"
#include "src/adjustment/debit/browse.h"
#include "src/adjustment/debit/header_form.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/company.h"
#include "tests/support/hostile_values.h"

namespace stock {
namespace {

void asClerk(const Company& company, const std::function<void()>& window) {
    const ThreadConnection connection(company.connect());
    GLO.adopt(*loadWorkingContext("CLERK"));
    window();
}

/// Every value of every class into each entry, once pasted over what it holds and once typed after it; each box that
/// comes up is read and closed.
void enterHostileText(Typist& user, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        for (const HostileClass& each : hostileClasses()) {
            for (const std::string& value : each.values) {
                QGuiApplication::clipboard()->setText(desktop::toQt(value));
                user.click(entry).keys("{Ctrl+A}{Ctrl+V}{Tab}");
                while (!user.message().empty()) user.keys("{Enter}");
            }
        }
        // Typed keys pass through the editor one by one; a brace would start the name of a key.
        user.click(entry).keys("{End}'; --/* % _ \\ ?1 :1 $1 Ünï 数字 1e400 -0 31/02/2026{Tab}");
        while (!user.message().empty()) user.keys("{Enter}");
    }
}

TEST(HostileText, PastedOrTypedIntoAHeaderFormAndItsListLeavesTheDocumentAsItWas) {
    Company company(Engine::SQLite);
    const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 2}}});
    Typist user;
    {
        const WindowThread browse([&] { asClerk(company, TADJUSTDB); });
        user.settle();
        enterHostileText(user, {"?LOCATOR"});
        user.keys("{Esc}");
    }
    {
        const WindowThread form([&] {
            asClerk(company, [&] {
                INT4.find(document.SiteID, document.Sys);
                call(Request::Change, [] { FADJUSTDB2(0); });
            });
        });
        user.settle();
        enterHostileText(user, {"?INT4:TRDATE", "?INT4:TRMANUALREF", "?INT4:TRMANUALREF2", "?LOC:COACODE"});
        user.keys("{Esc}");
        if (!user.message().empty()) user.keys("{Alt+Y}");
    }
    const auto stored = selectRecords<INTRANSHDR>(sql("1=1"));
    ASSERT_TRUE(succeeded(stored));
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->front().TrDate, document.TrDate);
    EXPECT_EQ(stored->front().TrManualRef, document.TrManualRef);
    EXPECT_EQ(stored->front().TrManualRef2, document.TrManualRef2);
    EXPECT_EQ(stored->front().CounterCOAID, document.CounterCOAID);
    expectBooksBalance();
}

}  // namespace
}  // namespace stock
