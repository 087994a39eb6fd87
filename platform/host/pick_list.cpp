/*
 * Builds a pick list's window from its description and runs it. The constructor sets up the joins
 * and the filter first, then the sort choices, and last the order and the starting row, since a
 * search text is read as a value of the sort field.
 */
#include "platform/host/pick_list.h"

#include <utility>

#include "platform/host/list_layout.h"

namespace stock {
namespace {

WindowDefinition definitionOf(const PickList& list) {
    Element rows = browseList(list.columns).frozen(list.frozenColumns);
    if (!list.formatFile.empty()) {
        rows.traits.formatName = list.name;
        rows.traits.formatFile = list.formatFile;
    }
    return {list.title, Column{
                            searchBar({.locator = list.locatorPicture, .sortButton = list.sortButton}),
                            Row{rows, list.details},
                            Buttons{selectButton(), group("", list.buttons), list.exit, group("", list.lastButtons)},
                        }};
}

std::vector<SortChoice> sortChoicesOf(const PickList& list) {
    if (!list.sorts.empty()) return list.sorts;
    std::vector<SortChoice> choices;
    // Columns that are hidden or have no header offer no sort choice.
    for (const ListColumn& column : list.columns)
        if (!column.header.empty() && !column.hidden) choices.push_back({column.header, column.field});
    return choices;
}

}  // namespace

PickWindow::PickWindow(const PickList& list)
    : WINDOWMANAGER(list.name, definitionOf(list)), rows(*this, "?LIST", list.file) {
    Sql filter = list.filter;
    for (const Relation& join : list.joins) {
        rows.AddRelation(join.file, join.on);
        rows.alsoReadAll(join.file);
        // The join itself is an outer one. Repeating its condition in the filter drops rows
        // without a partner, whose joined columns are null.
        if (join.required) filter = filter && join.on;
    }
    rows.SetGlobalFilter([filter] { return filter; });
    const std::vector<SortChoice> choices = sortChoicesOf(list);
    rows.InitLocator(choices);
    rows.InitSelect();
    // Without sortedBy there must be at least one sort choice.
    rows.sortBy(list.sortedBy ? list.sortedBy : choices.front().field);
    rows.startAt(list.startsAt);
    rows.presetLocator(list.search);
    if (list.startsInLocator && openRequest() == Request::Select) on(Stage::Open, [this] { select("?LOCATOR"); });
}

void PickWindow::opensOnRow(std::string_view button, std::function<void()> procedure) {
    onAccept(button, [this, procedure = std::move(procedure)] {
        if (!rows.loadHighlighted()) return;
        call(Request::None, procedure);
        // The other window may have changed the buffers, so the highlighted row is loaded again.
        rows.loadHighlighted();
    });
}

void pick(const PickList& list) { PickWindow(list).Run(); }

ListColumn shownIf(bool shown, ListColumn column) {
    // The column stays in the list, so the count of frozen columns still fits.
    column.hidden = !shown;
    return column;
}

std::vector<ListColumn> operator+(std::vector<ListColumn> left, const std::vector<ListColumn>& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Sql switchedBy(int setting, const Sql& condition) {
    return setting == 0 ? Sql() : setting == 1 ? condition : sql("1=2");
}

}  // namespace stock
