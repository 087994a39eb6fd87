// What the Qt front end promises of any window, shown on small ones without a database.
#include <gmock/gmock.h>

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <atomic>

#include "platform/desktop/window_thread.h"
#include "platform/host/window_manager.h"
#include "tests/desktop/typist.h"

namespace stock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps a window thread busy until the test lets it go.
class Hold {
public:
    // Runs on the window thread. The flag is set before the wait, so a test that sees reached()
    // knows that the handler has begun. Once released, a later call returns at once.
    void keep() {
        reached_ = true;
        released_.wait(false);
    }
    bool reached() const { return reached_; }
    // The value changes before the notification, because a waiter that wakes and still finds false
    // goes back to sleep.
    void release() {
        released_ = true;
        released_.notify_all();
    }

private:
    std::atomic<bool> reached_ = false;
    std::atomic<bool> released_ = false;
};

// The windows edit the fixture's own variables, so a test types into a widget and then reads item,
// quantity or note directly.
class Desktop : public testing::Test {
protected:
    /// A form whose item is accepted by the given rule.
    void itemForm(const std::function<void(WINDOWMANAGER&)>& acceptItem) {
        // clang-format off
        WINDOWMANAGER window("Item", {"Item", Column{
            Form{
                Field{"&Item:", entry("?ITEM", item, "@s8")},
                group("?LOTS", {Field{"A much longer label:", entry("?LOT", lot, "@s60").width(60)}}).hidden(),
                Field{"&Qty:", entry("?QTY", quantity, "@n7.2")},
                Field{"&Note:", textBox("?NOTE", note, 6)},
            },
            Buttons{okButton(), cancelButton()},
        }});
        // clang-format on
        window.onAccept("?ITEM", [&] { acceptItem(window); });
        // Run() returns when the form closes, so response stays None for as long as it is open.
        response = window.Run();
    }

    // The rule is moved into the thread's function, since the parameter is gone when this call
    // returns but the form still needs it.
    void openItemForm(std::function<void(WINDOWMANAGER&)> acceptItem = [](WINDOWMANAGER&) {}) {
        thread.emplace([this, acceptItem = std::move(acceptItem)] { itemForm(acceptItem); });
        user.settle();
    }

    // Serves both as a child of the form, when called from its handler, and as the first window of
    // a second thread.
    static void askFor(std::string& text) {
        WINDOWMANAGER("Child", {"Child", Column{entry("?TEXT", text, "@s20"), okButton()}}).Run();
    }

    Typist user;
    std::string item, lot, note;
    Decimal quantity;
    Response response = Response::None;
    Hold hold;
    // Declared last and so destroyed first, while the variables that its window edits still exist.
    std::optional<WindowThread> thread;
};

// The keys are typed before the box and the child exist, and must still reach each of them in
// turn.
TEST_F(Desktop, KeysTypedAheadCrossABoxAndAChildWindowInOrder) {
    bool confirmed = false;
    openItemForm([&](WINDOWMANAGER&) {
        hold.keep();
        confirmed = confirm("New item?", "Item");
        askFor(lot);
    });
    user.keysAhead("BOLT{Tab}").waitUntil([&] { return hold.reached(); });
    // The box takes {Left}{Enter}, the child takes L-0042 and the form gets 12.5 at the end. Until
    // release() the handler stands in keep(), so none of this can be answered yet.
    user.keysAhead("{Left}{Enter}L-0042{Enter}{Tab}12.5{Enter}");
    // The keys that wait have not spilled into the entry of the busy form.
    EXPECT_EQ(user.text("?ITEM"), "BOLT");
    hold.release();
    user.settle();

    EXPECT_TRUE(confirmed);
    EXPECT_EQ(lot, "L-0042");
    EXPECT_EQ(quantity, Decimal::parse("12.5"));
    EXPECT_EQ(response, Response::Completed);
}

