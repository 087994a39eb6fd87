#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/window_manager.h"

namespace stock {

/// What a window keeps from a user who lacks a right.
struct Restriction {
    struct HiddenColumn {
        std::string list;
        FieldRef field;
    };
    ControlNames hides;
    ControlNames disables;
    ControlNames makesReadOnly;
    std::vector<HiddenColumn> hidesColumns;
    /// Once in force, it stays so until the window is opened again, whatever rights are granted meanwhile.
    bool lastsTheOpening = false;
};

/// Guards a window: without "Access" it does not open, Ctrl+F8 opens the rights editor, and the rights are fetched
/// again whenever the window regains the focus. Restrictions lie over the controls' own flags (see Withheld), so the
/// window's rules may enable and show as they please. Construct it before the window's other mechanisms.
class WindowRights {
public:
    /// `actions` is "Access|Insert|…": a slot's number is its bit. The access name is the window's procedure name,
    /// unless another is given.
    WindowRights(WINDOWMANAGER& window, std::string_view actions, std::string_view accessName = {});
    WindowRights(const WindowRights&) = delete;
    WindowRights& operator=(const WindowRights&) = delete;

    /// An action that the window does not have is a fault of the program, and halts the window.
    bool granted(std::string_view action) const;
    /// Refuses silently without the right.
    Refusal need(std::string_view action) const { return granted(action) ? none : silently(); }

    void without(std::string action, Restriction restriction);
    /// Every event of the control ends with the rights fetched again, as when the window regains the focus.
    void fetchAfterEventsOf(std::string_view control);
    /// For what depends on more than one right, or on the user's level. It is asked after every event.
    void restrictWhile(std::function<bool()> applies, Restriction restriction);

private:
    struct Case {
        std::function<bool()> applies;
        Restriction restriction;
        bool stuck = false;
    };

    void FetchRights();
    void ApplyRights();
    void RightsHotKey();

    WINDOWMANAGER& window_;
    std::string accessName_;
    std::vector<std::string> slots_;
    std::uint32_t mask_ = 0;
    std::vector<Case> cases_;
    /// The restrictions that lie over the controls now; nothing is laid anew while they stay the same.
    std::optional<std::vector<const Restriction*>> inForce_;
};

bool isSupervisor();

}  // namespace stock
