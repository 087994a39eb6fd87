#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/layout.h"

// The pieces that windows with a list are made of.
namespace stock {

/// Where ?SORTBUTTON stands in a search bar, and so where Tab reaches it.
enum class SortButton { AfterChoices, BeforeChoices, BeforePrompt };

/// What tells one window's search bar from another's.
struct SearchBarShape {
    Picture locator = "@s25";
    SortButton sortButton = SortButton::AfterChoices;
    /// Beside the locator, where the window numbers it.
    Element beforeLocator;
    Element afterLocator;
};

/// ?SEARCHPROMPT, ?BUTTONLOCATORCLEAR, ?LOCATOR, ?QMBSORTPROMPT, ?SORTLIST and ?SORTBUTTON, for QMBSQL1::InitLocator().
Element searchBar(SearchBarShape shape);
Element searchBar(Picture locator = "@s25");

/// ?LIST, the list of a browse or a pick list.
Element browseList(std::vector<ListColumn> columns);
/// ?INSERT, ?CHANGE and ?DELETE of a browse, for a row of Buttons.
Element updateButtons();
/// ?SELECT.
Element selectButton();

// The icon buttons of a list inside a form.
Element addButton(std::string name);
Element editButton(std::string name);
Element deleteButton(std::string name);
/// The row of all three: ?INSERT, ?CHANGE and ?DELETE, each with the suffix (":2").
Element childListButtons(std::string_view suffix = {}, bool disabled = false);

}  // namespace stock
