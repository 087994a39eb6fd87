#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/host/list_order.h"
#include "platform/runtime/control.h"

namespace stock {

/// The one page of rows that a list holds, and the highlight in it. A move that fails changes nothing.
///
/// The page's rows may hold only what the list shows and orders by (ListSource::readOnPages()); the highlighted row is
/// then read whole, for it goes into the buffers.
class ListPager {
public:
    /// Keeps the highlight and the ends in `page`, and takes its capacity from there.
    ListPager(const ListOrder& order, ListPage& page) : order_(order), page_(page) {}

    const std::vector<ResultRow>& rows() const { return rows_; }
    /// The highlighted row, whole. Null when the list is empty, or when the row could not be read whole.
    const ResultRow* highlighted() const;

    void clear();
    Status toFirst();
    Status toLast();
    /// To the first row at or after the position, or to the last when there is none.
    Status toPosition(const Position& position);
    /// Reads the page again around the row with that primary key; when it is not listed, where the highlight was.
    Status toKey(const Position& key);
    /// Reads the page again. The highlight stays on its row, or goes to the next if that is gone.
    Status reread();
    Status rereadHighlighted();

    /// Moves the highlight, and the page only as far as it must. Negative is up.
    Status step(int rows);
    /// Moves the page. The highlight stays on its row while that is in sight.
    Status scroll(int rows);
    /// Moves the page and the highlight by a page: 1 is down, -1 up.
    Status turnPage(int direction);

private:
    std::size_t capacity() const { return static_cast<std::size_t>(page_.capacity); }
    /// The highlighted row as the page holds it.
    const ResultRow* current() const { return rows_.empty() ? nullptr : &rows_[page_.selected]; }
    void highlight(int row);
    /// Makes the move, then reads the highlighted row whole; where either fails the page is as it was.
    Status settled(const std::function<Status()>& move);
    /// Reads the highlighted row whole, unless it is already. A row that somebody deleted since the page was read
    /// goes, with the page read again.
    Status readWhole();
    Status firstPage();
    Status pageAtKey(const Position& key);
    Status pageAgain();
    Status fillAround(const Position& position, std::size_t rowsAbove);
    /// The same with the rows around the position, which the caller has read already.
    Status fillAround(std::size_t rowsAbove, ListOrder::Around around);
    Status shift(int rows);

    const ListOrder& order_;
    ListPage& page_;
    std::vector<ResultRow> rows_;
    /// The highlighted row, whole; or empty, or another row's, until readWhole().
    ResultRow whole_;
};

}  // namespace stock
