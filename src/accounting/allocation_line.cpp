/*
 * Edits one allocation line, whose share is typed as a percentage or as an amount while the form
 * works out the other figures. AllocationLineForm holds these rules, and the two procedures that
 * run it add the entry of the cost centre. On opening, the form measures what the other lines of
 * the dimension leave; a typed share is held against that before it reaches INT7, and again on
 * saving. INT4 and VSU must already hold the document and its net amount.
 */
#include "platform/host/drop_list.h"
#include "platform/host/globals.h"
#include "platform/host/pick_list.h"
#include "platform/records/allocations.h"
#include "platform/records/cost_centres.h"
#include "platform/records/documents.h"
#include "src/accounting/allocation.h"
#include "src/accounting/cost_centres.h"
#include "src/document/state.h"
#include "src/windows/cost_centres.h"

namespace stock {
namespace {

using namespace allocation;

/// The share of an allocation line, as a percentage or as an amount. The two forms add how its cost centre is chosen.
class AllocationLineForm : public WINDOWMANAGER {
public:
    AllocationLineForm(std::string name, WindowDefinition definition, std::string costCentre)
        : WINDOWMANAGER(std::move(name), std::move(definition)), costCentre_(std::move(costCentre)) {
        updates({.file = INT7, .insertTitle = "", .changeTitle = "", .viewTitle = ""});
        // Replaces the whole record, so a new line starts with its document and dimension and with
        // every other field at its default.
        on(Stage::PrimeFields, [] { INT7.record() = {INT4.SiteID, INT4.Sys, VCC.cc_no}; });
        on(Stage::Init, [this] { start(); });
        onAccept("?INT7:PCT_", [this] { showMode(); });
        onAccept("?INT7:PCT", [this] { return takePercentage(); });
        onAccept("?INT7:AMOUNT", [this] { return takeAmount(); });
        on(Stage::AcceptAll, [this] { return needsCostCentreAndShare(); });
    }

private:
    struct Share {
        Decimal pct;
        Decimal amount;
    };

    static Refusal tooMuch(std::string_view focus) {
        return {{"Total Percentage is more than 100%", "Warning", MessageIcon::Information}, focus};
    }

    void start() {
        // The line's own stored share is left out. Reopening a line of 40 percent beside others of
        // 60 therefore leaves 40 to take, not 0.
        others_ = sharesOf(sql("DBA.INTRCCDtl where ? and CC_No=? and CC_ID<>?", ofDocument(), INT7.CC_No, INT7.CC_ID));
        remaining_ = {wholePercent - others_.pct, VSU.NetAmt - others_.amounts.amount};
        last_ = {INT7.Pct, INT7.Amount};
        showMode();
        hideRepeatedCurrency(*this, "?INT7:AMOUNT2");
        if (openRequest() == Request::Change && isLocked()) {
            forbidSaving();
            disable({"?OK"});
        }
    }

    void showMode() {
        setVisible({"?INT7:PCT:PROMPT", "?INT7:PCT"}, INT7.Pct_ == 1);
        setEnabled({"?INT7:AMOUNT"}, INT7.Pct_ != 1);
        disable({"?INT7:AMOUNT1", "?INT7:AMOUNT2"});
    }

    Refusal takePercentage() {
        // The field gets its last accepted value back before the check, so a refusal leaves
        // percentage and amounts in step. With 40 remaining and 30 accepted, typing 50 shows the
        // message and the line stays at 30.
        const Decimal typed = std::exchange(INT7.Pct, last_.pct);
        if (typed > remaining_.pct) return tooMuch("?INT7:PCT");
        take(typed, typedShare(typed, percentOf(VSU.NetAmt, typed), VSU.NetAmt, others_));
        return none;
    }

    Refusal takeAmount() {
        const Decimal typed = std::exchange(INT7.Amount, last_.amount);
        if (typed > remaining_.amount) return tooMuch("?INT7:AMOUNT");
        // The percentage follows from the amount: 50 of a net 200 gives 25. A net amount of zero
        // gives zero percent, which avoids the division. The typed amount is converted as it
        // stands and never replaced by what the other lines leave, unlike in takePercentage.
        take(VSU.NetAmt.isZero() ? Decimal() : typed / VSU.NetAmt * wholePercent, converted(typed));
        return none;
    }

