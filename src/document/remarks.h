#pragma once

#include <functional>
#include <string>

#include "platform/host/browse.h"
#include "src/document/window_rights.h"
#include "src/windows/remarks.h"

namespace stock {

/// Whose remarks a list shows.
struct RemarksOwner {
    RemarksControls controls;
    /// The right without which the tab is hidden.
    std::string tabRight;
    FILEMANAGER& file;
    std::function<Sql()> filter;
    std::function<void()> form;
};

/// Those of the document in INT4.
RemarksOwner remarksOfDocument(RemarksControls controls);
/// Those of the line in INT2.
RemarksOwner remarksOfLine(RemarksControls controls = lineRemarksControls());

/// The remarks list of a header or line form, with the rights "Insert Remarks", "Change Remarks" and "Delete Remarks".
/// Nothing is added or deleted on a stored record that is posted or void or lies outside an open period; approval does
/// not lock remarks. It must outlive the window's Run().
class RemarksList {
public:
    RemarksList(WINDOWMANAGER& window, WindowRights& rights, const RemarksOwner& owner);

private:
    QMBSQL1 rows_;
};

}  // namespace stock
