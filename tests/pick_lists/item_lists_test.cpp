/*
 * Checks which items the transfer and adjustment lists offer, and which of several lists a chooser
 * opens. The fixture gives the items balances and blocks at two locations; the tests then set
 * session values such as the location, the line kind or the barcode mode before opening a list,
 * because the lists take their conditions from there. Rows, titles and the first sort order tell
 * which list came up.
 */
#include <gmock/gmock.h>

#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "src/adjustment/pick_lists.h"
#include "src/transfer/location/pick_lists.h"
#include "tests/support/offers.h"

namespace stock {
namespace {

using testing::ElementsAre;

class ItemLists : public WindowTest {
protected:
    ItemLists() {
        // LIFO is blocked, LOT has item group -1 and VOLUME has a balance in period 3 alone, so
        // none of them may appear. FIFO has a balance row of zero, which is what separates the
        // stock-only cases from the others.
        company.run(R"(
            insert into DBA.INItemBalance (ItemID, LocationID, PeriodID, EndQty) values
                ('BOLT', 'MAIN-A', 2, 5.0), ('FIFO', 'MAIN-A', 2, 0), ('LIFO', 'MAIN-A', 2, 1.0), ('LOT', 'MAIN-A', 2, 1.0),
                ('STD', 'MAIN-A', 2, 1.0), ('VOLUME', 'MAIN-A', 3, 1.0), ('BOLT', 'MAIN-MINUS', 2, -1.0);
            update DBA.INItem set Blocked=1 where ItemID='LIFO';
            update DBA.INItem set ItemGroupID=-1 where ItemID='LOT';
            update DBA.INItem set GL_GroupID='EAST' where ItemID='STD';
            insert into DBA.INGLGroup (ID) values ('EAST');
            insert into DBA.INGLGroupDtl (ID, EntityID) values ('EAST', 'E2');)");
    }
};
ON_BOTH_ENGINES(ItemLists);

TEST_P(ItemLists, ATransferIsOfferedWhatItsLocationHolds) {
    const struct {
        const char* location;
        int stockOnly;
        // MAIN-MINUS shows that stock means a balance other than zero: BOLT is offered at -1.0.
        // With the limit at 1, STD drops out because its group EAST leads to entity E2, and FIFO
        // stays since stockOnly is 0.
        const char *userLimited, *expected;
    } cases[] = {{"MAIN-A", 1, "0", "BOLT STD"},
                 {"MAIN-A", 0, "0", "BOLT FIFO STD"},
                 {"MAIN-MINUS", 1, "0", "BOLT"},
                 {"MAIN-A", 0, "1", "BOLT FIFO"},
                 {"MAIN-A", 0, "2", ""}};
    for (const auto& each : cases) {
        company.configure("ZRV_Item_UserLimited", each.userLimited);
        clerk.onThread([&] { INT2.LocationID = each.location; });
        // The plain list and its barcode twin must offer the same items in the same order.
        for (void (*list)(int) : {SELECTITEM_ITEMBAL, SELECTITEM_ITEMBALBC})
            EXPECT_EQ(offered(
                          clerk, [&] { list(each.stockOnly); }, "Item ID"),
                      each.expected)
                << &each - cases;
    }
}

TEST_P(ItemLists, ATransferListOpensOnTheLinesItemReadyToSearch) {
    company.configure("IN_ShowCustSuppItemID", "1");
    clerk.onThread([] {
        // Mode 2 brings up the list headed by barcode and mode 1, further down, the one headed by
        // item ID.
        GLO.TRANSFERLOCBC = 2;
        INT2.LocationID = "MAIN-A";
        INT2.ItemID = "STD";
    });
    clerk.open([] { IN_CHOOSE_ITEMTRF(1); }, Request::Select);
    EXPECT_THAT(clerk.headers(), ElementsAre("Barcode", "Item ID", "Description", "Supplier Item ID", "Supplier Desc",
                                             "On Hand Qty", "Unit ID"));
    EXPECT_EQ(clerk.focus() + " " + clerk.cell("Item ID"), "?LOCATOR STD");
    clerk.key(Key::Up).key(Key::Enter).onThread([] { EXPECT_EQ(INI26.Barcode, "1001"); });

    clerk.onThread([] { GLO.TRANSFERLOCBC = 1; }).open([] { IN_CHOOSE_ITEMTRF(1); }, Request::Select);
    EXPECT_EQ(clerk.title() + ", " + clerk.headers().front(), "Select ItemID, Item ID");
    clerk.key(Key::Esc);
}

TEST_P(ItemLists, AnAdjustmentLineGetsTheListThatSuitsIt) {
    company.run(R"(
        insert into DBA.ZKProjects (ProjectID, ProjectItemsOnly) values ('ONLY', 1), ('ANY', 0);
        insert into DBA.ZKProjectItems (ProjectID, ItemID) values ('ONLY', 'FIFO');)");
    // Sets the session values and opens the chooser in one step, then closes the list again so
    // that the next call starts afresh. The sort order in the result tells barcode lists from the
    // others.
    const auto opened = [&](const char* lineKind, const char* project, int transCode) {
        clerk.open(
            [=] {
                GLO.DBADJBC = 2;
                INT2.LineItemKind = lineKind;
                INT4.ProjectID = project;
                INT4.TransCode = transCode;
                IN_CHOOSE_ITEM3();
            },
            Request::Select);
        const std::string shown = clerk.title() + ", " + clerk.text("?SORTLIST");
        clerk.key(Key::Esc);
        return shown;
    };
    // The line kind outweighs the project: T gives the service list although ONLY restricts its
    // items. With kind N, ONLY leads to the project list and ANY does not. The credit line gets
    // the item ID list even though DBADJBC is 2.
    EXPECT_EQ(opened("T", "ONLY", TransCode::Credit), "Select Service Item, Item ID");
    EXPECT_EQ(opened("N", "ONLY", TransCode::Debit), "Select Project Item, Barcode");
    EXPECT_EQ(opened("N", "ANY", TransCode::Debit), "Select Item by Barcode, Barcode");
    EXPECT_EQ(opened("N", "", TransCode::Credit), "Select Item, Item ID");
}

}  // namespace
}  // namespace stock
