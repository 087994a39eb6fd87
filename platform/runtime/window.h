#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/control.h"
#include "platform/runtime/front_end.h"

namespace stock {

enum class EventKind {
    OpenWindow,
    CloseWindow,
    GainFocus,     ///< The user is back from a child window or from another program.
    Refresh,       ///< Asks the lists to read their rows again.
    Accepted,      ///< An entry was edited and left, a button pressed, a box ticked, or drop-list row `number` chosen.
    Selected,      ///< The control got the focus.
    NewSelection,  ///< A list is on another row, or a sheet on another tab.
    AlertKey,      ///< A `key` that the window has no use of its own for; the control is the one with the focus.
    RowChosen,     ///< Row `number` of a list's page was clicked.
    HeaderClick,   ///< The header of a list's column `number` was clicked.
    Scroll,        ///< A list is to move by `number` rows.
    Resize,        ///< A list's page has another capacity.
};

struct Event {
    EventKind kind = EventKind::Refresh;
    Control* control = nullptr;
    Key key = Key::None;
    int number = -1;
};

using ControlNames = std::vector<std::string>;

/// An open window: its controls, its focus and its queue of events. It knows no toolkit.
class Window {
public:
    explicit Window(WindowDefinition definition);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window whose event loop the calling thread is in; null outside any.
    static Window* innermost();

    /// Untranslated.
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const Control& root() const { return root_; }
    /// Every control, in reading order.
    const std::vector<Control*>& controls() const { return controls_; }

    /// A name that the window does not have is a fault of the program, and halts the window.
    Control& operator[](std::string_view name) const;
    Control* find(std::string_view name) const;
    void show(const ControlNames& names) { setVisible(names, true); }
    void hide(const ControlNames& names) { setVisible(names, false); }
    void enable(const ControlNames& names) { setEnabled(names, true); }
    void disable(const ControlNames& names) { setEnabled(names, false); }
    void setVisible(const ControlNames& names, bool visible);
    void setEnabled(const ControlNames& names, bool enabled);

    /// Where the user left the focus: it moves only when the posted events have run.
    Control* focus() const { return focus_; }
    bool hasFocus(std::string_view name) const { return focus_ == &(*this)[name]; }
    /// Asks for the focus and brings the control's tab to the front. The last request wins; a control that takes no
    /// input passes the focus on.
    void select(std::string_view name);
    void selectFirst();

    /// Posted events run first in, first out, after the current one, and wait while a child window is open.
    void post(Event event) { posted_.push_back(event); }
    void post(EventKind kind, std::string_view control) { post({kind, &(*this)[control]}); }
    /// Reaches hidden and read-only entries and those disabled only through a group, but no button that is out of use.
    void postAccept(std::string_view control) { post(EventKind::Accepted, control); }
    void postClose() { post({EventKind::CloseWindow}); }

    /// The key that recalls a field from the record last saved in the form; what is being typed gives way to it.
    void setHistoryKey(Key key) { historyKey_ = key; }
    Key historyKey() const { return historyKey_; }

    /// The key, on that control, is a press of the button: nothing happens while the button is hidden or disabled.
    void bindKey(std::string_view control, Key key, std::string_view button);

    /// The next event, from the queue or else from the user. Nothing when the program ends.
    std::optional<Event> nextEvent();
    /// Drops what the user's input had still to do after its typed text was accepted.
    void interruptInput() { rest_.reset(); }
    /// How often the window has waited for the user.
    int waits() const { return waits_; }

    /// Makes a window the innermost for as long as it lives.
    class Running {
    public:
        explicit Running(Window& window);
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running();

    private:
        Window& window_;
        Window* outer_;
    };

private:
    struct KeyBinding {
        const Control* control;
        Key key;
        Control* button;
    };

    void index(Control& control);
    void settleFocus();
    void moveFocus(Control* control);
    Control* tabStopFrom(const Control* start, int step) const;
    Control* buttonWith(ButtonRole role) const;
    std::vector<Control*> answeringTo(int letter) const;

    void receive(Input input);
    bool cancels(const Input& input) const;
    void acceptTyped(const std::string& text);
    void act(const Input& input);
    void takeKey(Key key);
    void takeLetter(int letter);
    void press(Control* control);
    void choose(Control& control, int number);
    void turnTo(Control& tab);
    void turnTab(int step);

    std::string title_;
    Control root_;
    std::vector<Control*> controls_;
    /// By the names that the controls hold: a window's controls stay where they were made.
    std::unordered_map<std::string_view, Control*> byName_;
    std::vector<KeyBinding> bindings_;
    std::deque<Event> posted_;
    std::optional<Input> rest_;
    Control* focus_ = nullptr;
    Control* requested_ = nullptr;
    Key historyKey_ = Key::History;
    int waits_ = 0;
};

/// The calling thread's turn, which changes whenever the thread waits for the user, in a window or in a box, and when
/// its last window ends; nothing while it waits or when no window runs on it. What a turn has read may serve the rest
/// of that turn: a change that another user makes meanwhile is seen at the next turn, as it would be had it come a
/// moment later.
std::optional<std::uint64_t> currentTurn();

/// Ends the calling thread's turn for as long as it lives: the thread waits for the user.
class UserWait {
public:
    UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;
    ~UserWait();
};

}  // namespace stock
