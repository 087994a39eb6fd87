/*
 * Lets a location transfer take its lines from a cost simulation, whose number is kept in
 * INT4.InvoiceNo. CostSimulation listens to the form: the type decides whether copying is offered,
 * taking a simulation fills the number and project, and the opened gate starts the copy. COPYCS
 * says whether copying is on, while a nonzero CounterCOAID holds it back. After a copy, a report
 * counts the lines that were left out and those that still need lots.
 */
#include "src/transfer/location/cost_simulation.h"

#include "platform/host/globals.h"
#include "platform/host/pick_list.h"
#include "platform/records/outstanding.h"
#include "platform/runtime/text.h"
#include "src/document/header/field_rule.h"
#include "src/document/preserved.h"
#include "src/transfer/header/locations.h"
#include "src/transfer/header/transfer_rules.h"
#include "src/transfer/location/consignment.h"
#include "src/transfer/location/header_route.h"

namespace stock {
namespace {

constexpr const char* copyBox = "?LOC:COPYCS";
constexpr const char* simulationGroup = "?CSGROUP";

bool locationsAreProjects() { return GLO.LOCATIONID_IS_PROJECTID == 1; }

int countOrWarn(const Sql& query) {
    const Result<int> count = db().scalar<int>(query);
    // abandon must not come back here, since the next line reads the count without testing it
    // again.
    if (!count) abandon(warning(count.error().message));
    return *count;
}

// Counts the simulation's lines at the From location that also meet the condition; an empty
// condition counts them all.
int linesAtSource(const Sql& condition) {
    return countOrWarn(sql("select count(*) from DBA.vCS2LocTrf a where ?",
                           sql("a.TrNo=? and a.LocationID=?", INT4.InvoiceNo, INT4.LocationID) && condition));
}

// Counts this document's lines that go from a location with UseLot_ 0 to one with UseLot_ 1, for
// items whose Lot_ is 1 or 2. Their lots are not known at the source and have to be entered.
int linesAwaitingLots() {
    return countOrWarn(
        sql("select count(*) from DBA.INTransDtl b join DBA.INItem c on c.ItemID=b.ItemID "
            "join DBA.INLocation d on d.LocationID=b.LocationID join DBA.INLocation e on e.LocationID=b.LocationID2 "
            "where b.SiteID=? and b.Sys=? and b.InvoiceNo=? and c.Lot_ in (1, 2) and d.UseLot_=0 and e.UseLot_=1",
            INT4.SiteID, INT4.Sys, INT4.InvoiceNo));
}

// A To location outside a consignment warehouse, or one whose IgnoreCL_ is not 0, has no limit to
// exceed.
bool hasCreditLimit() {
    const std::optional<INLOCATION> consignee = consignmentLocation(INT4.LocationID2);
    return consignee && consignee->IgnoreCL_ == 0;
}

CopyReport reportOfCopy() {
    CopyReport report;
    // With no line at the From location the other counts would say nothing, so this message stands
    // alone.
    if (linesAtSource({}) == 0) {
        report.add("Cannot download from Cost Simulation " + INT4.InvoiceNo +
                   " because it has no details with location = " + INT4.LocationID);
        return report;
    }
    const Sql skipped =
        sql("a.QtyOutStanding>0 and a.LineNo not in (select OrderLineNo from DBA.INTransDtl where ?)", ofDocument());
    const Sql inStock = sql(
        "exists (select 1 from DBA.vINItemBalance b where b.ItemID=a.ItemID and b.LocationID=a.LocationID and b.PeriodID=? and b.EndQty>0)",
        INT4.PeriodID);
    // A line that was skipped although its item has stock in the document's period is put down to
    // the credit limit. With 5 lines skipped and 2 of them in stock, 2 are reported as beyond the
    // limit and 3 as without stock; where no limit applies, all 5 count as without stock.
    const int beyondLimit = hasCreditLimit() ? linesAtSource(skipped && inStock) : 0;
    report.addLotsToEnter(linesAwaitingLots());
    report.addWithoutStock(linesAtSource(skipped) - beyondLimit);
    report.addBeyondCreditLimit(beyondLimit);
    return report;
}

class CostSimulation {
public:
    CostSimulation(HeaderForm& form, TransferShown& shown) : form_(form), shown_(shown) {
        form.on(Moment::NewDocument, [this] { followType(); });
        form.on(Moment::TypeChosen, [this] { followType(); });
        form.on(Moment::StoredDocument, [this] { showStored(); });
        form.on(Moment::GateOpened, [this] { copyLines(); });
        form.on(Moment::LineFormClosed, [this] { followLines(); });
        form.on(Moment::Locked, [this] { enable(false); });

        WINDOWMANAGER& window = form.window;
        window.onAccept(copyBox, [this] { takeTick(); });
        window.onAccept("?INT4:COUNTERCOAID", [&form] { form.announce(Moment::HeaderChanged); });
        const auto take = [this](const std::string& wanted) { return takeSimulation(wanted); };
        onEntry(window, "?INT4:INVOICENO", INT4.InvoiceNo, take);
        onLookUp(window, "?CALLLOOKUP:9", INT4.InvoiceNo, VBCS.TRNo, SELECT_COSTSIMULATION, take);

        // Here a granted right takes something away: its holder cannot use the copy group unless
        // he is a supervisor.
        form.rights.restrictWhile([&form] { return form.rights.granted("Restrict_CopyCS") && !isSupervisor(); },
                                  {.disables = {"?GROUPCOPYCS"}});
        // Where locations are projects, the simulation's project decides the From location, so it
        // cannot be typed or looked up while copying is on.
        form.rights.restrictWhile([&shown] { return shown.COPYCS == 1 && locationsAreProjects(); },
                                  {.disables = {"?CALLLOOKUP"}, .makesReadOnly = {"?INT4:LOCATIONID"}});
    }

private:
    // Copying needs a chosen type of the plain location kind that is not linked to an order.
    bool isOffered() const {
        return !INT4.TrType.empty() && form_.type.RO_ == TransferKind::Location && !form_.type.isOrderLinked();
    }

