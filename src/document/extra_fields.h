#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/window_manager.h"
#include "src/document/kind.h"
#include "src/windows/extra_fields.h"

namespace stock {

/// Where the header forms depart from the line forms.
struct ExtraFieldRules {
    /// A caption for the date alone is enough to show the tab.
    bool dateShowsTab = true;
    /// A value from the pick list stays even when it is blocked.
    bool keepsBlockedPick = false;
    /// Without a caption the tab stays, empty: only the group of the fields is hidden.
    bool keepsEmptyTab = false;
};

/// Works the extra fields of a header or line form: lays them out when the form opens and for each next record, and
/// holds a field that is tied to its list to that list. Such a field is a required entry. Rights and locks are the
/// form's. It must outlive the window's Run().
class ExtraFields {
public:
    ExtraFields(WINDOWMANAGER& window, const DocumentKind& kind, ExtraFieldTable table, ExtraFieldRules rules = {});
    ExtraFields(const ExtraFields&) = delete;
    ExtraFields& operator=(const ExtraFields&) = delete;

    /// For a line form: offers ?EDITEXTRA on an approved document.
    void offerEditAfterApproval();

    /// The entries and their lookup buttons.
    ControlNames controls() const;

private:
    void layOut();
    bool hasCaptions() const;
    void describeValues() const;
    Refusal validate(const ExtraText& field, bool mayBeBlocked) const;
    Refusal pick(const ExtraText& field);
    void editAfterApproval();

    WINDOWMANAGER& window_;
    std::string_view transactionName_;
    ExtraFieldTable table_;
    ExtraFieldRules rules_;
};

/// A form's check: silently returns to the first mandatory field that is empty, whether or not it has a caption. The
/// set-up is that which the form's ExtraFields has read.
Refusal needsMandatoryValues(const ExtraFieldTable& table, const DocumentKind& kind);
/// The browse's check before it approves the document in the header buffer: it counts only fields that have a caption,
/// and says what is wrong.
Refusal needsExtraFields(const DocumentKind& kind);

}  // namespace stock
