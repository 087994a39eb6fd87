#include "platform/host/list_pager.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace stock {
namespace {

using Walk = ListOrder::Walk;

/// Cuts the rows down to `count`; true when there were more. Reading one row too many tells where the list ends.
bool cutTo(std::vector<ResultRow>& rows, std::size_t count) {
    if (rows.size() <= count) return false;
    rows.resize(count);
    return true;
}

}  // namespace

const ResultRow* ListPager::highlighted() const {
    const ResultRow* row = current();
    if (order_.source().readsWholeOnPages()) return row;
    if (!row || whole_.empty() || order_.keyOf(whole_) != order_.keyOf(*row)) return nullptr;
    return &whole_;
}

Status ListPager::settled(const std::function<Status()>& move) {
    if (order_.source().readsWholeOnPages()) return move();
    std::vector<ResultRow> rows = rows_;
    ResultRow whole = whole_;
    const int selected = page_.selected;
    const bool atStart = page_.atStart;
    const bool atEnd = page_.atEnd;
    Status moved = move();
    if (moved) moved = readWhole();
    if (moved) return moved;
    rows_ = std::move(rows);
    whole_ = std::move(whole);
    page_.selected = selected;
    page_.atStart = atStart;
    page_.atEnd = atEnd;
    return moved;
}

Status ListPager::readWhole() {
    // Each round reads a page without the row that was gone; should others go on deleting, the list gives up.
    for (int round = 0; round < 4; ++round) {
        const ResultRow* row = current();
        if (!row) return {};
        const Position key = order_.keyOf(*row);
        if (!whole_.empty() && order_.keyOf(whole_) == key) return {};
        TRY_VALUE(found, order_.find(key));
        if (found) {
            whole_ = std::move(*found);
            return {};
        }
        TRY(pageAgain());
    }
    return Error{"The list's rows are being deleted by another user."};
}

void ListPager::clear() {
    rows_.clear();
    whole_.clear();
    page_.selected = ListPage::noRow;
    page_.atStart = page_.atEnd = true;
}

Status ListPager::toFirst() {
    return settled([&] { return firstPage(); });
}

Status ListPager::firstPage() {
    TRY_VALUE(rows, order_.read(Walk::From, {}, capacity() + 1));
    page_.atStart = true;
    page_.atEnd = !cutTo(rows, capacity());
    rows_ = std::move(rows);
    whole_.clear();
    highlight(0);
    return {};
}

Status ListPager::toLast() {
    return settled([&]() -> Status {
        TRY_VALUE(rows, order_.read(Walk::Before, {}, capacity() + 1));
        page_.atStart = !cutTo(rows, capacity());
        page_.atEnd = true;
        std::ranges::reverse(rows);
        rows_ = std::move(rows);
        whole_.clear();
        highlight(page_.capacity);
        return {};
    });
}

Status ListPager::toPosition(const Position& position) {
    return settled([&] { return fillAround(position, 0); });
}

// As many rows above as a page that ends the list could want come with those below, in one statement.
Status ListPager::fillAround(const Position& position, std::size_t rowsAbove) {
    TRY_VALUE(around, order_.readAround(position, capacity() + 1, capacity() + 1));
    return fillAround(rowsAbove, std::move(around));
}

Status ListPager::fillAround(std::size_t rowsAbove, ListOrder::Around around) {
    std::vector<ResultRow>& below = around.from;
    // At the end of the list the rows above fill the page.
    const std::size_t wanted =
        std::max(std::min(rowsAbove, capacity() - 1), capacity() - std::min(below.size(), capacity()));
    std::vector<ResultRow> rows = std::move(around.before);
    page_.atStart = !cutTo(rows, wanted);
    const int above = static_cast<int>(rows.size());
    std::ranges::reverse(rows);
    std::ranges::move(below, std::back_inserter(rows));
    page_.atEnd = !cutTo(rows, capacity());
    rows_ = std::move(rows);
    whole_ = around.firstWhole ? std::move(*around.firstWhole) : ResultRow();
    highlight(above);
    return {};
}

Status ListPager::toKey(const Position& key) {
    return settled([&] { return pageAtKey(key); });
}

