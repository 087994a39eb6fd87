// What the user's input means to a window, whichever front end it came from.
#include <algorithm>
#include <cctype>

#include "platform/runtime/language.h"
#include "platform/runtime/window.h"

namespace stock {
namespace {

// Accepts null, so an absent focus or button can be passed without a test.
bool reachable(const Control* control) { return control && control->takesInput() && control->onScreen(); }

// Only the first marked letter counts, and "&&" is a plain ampersand: "Save && E&xit" answers to
// X. A single ampersand at the end marks nothing.
bool hasAltLetter(const std::string& caption, int letter) {
    for (std::size_t at = caption.find('&'); at != std::string::npos && at + 1 < caption.size();
         at = caption.find('&', at + 2)) {
        // Unsigned, because std::toupper() is undefined for negative values other than EOF.
        const auto marked = static_cast<unsigned char>(caption[at + 1]);
        if (marked != '&') return letter > 0 && letter < 128 && std::toupper(marked) == std::toupper(letter);
    }
    return false;
}

}  // namespace

// Splits input that carries typed text into two steps. For a number typed before a click on a
// button, the entry is stored and its Accepted event runs first; then nextEvent() passes the click
// to act(). Input that cancels, or the history key, goes to act() at once and the typed text is
// dropped.
void Window::receive(Input input) {
    const bool editing =
        reachable(focus_) && (focus_->kind() == ControlKind::Entry || focus_->kind() == ControlKind::TextBox);
    if (!input.typed || !editing || cancels(input) || input.key == historyKey_) return act(input);
    const std::string text = *input.typed;
    // Set before acceptTyped(), so that an interruptInput() during that call finds the input to
    // drop. The text was copied first because the input is moved away here.
    rest_ = std::move(input);
    acceptTyped(text);
}

bool Window::cancels(const Input& input) const {
    const auto isCancel = [](const Control* control) {
        return control && control->traits().role == ButtonRole::Cancels;
    };
    if (input.kind == Input::Kind::Letter) {
        // A letter cancels only if the Cancel button alone answers to it, since a shared letter
        // moves the focus and presses nothing.
        const std::vector<Control*> answering = answeringTo(input.number);
        return answering.size() == 1 && isCancel(answering.front());
    }
    if (input.kind == Input::Kind::Press) return isCancel(input.control);
    // Without a Cancel button in reach, the typed text is still accepted before Esc or Close is
    // carried out.
    return (input.kind == Input::Kind::Close || input.key == Key::Esc) && reachable(buttonWith(ButtonRole::Cancels));
}

// Needs a focused entry, which receive() has checked. Text that does not parse or fit leaves the
// field unchanged and posts no Accepted event.
void Window::acceptTyped(const std::string& text) {
    const ControlTraits& entry = focus_->traits();
    const Result<Value> value = entry.picture.parse(text);
    if (!value) return stock::show(warning(value.error().message));
    if (!entry.field.fits(*value)) return stock::show(warning("The number is too large for this field."));
    entry.field.set(*value);
    post({EventKind::Accepted, focus_});
}

void Window::act(const Input& input) {
    using enum Input::Kind;
    switch (input.kind) {
        case Key: return takeKey(input.key);
        case Letter: return takeLetter(input.number);
        case Close: return takeKey(Key::Esc);
        case Activate: return post({EventKind::GainFocus});
        case Resize:
            // Handled before the test for reach, so a list that is out of sight learns its
            // capacity too. At least one row is kept.
            input.control->page.capacity = std::max(input.number, 1);
            return post({EventKind::Resize, input.control});
        default: break;
    }
    // The input may have waited in rest_ while the handler of Accepted hid or disabled this
    // control.
    if (!reachable(input.control)) return;
    // Scrolling leaves the focus where it is.
    if (input.kind == Scroll)
        return post({.kind = EventKind::Scroll, .control = input.control, .number = input.number});
    // Comes before the action, so that Selected is queued ahead of the Accepted, RowChosen or
    // HeaderClick event.
    moveFocus(input.control);
    if (input.kind == Press) press(input.control);
    if (input.kind == Choose) choose(*input.control, input.number);
    if (input.kind == Sort) post({.kind = EventKind::HeaderClick, .control = input.control, .number = input.number});
}

Control* Window::buttonWith(ButtonRole role) const {
    const auto found =
        std::find_if(controls_.begin(), controls_.end(), [&](Control* each) { return each->traits().role == role; });
    return found == controls_.end() ? nullptr : *found;
}

void Window::takeKey(Key key) {
    // Bindings come first and so override even Tab, Enter and Esc on their control.
    for (const KeyBinding& binding : bindings_)
        if (binding.control == focus_ && binding.key == key) return press(binding.button);
    switch (key) {
        case Key::Tab: return moveFocus(tabStopFrom(focus_, 1));
        case Key::BackTab: return moveFocus(tabStopFrom(focus_, -1));
        case Key::NextTab: return turnTab(1);
        case Key::PreviousTab: return turnTab(-1);
        case Key::Enter:
            return press(focus_ && focus_->kind() == ControlKind::Button ? focus_ : buttonWith(ButtonRole::Completes));
        case Key::Esc:
            // The window closes by itself only if it has no Cancel button at all. One that is
            // hidden or disabled is still found here, and press() then ignores it.
            if (Control* cancel = buttonWith(ButtonRole::Cancels)) return press(cancel);
            return postClose();
        default: return post({EventKind::AlertKey, focus_, key});
    }
}

std::vector<Control*> Window::answeringTo(int letter) const {
    std::vector<Control*> answering;
    for (Control* control : controls_) {
        // The tabs of a sheet that is on screen answer even when they are not in front, as they
        // can be turned to.
        const bool inSight = control->kind() == ControlKind::Tab ? !control->hidden() && control->parent()->onScreen()
                                                                 : control->onScreen();
        if (inSight && control->enabled() && hasAltLetter(translated(control->caption()), letter))
            answering.push_back(control);
    }
    return answering;
}

void Window::takeLetter(int letter) {
    const std::vector<Control*> answering = answeringTo(letter);
    if (answering.empty()) return;
    // Where controls share a letter it steps from one to the next and presses none.
    const auto leadsToFocus = [&](Control* each) {
        // A label stands for the control that follows it, so it counts as the current one when
        // that control has the focus.
        return each == focus_ || (each->kind() == ControlKind::Label && tabStopFrom(each, 1) == focus_);
    };
    const auto isFrontTab = [](Control* each) { return each->kind() == ControlKind::Tab && each->onScreen(); };
    auto last = std::find_if(answering.rbegin(), answering.rend(), leadsToFocus);
    // With the focus elsewhere, stepping goes on from the tab in front.
    if (last == answering.rend()) last = std::find_if(answering.rbegin(), answering.rend(), isFrontTab);
    // The base() of a reverse iterator is the element after the one found. If A, B and C answer
    // and B has the focus, C is next; from C, or if none was found, it is A.
    Control& control = last == answering.rend() || last == answering.rbegin() ? *answering.front() : **last.base();

    if (control.kind() == ControlKind::Tab) {
        turnTo(control);
        return moveFocus(tabStopFrom(&control, 1));
    }
    if (!control.takesInput()) return moveFocus(tabStopFrom(&control, 1));
    moveFocus(&control);
    // press() passes over entries, so their letter only moves the focus.
    if (answering.size() == 1) press(&control);
}

void Window::press(Control* control) {
    if (!reachable(control)) return;
    if (control->kind() == ControlKind::Check) {
        const FieldRef field = control->traits().field;
        // The field changes at once, before the Accepted event is handled: blank becomes 1 and
        // anything else 0.
        field.set(field.get().isBlank() ? 1 : 0);
    } else if (control->kind() != ControlKind::Button) {
        return;
    }
    post({EventKind::Accepted, control});
}

void Window::choose(Control& control, int number) {
    // The sign is tested first, as -1 would turn into a huge count when cast to an unsigned type.
    const auto within = [&](std::size_t count) { return number >= 0 && static_cast<std::size_t>(number) < count; };
    if (control.kind() == ControlKind::Sheet && within(control.children().size())) {
        // The number counts hidden tabs too, unlike the steps in turnTab().
        Control& tab = *control.children()[number];
        if (!tab.hidden()) turnTo(tab);
    } else if (control.kind() == ControlKind::Drop && within(control.choices.size())) {
        control.choose(number);
        post({.kind = EventKind::Accepted, .control = &control, .number = number});
    } else if (control.kind() == ControlKind::List && within(control.page.rows.size())) {
        post({.kind = EventKind::RowChosen, .control = &control, .number = number});
    }
}

void Window::turnTo(Control& tab) {
    // The tab in front posts nothing, so NewSelection here means a real change. The event names
    // the sheet, not the tab.
    if (tab.onScreen()) return;
    tab.bringToFront();
    post({EventKind::NewSelection, tab.parent()});
}

void Window::turnTab(int step) {
    const auto isSheet = [](const Control* control) {
        return control->kind() == ControlKind::Sheet && reachable(control);
    };
    // Climbs from the focus, so that the innermost of nested sheets is turned. If the focus is in
    // none, the first sheet in reach is taken.
    Control* sheet = focus_;
    while (sheet && !isSheet(sheet)) sheet = sheet->parent();
    if (!sheet) {
        const auto first = std::find_if(controls_.begin(), controls_.end(), isSheet);
        if (first == controls_.end()) return;
        sheet = *first;
    }
    std::vector<Control*> tabs;
    for (const auto& tab : sheet->children())
        if (!tab->hidden()) tabs.push_back(tab.get());
    const auto count = static_cast<std::ptrdiff_t>(tabs.size());
    // Steps among the visible tabs and wraps: with 3 tabs, going back from the first gives (0 - 1
    // + 3) % 3 = 2.
    Control& tab =
        *tabs[(std::find(tabs.begin(), tabs.end(), sheet->currentTab()) - tabs.begin() + step + count) % count];
    turnTo(tab);
    // A focus on the sheet itself stays there; otherwise it would be left on a control of the tab
    // that is now behind.
    if (focus_ != sheet) moveFocus(tabStopFrom(&tab, 1));
}

}  // namespace stock
