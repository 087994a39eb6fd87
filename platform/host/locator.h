#pragma once

#include <string>
#include <vector>

#include "platform/host/browse.h"

namespace stock {

/// Works the controls of searchBar() for a list: the search text, the "Sort By:" choice and the sort button.
class QMBLOCMANAGER {
public:
    QMBLOCMANAGER(WINDOWMANAGER& window, QMBSQL1& list, std::string listName, std::vector<SortChoice> choices,
                  FieldRef searched);
    QMBLOCMANAGER(const QMBLOCMANAGER&) = delete;
    QMBLOCMANAGER& operator=(const QMBLOCMANAGER&) = delete;

    /// Shows the text and answers the value of the sort field that it stands for; null when it stands for none.
    Value preset(std::string text);
    /// Shows the list's order in "Sort By:".
    void showSort(FieldRef field);

private:
    FieldRef chosenField() const;
    Result<Value> sought();
    Refusal search();
    void clear();
    void sort();

    WINDOWMANAGER& window_;
    QMBSQL1& list_;
    std::string listName_;
    std::vector<SortChoice> choices_;
    std::string text_;
    std::string sortText_;
    /// The first press of the sort button after a choice never reverses.
    bool justChosen_ = false;
};

}  // namespace stock
