/*
 * Spreads one dimension of the document over its cost centres on work rows in DBA.ZKTempCCID,
 * which must be filled before the window opens. Selecting, saving and prorating change those rows
 * at once and then go through showRows, which reloads the list and the totals. The allocation
 * itself changes only on OK, where three checks are registered ahead of the copy. The work rows
 * are deleted when the window ends.
 */
#include "platform/host/browse.h"
#include "platform/host/globals.h"
#include "platform/records/cost_centres.h"
#include "platform/records/documents.h"
#include "platform/runtime/language.h"
#include "src/accounting/allocation.h"
#include "src/accounting/cost_centres.h"
#include "src/document/state.h"
#include "src/windows/cost_centres.h"

namespace stock {
namespace {

using namespace allocation;

// The columns are unqualified, so this serves statements on the work table alone. The list joins
// GLC8, which has a CC_No too, and therefore spells its filter out with the ZKTCC prefix.
Sql ofWorkRows() { return sql("? and Module='IN' and CC_No=?", ofDocument(), VCC.cc_no); }

Message sumError(const Error& error) { return plainBox("Error Sum pct = " + error.message); }

// toggleRow selects a row at zero percent, so a row that was selected but never given a share is
// caught here.
Refusal needsPercentages() {
    const Result<bool> lacking =
        db().exists(sql("select 1 from DBA.ZKTempCCID where ? and Selected=1 and Pct=0", ofWorkRows()));
    if (!lacking) return sumError(lacking.error());
    return *lacking ? warning("There are CC ID with zero percent") : none;
}

Refusal copyToAllocation() {
    const Status copied =
        db().execute(sql("NoResultCall DBA.ZK_CopyCCID(?, ?, 0, 'IN', ?)", INT4.SiteID, INT4.Sys, VCC.cc_no));
    return copied ? none : fileError(copied.error());
}

class CostCentreChooser {
public:
    CostCentreChooser() {
        rows_.AddRelation(GLC8, sql("GLC8.CC_No=ZKTCC.CC_No and GLC8.CC_ID=ZKTCC.CC_ID"));
        rows_.SetGlobalFilter([] {
            return sql("ZKTCC.SiteID=? and ZKTCC.Sys=? and ZKTCC.Module='IN' and ZKTCC.CC_No=?", INT4.SiteID, INT4.Sys,
                       VCC.cc_no);
        });
        rows_.InitLocator({{"CC ID", ZKTCC.CC_ID}});

        window_.on(Stage::Init, [this] { start(); });
        for (EventKind kind : {EventKind::NewSelection, EventKind::Selected})
            window_.on(kind, "?LIST", [this] { takeRow(); });
        window_.on(EventKind::AlertKey, "?LIST", [this] {
            // Other alert keys pass without effect, among them the Down that saveRow posts.
            const Key key = window_.event().key;
            return key == Key::DoubleClick || key == Key::Insert ? toggleRow() : none;
        });
        // Only previews the amount in the entry; the work row is not written before saveRow.
        window_.onAccept("?_PCT", [this] { values_.amount = rowShare(percentOf(INT4.NetAmt, values_.pct)).amount; });
        window_.onAccept("?SAVECHANGE", [this] { return saveRow(); });
        window_.onAccept("?PRORATE", [this] { return prorate(); });

        window_.onAccept("?OK", needsPercentages);
        window_.onAccept("?OK", [this] { return readTotals(); });
        // Compares the amounts, not the percentages, using the sums that the handler above has
        // just read from the work rows.
        window_.onAccept("?OK", [this] { return values_.totalAmount == INT4.NetAmt ? none : unbalanced(); });
        window_.onAccept("?OK", copyToAllocation);
        window_.on(Stage::Kill, deleteWorkRows);
    }

    void Run() { window_.Run(); }

private:
    void start() {
        window_.setTitle(translated("Choose CC ID for CC No") + " '" + std::to_string(VCC.cc_no) + "'");
        window_["?LIST"].column(ZKTCC.Amount).header = INT4.CurrencyID;
        window_.passes(readTotals());
    }

    Refusal readTotals() {
        const auto totals = db().rows<Decimal, Decimal>(
            sql("select sum(Pct), sum(Amount) from DBA.ZKTempCCID where ? and Selected=1", ofWorkRows()));
        if (!totals) return sumError(totals.error());
        std::tie(values_.totalPct, values_.totalAmount) = totals->front();
        return none;
    }

    void takeRow() {
        values_.pct = ZKTCC.Pct;
        values_.amount = ZKTCC.Amount;
        window_["?_PCT"].setEnabled(ZKTCC.Selected == 1);
    }

    Refusal toggleRow() {
        if (!rows_.loadHighlighted()) return none;
        // The share is cleared in both directions: a row that is deselected keeps no amount, and
        // one that is selected again starts from zero.
        orReport(db().execute(sql("Update DBA.ZKTempCCID set Selected=(if Selected=0 then 1 else 0 endif), Pct=0,"
                                  " Amount=0, Amount1=0, Amount2=0 where ? and CC_ID=?",
                                  ofWorkRows(), ZKTCC.CC_ID)));
        return showRows();
    }

    Refusal saveRow() {
        // The row is fetched again by its key into a buffer of its own, so the store does not go
        // through the list's buffer. If it cannot be found, nothing is written and the list is
        // reloaded.
        File<ZKTEMPCCID> row;
        if (!rows_.loadHighlighted() || !row.find(ZKTCC.SiteID, ZKTCC.Sys, 0, "IN", ZKTCC.CC_No, ZKTCC.CC_ID))
            return showRows();
        const Amounts amounts = rowShare(values_.amount);
        row.Pct = values_.pct;
        row.Amount = amounts.amount;
        row.Amount1 = amounts.amount1;
        row.Amount2 = amounts.amount2;
        orRefuse(row.store());
        // Moves the highlight on and returns to the percentage, so that shares can be entered row
        // after row.
        window_.post({EventKind::AlertKey, &window_["?LIST"], Key::Down});
        window_.select("?_PCT");
        return showRows();
    }

    /// The highlighted row's share at its percentage, of `amount` in the document's currency unless it completes the
    /// selected rows.
    Amounts rowShare(const Decimal& amount) const {
        // The highlighted row is left out, or its old share would count beside the new one. With
        // others at 75 percent and a stored 20, typing 25 must give 100 and complete the rows, not
        // 120.
        const OtherShares others =
            sharesOf(sql("DBA.ZKTempCCID where ? and Selected=1 and CC_ID<>?", ofWorkRows(), ZKTCC.CC_ID));
        return typedShare(values_.pct, amount, INT4.NetAmt, others);
    }

    // The procedure gets the document's rate period, the same one that converted uses for shares
    // typed by hand.
    Refusal prorate() {
        orReport(db().execute(sql("NoResultCall DBA.ZK_ProrateCCID(?, ?, 0, 'IN', ?, ?)", INT4.SiteID, INT4.Sys,
                                  VCC.cc_no, INT4.XRPeriod)));
        return showRows();
    }

    Refusal showRows() {
        rows_.Reset(true);
        return readTotals();
    }

    ChooserValues values_;
    WINDOWMANAGER window_{"fINShowAllCCID", costCentreChooserWindow(values_)};
    QMBSQL1 rows_{window_, "?LIST", ZKTCC};
};

}  // namespace

void FINSHOWALLCCID() { CostCentreChooser().Run(); }

}  // namespace stock
