/*
 * Checks which accounts the chart lookup and the contra account lookups offer, on which row they
 * open and what they leave in the records once a row is picked. The fixture adds accounts that
 * differ in entity, blocking and system mark, and the tests compare the offered codes as one
 * string, so order counts as well as content.
 */
#include "src/accounting/account_lists.h"

#include "platform/records/accounts.h"
#include "platform/records/documents.h"
#include "tests/support/offers.h"

namespace stock {
namespace {

class AccountLists : public WindowTest {
protected:
    AccountLists() {
        // BLOCKED is blocked, EAST is the only one in E2, ISSUE and SYSTEM have different
        // SystemAcc_ values, and LEDGER is listed for GL without IN. BLOCKED and LEDGER are
        // therefore missing from every contra list expected below.
        company.run(
            "insert into DBA.GLCOA (COAID, Code, EntityID, Blocked, SystemAcc_) values (1, 'BLOCKED', 'E1', 1, 0),"
            " (2, 'EAST', 'E2', 0, 0), (3, 'ISSUE', 'E1', 0, 7), (4, 'LEDGER', 'E1', 0, 0), (5, 'SYSTEM', 'E1', 0, 1);"
            "insert into DBA.INRP_ContraAccList (ListID, COAID, Code, Module_)"
            " select 'MORE', COAID, Code, if COAID=4 then 'GL' else 'GL,IN' endif from DBA.GLCOA where COAID<10;"
            "insert into DBA.INRP_ContraAccListUsers values ('USE', 'CLERK');");
        clerk.onThread([] {
            GLO.ENTITY2 = "E2";
            INT4.EntityID = "E2";
        });
    }

    std::string codes(std::function<void()> list) { return offered(clerk, std::move(list), "Account Code"); }
    // The kind is set in the same call that opens the list, and the 1 keeps the list from opening
    // on a preset account.
    static std::function<void()> filteredFor(int transCode) {
        return [transCode] {
            INT4.TransCode = transCode;
            SELECT_CONTRAACCLIST_FILTER(0, 1);
        };
    }
};
ON_BOTH_ENGINES(AccountLists);

TEST_P(AccountLists, TheChartOffersTheUsersEntities) {
    clerk.onThread([] { GLO.ENTITY1 = "E2"; });
    company.run("update DBA.GLCOA set Blocked=1 where COAID=5902;");
    EXPECT_EQ(codes(SELECTCOAID), "1402 9002 EAST");
    picked(clerk, SELECTCOAID, "EAST").onThread([] { EXPECT_EQ(GLC7.COAID, 2); });
}

TEST_P(AccountLists, ContraAccountsFollowTheSettingsAndTheKind) {
    // The first row shows the plain rule: a debit loses ISSUE and SYSTEM, a credit loses SYSTEM
    // alone. The header's entity is E2, so filtering by it leaves just EAST.
    const struct {
        const char *key, *value, *all, *ofDebit, *ofCredit;
    } cases[] = {
        {"LimitAdjCoaByUser", "0", "5100 5200 EAST ISSUE SYSTEM", "5100 5200 EAST", "5100 5200 EAST ISSUE"},
        {"LimitAdjCoaByUser", "1", "5100 5200 EAST ISSUE SYSTEM", "5200", "5200"},
        {"IN_Filter_Contra_to_Hdr_Entity", "1", "EAST", "EAST", "EAST"},
        {"IN_Filter_Contra_to_Hdr_Entity", "2", "", "", ""},
        {"ZRV_CounterAcc_UserLimited", "1", "5100 5200 ISSUE SYSTEM", "5100 5200", "5100 5200 ISSUE"},
        {"ZRV_CounterAcc_UserLimited", "2", "", "", ""},
    };
    for (const auto& [key, value, all, ofDebit, ofCredit] : cases) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        company.configure(key, value);
        EXPECT_EQ(codes(SELECT_CONTRAACCLIST), all);
        EXPECT_EQ(codes(filteredFor(TransCode::Debit)), ofDebit);
        EXPECT_EQ(codes(filteredFor(TransCode::Credit)), ofCredit);
        // Back to 0, so that the next setting is tried on its own.
        company.configure(key, "0");
    }
}

TEST_P(AccountLists, OpenOnTheHeadersAccountAndAnswerItsList) {
    company.run("insert into DBA.INRP_ContraAccList (ListID, COAID, Code) values ('XTRA', 5200, '5200');");
    const auto openedOn = [&](int sortColumn, int noPreset) {
        clerk.open(
            [=] {
                // Both presets are filled in, and the sort column decides which one counts: Code
                // finds EAST from "east", AccountId finds 5200. With noPreset the list falls back
                // to Account Code and its first row, 5100.
                INT4.CounterCOAID = 5200;
                INRP.Code = "east";
                SELECT_CONTRAACCLIST_FILTER(sortColumn, noPreset);
            },
            Request::Select);
        return clerk.text("?SORTLIST") + "|" + clerk.text("?LOCATOR") + "|" + clerk.cell("Account Code");
    };
    EXPECT_EQ(openedOn(ContraSort::Code, 0), "Account Code|east|EAST");
    clerk.key(Key::Esc);
    EXPECT_EQ(openedOn(ContraSort::AccountId, 1), "Account Code||5100");
    clerk.key(Key::Esc);
    EXPECT_EQ(openedOn(ContraSort::AccountId, 0), "Account ID|5200|5200");

    // Account 5200 is now in two lists, so one step down reaches its XTRA row.
    clerk.key(Key::Down).press("?SELECT");
    clerk.onThread([] { EXPECT_EQ(INRP.ListID + " " + GLC7.LongDesc, "XTRA Supplies used"); });
}

}  // namespace
}  // namespace stock
