#pragma once

#include <string>

#include "platform/host/browse.h"

namespace stock {

/// Works a list's Insert, Change, Delete and Select buttons, and the keys that press them.
class QMBBUTTONS {
public:
    QMBBUTTONS(WINDOWMANAGER& window, QMBSQL1& list, std::string listName, FILEMANAGER& file);
    QMBBUTTONS(const QMBBUTTONS&) = delete;
    QMBBUTTONS& operator=(const QMBBUTTONS&) = delete;

    void InitUpdate(ListUpdate update);
    void InitSelect(std::string button);
    /// The list whose highlighted row the form finds in its buffer.
    void setMaster(QMBSQL1& master) { master_ = &master; }

private:
    void open();
    Refusal ask(Request request);
    bool loadRows(Request request);

    WINDOWMANAGER& window_;
    QMBSQL1& list_;
    std::string listName_;
    FILEMANAGER& file_;
    QMBSQL1* master_ = nullptr;
    ListUpdate update_;
    /// Empty unless the window was opened to select.
    std::string selectButton_;
};

}  // namespace stock
