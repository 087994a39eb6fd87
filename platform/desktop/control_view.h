#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/geometry.h"
#include "platform/desktop/pane.h"
#include "platform/runtime/control.h"
#include "platform/runtime/front_end.h"

namespace stock::desktop {

/// The pane of a window, as the views of its controls see it.
class ControlPane : public Pane {
public:
    using Pane::Pane;
    /// Hands the input to the waiting thread, with whatever was typed into the focused entry.
    virtual void send(Input input) = 0;
    void sendInTurn(Input input) {
        inTurn([this, input = std::move(input)] { send(input); });
    }
};

/// Shows one control. The control belongs to another thread, so it is read in refresh() and nowhere else.
class ControlView : public Piece {
public:
    ControlView(Control& control, ControlPane& pane, QWidget* widget);

    /// `undisturbed` says that the user has done nothing since the last refresh.
    void refresh(bool focused, bool undisturbed);
    QWidget& widget() const { return *widget_; }

    bool present() const override { return visible_; }
    /// At the top left of its room, and no larger than it wants unless it has a claim.
    void place(const QRect& room, Places& places) const override;
    /// In the pane's coordinates.
    virtual QRect focusArea() const { return widget_->geometry(); }

    /// True when the view has used the key itself. `meaning` is what it would be to the window.
    virtual bool takeKey(const KeyStroke& /*stroke*/, Key /*meaning*/) { return false; }
    /// Ends the user's edit, if there is one, and answers its text.
    virtual std::optional<std::string> finishEdit() { return std::nullopt; }
    /// What the thread must be told before it is given more input.
    virtual std::optional<Input> news() const { return std::nullopt; }

protected:
    virtual void read(const Control& control) = 0;
    bool focused() const { return focused_; }
    /// It had the focus before, and the user is still at work in it.
    bool inUse() const { return inUse_; }
    Input input(Input::Kind kind, int number = 0) const {
        return {.kind = kind, .control = control_, .number = number};
    }

    ControlPane& pane_;

private:
    Control* control_;
    QWidget* widget_;
    bool visible_ = false;
    bool focused_ = false;
    bool inUse_ = false;
};

/// A view with a widget of the given class, which the pane owns.
template <class Widget>
class ViewOf : public ControlView {
public:
    ViewOf(Control& control, ControlPane& pane) : ControlView(control, pane, new Widget(&pane)) {}

protected:
    Widget& shown() const { return static_cast<Widget&>(widget()); }
};

/// The room for a value: the definition's width, or what is usual for the picture.
Span valueWidth(const Picture& picture, int characters);
Qt::Alignment alignmentOf(const Picture& picture);

using ViewPointer = std::unique_ptr<ControlView>;

ViewPointer labelView(Control& control, ControlPane& pane);
ViewPointer displayView(Control& control, ControlPane& pane);
ViewPointer buttonView(Control& control, ControlPane& pane);
ViewPointer checkView(Control& control, ControlPane& pane);
ViewPointer dropView(Control& control, ControlPane& pane);
ViewPointer entryView(Control& control, ControlPane& pane);
ViewPointer textBoxView(Control& control, ControlPane& pane);
/// The list that its window is for opens larger than one among the fields of a form.
ViewPointer listView(Control& control, ControlPane& pane, bool fillsWindow);
/// The content of a holder is made after its frame, so that it lies above it.
using Content = std::function<Pieces()>;
ViewPointer boxView(Control& control, ControlPane& pane, const Content& content);
/// The content has a piece for each tab.
ViewPointer sheetView(Control& control, ControlPane& pane, const Content& content);

}  // namespace stock::desktop
