/*
 * Turns the stock movements and cost variances of a document into ledger rows. SQL sums are
 * grouped by ledger group and entity, resolved to accounts, and gathered in one map of totals,
 * where debits are positive and credits negative. Both writers complete that map before write()
 * books what has no account and inserts the header and its lines. Checking for a posted journal
 * and removing an old one are separate calls that the writers do not make.
 */
#include "platform/routines/journal.h"

#include <algorithm>
#include <map>

#include "platform/records/items.h"
#include "platform/records/journals.h"
#include "platform/routines/parcel.h"
#include "platform/routines/rows.h"
#include "platform/routines/stock_book.h"

namespace stock {
namespace {

/// Debits by account; 0 collects what has no account.
using Totals = std::map<int, Money>;

struct GroupTotal {
    INGLGROUPDTL accounts;
    Money amount;
};

/// `amounts` selects ItemID, LocationID, ROTNo, Amount1 and Amount2.
Result<std::vector<GroupTotal>> byLedgerGroup(const INTRANSHDR& document, const Sql& amounts) {
    TRY_VALUE(sums, (db().rows<std::string, std::string, std::string, Decimal, Decimal>(sql(
                        "select i.GL_GroupID, w.EntityID, shipment.EntityID, sum(a.Amount1), sum(a.Amount2) from (?) a "
                        "join DBA.INItem i on i.ItemID=a.ItemID join DBA.INLocation l on l.LocationID=a.LocationID "
                        "join DBA.INWarehouse w on w.ID=l.WarehouseID "
                        "left join DBA.INTransHdr shipment on shipment.TrNo=a.ROTNo and a.ROTNo<>'' "
                        "group by i.GL_GroupID, w.EntityID, shipment.EntityID",
                        amounts))));
    std::vector<GroupTotal> totals;
    // The same group and entity can come up more than once, for instance with two shippers. The
    // callers add by account, so such rows need no merging.
    for (const auto& [group, owner, shipper, first, second] : sums) {
        // The warehouse's entity wins. A warehouse without one falls back to the shipment that
        // ROTNo names, and then to the document's own entity.
        const std::string& entity = !owner.empty() ? owner : !shipper.empty() ? shipper : document.EntityID;
        TRY_VALUE(accounts, selectRecord<INGLGROUPDTL>(sql("ID=? and EntityID=?", group, entity)));
        // A group without a record for the entity gets empty accounts, so its amount lands under
        // key 0 instead of being lost.
        totals.push_back({accounts.value_or(INGLGROUPDTL{}), {first, second}});
    }
    return totals;
}

// A line with a code other than 5 or 22 and a cost of 100 counts as -100: it credits stock and
// debits the contra account with 100. A transfer gets no contra entry, so its signed lines must
// cancel out among themselves.
Status addLines(const INTRANSHDR& document, Totals& totals) {
    TRY_VALUE(
        groups,
        byLedgerGroup(
            document,
            sql("select ItemID, LocationID, ROTNo, if TransCode in (5, 22) then COGS1 else -COGS1 endif as Amount1, "
                "if TransCode in (5, 22) then COGS2 else -COGS2 endif as Amount2 from DBA.INTransDtl where ?",
                ofDocument(document))));
    for (const auto& [accounts, amount] : groups) {
        totals[accounts.StockCOAID] += amount;
        if (!document.isTransfer()) totals[document.CounterCOAID] -= amount;
    }
    return {};
}

// A positive variance debits stock and credits the variance account, so each one balances by
// itself. The left join keeps a variance whose line no longer exists.
Status addVariances(const INTRANSHDR& document, Totals& totals) {
    TRY_VALUE(
        groups,
        byLedgerGroup(
            document,
            sql("select v.ItemID, v.LocationID, d.ROTNo, v.Amount1, v.Amount2 from DBA.INVariance v "
                "left join DBA.INTransDtl d on d.SiteID=v.SiteID and d.Sys=v.Sys and d.LineNo=v.LineNo where v.SiteID=? and v.Sys=?",
                document.SiteID, document.Sys)));
    for (const auto& [accounts, amount] : groups) {
        totals[accounts.StockCOAID] += amount;
        totals[accounts.VarianceCOAID] -= amount;
    }
    return {};
}

Status bookMissingAccounts(const INTRANSHDR& document, Totals& totals) {
    // Taking the entry out keeps account 0 from being written as a line. Missing accounts can also
    // cancel out: +100 for stock and -100 for the contra account leave nothing to book.
    const auto missing = totals.extract(0);
    if (!missing || missing.mapped().isZero()) return {};
    TRY_VALUE(account,
              db().scalar<int>(sql("select SystemErrorCOAID from DBA.ZKEntity where EntityID=?", document.EntityID)));
    if (account == 0)
        return refusalAbout(document,
                            "needs an account that is not set up, and its entity has no system error account");
    // The error account may already have a total of its own, hence the addition.
    totals[account] += missing.mapped();
    return {};
}

GLTRHDR journalOf(const INTRANSHDR& document) {
    return {document.SiteID, document.Sys, document.TrNo, document.EntityID, document.PeriodID, stockDateOf(document)};
}

Status write(const INTRANSHDR& document, const GLTRHDR& journal, Totals totals) {
    // This comes before the first insert, so a refusal for want of an account leaves no header
    // behind.
    TRY(bookMissingAccounts(document, totals));
    TRY(insertRecord(journal));
    for (const auto& [account, amount] : totals)
        if (!amount.isZero())
            TRY(insertRecord(GLTRDTL{document.SiteID, document.Sys, account, amount.first, amount.second}));
    return {};
}

}  // namespace

Status writeJournal(const INTRANSHDR& document) {
    Totals totals;
    TRY(addLines(document, totals));
    TRY(addVariances(document, totals));
    return write(document, journalOf(document), std::move(totals));
}

Status writeVarianceJournal(const INTRANSHDR& document) {
    Totals totals;
    TRY(addVariances(document, totals));
    // This also holds for an empty map, so without variances not even a header is written.
    if (std::ranges::all_of(totals, [](const auto& total) { return total.second.isZero(); })) return {};
    TRY_VALUE(withoutJournals, db().scalar<int>(sql("select DBA.GetConfig('ZRV_IN_PostWithoutJurnal', 'G', 'G', 0)")));
    if (withoutJournals != 0) return {};
    GLTRHDR journal = journalOf(document);
    journal.SourceTrNo.clear();
    journal.Remarks = "Variances left by the void or deleted document " + document.TrNo;
    return write(document, journal, std::move(totals));
}

Status needsJournalOutsideLedger(const INTRANSHDR& document) {
    TRY_VALUE(taken, db().exists(sql("select 1 from DBA.GLTrHdr where ? and JournalPosted=1", ofDocument(document))));
    return taken ? refusalAbout(document, "has a journal that is posted in the general ledger") : Status();
}

Status removeJournal(const INTRANSHDR& document) {
    return db().execute(sql("delete from DBA.GLTrHdr where ? and JournalPosted=0", ofDocument(document)));
}

}  // namespace stock
