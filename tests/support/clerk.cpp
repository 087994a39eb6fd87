/*
 * Plays a user by turning each action into an Input for the program, which runs on the thread of
 * the clerk's Desk. Actions on a named control go through reach, which finds it and turns to its
 * tab, and then through send, which refuses while a box is up or no window is open. The Desk holds
 * what both sides share: the open windows, the box that is up and the last response. A box has to
 * be taken with box, message or answer before the next input. Steps that cannot be done throw,
 * which ends the test at its first wrong turn.
 */
#include "tests/support/clerk.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/language.h"
#include "tests/support/desk.h"

namespace stock {
namespace {

/// Once a test has lost its way, its further steps would only bury the cause.
[[noreturn]] void giveUp(const std::string& reason) { throw std::runtime_error(reason); }

// The index counts hidden columns too, as cellOf and the Sort input expect, but a hidden column is
// never the answer.
std::size_t columnHeaded(const Control& list, std::string_view header) {
    const std::vector<ListColumn>& columns = list.traits().columns;
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (columns[column].header == header && list.showsColumn(column)) return column;
    giveUp(list.name() + " shows no column " + std::string(header));
}

std::string cellOf(const Control& list, std::size_t row, std::size_t column) {
    if (list.traits().columns[column].icon == Icon::None) return list.cellText(row, column);
    return list.page.rows.at(row)[column].isBlank() ? "" : "*";
}

// Counts from 0 among all the parent's children, so the third tab of a sheet gives 2. The control
// must have a parent.
int placeInParent(const Control& control) {
    const auto& siblings = control.parent()->children();
    return static_cast<int>(
        std::find_if(siblings.begin(), siblings.end(), [&](auto& each) { return each.get() == &control; }) -
        siblings.begin());
}

}  // namespace

Clerk::Clerk(const std::string& database, std::string_view login) : desk_(std::make_unique<Desk>(database, login)) {}

// Records a failure instead of throwing, since a destructor may run while an exception from giveUp
// is already on its way.
Clerk::~Clerk() {
    if (desk_->box) ADD_FAILURE() << "A box was left unread: " << desk_->box->text;
}

// The response is cleared first so that an earlier procedure's answer is not taken for this one's.
// The procedure is still running when this returns with its window open, so the lambda holds its
// own copies and a plain pointer to the Desk, not references to the arguments.
Clerk& Clerk::open(std::function<void()> procedure, Request request) {
    if (depth() > 0 || boxIsUp()) giveUp("Still open: " + (boxIsUp() ? desk_->box->text : title()));
    desk_->response = Response::None;
    desk_->run(
        [desk = desk_.get(), procedure = std::move(procedure), request] { desk->response = call(request, procedure); });
    return *this;
}

Clerk& Clerk::onThread(const std::function<void()>& work) {
    desk_->run(work);
    return *this;
}

// The box is checked before the windows because a box can be up with no window open.
Clerk& Clerk::send(Input input) {
    if (boxIsUp()) giveUp("An unexpected box is up: " + desk_->box->text);
    if (depth() == 0) giveUp("No window is open");
    desk_->send(std::move(input));
    return *this;
}

// Walks from the control outwards and turns each tab that is not on the screen, the control itself
// included if it is a tab. Whether it takes input is asked last, because the program runs on each
// turn and may change that.
Control& Clerk::reach(std::string_view name) {
    if (boxIsUp()) giveUp("An unexpected box is up: " + desk_->box->text);
    Control& control = named(name);
    if (!control.visible()) giveUp(control.name() + " is hidden");
    for (Control* holder = &control; holder; holder = holder->parent())
        if (holder->kind() == ControlKind::Tab && !holder->onScreen())
            send({.kind = Input::Kind::Choose, .control = holder->parent(), .number = placeInParent(*holder)});
    if (control.kind() != ControlKind::Tab && !control.takesInput()) giveUp(control.name() + " takes no input");
    return control;
}

// A tab has already been turned by reach, and a control that has the focus is not sent a second
// Focus.
Clerk& Clerk::click(std::string_view name) {
    Control& control = reach(name);
    if (control.kind() == ControlKind::Tab || window().focus() == &control) return *this;
    return send({.kind = Input::Kind::Focus, .control = &control});
}

// The program may move the focus elsewhere while it handles the click, and the text would then go
// into another entry.
Clerk& Clerk::type(std::string_view entry, std::string_view text, Key then) {
    click(entry);
    if (focus() != entry) giveUp("The focus does not stay on " + std::string(entry));
    return send({.key = then, .typed = std::string(text)});
}

Clerk& Clerk::press(std::string_view control) { return send({.kind = Input::Kind::Press, .control = &reach(control)}); }

Clerk& Clerk::key(Key key) { return send({.key = key}); }

Clerk& Clerk::alt(char letter) { return send({.kind = Input::Kind::Letter, .number = letter}); }

Clerk& Clerk::activate() { return send({.kind = Input::Kind::Activate}); }

Clerk& Clerk::choose(std::string_view dropList, std::string_view text) {
    Control& control = reach(dropList);
    const auto row = std::find(control.choices.begin(), control.choices.end(), text);
    if (row == control.choices.end()) giveUp(control.name() + " does not offer " + std::string(text));
    return send(
        {.kind = Input::Kind::Choose, .control = &control, .number = static_cast<int>(row - control.choices.begin())});
}

// Returns right after sending, since the program may refill the page in response and the loop
// would go on over other rows.
bool Clerk::highlightOnPage(Control& list, std::string_view text) {
    for (std::size_t row = 0; row < list.page.rows.size(); ++row)
        for (std::size_t column = 0; column < list.traits().columns.size(); ++column)
            if (list.showsColumn(column) && cellOf(list, row, column) == text) {
                send({.kind = Input::Kind::Choose, .control = &list, .number = static_cast<int>(row)});
                return true;
            }
    return false;
}

// Looks at the page on the screen before moving. Otherwise it gives the list the focus, so that
// the keys reach it, and starts from the top. The end is tested only after a page has been
// searched: with three pages it searches 1, 2 and 3, and then gives up.
Clerk& Clerk::highlight(std::string_view text, std::string_view name) {
    Control& list = reach(name);
    if (highlightOnPage(list, text)) return *this;
    for (click(name).key(Key::Home); !highlightOnPage(list, text); key(Key::PageDown))
        if (list.page.atEnd) giveUp(list.name() + " has no row with " + std::string(text));
    return *this;
}

Clerk& Clerk::clickHeader(std::string_view header, std::string_view name) {
    Control& list = reach(name);
    return send({.kind = Input::Kind::Sort, .control = &list, .number = static_cast<int>(columnHeaded(list, header))});
}

bool Clerk::boxIsUp() const { return desk_->box.has_value(); }

bool Clerk::questionIsUp() const { return boxIsUp() && desk_->box->isQuestion; }
std::optional<Message> Clerk::shownBox() const { return desk_->box; }

// The box is copied before the reply, because the reply lets the program go on, and that may bring
// up another box. A question is refused here, so a test cannot dismiss one with OK by mistake.
Message Clerk::box() {
    if (!boxIsUp()) return {};
    const Message shown = *desk_->box;
    if (shown.isQuestion) giveUp("A question is up: " + shown.text);
    desk_->reply(Answer::Ok);
    return shown;
}

std::string Clerk::message() { return box().text; }

std::string Clerk::answer(Answer answer) {
    if (!boxIsUp()) giveUp("No question is up");
    const Message question = *desk_->box;
    if (!question.isQuestion) giveUp("A box is up in place of a question: " + question.text);
    desk_->reply(answer);
    return question.text;
}

Clerk& Clerk::yes() {
    answer(Answer::Yes);
    return *this;
}

Clerk& Clerk::no() {
    answer(Answer::No);
    return *this;
}

int Clerk::depth() const { return static_cast<int>(desk_->windows.size()); }

Response Clerk::response() const { return desk_->response; }

const Window& Clerk::window() const {
    if (depth() == 0) giveUp("No window is open" + (boxIsUp() ? ", but a box: " + desk_->box->text : ""));
    return *desk_->windows.back();
}

std::string Clerk::title() const { return depth() == 0 ? "" : translated(window().title()); }

std::string Clerk::focus() const { return window().focus() ? window().focus()->name() : ""; }

// Unlike reach, this works while a box is up, so a test can read the window behind it.
Control& Clerk::named(std::string_view name) const {
    if (Control* control = window().find(name)) return *control;
    giveUp("The window " + window().title() + " has no control " + std::string(name) +
           (boxIsUp() ? "; a box is up: " + desk_->box->text : ""));
}

std::string Clerk::text(std::string_view name) const {
    const Control& control = named(name);
    return control.traits().field ? control.shownValue() : translated(control.caption());
}

Clerk::Texts Clerk::column(std::string_view header, std::string_view name) const {
    const Control& list = named(name);
    const std::size_t column = columnHeaded(list, header);
    Texts cells;
    for (std::size_t row = 0; row < list.page.rows.size(); ++row) cells.push_back(cellOf(list, row, column));
    return cells;
}

std::string Clerk::cell(std::string_view header, std::string_view name) const {
    const Control& list = named(name);
    if (list.page.selected == ListPage::noRow) giveUp(list.name() + " has no highlighted row");
    return cellOf(list, list.page.selected, columnHeaded(list, header));
}

Clerk::Texts Clerk::headers(std::string_view name) const {
    const Control& list = named(name);
    Texts shown;
    for (std::size_t column = 0; column < list.traits().columns.size(); ++column)
        if (list.showsColumn(column)) shown.push_back(list.traits().columns[column].header);
    return shown;
}

// Fills the buffers of the thread it runs on, so for a clerk's window it has to be called through
// Clerk::onThread. The line number in GLO must match the line found in INT2, here 1.
void takeFirstLineOf(const INTRANSHDR& document) {
    INT4.find(document.SiteID, document.Sys);
    INT2.find(document.SiteID, document.Sys, 1);
    GLO.SITEID = document.SiteID;
    GLO.SYS = document.Sys;
    GLO.LINENO = 1;
    GLO.APP = "IN";
}

}  // namespace stock
