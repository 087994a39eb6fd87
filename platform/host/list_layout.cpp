/*
 * Builds the search bar, list and buttons that windows with a list share. The control names are
 * fixed here because other code finds the controls by them: QMBBUTTONS, for one, looks for
 * "?LOCATOR" to bind Enter to it.
 */
#include "platform/host/list_layout.h"

#include <utility>

namespace stock {

Element searchBar(SearchBarShape shape) {
    // Called at three places in the row, each with its own SortButton value, so the shape's choice
    // matches just one and the name ?SORTBUTTON is not used twice.
    const auto sortButton = [&](SortButton place) {
        return when(shape.sortButton == place,
                    button("?SORTBUTTON", "")
                        .icon(Icon::Sort)
                        .tip("Click again for reverse sorting,\r\nwithout changing the sort by."));
    };
    return Row{
        label("?SEARCHPROMPT", "Sea&rch:"),
        button("?BUTTONLOCATORCLEAR", "").icon(Icon::Clear).tip("Clear Locator").skipped(),
        std::move(shape.beforeLocator),
        entry("?LOCATOR", {}, shape.locator).tip("Enter search data and press tab..."),
        std::move(shape.afterLocator),
        stretch(),
        sortButton(SortButton::BeforePrompt),
        label("?QMBSORTPROMPT", "Sort By:"),
        sortButton(SortButton::BeforeChoices),
        Element(ControlKind::Drop, "?SORTLIST").width(20),
        sortButton(SortButton::AfterChoices),
    };
}

// The other members of the shape keep their defaults: the sort button after the choices and
// nothing beside the locator.
Element searchBar(Picture locator) { return searchBar(SearchBarShape{.locator = locator}); }

Element browseList(std::vector<ListColumn> columns) {
    return list("?LIST", std::move(columns)).tip("Browsing Records");
}

Element updateButtons() {
    return group("", {button("?INSERT", "&Insert").tip("Insert new record."),
                      button("?CHANGE", "&Change").tip("Change current record."),
                      button("?DELETE", "&Delete").tip("Delete current record.")});
}

Element selectButton() { return button("?SELECT", "&Select"); }

Element addButton(std::string name) { return button(std::move(name), "ADD").icon(Icon::Insert); }
Element editButton(std::string name) { return button(std::move(name), "Edit").icon(Icon::Edit); }
Element deleteButton(std::string name) { return button(std::move(name), "Delete").icon(Icon::Delete); }

// The suffix ":2" gives "?INSERT:2", "?CHANGE:2" and "?DELETE:2", which keeps several lists in one
// form apart.
Element childListButtons(std::string_view suffix, bool disabled) {
    const std::string ending(suffix);
    return Buttons{addButton("?INSERT" + ending).disabled(disabled), editButton("?CHANGE" + ending).disabled(disabled),
                   deleteButton("?DELETE" + ending).disabled(disabled), stretch()};
}

}  // namespace stock
