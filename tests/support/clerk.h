#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/globals.h"
#include "platform/host/request.h"
#include "platform/records/documents.h"
#include "platform/runtime/window.h"
#include "tests/support/company.h"

namespace stock {

/// A user at the real windows, on a thread of their own with its own buffers and connection.
///
/// Each action goes to the window on top and returns when the program waits again. The test fails when a user could not
/// have done it, and when a box comes up that the test does not read with message() or answer(). A control on another
/// tab is reached by turning to that tab.
class Clerk {
public:
    using Texts = std::vector<std::string>;

    explicit Clerk(const Company& company, std::string_view login = "CLERK") : Clerk(company.location(), login) {}
    Clerk(const std::string& database, std::string_view login);
    Clerk(const Clerk&) = delete;
    Clerk& operator=(const Clerk&) = delete;
    /// Quits whatever is still open.
    ~Clerk();

    /// Calls a window procedure, as the host's menu does. No window may be open.
    Clerk& open(std::function<void()> procedure, Request request = Request::None);
    /// Runs `work` on the clerk's thread, to set or read its buffers and GLO, whether or not a window is open.
    Clerk& onThread(const std::function<void()>& work);

    /// Types over the entry's text and presses Tab, or another key.
    Clerk& type(std::string_view entry, std::string_view text, Key then = Key::Tab);
    /// A button, or a check box to turn it over.
    Clerk& press(std::string_view control);
    Clerk& key(Key key);
    Clerk& alt(char letter);
    /// Clicks into a control, or on a tab.
    Clerk& click(std::string_view name);
    /// Picks the row of a drop list.
    Clerk& choose(std::string_view dropList, std::string_view text);
    /// Highlights the first row in which a cell reads `text`, paging from the top if it is not on the screen.
    Clerk& highlight(std::string_view text, std::string_view name = "?LIST");
    Clerk& clickHeader(std::string_view header, std::string_view name = "?LIST");
    /// Comes back to the window from another program.
    Clerk& activate();
    /// Anything else that a front end can send.
    Clerk& send(Input input);

    /// The text of the box that is up, which is then dismissed with OK; empty when there is none.
    std::string message();
    /// The same with title and icon.
    Message box();
    /// Answers the question that is up, and gives its text.
    std::string answer(Answer answer);
    Clerk& yes();
    Clerk& no();
    bool boxIsUp() const;
    /// Whether the box that is up asks for an answer.
    bool questionIsUp() const;
    /// The box that is up, left unanswered; empty when there is none.
    std::optional<Message> shownBox() const;

    /// How many windows are open.
    int depth() const;
    /// Of the procedure last opened, once it has returned; None until then.
    Response response() const;
    /// The window on top.
    const Window& window() const;
    /// As the user reads it; empty when no window is open.
    std::string title() const;
    std::string focus() const;
    const Control& operator[](std::string_view control) const { return named(control); }
    /// What a control shows: its value, or its translated caption.
    std::string text(std::string_view name) const;
    bool visible(std::string_view control) const { return (*this)[control].visible(); }
    /// Whether the user can work it.
    bool canUse(std::string_view control) const { return (*this)[control].takesInput(); }

    /// The cells of one column of the page on the screen. An icon reads "*".
    Texts column(std::string_view header, std::string_view name = "?LIST") const;
    /// That column's cell in the highlighted row.
    std::string cell(std::string_view header, std::string_view name = "?LIST") const;
    /// The headers of the columns that are shown.
    Texts headers(std::string_view name = "?LIST") const;

private:
    class Desk;

    Control& named(std::string_view name) const;
    Control& reach(std::string_view name);
    bool highlightOnPage(Control& list, std::string_view text);

    std::unique_ptr<Desk> desk_;
};

/// Puts the document and its first line in this thread's buffers and names them in the globals, as a document's
/// window leaves them for the outside windows that it opens.
void takeFirstLineOf(const INTRANSHDR& document);

/// `class DebitLine : public WindowTest {}; ON_BOTH_ENGINES(DebitLine);`
class WindowTest : public DatabaseTest {
protected:
    Clerk clerk{company};
};

}  // namespace stock
