#pragma once

#include <string>
#include <string_view>

#include "platform/host/browse.h"
#include "src/document/approval.h"
#include "src/document/kind.h"
#include "src/document/window_rights.h"
#include "src/windows/document_browse.h"

namespace stock {

struct ReportTable {
    /// Of Preview and Print. Those of the other report buttons follow it.
    int firstId = 0;
    std::string title;
    /// The buttons after which the row is read again, so that a new printed mark shows.
    ControlNames refreshAfter;
};

/// What a kind's browse has of its own. Each list of checks runs in order, on the document in the header buffer.
struct BrowseTable {
    const DocumentKind& kind;
    /// Of the procedure and of its access rights.
    const char* name;
    BrowseLayout layout;
    /// The setting that shows the column "Other Ref.".
    const char* otherRefKey;
    void (*headerForm)();
    bool logsDeletions = false;
    /// Print2 to Print5 stay as they were on a row whose document someone has deleted.
    bool keepsFormSetWhenGone = false;
    Checks beforeApproval;
    Checks beforePosting;
    Checks beforeUnposting;
    ReportTable reports;
};

/// What became of the highlighted row when the buttons were last set for it.
enum class RowState {
    None,           ///< The list is empty.
    PeriodNotOpen,  ///< The header buffer holds the row as the list read it.
    Gone,           ///< Someone has deleted its document.
    Current,        ///< The header buffer holds the document as it is stored.
};

/// The list of one kind's documents in the current period, with the buttons that act on the highlighted one. A family
/// adds its own rules before it runs the window; those for a new selection run after the buttons have been set.
struct DocumentBrowse {
    /// `actions` are the slots of its rights; `ofKind` tells the kind's documents from others with the same code.
    DocumentBrowse(BrowseTable own, std::string_view actions, const Sql& ofKind = {});

    void onRow(Rule rule) { window.on(EventKind::NewSelection, "?LIST", std::move(rule)); }
    /// A rule of a button that acts on the highlighted document. The focus goes back to the list, for the next one.
    void onAction(std::string_view button, Rule rule);
    bool showsDocument() const { return row == RowState::Current || row == RowState::PeriodNotOpen; }

    const BrowseTable table;
    WINDOWMANAGER window;
    WindowRights rights;
    QMBSQL1 rows;

    RowState row = RowState::None;
    /// The login's row among the approvers of the highlighted document.
    Approver approver;
    /// What the expressions of report parameters may use.
    Bindings reportNames;
};

}  // namespace stock
