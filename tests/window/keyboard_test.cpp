/*
 * Works sample windows by keys alone and checks where the focus goes, which controls are accepted
 * and in what order, and how the window ends. The entries are bound to plain variables of the
 * fixture, so a test reads what was stored without any table. Rules given to open are added after
 * the one that notes accepted controls and before the window runs. The noted names pile up through
 * a test, also over two windows opened one after the other.
 */
#include <gmock/gmock.h>

#include "platform/host/window_manager.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

using testing::ElementsAre;

/// A window with one control of each sort, which notes the controls that it accepts.
class Keyboard : public testing::Test {
protected:
    void open(std::function<void(WINDOWMANAGER&)> addRules = [](WINDOWMANAGER&) {}) {
        clerk.open([this, addRules = std::move(addRules)] {
            WINDOWMANAGER window("Sample", definition());
            window.on(EventKind::Accepted, [&] { accepted.push_back(window.event().control->name()); });
            addRules(window);
            window.Run();
        });
    }

    // ?SHOWN and ?NOTE are there for Tab to pass over: one is read-only, the other skipped. ?SHOWN
    // shows the same variable as ?ITEM.
    WindowDefinition definition() {
        const Element general = Form{
            Field{"&Item:", entry("?ITEM", item, "@s5")},
            Field{"Shown:", entry("?SHOWN", item, "@s5").readOnly()},
            Field{"Note:", entry("?NOTE", note, "@s9").skipped()},
            group("?GROUP", {Field{"Qty:", entry("?QTY", quantity, "@n10.2"), button("?MORE", "&More")}}),
        };
        return {"Sample", Column{sheet("?SHEET", {tab("?TAB1", "&General", {general}),
                                                  tab("?TAB2", "E&xtra", {check("?TICK", "Tick", ticked)})}),
                                 Buttons{okButton(), cancelButton()}}};
    }

    // Starts at the control that has the focus and ends when Tab comes round to it again, so that
    // control must itself be a Tab stop.
    Clerk::Texts tabOrder() {
        Clerk::Texts order{clerk.focus()};
        while (clerk.key(Key::Tab).focus() != order.front()) order.push_back(clerk.focus());
        return order;
    }

    std::string item, note;
    Decimal4 quantity;
    int ticked = 0;
    Clerk::Texts accepted;
    Company company{Engine::SQLite};
    Clerk clerk{company};
};

TEST_F(Keyboard, TabFollowsTheReadingOrderOfWhatCanBeWorked) {
    open();
    EXPECT_THAT(tabOrder(), ElementsAre("?ITEM", "?QTY", "?MORE", "?OK", "?CANCEL", "?SHEET"));
    // Alt+X turns to the second tab, whose one control then takes the place of the first tab's
    // three; OK, Cancel and the sheet stay in the round.
    clerk.alt('x');
    EXPECT_THAT(tabOrder(), ElementsAre("?TICK", "?OK", "?CANCEL", "?SHEET"));
    EXPECT_EQ(clerk.key(Key::NextTab).focus(), "?ITEM");
    // A letter of its own presses a button but only moves to an entry, so ?MORE is the one control
    // noted. Tabbing through unchanged entries accepted none of them.
    EXPECT_EQ(clerk.alt('m').alt('i').focus(), "?ITEM");
    EXPECT_THAT(accepted, ElementsAre("?MORE"));
}

TEST_F(Keyboard, ALetterThatTwoControlsShareStepsBetweenThemAndPressesNeither) {
    clerk.open([this] {
        WINDOWMANAGER window("Shared", {"Shared", Column{Form{Field{"&Search:", entry("?ITEM", item, "@s5")}},
                                                         Buttons{button("?SELECT", "&Select"), cancelButton()}}});
        window.on(EventKind::Accepted, [&] { accepted.push_back(window.event().control->name()); });
        window.Run();
    });
    EXPECT_EQ(clerk.focus(), "?ITEM");
    // Search and Select both answer to S. From ?ITEM the focus goes to ?SELECT, back, and to
    // ?SELECT again.
    for (const char* control : {"?SELECT", "?ITEM", "?SELECT"}) EXPECT_EQ(clerk.alt('s').focus(), control);
    EXPECT_THAT(accepted, testing::Not(testing::Contains("?SELECT")));
}