    void enable(bool enabled) { form_.window.setEnabled({copyBox, simulationGroup}, enabled); }

    void layOut(bool copies) {
        // COPYCS becomes 0 when the type does not offer copying, even if the caller asked for it.
        shown_.COPYCS = isOffered() && copies;
        form_.window[copyBox].setVisible(isOffered());
        form_.window[simulationGroup].setVisible(shown_.COPYCS == 1);
    }

    /// Nothing is copied before the user has unticked "Do not auto-download".
    void setCopying(bool copies) {
        // The layout comes first because it may turn the request down; the test below must see the
        // outcome. With copying off, a number and project left from an earlier choice are emptied.
        layOut(copies);
        if (shown_.COPYCS == 1)
            INT4.CounterCOAID = 1;
        else
            INT4.InvoiceNo = INT4.ProjectID = "";
    }

    // Without a preserved value the default "0" leaves copying off.
    void followType() { setCopying(numberIn(preservedValue("IN:LocTrf_CopyCS", "0")) == 1); }

    // Uses layOut and not setCopying, which would change the stored document by setting the hold
    // or emptying its number and project. A document with lines keeps the box disabled.
    void showStored() {
        layOut(!INT4.InvoiceNo.empty());
        enable(!hasLines());
    }

    void takeTick() {
        setCopying(shown_.COPYCS == 1);
        // From must now follow from a simulation's project, so one entered by hand is dropped.
        if (shown_.COPYCS == 1 && locationsAreProjects()) fromLocation(shown_).clear();
        form_.announce(Moment::HeaderChanged);
    }

    Refusal takeSimulation(const std::string& wanted) {
        const bool found = VBCS.find(wanted);
        INT4.InvoiceNo = VBCS.TRNo;
        INT4.ProjectID = VBCS.ProjectID;
        if (!found || locationsAreProjects()) fromLocation(shown_).clear();
        // The project ID serves as the location id: a simulation for project P10 makes P10 the
        // From location, subject to what takeFromLocation decides.
        if (found && locationsAreProjects()) return takeFromLocation(form_, shown_, INT4.ProjectID);
        form_.announce(Moment::HeaderChanged);
        return found ? none : silently();
    }

    /// Emptying the document never starts a second copy by itself.
    void followLines() {
        if (form_.isLocked() || form_.onlyShows()) return;
        enable(!listsLines(form_));
        // Once the last line is gone the hold is set again; otherwise the next opening of the gate
        // would copy the simulation anew.
        if (shown_.COPYCS == 1 && !listsLines(form_)) INT4.CounterCOAID = 1;
    }

    void copyLines() {
        // prepareCopy comes last, so it is not run when copying is off or held back.
        if (shown_.COPYCS != 1 || INT4.CounterCOAID != 0 || !prepareCopy(form_)) return;
        orRefuse(db().execute(sql("NoResultCall DBA.IN_CopyCS2Trf(?, ?, ?)", INT4.SiteID, INT4.Sys, INT4.InvoiceNo)));
        showCopiedLines(form_);
        enable(!listsLines(form_));
        reportOfCopy().show();
    }

    HeaderForm& form_;
    TransferShown& shown_;
};

}  // namespace

// Simulations dated on the transfer's own day are included.
void SELECT_COSTSIMULATION() {
    pick({.name = "Select_CostSimulation",
          .title = "Select Cost Simulation to transfer",
          .file = VBCS,
          .columns = {column("Cost Simulation No", VBCS.TRNo, "@s15"), column("Date", VBCS.TRDate, "@d6-"),
                      column("Project ID", VBCS.ProjectID, "@s10"), column("Manual Ref", VBCS.TRManualRef, "@s25"),
                      column("Entity ID", VBCS.EntityID, "@s10")},
          .filter = sql("VBCS.TRDate<=?", INT4.TrDate),
          .startsAt = VBCS.TRNo});
}

void addCostSimulation(HeaderForm& form, TransferShown& shown) { form.keep<CostSimulation>(form, shown); }

}  // namespace stock
