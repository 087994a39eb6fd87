// Every window of the module and of the siblings that it opens, in both languages. A window is opened as the host or
// its parent window opens it, each of its tabs is turned to and each "..." beside an entry pressed, and whatever a
// rule names that the window lacks, whatever it binds that no record stores, an Alt letter given twice and a text left
// in English fail the test.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "tests/support/clerk.h"
#include "tests/support/every_window.h"
#include "tests/support/failure_box.h"
#include "tests/support/language.h"
#include "tests/support/window_faults.h"

namespace stock {
namespace {

using testing::IsEmpty;

class EveryWindow : public DatabaseTest {
protected:
    void sweep(bool inIndonesian);
    void look(const Opening& opening);
    void inspect(const std::string& where);
    /// Reads a box that is up, and counts one that tells of a failure as a fault; true when there was one.
    bool readBox(const std::string& where);
    void readBoxes(const std::string& where) {
        while (readBox(where)) continue;
    }
    /// Leaves the windows above `depth`, cancelling whatever they hold.
    void leaveTo(int depth, const std::string& where);

    EveryPart parts{company};
    Clerk clerk{company, "SUPER"};
    bool inIndonesian_ = false;
    std::vector<std::string> faults;
    std::set<std::string> names;
    std::set<const Window*> inspected;
};
ON_BOTH_ENGINES(EveryWindow);

bool EveryWindow::readBox(const std::string& where) {
    if (!clerk.boxIsUp()) return false;
    const Message box = *clerk.shownBox();
    if (isFailure(box)) faults.push_back(where + ": " + box.text);
    if (box.isQuestion)
        clerk.no();
    else
        clerk.box();
    return true;
}

void EveryWindow::leaveTo(int depth, const std::string& where) {
    for (int tries = 0; clerk.depth() > depth && tries < 8; ++tries) {
        if (readBox(where)) continue;
        clerk.key(Key::Esc);
        while (clerk.questionIsUp()) clerk.yes();
        readBoxes(where);
    }
    if (clerk.depth() > depth) faults.push_back(where + ": " + clerk.title() + " does not close");
}

void EveryWindow::inspect(const std::string& where) {
    const Window& window = clerk.window();
    if (!inspected.insert(&window).second) return;
    clerk.onThread([&] {
        for (const std::string& fault : faultsOf(window, inIndonesian_))
            faults.push_back((inIndonesian_ ? "id " : "en ") + where + ": " + fault);
        names.merge(controlNames(window));
    });
}

void EveryWindow::look(const Opening& opening) {
    if (clerk.depth() > 0) return faults.push_back(opening.name + ": " + clerk.title() + " is still open");
    clerk.onThread(opening.context).open(opening.procedure, opening.request);
    readBoxes(opening.name);
    if (clerk.depth() == 0) return faults.push_back(opening.name + ": does not open");
    inspected.clear();
    inspect(opening.name);
    const int depth = clerk.depth();
    std::vector<std::string> tabs;
    for (const Control* control : clerk.window().controls())
        if (control->kind() == ControlKind::Tab && !control->name().empty() && control->visible() && control->enabled())
            tabs.push_back(control->name());
    const std::vector<std::string> lookups = lookupsOf(clerk.window());
    for (const std::string& tab : tabs) {
        if (clerk.depth() != depth || !clerk.visible(tab)) continue;
        clerk.click(tab);
        readBox(opening.name + " " + tab);
        inspect(opening.name);
    }
    std::vector<std::pair<std::string, std::function<void(Clerk&)>>> children;
    for (const std::string& lookup : lookups)
        children.emplace_back(opening.name + " " + lookup, [lookup](Clerk& clerk) {
            if (clerk.canUse(lookup)) clerk.press(lookup);
        });
    for (const ChildOpener& child : opening.children)
        children.emplace_back(opening.name + " " + child.button, [child](Clerk& clerk) {
            child.key == Key::None ? clerk.press(child.button) : clerk.key(child.key);
        });
    for (const auto& [where, open] : children) {
        if (clerk.depth() != depth) break;
        open(clerk);
        readBoxes(where);
        if (clerk.depth() > depth) {
            inspect(where);
        } else {
            faults.push_back(where + ": opens nothing");
        }
        leaveTo(depth, where);
    }
    leaveTo(0, opening.name);
}

void EveryWindow::sweep(bool inIndonesian) {
    inIndonesian_ = inIndonesian;
    for (const Opening& opening : parts.openings()) {
        SCOPED_TRACE(opening.name);
        look(opening);
    }
}

/// The control names that rules spell out in the sources, where a name that no window has would only show when its
/// rule runs.
std::set<std::string> namesInRules() {
    const std::regex quoted(R"re("(\?[A-Za-z0-9_:]+)")re");
    std::set<std::string> spelled;
    for (const char* folder : {"src", "platform/host", "platform/siblings", "platform/rights"})
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(std::string(STOCK_PROJECT) + "/" + folder)) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (std::sregex_iterator each(text.begin(), text.end(), quoted), end; each != end; ++each)
                spelled.insert((*each)[1]);
        }
    return spelled;
}

TEST_P(EveryWindow, HasEveryControlThatItsRulesNameInBothLanguages) {
    sweep(false);
    {
        const InIndonesian language;
        sweep(true);
    }
    std::string listed;
    for (const std::string& fault : faults) listed += "\n" + fault;
    EXPECT_THAT(faults, IsEmpty()) << listed;
    for (const std::string& name : namesInRules()) {
        const bool prefix = name.ends_with(':');
        const auto found = names.lower_bound(name);
        EXPECT_TRUE(found != names.end() && (prefix ? found->starts_with(name) : *found == name))
            << name << " is in no window";
    }
}

}  // namespace
}  // namespace stock
