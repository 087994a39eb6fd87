#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/window_manager.h"

namespace stock {

/// The controls through which a list's rows are inserted, changed and deleted, and the form that does it.
struct ListUpdate {
    std::string insertButton = "?INSERT";
    std::string changeButton = "?CHANGE";
    std::string deleteButton = "?DELETE";
    /// Called with the request in GLOBALREQUEST and, to change or delete, the whole row freshly read in the buffer.
    std::function<void()> form;
    /// Runs first. A refusal answers the request as cancelled, and no form opens.
    std::function<Refusal(Request)> guard;
    /// Runs when the form has closed and the list has read its rows again, whatever the response.
    std::function<void(Request, Response)> after;
    /// What `after` will ask the database, to be asked with the list's rows (ReadAhead).
    std::function<std::vector<Database::Query>(Request, Response)> afterAsks;
};

/// An entry of the "Sort By:" list.
struct SortChoice {
    std::string text;
    FieldRef field;
};

/// The SQL browse: feeds a list control from a table, one page at a time, by key.
///
/// The control's columns are fields of the main file or of joined files. In a filter each file goes by its prefix:
/// `sql("INT4.PeriodID=?", GLO.CURRENTPERIOD)`. The buffers hold the highlighted row: all of the main file, and of a
/// joined file the listed fields, or all of them after alsoReadAll(). The list posts NewSelection whenever it has read
/// its rows or moved to another, also when it finds none; the buffers are then cleared. A statement that fails shows
/// its box and the window goes on. The first list of a window that is no form starts with the focus. It must outlive
/// the window's Run().
class QMBSQL1 {
public:
    QMBSQL1(WINDOWMANAGER& window, std::string_view list, FILEMANAGER& file);
    QMBSQL1(const QMBSQL1&) = delete;
    QMBSQL1& operator=(const QMBSQL1&) = delete;
    ~QMBSQL1();

    /// An outer join, to at most one row: `AddRelation(GLC7, sql("GLC7.COAID=INT4.CounterCOAID"))`.
    void AddRelation(FILEMANAGER& file, Sql on);
    /// The same with a condition that is composed whenever the filter is.
    void AddRelation(FILEMANAGER& file, std::function<Sql()> on);
    void alsoReadAll(FILEMANAGER& joined);
    /// A page's rows then hold only what the list shows and orders by, and the highlighted row alone is read whole,
    /// with the page where it can: for a list of a wide table that is read again after every save. Moving the
    /// highlight then reads the row that it comes to. Call it before the window opens.
    void readWholeOnlyHighlighted();
    /// Composed when the list opens and at each Reset; when it has changed, the list starts again from the top.
    /// A range on a key column can lure SQLite from the index of the sort order; `not (x<? or x>?)` does not.
    void SetGlobalFilter(std::function<Sql()> filter);
    /// Makes this the detail of another list. Its filter is composed with the master's highlighted row in the master's
    /// buffer, whenever that row changes; under an empty master it shows nothing.
    void follow(QMBSQL1& master);
    /// Without it the rows come in the order of the primary key, which also breaks ties.
    void sortBy(FieldRef field, bool descending = false);

    /// Insert, Enter or a double click, and Delete press the three buttons. Change and Delete ignore an empty list.
    /// After a form the list stays on its row, or goes to the inserted one. In a window that was opened to view or to
    /// delete, Change asks the form for a view and the other two are disabled.
    void InitUpdate(ListUpdate update);
    /// Opened to select, the button, Enter or a double click completes the window; otherwise the button is hidden.
    void InitSelect(std::string_view button = "?SELECT");
    /// Works the controls of searchBar(). Text in the locator moves to the first row at or after it in the sort order.
    /// While the list is not sorted, "Sort By:" offers `searched`, or else the first choice, and a search sorts by it.
    void InitLocator(std::vector<SortChoice> choices, FieldRef searched = {});
    /// Opens the list with this text in the locator, and on its row.
    void presetLocator(std::string text);
    /// Opens a sorted list on the first row at or after this value of its sort field.
    void startAt(Value value);

    bool empty() const;
    /// Reads the rows again if forced or if the filter has changed. The window's Reset does this for every list.
    void Reset(bool force);
    /// Reads the rows again and highlights the first.
    void restart();
    /// Reads the highlighted row again, into the list and the buffers, and posts NewSelection.
    void RefreshRowFromTable();
    /// Puts the highlighted row, as the list read it, back into the buffers; false when there is none.
    bool loadHighlighted();
    /// Reads the rows again and highlights the one whose primary key stands in the buffer, if it is listed.
    void goToBuffer();
    /// Highlights the first row at or after this value of the sort field.
    void locate(const Value& value);
    /// As a click on the field's header: sorts by it, or reverses the order if the list is sorted by it already.
    void ForceHeaderClick(FieldRef field);
    /// Null while the rows come in the order of the primary key.
    FieldRef sortField() const;

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace stock
