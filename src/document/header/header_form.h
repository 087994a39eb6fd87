#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/window_manager.h"
#include "platform/records/transaction_types.h"
#include "src/document/approval.h"
#include "src/document/kind.h"
#include "src/document/window_rights.h"
#include "src/windows/header_parts.h"

namespace stock {

/// The constants of a kind's header form.
struct HeaderTraits {
    std::string accessName;
    std::string_view actions;
    /// "DB Adjustment - ", before "Record Will Be Added".
    std::string titlePrefix;
    DeleteAction deleteAction = DeleteAction::Confirm;
    /// The kinds disagree on which messages have a full stop: that of a missing rate, and those of the period's dates
    /// and of reopening.
    std::string missingRateEnd;
    std::string sentenceEnd;
};

/// What one mechanism of the header form tells the others.
enum class Moment {
    NewDocument,     ///< Primed. Every control is as it was before the form's first document.
    StoredDocument,  ///< Opened for anything but an insert.
    TypeChosen,      ///< By the user. HeaderForm::type is the new one.
    EntityChosen,    ///< By the user, or through the type that they chose.
    DateAccepted,
    RatePeriodChanged,
    HeaderChanged,   ///< It may have become complete, or ceased to be.
    GateOpened,      ///< The header is complete and its lines may be entered.
    LinesChanged,    ///< A document that can still be edited may have other lines.
    LineFormClosed,  ///< Whatever the document's state.
    Locked,          ///< At opening, or by an approval.
    Unlocked,        ///< The last approval was withdrawn.
};

/// The header form of a document, before any rule: mechanisms add theirs, in order, and then the window is run. The
/// document stands in INT4, whose fields hold nothing but accepted values between events.
class HeaderForm {
public:
    HeaderForm(const DocumentKind& documentKind, HeaderTraits headerTraits, HeaderWindow headerWindow,
               HeaderShown& variables);

    void on(Moment moment, std::function<void()> rule) { moments_[moment].push_back(std::move(rule)); }
    /// For a new document and for a stored one.
    void onDocument(const std::function<void()>& rule);
    void announce(Moment moment);
    /// A check of OK, unless the form only shows its document.
    void onOk(Check check);
    /// The controls are disabled with the document's lock, and enabled again when it is lifted.
    void locks(const ControlNames& controls);

    /// Builds a part of a mechanism that lives as long as the form.
    template <class Part, class... Arguments>
    Part& keep(Arguments&&... arguments) {
        const auto part = std::make_shared<Part>(std::forward<Arguments>(arguments)...);
        parts_.push_back(part);
        return *part;
    }

    /// The document has not been saved yet.
    bool isNew() const { return window.request() == Request::Insert; }
    /// The form was opened to view the document, or to confirm its deletion.
    bool onlyShows() const { return window.request() == Request::View || window.request() == Request::Delete; }
    bool isLocked() const { return locked_; }
    void setLocked(bool locked);
    /// Stores what has changed in the header, unless it is void or only shown. A failure abandons the event.
    void store() const;
    /// Reads the document again, and keeps what was typed and not yet stored.
    void reread() const;
    /// reread(), and the document's totals with it, in one round trip where the engine can.
    void rereadWithTotals() const;
    /// What rereadWithTotals() asks the database.
    std::vector<Database::Query> totalsQueries() const;

    const DocumentKind& kind;
    const HeaderTraits traits;
    const HeaderWindow layout;
    HeaderShown& shown;
    WINDOWMANAGER window;
    WindowRights rights;

    /// The document's type; empty while it has none.
    ZKTRTYPE type;
    /// As it was when the new document was primed.
    Date serverDate;
    /// The setting UseClearEntityOnTRType_. 1: the user chooses the entity, not the type.
    int clearEntity = 0;
    /// The setting IN_ENFORCE_SERVER_DATE.
    int enforceServerDate = 0;

    /// What a date within the period must meet besides.
    std::vector<std::function<Refusal(Date)>> dateChecks;
    /// What must hold before a line is inserted.
    Checks lineInsertChecks;

private:
    void openDocument();
    void startNextDocument();
    /// No user may go on with a document that another user deleted while it was open: the form tells them and ends.
    void endIfDeleted() const;

    std::map<Moment, std::vector<std::function<void()>>> moments_;
    std::vector<std::shared_ptr<void>> parts_;
    /// Of every control, before the first document.
    std::vector<ControlTraits> pristine_;
    bool locked_ = false;
};

}  // namespace stock
