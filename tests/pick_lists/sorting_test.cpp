/*
 * Runs the pick lists through their sort orders and checks where the sort button stands among the
 * controls. The first test applies every order offered by every list named in it and searches
 * once, expecting no message; the second compares the order of the sort controls with the path
 * that Tab takes. Neither plants rows, since statements and layout are what count.
 */
#include <algorithm>

#include "platform/records/documents.h"
#include "src/accounting/account_lists.h"
#include "src/adjustment/credit/pick_lists.h"
#include "src/adjustment/debit/pick_lists.h"
#include "src/transfer/intersite/pick_lists.h"
#include "src/transfer/location/pick_lists.h"
#include "src/transfer/receipt/pick_lists.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

class PickListOrders : public WindowTest {};
ON_BOTH_ENGINES(PickListOrders);

// Each order is a statement of its own, and an engine that does not take it brings up a box.
TEST_P(PickListOrders, EveryListCanBeSearchedInEveryOrderItOffers) {
    // A new pick list has to be added here by hand to be covered. Lists that take arguments are
    // wrapped in lambdas to fit the common type.
    const std::function<void()> lists[] = {
        SELECTCOAID,
        SELECT_CONTRAACCLIST,
        [] { SELECT_CONTRAACCLIST_FILTER(0, 1); },
        SELECTLOCATION_DBADJ,
        SELECTLOCATION_DBADJ_NC,
        SELECTLOCATION_ITEMBALCRADJ,
        SELECTLOCATION_ITEMBALCRADJ_NC,
        SELECTLOCATION_SERVICESCRADJ,
        [] { SELECT_ADJIN("MAIN", "E1", Date::today()); },
        [] { SELECTLOCATION_TRF(1); },
        [] { SELECTLOCATION_TRF2(1); },
        SELECTLOCATION_ITEMBALTRF,
        SELECTLOCATION_ITEMBALTRF_NC,
        [] { SELECTITEM_ITEMBAL(1); },
        [] { SELECTITEM_ITEMBALBC(1); },
        SELECTNO_OUTSTANDSO20,
        SELECTCUSTOMER_TRF,
        SELECT_RO,
        SELECTLOCATION_TRO,
        SELECTLINE_OUTSTANDRO,
        SELECT_ROT,
        SELECT_ROT2,
        SELECTLOCATION_TROR,
        SELECTLINE_OUTSTANDROT,
    };
    // The lists read site, entity, period and item from the session, so these are set before the
    // first one opens.
    clerk.onThread([] {
        INT4.SiteID = INT2.SiteID = "MAIN";
        INT4.EntityID = "E1";
        INT2.PeriodID = 2;
        INT2.ItemID = "BOLT";
    });
    for (const auto& list : lists) {
        // The choices are copied, so the loop does not depend on the control while sorting changes
        // the window.
        const Clerk::Texts orders = clerk.open(list, Request::Select)["?SORTLIST"].choices;
        for (const std::string& order : orders)
            EXPECT_EQ(clerk.choose("?SORTLIST", order).press("?SORTBUTTON").type("?LOCATOR", "1").message(), "")
                << clerk.title() << " by " << order;
        // Leaving with Esc must count as cancelled even after sorting and searching.
        EXPECT_EQ(clerk.key(Key::Esc).response(), Response::Cancelled);
    }
}

TEST_P(PickListOrders, TheSortButtonStandsWhereItsListNumbersIt) {
    using Texts = Clerk::Texts;
    // Also serves as the set of names by which the loop below picks the three sort controls out of
    // the window.
    const Texts last{"?QMBSORTPROMPT", "?SORTLIST", "?SORTBUTTON"};
    const Texts beforePrompt{"?SORTBUTTON", "?QMBSORTPROMPT", "?SORTLIST"};
    const Texts beforeChoices{"?QMBSORTPROMPT", "?SORTBUTTON", "?SORTLIST"};
    const std::pair<std::function<void()>, Texts> lists[] = {
        {SELECTLOCATION_ITEMBALCRADJ, beforePrompt},
        {SELECTLOCATION_ITEMBALCRADJ_NC, beforePrompt},
        {SELECTLOCATION_SERVICESCRADJ, last},
        {SELECTLOCATION_ITEMBALTRF, last},
        {SELECTLINE_OUTSTANDRO, beforeChoices},
        {SELECTLINE_OUTSTANDROT, beforeChoices},
        {SELECT_RO, last},
    };
    for (const auto& [list, order] : lists) {
        const Window& window = clerk.open(list, Request::Select).window();
        SCOPED_TRACE(clerk.title());
        Texts inOrder;
        for (const Control* control : window.controls())
            if (std::ranges::find(last, control->name()) != last.end()) inOrder.push_back(control->name());
        // Checks the order in which the window holds its controls, prompt included.
        EXPECT_EQ(inOrder, order);
        // Tab passes the prompt by.
        const bool buttonFirst = order.front() == "?SORTBUTTON" || order[1] == "?SORTBUTTON";
        // Puts the focus on the locator, from which the two Tab steps are counted.
        clerk.click("?LOCATOR");
        EXPECT_EQ(clerk.key(Key::Tab).focus(), buttonFirst ? "?SORTBUTTON" : "?SORTLIST");
        EXPECT_EQ(clerk.key(Key::Tab).focus(), buttonFirst ? "?SORTLIST" : "?SORTBUTTON");
        clerk.key(Key::Esc);
    }
}

}  // namespace
}  // namespace stock
