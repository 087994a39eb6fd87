#include "platform/host/browse.h"
#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/records/accounts.h"
#include "platform/records/allocations.h"
#include "platform/records/cost_centres.h"
#include "platform/records/documents.h"
#include "platform/records/setup.h"
#include "src/accounting/allocation.h"
#include "src/accounting/allocation_templates.h"
#include "src/accounting/cost_centres.h"
#include "src/document/state.h"
#include "src/document/window_rights.h"
#include "src/windows/cost_centres.h"

namespace stock {
namespace {

using namespace allocation;

/// Whether the login may add, change and delete lines. Its own setting, where it has one, decides alone.
bool loginMayEdit() {
    const std::string setting = INT4.TransCode == TransCode::Debit ? "IN_CostCenterDN2_" : "IN_CostCenterCN2_";
    const bool unfinished = !isPosted() && !isVoid();
    if (!ZKC1.find(setting + GLO.CURRENTLOGIN, "G", "G")) return unfinished;
    return numberIn(ZKC1.ConfigValue) != 1 || (unfinished && !isApproved() && !approvalBegun());
}

/// A dimension without lines holds nothing, which is its due only when the net amount is nothing: the line forms take
/// no share of 0, so the window could not otherwise be left.
Refusal needsEveryDimensionBalanced() {
    VSU.find(INT4.SiteID, INT4.Sys);
    for (const VCCDTL& dimension : orRefuse(selectRecords<VCCDTL>(sql("coaid=?", INT4.CounterCOAID))))
        if (!VSUM6.find(INT4.SiteID, INT4.Sys, dimension.cc_no) ? !VSU.NetAmt.isZero() : VSUM6.SumAmount != VSU.NetAmt)
            return unbalanced();
    return none;
}

class AllocationBrowse {
public:
    AllocationBrowse() {
        restrictByRights();
        setUpLists();
        addTemplates(window_, rights_, values_);
        window_.on(Stage::Init, [this] { return readDocument(); });
        window_.on(Stage::Init, [this] { setUpControls(); });
        window_.on(EventKind::OpenWindow, [this] {
            if (INT4.TransCode == TransCode::Debit || INT4.TransCode == TransCode::Credit)
                window_.setEnabled({"?INSERT", "?CHANGE", "?DELETE"}, loginMayEdit());
        });
        window_.onAccept("?SHOWALL", [this] { showAll(); });
        // Nothing can be shared out anew on a posted or void document, so its shares do not hold the user in.
        window_.on(Stage::TakeCloseEvent, [this] {
            return isPosted() || isVoid() || periodWasClosed_ || viewOnly_ ? none : needsEveryDimensionBalanced();
        });
    }

    void Run() { window_.Run(); }

private:
    void restrictByRights() {
        rights_.without("Insert", {.hides = {"?INSERT"}});
        rights_.without("Change", {.hides = {"?CHANGE"}});
        rights_.without("Delete", {.hides = {"?DELETE"}});
        rights_.without("ShowAll", {.disables = {"?SHOWALL"}});
        rights_.restrictWhile([this] { return viewOnly_; }, {.disables = {"?INSERT", "?DELETE"}});
    }

    void setUpLists() {
        dimensions_.AddRelation(GLC7, sql("GLC7.COAID=VCC.coaid"));
        dimensions_.alsoReadAll(GLC7);
        dimensions_.SetGlobalFilter([] { return sql("VCC.coaid=?", INT4.CounterCOAID); });
        for (EventKind kind : {EventKind::NewSelection, EventKind::Selected, EventKind::RowChosen, EventKind::AlertKey})
            window_.on(kind, "?LIST", [this] { RecalcTotals(); });

        lines_.AddRelation(GLC8, sql("GLC8.CC_No=INT7.CC_No and GLC8.CC_ID=INT7.CC_ID"));
        lines_.follow(dimensions_);
        lines_.SetGlobalFilter(
            [] { return sql("INT7.SiteID=? and INT7.Sys=? and INT7.CC_No=?", INT4.SiteID, INT4.Sys, VCC.cc_no); });
        lines_.InitUpdate({.form = CHOOSE_CC_INFORM, .after = [this](Request, Response) { RecalcTotals(); }});
    }

    /// The stored document, under what the header form has typed. A form that only shows marks its buffer as void.
    Refusal readDocument() {
        const bool markedVoid = isVoid();
        const bool holdsRow = !INT4.changed(INT4.SiteID) && !INT4.changed(INT4.Sys);
        if (!(holdsRow ? INT4.refresh() : INT4.fetch())) return stop("The document no longer exists.");
        if (markedVoid) {
            viewOnly_ = !orRefuse(db().exists(sql("select 1 from DBA.INTransHdr where ? and Void_=1", ofDocument())));
            INT4.Void_ = 1;
        }
        VSU.find(INT4.SiteID, INT4.Sys);
        periodWasClosed_ = periodClosed();
        return none;
    }

    void setUpControls() {
        window_["?LIST:2"].column(INT7.Amount).header = INT4.CurrencyID;
        window_["?SHOWALL"].setVisible(configNumber("CCShowAll") == 1);
        if (isLocked()) window_.disable({"?LOC:TPL_", "?INSERT", "?DELETE", "?SHOWALL"});
        hideRepeatedCurrency(window_, "?VSU:NETAMT2");
    }

    void RecalcTotals() {
        VSUM6.find(INT4.SiteID, INT4.Sys, VCC.cc_no);
        values_.totalPct = VSUM6.SumPct;
        values_.totalAmount = VSUM6.SumAmount;
        // Until the user first acts, the login's rule stands for the state of the document.
        Control& add = window_["?INSERT"];
        const bool open = window_.waits() == 0 ? !add.traits().disabled : !isPosted() && !periodWasClosed_;
        add.setEnabled(open && values_.totalPct < wholePercent);
    }

    void showAll() {
        deleteWorkRows();
        const Status filled =
            db().execute(sql("NoResultCall DBA.ZK_InsCCIDTemp(?, ?, 0, 'IN', ?)", INT4.SiteID, INT4.Sys, VCC.cc_no));
        if (!filled) show(stepError("ZK_InsCCIDTemp", filled.error()));
        call(Request::None, FINSHOWALLCCID);
        window_.Reset(true);
    }

    AllocationValues values_;
    WINDOWMANAGER window_{"TINTrCC", allocationWindow(values_)};
    WindowRights rights_{window_, "Access|Insert|Change|Delete|ShowAll"};
    QMBSQL1 dimensions_{window_, "?LIST", VCC};
    QMBSQL1 lines_{window_, "?LIST:2", INT7};
    bool periodWasClosed_ = false;
    bool viewOnly_ = false;
};

}  // namespace

void TINTRCC() {
    const FILEMANAGER::Snapshot header = INT4.snapshot();
    const FILEMANAGER::Snapshot account = GLC7.snapshot();
    AllocationBrowse().Run();
    INT4.restore(header);
    GLC7.restore(account);
}

}  // namespace stock