TEST_F(Desktop, ABusyThreadNeitherFreezesAnotherNorTakesItsKeyboard) {
    openItemForm([&](WINDOWMANAGER&) {
        hold.keep();
        show(warning("Done at last"));
    });
    user.keysAhead("BOLT{Tab}").waitUntil([&] { return hold.reached(); });

    std::string other;
    const WindowThread second([&] { askFor(other); });
    // Waits for signs of the second window, its title and its focus, because the first thread
    // stays held until release().
    user.waitUntil([&] { return user.title() == "Child"; }).keysAhead("still{Tab}");
    user.waitUntil([&] { return user.focus() == "?OK"; });
    EXPECT_EQ(other, "still");

    hold.release();
    user.settle();
    // The late warning does appear, but with the attribute that keeps it from taking the focus
    // from the window being typed in.
    EXPECT_EQ(thread->topWindow()->windowTitle(), "Warning");
    EXPECT_TRUE(thread->topWindow()->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(Desktop, AWindowUnderABoxIgnoresTheMouseAndTheBoxShowsPlainText) {
    openItemForm([](WINDOWMANAGER&) { show(stop("<b>No</b> &such|item")); });
    // Fetched while the form is in front, so that the click can be aimed at it once the box lies
    // over it.
    QWidget& cancel = user.widget("?CANCEL");
    user.keys("X{Tab}").click(cancel, cancel.rect().center());
    // Tags, ampersand and bar come back as written; as rich text the label would swallow the <b>.
    EXPECT_EQ(user.screenshot("box").message(), "<b>No</b> &such|item");
    EXPECT_EQ(dynamic_cast<QLabel&>(user.widget("message")).textFormat(), Qt::PlainText);
    user.keys("{Esc}");
    // The focus is back in the form, so the click on Cancel under the box did not close it.
    EXPECT_EQ(user.focus(), "?ITEM");
}

TEST_F(Desktop, EditorsAdmitOnlyWhatThePictureDoesAndAClickAcceptsTheEdit) {
    item = "OLD";
    openItemForm();
    // @s8 keeps eight of the nine digits. @n7.2 refuses the minus, the x and the third decimal, so
    // -1x2.345 becomes 12.34. The note holds six characters, and the line break is one of them: 2
    // + 1 + 3.
    user.keys("123456789{Alt+Q}-1x2.345{Alt+N}ab{Enter}cdefg").click("?ITEM");
    EXPECT_EQ(item, "12345678");
    EXPECT_EQ(quantity, Decimal::parse("12.34"));
    EXPECT_EQ(note, "ab\ncde");
    // No {Tab} here: the click on the button has to accept the edit before the form completes.
    user.keys("NEW").click("?OK");
    EXPECT_EQ(item, "NEW");
    EXPECT_EQ(response, Response::Completed);
}

TEST_F(Desktop, AHiddenRowLeavesNoHoleAndTheWindowGrowsWhenItAppears) {
    openItemForm([](WINDOWMANAGER& window) { window.show({"?LOTS"}); });
    // Measured while the lots are hidden: the place where ?QTY stands now is the one that ?LOT
    // must take when it appears.
    const QPoint secondRow = user.widget("?QTY").pos();
    const QSize before = user.window().size();
    user.keys("BOLT{Tab}");

    EXPECT_EQ(user.focus(), "?LOT");
    EXPECT_EQ(user.widget("?LOT").y(), secondRow.y());
    EXPECT_EQ(user.widget("?LOT").x(), user.widget("?ITEM").x());
    EXPECT_GT(user.window().width(), before.width());
    EXPECT_GT(user.window().height(), before.height());
    EXPECT_THAT(user.layoutFaults(), IsEmpty());
}

TEST_F(Desktop, AGuestWindowHoldsItsThreadUntilItIsClosedOrTheProgramEnds) {
    std::atomic<int> closed = 0;
    openItemForm([&](WINDOWMANAGER&) {
        // The sum changes when showOnDesktop() returns, so closed stays 0 while the guest window
        // is open and thus shows that the thread is held.
        closed += showOnDesktop([](QWidget* parent) { return new QWidget(parent, Qt::Dialog); });
    });
    QWidget& form = user.window();
    user.keys("A{Tab}");
    EXPECT_EQ(user.window().parentWidget(), &form);
    EXPECT_EQ(closed, 0);
    user.window().close();
    user.settle().keys("{Alt+I}B{Tab}");
    EXPECT_EQ(closed, 1);
    // The second guest is still open here. Ending the thread must let its call return as well,
    // which makes closed 2, and then cancel the form.
    thread.reset();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(response, Response::Cancelled);
}

TEST_F(Desktop, AListReportsItsRoomAndWhatTheMouseDoes) {
    std::vector<std::string> events;
    int capacity = 0;
    thread.emplace([&] {
        WINDOWMANAGER window(
            "List",
            {"List",
             Column{list("?LIST", headed("Stock", {column("Item", item, "@s30"), column("Qty", quantity, "@n9.2")}))}});
        // A reference, so that the Resize handler below reads the capacity that the list has at
        // that moment.
        ListPage& page = window["?LIST"].page;
        page = {.rows = {{"BOLT", 1}, {"NUT", 2000}}, .selected = 1, .atEnd = false, .sortColumn = 1};
        const auto note = [&](EventKind kind, const std::string& name) {
            // The name is copied, because the parameter is gone by the time an event arrives;
            // events and window outlive the handler.
            window.on(kind, [&, name] { events.push_back(name + std::to_string(window.event().number)); });
        };
        note(EventKind::RowChosen, "row ");
        note(EventKind::HeaderClick, "sort ");
        note(EventKind::Scroll, "scroll ");
        window.on(EventKind::AlertKey,
                  [&] { events.push_back(window.event().key == Key::DoubleClick ? "open" : "key"); });
        window.on(EventKind::Resize, [&] { capacity = page.capacity; });
        window.Run();
    });
    auto& table = dynamic_cast<QTableWidget&>(user.settle().screenshot("list").widget("?LIST"));
    EXPECT_THAT(user.column(1), ElementsAre("1.00", "2,000.00"));

    const int opening = capacity;
    // Room for exactly three more rows, so the reported capacity must rise by three, with no
    // partial row counted.
    user.window().resize(user.window().size() + QSize(0, 3 * table.rowHeight(0)));
    user.settle();
    EXPECT_EQ(capacity, opening + 3);

    // A double click reports two events: first the row that was chosen, then the key that opens
    // it.
    user.doubleClick(*table.viewport(), {20, 5});
    user.click(*table.horizontalHeader(), {table.columnViewportPosition(1) + 20, 30});
    auto& pager = *user.window().findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    // The arrow at the lower end asks for one row, the trough at three quarters of the height for
    // a whole page, which is the capacity.
    user.click(pager, {5, pager.height() - 5}).click(pager, {5, pager.height() * 3 / 4});
    EXPECT_THAT(events, ElementsAre("row 0", "open", "sort 1", "scroll 1", "scroll " + std::to_string(capacity)));
    EXPECT_EQ(user.highlightedRow(), 1) << "only the window moves the highlight";
    // Closes the window while events and capacity still exist, since its handlers refer to these
    // locals.
    thread.reset();
}

}  // namespace
}  // namespace stock
