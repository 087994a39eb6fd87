// Every window drawn on the screen, each of its tabs and the windows that its "..." buttons open, in both languages.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <optional>

#include "platform/desktop/window_thread.h"
#include "platform/host/globals.h"
#include "platform/host/working_context.h"
#include "tests/desktop/typist.h"
#include "tests/support/every_window.h"
#include "tests/support/language.h"

namespace stock {
namespace {

// Faults of all windows gather in one list instead of failing at once, so a single run reports
// everything that is wrong in either language.
class EveryWindowOnTheScreen : public testing::Test {
protected:
    /// The window in front as it is, and then each of its tabs. Answers the "..." buttons of the first.
    std::vector<std::string> look(const std::string& name) {
        user.settle();
        while (!user.message().empty()) user.screenshot(name + "-box").keys("{Enter}");
        // Stores a fault together with the name of its screenshot, which tells window, tab and
        // language apart in the final message.
        const auto seen = [&](const std::string& shot) {
            for (const std::string& fault : user.screenshot(shot).layoutFaults()) faults.push_back(shot + ": " + fault);
        };
        seen(name);
        checkTabOrder(name);
        // Read before the tabs are turned: lookups() takes visible buttons, so later it would
        // answer with those of another tab.
        const std::vector<std::string> shown = lookups();
        // Stays 0 without a visible tab bar, and then neither the loop nor the last {Ctrl+Tab}
        // below is carried out.
        int tabs = 0;
        for (const QTabBar* bar : user.window().findChildren<QTabBar*>())
            if (bar->isVisible()) tabs = std::max(tabs, bar->count());
        for (int tab = 1; tab < tabs; ++tab) {
            user.keys("{Ctrl+Tab}");
            seen(name + "-tab" + std::to_string(tab));
            checkTabOrder(name + "-tab" + std::to_string(tab));
        }
        // With three tabs the loop presses twice and this is the third press, which leads from the
        // last tab round to the first, where the listed buttons are.
        if (tabs > 0) user.keys("{Ctrl+Tab}");
        return shown;
    }

    /// Tab goes on in reading order: down the page, or up only to the top of a column further right, and once round
    /// from the last stop to the first. The tabs of a sheet may come anywhere.
    void checkTabOrder(const std::string& name) {
        struct Stop {
            QWidget* widget;
            QRect place;
        };
        std::vector<Stop> stops;
        QWidget& window = user.window();
        // The limit ends the walk if the focus never comes back to the first stop; the stops found
        // until then are still compared.
        for (int pressed = 0; pressed < 60; ++pressed) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != &window) return;
            if (!stops.empty() && focus == stops.front().widget) break;
            // Places are mapped to the window, because positions within different parents could
            // not be compared. A tab bar is passed through but not recorded.
            if (!qobject_cast<QTabBar*>(focus))
                stops.push_back({focus, QRect(focus->mapTo(&window, QPoint()), focus->size())});
            user.keys("{Tab}");
        }
        std::vector<std::string> backwards;
        for (std::size_t at = 0; at < stops.size(); ++at) {
            const Stop& from = stops[at];
            const Stop& to = stops[(at + 1) % stops.size()];
            // Backwards means that the next stop ends above this one and starts no further right
            // than its right edge. From a field at x 10 to 200, a higher stop at x 10 counts,
            // while one at x 300 begins a new column.
            if (to.place.bottom() < from.place.top() && to.place.left() <= from.place.right())
                backwards.push_back(from.widget->objectName().toStdString() + " to " +
                                    to.widget->objectName().toStdString());
        }
        // One step back is the normal return from the last stop to the first. From two on, all are
        // reported, that return included.
        if (backwards.size() > 1)
            for (const std::string& step : backwards) faults.push_back(name + ": Tab goes back from " + step);
    }

    /// What the "..." buttons of the window in front are called.
    std::vector<std::string> lookups() const {
        std::vector<std::string> names;
        for (const QAbstractButton* button : user.window().findChildren<QAbstractButton*>())
            if (button->text() == "..." && button->isVisible() && button->isEnabled())
                names.push_back(button->objectName().toStdString());
        return names;
    }

    // Must stay above the parts, which are built from it: members are constructed in the order of
    // their declaration.
    Company company{Engine::SQLite};
    EveryPart parts{company};
    Typist user;
    std::vector<std::string> faults;
};

TEST_F(EveryWindowOnTheScreen, FitsAndCutsNoCaptionInBothLanguages) {
    // Filled when the second language begins and kept to the end of the test, so English has to
    // come first.
    std::optional<InIndonesian> indonesian;
    for (const std::string language : {"en", "id"}) {
        if (language == "id") indonesian.emplace();
        for (const Opening& opening : parts.openings()) {
            std::string name = opening.name + "-" + language;
            std::replace(name.begin(), name.end(), ' ', '-');
            // Ends with this round of the loop, before the opening that its function refers to
            // gives way to the next.
            const WindowThread thread([&] {
                const ThreadConnection connection(company.connect());
                GLO.adopt(*loadWorkingContext("SUPER"));
                opening.context();
                call(opening.request, opening.procedure);
            });
            const std::vector<std::string> shown = look(name);
            QWidget& window = user.window();
            for (const std::string& lookup : shown) {
                // An earlier lookup that would not close, or a button that is no longer seen,
                // skips the click instead of failing the test.
                if (&user.window() != &window || !user.sees(lookup)) continue;
                user.click(lookup);
                if (&user.window() == &window) continue;
                // The answer is dropped on purpose: "..." buttons inside a looked-up window are
                // not followed any further.
                look(name + lookup);
                // Something may still lie over the lookup, so {Esc} gets up to three tries to
                // bring the first window back.
                for (int tries = 0; tries < 3 && &user.window() != &window; ++tries) user.keys("{Esc}");
            }
            for (const ChildOpener& child : opening.children) {
                if (child.key == Key::CtrlF8)
                    user.turnTo(window).keys("{Ctrl+F8}");
                else
                    user.turnTo(window).click(child.button);
                look(name + (child.key == Key::CtrlF8 ? "-rights" : child.button));
                user.keys("{Esc}");
            }
        }
    }
    std::string listed;
    for (const std::string& fault : faults) listed += "\n" + fault;
    EXPECT_THAT(faults, testing::IsEmpty()) << listed;
}

}  // namespace
}  // namespace stock
