/*
 * Holds what the views of controls have in common: focus, visibility, placing and the usual
 * widths. refresh() copies the shared state from the control and then calls the derived view's
 * read(); place() works later from extent() and the widget, without touching the control.
 */
#include "platform/desktop/control_view.h"

#include <algorithm>

#include "platform/desktop/look.h"
#include "platform/runtime/language.h"

namespace stock::desktop {
namespace {

// In characters. Pictures allow for far more than is ever typed.
constexpr int widestText = 32;
constexpr int widestNumber = 17;
constexpr int narrowestCut = 14;
constexpr int dateWidth = 10;
constexpr int timeWidth = 8;

int usualCharacters(const Picture& picture) {
    switch (picture.kind()) {
        case Picture::Kind::Date: return dateWidth;
        case Picture::Kind::Time: return timeWidth;
        // A picture of 30 digits still gets the room of 17 characters.
        case Picture::Kind::Number: return std::min(picture.width(), widestNumber);
        default: return picture.width() == 0 ? widestText : std::min(picture.width(), widestText);
    }
}

}  // namespace

ControlView::ControlView(Control& control, ControlPane& pane, QWidget* widget)
    : pane_(pane), control_(&control), widget_(widget) {
    widget->setObjectName(toQt(control.name()));
    // The window decides where the focus goes, so no click and no key may move it.
    widget->setFocusPolicy(Qt::NoFocus);
}

void ControlView::refresh(bool focused, bool undisturbed) {
    visible_ = control_->visible();
    // Must be worked out before focused_ is overwritten, since it needs the focus of the previous
    // refresh.
    inUse_ = undisturbed && focused && focused_;
    focused_ = focused;
    widget_->setEnabled(control_->enabled());
    widget_->setToolTip(plainTip(toQt(translated(control_->traits().tip))));
    // Comes last, because read() may ask focused() and inUse().
    read(*control_);
}

void ControlView::place(const QRect& room, Places& places) const {
    const auto taken = [](const Span& span, int offered) {
        // Wanting 80 of 200 offered, a span takes 80 without a claim and 200 with one.
        return span.claim == Claim::None ? std::min(span.wanted, offered) : offered;
    };
    const Extent needs = extent();
    places[widget_] = {room.topLeft(), QSize(taken(needs.width, room.width()), taken(needs.height, room.height()))};
}

Span valueWidth(const Picture& picture, int characters) {
    // Zero leaves the width to the picture. A text of 30 characters may shrink to 14; numbers,
    // dates and times keep their full width.
    if (characters == 0) characters = usualCharacters(picture);
    const bool canBeCut = picture.kind() == Picture::Kind::Text;
    return {widthFor(canBeCut ? std::min(characters, narrowestCut) : characters), widthFor(characters)};
}

Qt::Alignment alignmentOf(const Picture& picture) {
    return Qt::AlignVCenter | (picture.kind() == Picture::Kind::Number ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace stock::desktop