    void take(const Decimal& pct, const Amounts& amounts) {
        INT7.Amount = amounts.amount;
        INT7.Amount1 = amounts.amount1;
        INT7.Amount2 = amounts.amount2;
        INT7.Pct = pct;
        // Read back from the record, not from the arguments, so that a refusal restores the
        // figures as the fields hold them.
        last_ = {INT7.Pct, INT7.Amount};
    }

    // Tests only the figure of the current mode, since the other one is derived from it. A blank
    // cost centre or a zero share sends the user back to the entry without a message; a share
    // above the remainder is explained.
    Refusal needsCostCentreAndShare() const {
        const auto needsShare = [](const Decimal& share, const Decimal& remaining, std::string_view entry) {
            return share.isZero() ? silently(entry) : share > remaining ? tooMuch(entry) : none;
        };
        if ((*this)[costCentre_].traits().field.get().isBlank()) return silently(costCentre_);
        return INT7.Pct_ == 1 ? needsShare(INT7.Pct, remaining_.pct, "?INT7:PCT")
                              : needsShare(INT7.Amount, remaining_.amount, "?INT7:AMOUNT");
    }

    std::string costCentre_;
    OtherShares others_;
    /// The most that the line may take.
    Share remaining_;
    /// What comes back when a share is refused.
    Share last_;
};

bool findCostCentre() { return GLC8.find(INT7.CC_No, INT7.CC_ID); }

}  // namespace

// Only "1" leads to entry by id; any other value opens the form with descriptions.
void CHOOSE_CC_INFORM() { GLO.CCFORMTYPE == "1" ? FINTRCC_ID() : FINTRCC_DESC(); }

void FINTRCC_DESC() {
    std::string description;
    AllocationLineForm form("fINTRCC_Desc", allocationLineByDescriptionWindow(description), "?LOC:CCID");
    FILEDROPCLASS costCentres(form, "?LOC:CCID", GLC8, GLC8.Description);
    costCentres.AddRange(GLC8.CC_No, INT7.CC_No);
    costCentres.SetFilter("GLC8:Closed = 0");
    costCentres.AddUpdateField(GLC8.CC_ID, INT7.CC_ID);
    // A line keeps a cost centre that has been closed since, although the list no longer offers it.
    form.on(Stage::Reset, [&] {
        // Filled only while the entry is empty, so a later reset does not overwrite a description
        // that the user has chosen.
        if (description.empty() && findCostCentre()) description = GLC8.Description;
    });
    form.Run();
}

void FINTRCC_ID() {
    AllocationLineForm form("fINTRCC_ID", allocationLineByIdWindow(), "?INT7:CC_ID");
    form.on(Stage::Reset, [] { findCostCentre(); });
    form.onAccept("?INT7:CC_ID", [] {
        // The id is taken back from GLC8, not from the typed text. A closed cost centre clears
        // GLC8 first, which empties the entry, and the check on saving then refuses the line.
        const std::string typed = std::exchange(INT7.CC_ID, {});
        if (GLC8.find(INT7.CC_No, typed) && GLC8.Closed == 1) GLC8.clear();
        INT7.CC_ID = GLC8.CC_ID;
    });
    form.onAccept("?CALLLOOKUP", [&] {
        GLC8.CC_No = INT7.CC_No;
        GLC8.CC_ID = INT7.CC_ID;
        // The line changes only when the lookup returns a choice.
        if (form.lookUp(INTRCC_CCID_LKU)) {
            INT7.CC_No = GLC8.CC_No;
            INT7.CC_ID = GLC8.CC_ID;
        }
        form.Reset();
    });
    form.Run();
}

void INTRCC_CCID_LKU() {
    pick({.name = "INTRCC_CCID_lku",
          .title = "Select Cost Center ID",
          .file = GLC8,
          .columns = {column("ID", GLC8.CC_ID, "@s10"), column("Description", GLC8.Description, "@s40")},
          .filter = sql("GLC8.CC_No=? and GLC8.Closed=0", INT7.CC_No)});
}

}  // namespace stock
