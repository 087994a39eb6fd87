// What the user who enters a document is told when another user voids it in the meantime.
#include <gtest/gtest.h>

#include "platform/host/globals.h"
#include "src/adjustment/debit/browse.h"
#include "src/adjustment/debit/header_form.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

class EnteredWhileVoided : public WindowTest {
protected:
    // Runs after each test of this class, so a test that leaves the books out of balance fails
    // even when its own expectations hold.
    void TearDown() override { expectBooksBalance(); }
};
ON_BOTH_ENGINES(EnteredWhileVoided);

TEST_P(EnteredWhileVoided, TheClerkIsToldAndTheVoidedDocumentIsNotNumbered) {
    putStock("BOLT", "MAIN-A", 100, 1000);
    clerk.onThread([] { GLO.INTRTYPE = "DB"; }).open([] { FADJUSTDB2(0); }, Request::Insert);
    clerk.type("?LOC:COACODE", "5100").press("?INSERT").type("?INT2:ITEMID", "BOLT").type("?INT2:LOCATIONID", "MAIN-A");
    if (clerk.boxIsUp()) clerk.message();
    clerk.type("?INT2:QT", "2").press("?OK");
    // Read while the entry form is still open, so this is the number from before saving. The query
    // names no key and relies on there being one document with Mf=0.
    const std::string number = company.value<std::string>("select TrNo from DBA.INTransHdr where Mf=0");

    Clerk approver(company, "APPROVER1");
    approver.open(TADJUSTDB).highlight(number).press("?VOID").yes().key(Key::Esc);

    EXPECT_EQ(clerk.press("?OK").message(), "The document is void.");
    // The refusal leaves the header form open, and the stock is the 100 put there, without the 2
    // of the voided line.
    EXPECT_EQ(clerk.depth(), 1);
    EXPECT_EQ(company.value<std::string>("select TrNo from DBA.INTransHdr where Mf=0"), number);
    EXPECT_EQ(stockOf("BOLT", "MAIN-A"), 100);
}

}  // namespace
}  // namespace stock
