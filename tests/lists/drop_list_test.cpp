/*
 * Drives a window with two drop-down lists through a simulated clerk, one list joined and
 * filtered, the other held to a range. The tests set the fixture's fields, call open(), and read
 * the same fields back, because the window's controls work on them directly.
 */
#include "platform/host/drop_list.h"

#include <gmock/gmock.h>

#include "platform/records/items.h"
#include "platform/records/transaction_types.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using testing::ElementsAre;

class DropList : public WindowTest {
protected:
    void open() {
        clerk.open([this] {
            WINDOWMANAGER window("Drops", {"Drops", Column{drop("?TYPE", shownType, "@s40"),
                                                           entry("?SET", unitSet, "@s5"), drop("?UNIT", unit, "@s5")}});
            FILEDROPCLASS types(window, "?TYPE", ZKTU, ZKT.Description);
            types.AddRelation(ZKT, sql("ZKT.TrType=ZKTU.TrType"));
            types.SetFilter("ZKT:TransCode=20 and ZKTU:LoginID = Glo:CurrentLogin",
                            Bindings().bind("Glo:CurrentLogin", GLO.CURRENTLOGIN));
            types.AddUpdateField(ZKTU.TrType, type);
            FILEDROPCLASS units(window, "?UNIT", INU3, INU3.UnitID);
            units.AddRange(INU3.UnitSetID, unitSet);

            // Copies type as the rule finds it, which shows that the chosen row's code is stored
            // before the rule runs.
            window.onAccept("?TYPE", [this] { typeSeenByRule = type; });
            // After this reset the units follow the new set: PCS and BOX give way to M3.
            window.onAccept("?SET", [&] { window.Reset(); });
            window.Run();
        });
    }
    void TearDown() override { clerk.key(Key::Esc); }

    std::string type, shownType, typeSeenByRule, unitSet = "PCS", unit;
};
ON_BOTH_ENGINES(DropList);

TEST_P(DropList, OffersTheFilteredRowsAndLeavesTheBuffersAlone) {
    // Parks the shared record on a row of its own, so that any reading done for the list would
    // show as a moved or changed buffer.
    clerk.onThread([] { ZKT.find("DB"); });
    open();
    EXPECT_THAT(clerk["?TYPE"].choices, ElementsAre("Inter-site receipt", "Inter-site transfer", "Location transfer"));
    EXPECT_EQ(type + shownType + unit, "");

    clerk.choose("?TYPE", "Location transfer");
    EXPECT_EQ(typeSeenByRule, "LT");
    clerk.onThread([] { EXPECT_TRUE(ZKT.TrType == "DB" && !ZKT.changed()); });
}

TEST_P(DropList, FollowsTheStoredFieldAndTheRange) {
    // Lower case on purpose: the stored code must still find its row.
    type = "it";
    open();
    EXPECT_EQ(shownType, "Inter-site transfer");
    EXPECT_THAT(clerk["?UNIT"].choices, ElementsAre("PCS", "BOX"));

    clerk.choose("?UNIT", "BOX");
    type = "DB";
    clerk.type("?SET", "M3");
    // DB is not among the offered rows, so the display goes blank, yet the stored type and unit
    // stay as they were.
    EXPECT_EQ(shownType, "");
    EXPECT_THAT(clerk["?UNIT"].choices, ElementsAre("M3"));
    EXPECT_EQ(type + unit, "DBBOX");
}

}  // namespace
}  // namespace stock
