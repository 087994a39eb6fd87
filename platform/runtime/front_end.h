#pragma once

#include <optional>
#include <string>

#include "platform/runtime/message.h"

namespace stock {

class Control;
class Window;

enum class Key {
    None,
    Tab,
    BackTab,
    Enter,
    Esc,
    Insert,
    Delete,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    DoubleClick,
    NextTab,      ///< Ctrl+Tab, Ctrl+PageDown, or Right on the tabs.
    PreviousTab,  ///< Ctrl+Shift+Tab, Ctrl+PageUp, or Left on the tabs.
    History,      ///< Ctrl+': the value of the record last saved in this form.
    CtrlH,        ///< The same in the few forms that recall with Ctrl+H instead.
    CtrlF8,
};

/// One thing that the user did. The window, not the front end, decides where the focus goes and what a key means.
struct Input {
    enum class Kind {
        Key,       ///< `key`, on the control that has the focus.
        Letter,    ///< Alt and the letter in `number`.
        Focus,     ///< A click into `control`.
        Press,     ///< A button or a check box.
        Choose,    ///< Row `number` of a drop list or of a list's page, or child `number` of a sheet.
        Sort,      ///< A click on the header of a list's column `number`.
        Scroll,    ///< A list, by `number` rows; negative is up.
        Close,     ///< The close box.
        Resize,    ///< A list now has room for `number` rows.
        Activate,  ///< The user came back to the window from another.
        Quit,      ///< The program ends: the window closes without a question.
    };

    Kind kind = Kind::Key;
    Key key = Key::None;
    Control* control = nullptr;
    int number = 0;
    /// The text of the entry that has the focus, if the user edited it. It is accepted first, and the rest of the input
    /// is dropped if a rule then shows a box or moves the focus. Resize and Activate never carry it: the edit goes on.
    std::optional<std::string> typed;
};

/// Shows one thread's windows and feeds them the user's input. Every call comes on that thread, which does nothing else
/// until the call returns; so meanwhile, and only then, another thread may read the window and its fields.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    /// Shows the window as it stands, above the thread's other windows, and waits for the user.
    virtual Input await(const Window& window) = 0;
    /// Shows the box, whose texts are translated already, and waits for the user. `over` is the innermost window if
    /// that has been shown, else null.
    virtual Answer ask(const Message& message, const Window* over) = 0;
    /// A window that was shown has closed.
    virtual void close(const Window& window) = 0;
};

/// Makes a front end the calling thread's for as long as it lives.
class ThreadFrontEnd {
public:
    explicit ThreadFrontEnd(FrontEnd& frontEnd);
    ThreadFrontEnd(const ThreadFrontEnd&) = delete;
    ThreadFrontEnd& operator=(const ThreadFrontEnd&) = delete;
    ~ThreadFrontEnd();
};

/// The calling thread's. Where there is none, boxes go to the standard error and windows close at once.
FrontEnd& frontEnd();

}  // namespace stock
