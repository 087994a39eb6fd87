#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/browse.h"
#include "platform/host/list_layout.h"

namespace stock {

/// A join to at most one row.
struct Relation {
    std::reference_wrapper<FILEMANAGER> file;
    Sql on;
    /// A row that finds no partner is not listed.
    bool required = false;
};

/// A pick list as data:
///
///   pick({.name = "SelectCOAID", .title = "Select COAID", .file = GLC7,
///         .columns = {column("Account Code", GLC7.Code, "@s100"), column("Description", GLC7.LongDesc, "@s100")},
///         .filter = sql("GLC7.Blocked=0")});
///
/// Asked to select, it answers Completed with the whole chosen row in the buffers of its file and its joined files.
struct PickList {
    /// Of the procedure, for the error handler.
    std::string name;
    std::string title;
    std::reference_wrapper<FILEMANAGER> file;
    std::vector<Relation> joins;
    std::vector<ListColumn> columns;
    /// The first so many columns stay in place when the list scrolls sideways.
    int frozenColumns = 0;
    /// Without any, every column with a header is one.
    std::vector<SortChoice> sorts;
    /// Each file goes by its prefix.
    Sql filter;

    /// The order that it opens in; by default that of the first sort choice.
    FieldRef sortedBy;
    /// It opens on the first row at or after this value of that order.
    Value startsAt;
    /// The same for a text that also stands in the locator.
    std::string search;
    /// The focus starts in the locator, not in the list.
    bool startsInLocator = false;

    /// The settings file in which the order and widths that the user gives the columns outlast the window. Without
    /// one they do not.
    std::string formatFile;
    Picture locatorPicture = "@s25";
    SortButton sortButton = SortButton::AfterChoices;
    /// Beside the list: displays of the highlighted row.
    Element details;
    /// Between Select and Exit.
    std::vector<Element> buttons;
    Element exit = exitButton();
    /// After Exit, so that Tab reaches them last.
    std::vector<Element> lastButtons;
};

/// The window of a pick list, for one that has rules of its own to add before Run().
class PickWindow : public WINDOWMANAGER {
public:
    explicit PickWindow(const PickList& list);

    /// The rule runs with the highlighted row in the buffers, and also when the list is empty.
    void onRow(Rule rule) { on(EventKind::NewSelection, "?LIST", std::move(rule)); }
    /// The button opens another window on the highlighted row.
    void opensOnRow(std::string_view button, std::function<void()> procedure);

    QMBSQL1 rows;
};

/// Runs the pick list with the request in GLOBALREQUEST.
void pick(const PickList& list);

/// The column, or one that is not shown.
ListColumn shownIf(bool shown, ListColumn column);
/// The columns of both lists, in order.
std::vector<ListColumn> operator+(std::vector<ListColumn> left, const std::vector<ListColumn>& right);
/// A condition that a switch turns off (0) or on (1). Any other value lets no row through.
Sql switchedBy(int setting, const Sql& condition);

}  // namespace stock
