/*
 * Runs the approvers list of a header form: it approves, unapproves, and can approve a document as
 * it is saved. Highlighting a row remembers its approver and sets the button's caption and state;
 * a press then acts on that approver according to the caption. After a save or a change of lines
 * the approver rows are rebuilt, since the approval terms may have changed. The kind's rules
 * supply the checks, and two more are added here.
 */
#include "src/document/header/approval_tab.h"

#include <utility>

#include "platform/host/browse.h"
#include "platform/host/globals.h"
#include "platform/runtime/text.h"
#include "src/document/state.h"

namespace stock {
namespace {

constexpr const char* approveButton = "?APPROVE";
constexpr const char* immediateBox = "?LOC:IMMEDIATEAPPROVE";

std::string orderOf(const ZKAPPROVALSETDTL& terms, bool namesGroups) {
    // With Sequential_ 1 and Group_ 0 the text is "Sequential, No Group" if groups are named, and
    // plain "Sequential" if not.
    if (terms.Sequential_ != 1) return "Not Sequential";
    if (!namesGroups) return "Sequential";
    return terms.Group_ == 1 ? "Sequential, Group" : "Sequential, No Group";
}

void showCharacteristics(HeaderForm& form, bool namesGroups) {
    WINDOWMANAGER& window = form.window;
    const int detail = approvalDetailId();
    window["?GROUP3"].setVisible(detail != 0);
    // Detail 0 means that there are no terms to show: the group is hidden and its captions are
    // left alone.
    if (detail == 0) return;
    if (ZKA2.find(detail)) {
        window["?STRING28"].setCaption(orderOf(ZKA2, namesGroups));
        window["?STRING29"].setCaption(ZKA2.Partial_ == 1 ? "Partial, Minimal = " + std::to_string(ZKA2.Minimal)
                                                          : "Not Partial");
    }
    if (ZKA.find(form.type.ApprovalSetID)) window["?STRING30"].setCaption(ZKA.Description);
}

class ApprovalTab {
public:
    ApprovalTab(HeaderForm& form, ApprovalRules rules)
        : form_(form), rules_(std::move(rules)), approvers_(form.window, "?LIST:2", INT6) {
        // Added after the kind's own checks. It applies to approving alone, so a supervisor can
        // still unapprove another's row.
        rules_.inForm.push_back([this] { return needsUnchangedRow(); });
        // The button is disabled while the document is held, but the state may change after the
        // row was highlighted, so the press checks again.
        rules_.toUnapprove.push_back([this] { return isHeld() ? silently() : none; });
        approvers_.SetGlobalFilter([] { return sql("INT6.SiteID=? and INT6.Sys=?", INT4.SiteID, INT4.Sys); });

        form.onDocument([this] { offerImmediateApproval(); });
        form.on(Moment::StoredDocument, [this] { showCharacteristics(form_, rules_.namesGroups); });
        form.on(Moment::LinesChanged, [this] { followLines(); });
        form.window.on(EventKind::NewSelection, "?LIST:2", [this] { followHighlightedRow(); });
        form.window.onAccept(approveButton, [this] { return press(); });
        form.window.on(Stage::Saved, [this] { return followSave(); });
        if (rules_.listFetchesRights) form.rights.fetchAfterEventsOf("?LIST:2");
    }

private:
    bool isHeld() const { return isApproved() && rules_.isHeld(); }

    void offerImmediateApproval() {
        // A stored document starts at 0, so saving it again does not approve it unasked.
        form_.shown.IMMEDIATEAPPROVE = form_.isNew() ? GLO.IMMEDIATEAPPROVE : 0;
        // For a login whose default is 0, the box of a new document is disabled if
        // immediateNeedsDefault is set; otherwise it is enabled but not ticked.
        form_.window[immediateBox].setEnabled(form_.isNew() &&
                                              (GLO.IMMEDIATEAPPROVE != 0 || !rules_.immediateNeedsDefault));
    }

    /// The new rows may come from another detail of the set, with another order.
    void followLines() {
        // The rows of a new document are built when it is saved, in followSave.
        if (form_.isNew()) return;
        rebuildApproverRows(form_.kind);
        approvers_.restart();
        showCharacteristics(form_, rules_.namesGroups);
    }

    /// A supervisor may withdraw another's approval, but not give it.
    void followHighlightedRow() {
        const bool hasRow = approvers_.loadHighlighted();
        const bool approved = hasRow && INT6.Approved == 1;
        highlighted_ = {INT6.ApproverNo, INT6.GroupNo};
        // On another's row with Approved 0 a supervisor sees a disabled "Approve"; with Approved
        // 1, "Unapprove" can be pressed if the document's state allows it.
        const bool mayAct = hasRow && (sameText(INT6.ApproverID, GLO.CURRENTLOGIN) || (approved && isSupervisor()));
        Control& button = form_.window[approveButton];
        button.setCaption(approved ? "Unapprove" : "Approve");
        button.setEnabled(mayAct && !isPosted() && !isVoid() && periodOpen() && !(approved && isHeld()));
    }

    Refusal needsUnchangedRow() {
        // The rows may have been rebuilt since the highlight, so the remembered approver must
        // still belong to this login. If not, the window is reset and the user has to choose
        // again.
        if (isOwnRow(highlighted_)) return none;
        form_.window.Reset(true);
        return information("Approval list changed, Please approve again!");
    }

    Refusal press() {
        // The caption is the sole record of which action is due. A changed text here must match
        // the one set in followHighlightedRow.
        const bool approves = form_.window[approveButton].caption() == "Approve";
        if (Refusal refusal = approves ? approve(highlighted_, rules_.inForm)
                                       : unapprove(highlighted_, rules_.toUnapprove, rules_.logCategory))
            return refusal;
        approvers_.RefreshRowFromTable();
        // The document is read again before the lock is set, so that the lock follows its stored
        // state.
        form_.reread();
        form_.setLocked(isApproved() || approvalBegun());
        return none;
    }

    /// Only now do the totals follow a rate period or a calculation mode that was changed in the form.
    Refusal followSave() {
        if (form_.onlyShows()) return none;
        VSU.find(INT4.SiteID, INT4.Sys);
        rebuildApproverRows(form_.kind);
        // The tick alone is not enough: a login without the right "Immediate" has the box hidden
        // but may still carry a default of 1.
        if (form_.shown.IMMEDIATEAPPROVE != 1 || form_.window[immediateBox].hidden()) return none;
        const std::optional<Approver> own = ownApprover();
        // A login that is not among the approvers saves the document without approving it, and
        // gets no message.
        if (!own) return none;
        // Without datesImmediateApproval an empty date is passed on instead of today's.
        if (Refusal refusal = approve(*own, rules_.immediate, rules_.datesImmediateApproval ? Date::today() : Date()))
            return refusal;
        form_.reread();
        return none;
    }

    HeaderForm& form_;
    ApprovalRules rules_;
    QMBSQL1 approvers_;
    Approver highlighted_;
};

}  // namespace

void addApproval(HeaderForm& form, ApprovalRules rules) {
    // The tab's handlers capture its address, so the form keeps the object.
    form.keep<ApprovalTab>(form, std::move(rules));
    form.rights.without("Immediate", {.hides = {immediateBox}});
    form.on(Moment::Locked, [&form] {
        // A form can be locked for other reasons, such as an approval that has only begun; the
        // caption then stays as it is.
        if (isApproved()) form.window["?TAB9"].setCaption("Approve");
    });
    form.on(Moment::Unlocked, [&form] { form.window["?TAB9"].setCaption("Approval"); });
}

}  // namespace stock
