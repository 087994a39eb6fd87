#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/layout.h"

namespace stock {

/// The rows of a list that are on the screen. The rest stay in the database.
struct ListPage {
    static constexpr int noRow = -1;

    /// A value for each of the list's columns, hidden ones included.
    std::vector<std::vector<Value>> rows;
    int selected = noRow;
    /// How many rows the front end has room for.
    int capacity = 20;
    bool atStart = true;
    bool atEnd = true;
    int sortColumn = -1;
    bool descending = false;
};

/// What a missing access right takes from a control. It lies over the control's own flags, so no rule can undo it
/// and giving it back disturbs no rule.
struct Withheld {
    bool sight = false;
    bool use = false;
    bool typing = false;
    std::vector<FieldRef> columns;
};

/// A control of an open window. It shows its field as it stands whenever the window waits for the user, and the
/// field holds what was typed before any rule runs: nothing needs to be copied or redisplayed.
class Control {
public:
    Control(Element definition, Control* parent);

    ControlKind kind() const { return traits_.kind; }
    const std::string& name() const { return traits_.name; }
    const ControlTraits& traits() const { return traits_; }
    Control* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }

    // The control's own flags, with what is withheld.
    bool hidden() const { return traits_.hidden || withheld.sight; }
    bool disabled() const { return traits_.disabled || withheld.use; }
    bool readOnly() const { return traits_.readOnly || withheld.typing; }
    // With the flags of its groups and tabs.
    bool visible() const;
    bool enabled() const;
    /// Visible, and not on a tab that lies behind another.
    bool onScreen() const;
    /// Whether the user could work it, once its tab is in front.
    bool takesInput() const;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    void setVisible(bool visible) { traits_.hidden = !visible; }
    void setEnabled(bool enabled) { traits_.disabled = !enabled; }
    void setReadOnly(bool readOnly) { traits_.readOnly = readOnly; }
    void setSkipped(bool skipped) { traits_.skipped = skipped; }
    void setRequired(bool required) { traits_.required = required; }
    void setPicture(Picture picture) { traits_.picture = picture; }
    /// For a control whose field belongs to the mechanism that works it, not to the window's definition.
    void bind(FieldRef field) { traits_.field = field; }
    void setCaption(std::string caption) { traits_.caption = std::move(caption); }
    /// Untranslated, as rules compare it.
    const std::string& caption() const { return traits_.caption; }

    /// Whether it is an entry, a text box, a check box or a drop list.
    bool editsField() const;
    /// The field through its picture.
    std::string shownValue() const;

    /// The column of a list that shows the field.
    ListColumn& column(FieldRef field);
    bool showsColumn(std::size_t column) const;
    std::string cellText(std::size_t row, std::size_t column) const;

    /// The tab of a sheet that is in front; null when all are hidden.
    Control* currentTab() const;
    /// Puts in front every tab that the control lies on.
    void bringToFront();

    /// The row of a drop list that its field holds; negative when none does.
    int chosen() const;
    void choose(int row);

    Withheld withheld;
    ListPage page;
    /// The rows of a drop list.
    std::vector<std::string> choices;

private:
    ControlTraits traits_;
    Control* parent_;
    std::vector<std::unique_ptr<Control>> children_;
    Control* frontTab_ = nullptr;
    int lastChosen_ = -1;
};

}  // namespace stock