Status ListPager::pageAtKey(const Position& key) {
    // In the order of the primary key a row's position is its key, so the rows from there start with it if it is
    // listed, and the page is read without looking for the row first.
    const std::size_t rowsAbove = std::max(page_.selected, 0);
    if (!order_.sortPlace()) {
        TRY_VALUE(around, order_.readAround(key, capacity() + 1, capacity() + 1, !order_.source().readsWholeOnPages()));
        if (!around.from.empty() && order_.keyOf(around.from.front()) == key)
            return fillAround(rowsAbove, std::move(around));
    }
    TRY_VALUE(found, order_.find(key));
    const ResultRow* anchor = found ? &*found : current();
    return anchor ? fillAround(order_.positionOf(*anchor), rowsAbove) : firstPage();
}

Status ListPager::reread() {
    return settled([&] { return pageAgain(); });
}

Status ListPager::pageAgain() {
    if (rows_.empty()) return firstPage();
    // The row's sort value may have changed, and its place with it.
    if (order_.sortPlace()) return pageAtKey(order_.keyOf(*current()));
    return fillAround(order_.positionOf(*current()), page_.selected);
}

Status ListPager::rereadHighlighted() {
    return settled([&]() -> Status {
        if (rows_.empty()) return firstPage();
        TRY_VALUE(found, order_.find(order_.keyOf(*current())));
        if (!found || order_.positionOf(*found) != order_.positionOf(*current())) return pageAgain();
        rows_[page_.selected] = *found;
        whole_ = std::move(*found);
        return {};
    });
}

void ListPager::highlight(int row) {
    page_.selected = rows_.empty() ? ListPage::noRow : std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
}

Status ListPager::step(int rows) {
    return settled([&]() -> Status {
        const int target = page_.selected + rows;
        const int last = static_cast<int>(rows_.size()) - 1;
        if (rows_.empty()) return firstPage();
        if (target < 0) TRY(shift(target));
        if (target > last) TRY(shift(target - last));
        highlight(page_.selected + rows);
        return {};
    });
}

Status ListPager::scroll(int rows) {
    return settled([&]() -> Status {
        if (rows_.empty()) return firstPage();
        TRY(shift(rows));
        highlight(page_.selected);
        return {};
    });
}

Status ListPager::turnPage(int direction) {
    return settled([&]() -> Status {
        if (rows_.empty()) return firstPage();
        TRY(shift(direction * page_.capacity));
        highlight(page_.selected + direction * page_.capacity);
        return {};
    });
}

// Leaves `selected` on its row, even when that is no longer on the page.
Status ListPager::shift(int rows) {
    const bool down = rows > 0;
    const auto count = static_cast<std::size_t>(std::abs(rows));
    const Position edge = order_.positionOf(down ? rows_.back() : rows_.front());
    TRY_VALUE(more, order_.read(down ? Walk::After : Walk::Before, edge, count + 1));
    (down ? page_.atEnd : page_.atStart) = !cutTo(more, count);

    // A row that somebody changed can come again in its new place.
    const Position highlightedKey = order_.keyOf(*current());
    std::erase_if(rows_, [&](const ResultRow& held) {
        const Position key = order_.keyOf(held);
        return std::ranges::any_of(more, [&](const ResultRow& row) { return order_.keyOf(row) == key; });
    });
    if (!down) std::ranges::reverse(more);
    rows_.insert(down ? rows_.end() : rows_.begin(), std::move_iterator(more.begin()), std::move_iterator(more.end()));
    const auto isHighlighted = [&](const ResultRow& row) { return order_.keyOf(row) == highlightedKey; };
    page_.selected = static_cast<int>(std::ranges::find_if(rows_, isHighlighted) - rows_.begin());

    const int surplus = static_cast<int>(rows_.size()) - page_.capacity;
    if (surplus <= 0) return {};
    (down ? page_.atStart : page_.atEnd) = false;
    if (down) {
        rows_.erase(rows_.begin(), rows_.begin() + surplus);
        page_.selected -= surplus;
    }
    rows_.resize(capacity());
    return {};
}

}  // namespace stock
