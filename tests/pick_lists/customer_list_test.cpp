/*
 * Drives the customer list through the test clerk and compares its rows, controls and returned
 * record with the rows that the fixture plants. A test sets a setting, a right or a session value
 * first, opens the list and then reads how the highlighted row changes the texts and buttons. The
 * last test goes on from the open list to the windows behind its buttons. The planted customers
 * differ in group, credit status and flags, and the expected strings depend on those exact rows.
 */
#include "platform/records/customers.h"
#include "platform/records/documents.h"
#include "src/transfer/location/pick_lists.h"
#include "tests/support/offers.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

class CustomerList : public WindowTest {
protected:
    CustomerList() {
        // HERE leads to entity E1 and EAST to E2, while CITRA has no group. The flags are spread
        // over different customers, so a control that reads the wrong one gives itself away.
        company.run(R"(
            insert into DBA.ARGLGroup (ID) values ('HERE'), ('EAST');
            insert into DBA.ARGLGroupDtl values ('HERE', 'E1'), ('EAST', 'E2');
            insert into DBA.ARCustomerGroupA (GroupA_ID, Description) values ('R', 'Retail');
            insert into DBA.ARTableNames (ID, GroupA_Caption) values (1, 'Channel');
            insert into DBA.ARCustomer (CustID, GL_GroupID, GroupA_ID, CreditStatus, IgnoreCL_, BlockAR_, BlockSO_) values
                ('ANNA', 'HERE', 'R', 1, 0, 0, 0), ('BUDI', 'EAST', '', 2, 1, 1, 0), ('CITRA', '', '', 0, 0, 0, 1);)");
    }
};
ON_BOTH_ENGINES(CustomerList);

TEST_P(CustomerList, IsLimitedByTheSettingAndGuardedByItsRights) {
    // Setting 1 keeps ANNA, whose group holds E1, and drops both BUDI of EAST and the groupless
    // CITRA. Setting 2 offers nobody.
    for (const auto& [setting, expected] : {std::pair{"0", "ANNA BUDI CITRA"}, {"1", "ANNA"}, {"2", ""}}) {
        company.configure("ZRV_Customer_UserLimited", setting);
        EXPECT_EQ(offered(clerk, SELECTCUSTOMER_TRF, "Cust ID"), expected);
    }
    // Losing right 0 is enough to keep the list shut: the clerk gets a message and the caller gets
    // Cancelled.
    grantAllBut("CLERK", "TARCustomer", {0});
    EXPECT_NE(clerk.open(SELECTCUSTOMER_TRF, Request::Select).message(), "");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
}

TEST_P(CustomerList, ShowsTheHighlightedCustomerAndRefusesNone) {
    const auto shown = [&] {
        return clerk.text("?CREDITSTATUS") + "," + clerk.text("?ARC11:DESCRIPTION") +
               (clerk.visible("?IGNORE") ? ",ignore" : "") + (clerk.canUse("?ADVANCE") ? ",AR" : "") +
               (clerk.canUse("?SALESHISTORY") ? ",SO" : "");
    };
    // The customer in CustTaxTo decides the first highlight, so BUDI is shown before ANNA, who
    // stands one row above.
    clerk.onThread([] { INT4.CustTaxTo = "BUDI"; }).open(SELECTCUSTOMER_TRF, Request::Select);
    EXPECT_EQ(clerk.headers().back() + clerk.text("?STRING1"), "ChannelChannel");
    EXPECT_FALSE(clerk.visible("?STRING2"));
    EXPECT_TRUE(clerk.visible("?ARC8:DESCRIPTION"));
    EXPECT_EQ(shown(), "Doubthful,,ignore,SO");
    clerk.key(Key::Up);
    EXPECT_EQ(shown(), "Normal,Retail,AR,SO");
    clerk.type("?LOCATOR", "c");
    // CITRA's credit status 0 reads as a closed account, and BlockSO_ 1 takes the sales history
    // button away while the advance button stays usable.
    EXPECT_EQ(shown(), "Account Closed,,AR");
    clerk.key(Key::Enter).onThread([] { EXPECT_EQ(ARC7.CustID, "CITRA"); });
    EXPECT_EQ(clerk.response(), Response::Completed);

    company.run("update DBA.ARTableNames set GroupA_Caption='';");
    clerk.open(SELECTCUSTOMER_TRF, Request::Select);
    EXPECT_EQ(clerk.headers().back(), "");
    EXPECT_FALSE(clerk.visible("?STRING1"));
}

TEST_P(CustomerList, OpensTheCustomersAccountsAndOrders) {
    company.run(R"(
        insert into DBA.RPTransHdr (SiteID, Sys, EntityID, CustID, TrNo, TransCode, Outstanding) values
            ('MAIN', 1, 'E1', 'ANNA', 'PAID', 3, 0), ('MAIN', 2, 'E1', 'ANNA', 'OPEN', 3, 5.0),
            ('MAIN', 3, 'E1', 'ANNA', 'ADVANCE', 2, -1.0), ('MAIN', 4, 'E1', 'BUDI', 'BUDI', 3, 5.0),
            ('MAIN', 5, 'E2', 'ANNA', 'EAST', 3, 5.0);
        insert into DBA.PSTransHdr (SiteID, Sys, EntityID, CustID, TrNo, TrDate, TransCode) values
            ('MAIN', 1, 'E1', 'ANNA', 'SERVED', '2026-01-01', 52), ('MAIN', 2, 'E1', 'ANNA', 'WAITING', '2026-01-02', 52);
        insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty) select SiteID, Sys, 1, 'BOLT', 1.0, 1.0 from DBA.PSTransHdr;
        insert into DBA.INTransHdr (SiteID, Sys, TransCode) values ('MAIN', 1, 20);
        insert into DBA.INTransDtl (SiteID, Sys, LineNo, TransCode, Qty, OrderNo, OrderLineNo) values ('MAIN', 1, 1, 21, 1.0, 'SERVED', 1);)");
    const std::pair<const char*, Clerk::Texts> cases[] = {{"?CUSTSTATEMENT", {"PAID", "OPEN", "ADVANCE"}},
                                                          {"?ADVANCE", {"ADVANCE"}},
                                                          {"?OUTSTANDING", {"OPEN"}},
                                                          {"?SALESHISTORY", {"SERVED", "WAITING"}},
                                                          {"?OUTSTANDINGORDER", {"WAITING"}}};
    clerk.open(SELECTCUSTOMER_TRF, Request::Select);
    for (const auto& [button, numbers] : cases) {
        EXPECT_EQ(clerk.press(button).column("No"), numbers) << button;
        EXPECT_FALSE(clerk.visible("?SELECT"));
        // Esc goes back to the customer list, where the next button has to be pressed.
        clerk.key(Key::Esc);
    }
}

}  // namespace
}  // namespace stock
