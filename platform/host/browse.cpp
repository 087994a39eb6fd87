/*
 * Feeds a list control from a table and keeps the file buffers on the highlighted row. Window
 * events and public calls end in State, where the pager reads or moves, fillControl() copies the
 * page to the control, and show() loads the buffers and posts NewSelection. That event is also
 * what makes a detail list compose its filter again under its master. Until open() has run, the
 * calls that reread or reposition the list do nothing, so the set-up calls can come in between
 * without reading.
 */
#include "platform/host/browse.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/host/list_buttons.h"
#include "platform/host/list_pager.h"
#include "platform/host/locator.h"
#include "platform/runtime/error_handler.h"

namespace stock {
namespace {

/// Sorts after every character: a prefix with it is the upper end of all texts that begin with that prefix.
constexpr std::string_view lastCharacter = "\U0010FFFF";

bool isFirstList(const Window& window, const Control& list) {
    // The result is dereferenced unchecked, so `list` must be a List control of this very window;
    // then the search finds at least that one.
    return *std::ranges::find(window.controls(), ControlKind::List, &Control::kind) == &list;
}

}  // namespace

class QMBSQL1::State {
public:
    State(WINDOWMANAGER& owner, QMBSQL1& list, std::string_view name, FILEMANAGER& file)
        : window(owner), control(owner[name]), source(file), buttons(owner, list, std::string(name), file) {}

    void open();
    bool composeFilter();
    void takeKey(Key key);
    Position startOf(const Value& value) const;
    /// After the rows were read again.
    void show(const Status& outcome);
    /// After a move of the highlight or the page; what did not change is not announced.
    void move(const std::function<Status()>& movement);
    /// What was on the page belongs to another filter or order, so it goes even if nothing can be read.
    void startOver(const Position& position = {});

    WINDOWMANAGER& window;
    Control& control;
    ListSource source;
    // Declared after `source` and before `pager`, because members are built in this order and each
    // of the two is built from the one before it.
    ListOrder order{source};
    ListPager pager{order, control.page};
    QMBBUTTONS buttons;
    std::optional<QMBLOCMANAGER> locator;

    std::function<Sql()> filter;
    State* master = nullptr;
    FieldRef sortField;
    std::string presetText;
    Value startValue;
    bool opened = false;
    bool wholeOnlyHighlighted = false;

private:
    Sql filterUnderMaster() const;
    void fillControl();