TEST_F(Keyboard, EnterAcceptsTheEntryBeforeOkAndEscDoesNot) {
    open();
    EXPECT_EQ(clerk.type("?QTY", "2.5", Key::Enter).response(), Response::Completed);
    open();
    EXPECT_EQ(clerk.type("?QTY", "7", Key::Esc).response(), Response::Cancelled);
    // The 7 left with Esc was not stored, so the 2.5 of the first window stands. The list below
    // covers both windows: ?QTY and ?OK from the first, ?CANCEL from the second.
    EXPECT_EQ(quantity, 2.5_d);
    EXPECT_THAT(accepted, ElementsAre("?QTY", "?OK", "?CANCEL"));
}

TEST_F(Keyboard, EnterDoesNotCompleteAfterTheEntryWasRefused) {
    open([](WINDOWMANAGER& window) { window.onAccept("?ITEM", [] { return Refusal(warning("No."), "?TICK"); }); });
    // The picture @n10.2 has two decimals, so 1.234 is refused before the entry is accepted:
    // quantity stays 0 and ?QTY is not noted.
    EXPECT_NE(clerk.type("?QTY", "1.234", Key::Enter).message(), "");
    EXPECT_EQ(clerk.focus(), "?QTY");
    EXPECT_EQ(quantity, 0);
    EXPECT_EQ(clerk.type("?ITEM", "X", Key::Enter).message(), "No.");
    // The refusal names a control on the other tab, and the focus follows it there.
    EXPECT_EQ(clerk.focus(), "?TICK");
    EXPECT_THAT(accepted, ElementsAre("?ITEM"));
}

TEST_F(Keyboard, PostedAcceptsRunInOrderWithoutMovingTheFocus) {
    std::string focusAtLast;
    open([&](WINDOWMANAGER& window) {
        window.onAccept("?ITEM", [&window] {
            window.disable({"?GROUP", "?NOTE"});
            for (const char* name : {"?QTY", "?MORE", "?NOTE", "?SHOWN"}) window.postAccept(name);
            window.select("?SHOWN");
        });
        window.onAccept("?SHOWN", [&] { focusAtLast = window.focus()->name(); });
    });
    clerk.type("?ITEM", "A");
    // ?MORE and ?NOTE drop out because they are out of use, while ?QTY is still accepted inside
    // its disabled group, and so is the read-only ?SHOWN.
    EXPECT_THAT(accepted, ElementsAre("?ITEM", "?QTY", "?SHOWN"));
    EXPECT_EQ(focusAtLast, "?ITEM");
    // Nothing after ?ITEM on this tab can take the focus any more, so it ends on ?OK.
    EXPECT_EQ(clerk.focus(), "?OK");
}

TEST_F(Keyboard, AKeyDoesNothingWhileItsButtonIsOutOfUse) {
    open([](WINDOWMANAGER& window) {
        window.bindKey("?ITEM", Key::Insert, "?MORE");
        window.onAccept("?MORE", [&window] { window.disable({"?GROUP", "?CANCEL"}); });
    });
    // The first Insert presses ?MORE, which puts itself and ?CANCEL out of use. The second Insert,
    // Esc and the window's own close then have no usable button to work through.
    clerk.key(Key::Insert).key(Key::Insert).key(Key::Esc).send({.kind = Input::Kind::Close});
    EXPECT_THAT(accepted, ElementsAre("?MORE"));
    EXPECT_EQ(clerk.depth(), 1);
}

TEST_F(Keyboard, AFailedGuardDropsTheEventAndAHaltEndsTheWindow) {
    open([](WINDOWMANAGER& window) {
        window.onAccept("?OK", [] { orRefuse(Status(Error{"Broken."})); });
        window.onAccept("?MORE", [] { halt({"Gone."}); });
    });
    EXPECT_EQ(clerk.press("?OK").box().title, "File Error");
    // That this button can still be pressed shows that the failed OK left the window open.
    EXPECT_EQ(clerk.press("?MORE").message(), "Gone.");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
}

}  // namespace
}  // namespace stock