    /// Where each column of the control stands in a row.
    std::vector<std::size_t> columnPlaces_;
};

void QMBSQL1::State::open() {
    // A detail list opens its master from filterUnderMaster(), perhaps before the master's own
    // Open stage comes. Whichever call is first does the work, and the flag is set before anything
    // else so that a nested call returns at once.
    if (std::exchange(opened, true)) return;
    for (const ListColumn& column : control.traits().columns) columnPlaces_.push_back(source.want(column.field));
    if (wholeOnlyHighlighted) {
        source.readOnPages(columnPlaces_);
        source.readOnPages(order.columns());
    }
    // A preset text replaces the value given to startAt(), and both end up in the same startOf()
    // below.
    if (locator && !presetText.empty()) startValue = locator->preset(presetText);
    if (locator && sortField) locator->showSort(sortField);
    // Whether the filter changed does not matter here, since startOver() reads in either case.
    composeFilter();
    startOver(startOf(startValue));
}

bool QMBSQL1::State::composeFilter() {
    return source.restrict(master ? filterUnderMaster() : filter ? filter() : Sql());
}

Sql QMBSQL1::State::filterUnderMaster() const {
    master->open();
    // No highlighted row in the master means a condition that matches nothing, rather than the
    // unrestricted list.
    const ResultRow* row = master->pager.highlighted();
    if (!row) return noRows();
    // Two masters can share a buffer, and the one that the user works in must keep it.
    const FILEMANAGER::Snapshot held = master->source.file().snapshot();
    // The filter reads its values from the master's buffer, so the row has to be there while
    // filter() runs. The condition is finished before the buffer is put back.
    master->source.load(*row);
    const Sql condition = filter ? filter() : Sql();
    master->source.file().restore(held);
    return condition;
}

void QMBSQL1::State::takeKey(Key key) {
    move([&]() -> Status {
        switch (key) {
            case Key::Up: return pager.step(-1);
            case Key::Down: return pager.step(1);
            case Key::PageUp: return pager.turnPage(-1);
            case Key::PageDown: return pager.turnPage(1);
            case Key::Home: return pager.toFirst();
            case Key::End: return pager.toLast();
            // Any other key succeeds without moving, so move() sees the same row and posts
            // nothing.
            default: return {};
        }
    });
}

Position QMBSQL1::State::startOf(const Value& value) const {
    if (value.isNull() || !sortField) return {};
    if (value.type() != Type::Text) return {value};
    if (value.isBlank()) return {};
    // In a descending order, texts that begin with "AB" come before "AB" itself, so starting at
    // "AB" would skip "ABC". Starting at "AB" plus the last character takes them in. Ascending,
    // "AB" is already the lower end. Null, blank text or an unsorted list gives an empty position,
    // which means the first row.
    return {order.descending() ? Value(value.asText().append(lastCharacter)) : value};
}

void QMBSQL1::State::show(const Status& outcome) {
    fillControl();
    // The buffers are settled before NewSelection is posted, so its handlers find the new row in
    // them, or cleared fields when there is none. A failed read takes the same path and is
    // reported last.
    if (const ResultRow* row = pager.highlighted())
        source.load(*row);
    else
        source.clearBuffers();
    window.post({EventKind::NewSelection, &control});
    if (outcome) return;
    window.interruptInput();
    currentErrorHandler().report(outcome.error());
}

void QMBSQL1::State::move(const std::function<Status()>& movement) {
    const auto highlighted = [&] { return pager.highlighted() ? *pager.highlighted() : ResultRow(); };
    // A copy, not a pointer, because the movement may replace the pager's rows. No highlight
    // compares as an empty row.
    const ResultRow before = highlighted();
    const Status outcome = movement();
    // The page may have scrolled under an unchanged row, so the control is still refilled, but the
    // buffers are not loaded again and no event goes out. Comparing contents also catches a reread
    // that found the same row with new values.
    if (outcome && highlighted() == before) return fillControl();
    show(outcome);
}

void QMBSQL1::State::startOver(const Position& position) {
    pager.clear();
    show(position.empty() ? pager.toFirst() : pager.toPosition(position));
}

void QMBSQL1::State::fillControl() {
    ListPage& page = control.page;
    const std::vector<ListColumn>& columns = control.traits().columns;
    page.rows.clear();
    for (const ResultRow& row : pager.rows()) {
        std::vector<Value>& cells = page.rows.emplace_back();
        for (std::size_t place : columnPlaces_) cells.push_back(row[place]);
    }
    const auto sorted = std::ranges::find(columns, sortField, &ListColumn::field);
    // -1 when the sort field is not among the shown columns, so no header is marked.
    page.sortColumn = sorted == columns.end() ? -1 : static_cast<int>(sorted - columns.begin());
    page.descending = order.descending();
}

QMBSQL1::QMBSQL1(WINDOWMANAGER& window, std::string_view list, FILEMANAGER& file)
    : state_(std::make_unique<State>(window, *this, list, file)) {
    // The handlers below hold this reference. It points into the heap object owned by `state_`, so
    // the list has to live as long as the window can still call them.
    State& state = *state_;
    window.on(Stage::Init, [&] {
        if (!window.isForm() && isFirstList(window, state.control)) window.select(state.control.name());
    });
    window.on(Stage::Open, [&] { state.open(); });
    window.on(Stage::Reset, [&] { Reset(window.resetIsForced()); });
    window.onFirst(EventKind::AlertKey, list, [&] { state.takeKey(window.event().key); });
    window.onFirst(EventKind::RowChosen, list, [&] {
        // The event names the row on the page and the pager takes a distance: choosing row 7 while
        // 4 is selected steps by 3, choosing row 2 steps by -2.
        state.move([&] { return state.pager.step(window.event().number - state.control.page.selected); });
    });
    window.onFirst(EventKind::Scroll, list,
                   [&] { state.move([&] { return state.pager.scroll(window.event().number); }); });
    window.onFirst(EventKind::Resize, list, [&] { state.move([&] { return state.pager.reread(); }); });
    window.onFirst(EventKind::HeaderClick, list,
                   [&] { ForceHeaderClick(state.control.traits().columns.at(window.event().number).field); });
}

QMBSQL1::~QMBSQL1() = default;

void QMBSQL1::AddRelation(FILEMANAGER& file, Sql on) {
    AddRelation(file, [on = std::move(on)] { return on; });
}

void QMBSQL1::AddRelation(FILEMANAGER& file, std::function<Sql()> on) { state_->source.join(file, std::move(on)); }

void QMBSQL1::alsoReadAll(FILEMANAGER& joined) { state_->source.wantAll(joined); }

void QMBSQL1::readWholeOnlyHighlighted() { state_->wholeOnlyHighlighted = true; }

void QMBSQL1::SetGlobalFilter(std::function<Sql()> filter) { state_->filter = std::move(filter); }

void QMBSQL1::follow(QMBSQL1& master) {
    state_->master = master.state_.get();
    state_->buttons.setMaster(master);
    // Without force, the detail reads again only if its condition came out different. Two master
    // rows that yield the same condition leave its rows and highlight as they are.
    state_->window.onFirst(EventKind::NewSelection, master.state_->control.name(), [this] { Reset(false); });
}

void QMBSQL1::sortBy(FieldRef field, bool descending) {
    state_->sortField = field;
    const std::size_t place = state_->source.want(field);
    state_->order.sortBy(place, descending);
    // Before opening, open() declares the order's columns for the pages itself. A sort field that
    // comes later has to be added here, or the page rows would lack the value they are ordered by.
    if (state_->opened && state_->wholeOnlyHighlighted) state_->source.readOnPages(std::span(&place, 1));
    if (state_->locator) state_->locator->showSort(field);
}

FieldRef QMBSQL1::sortField() const { return state_->sortField; }

void QMBSQL1::ForceHeaderClick(FieldRef field) {
    // The first click on a field sorts it ascending, the second descending, the third ascending
    // again. The direction is worked out before sortBy() overwrites the field it is compared with.
    sortBy(field, field == state_->sortField && !state_->order.descending());
    restart();
}

void QMBSQL1::InitUpdate(ListUpdate update) { state_->buttons.InitUpdate(std::move(update)); }

void QMBSQL1::InitSelect(std::string_view button) { state_->buttons.InitSelect(std::string(button)); }

void QMBSQL1::InitLocator(std::vector<SortChoice> choices, FieldRef searched) {
    State& state = *state_;
    state.locator.emplace(state.window, *this, state.control.name(), std::move(choices), searched);
    // Keys alerted in the locator move the list as well, so the user can step through rows without
    // leaving the text.
    state.window.onFirst(EventKind::AlertKey, "?LOCATOR", [&] { state.takeKey(state.window.event().key); });
}

void QMBSQL1::presetLocator(std::string text) { state_->presetText = std::move(text); }

void QMBSQL1::startAt(Value value) { state_->startValue = std::move(value); }

bool QMBSQL1::empty() const { return state_->pager.rows().empty(); }

void QMBSQL1::Reset(bool force) {
    if (!state_->opened) return;
    // A changed filter starts again from the top, forced or not. With the same filter, force
    // rereads through the pager without clearing it first.
    if (state_->composeFilter()) return state_->startOver();
    if (force) state_->show(state_->pager.reread());
}

void QMBSQL1::restart() { locate({}); }

void QMBSQL1::locate(const Value& value) {
    if (!state_->opened) return;
    // The result is ignored because startOver() reads anyway; the call is needed so that it reads
    // under the current condition.
    state_->composeFilter();
    state_->startOver(state_->startOf(value));
}

void QMBSQL1::goToBuffer() {
    if (!state_->opened) return;
    // The key is taken first, because show() later fills this same buffer with whichever row the
    // pager ends on.
    const Position key = state_->order.keyOf(state_->source.file().values());
    // Rows of the former filter are dropped first, so they cannot stay on the page if the read
    // fails.
    if (state_->composeFilter()) state_->pager.clear();
    state_->show(state_->pager.toKey(key));
}

void QMBSQL1::RefreshRowFromTable() {
    if (state_->opened) state_->show(state_->pager.rereadHighlighted());
}

bool QMBSQL1::loadHighlighted() {
    const ResultRow* row = state_->pager.highlighted();
    // Loads the buffers without posting NewSelection, so details and other handlers do not react.
    if (row) state_->source.load(*row);
    return row != nullptr;
}

}  // namespace stock
