#include "platform/routines/cost_centres.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/records/allocations.h"
#include "platform/records/cost_centres.h"
#include "platform/records/setup.h"
#include "platform/routines/conversions.h"
#include "platform/routines/procedure.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

constexpr int wholePercent = 100;

Sql ofDimension(const ZKTEMPCCID& key) { return sql("? and CC_No=?", ofDocument(key), key.CC_No); }
Sql ofWorkRows(const ZKTEMPCCID& key) {
    return sql("? and LineNo=? and Module=?", ofDimension(key), key.LineNo, key.Module);
}

Result<std::vector<ZKTEMPCCID>> selectedRows(const ZKTEMPCCID& key) {
    return selectRecords<ZKTEMPCCID>(sql("? and Selected=1 order by CC_ID", ofWorkRows(key)));
}

Status offerCostCentres(const std::string& site, int sys, int lineNo, const std::string& module, int dimension) {
    const ZKTEMPCCID key{site, sys, lineNo, module, dimension};
    TRY(lockDocument(site, sys));
    TRY(db().execute(sql("delete from DBA.ZKTempCCID where ?", ofWorkRows(key))));
    TRY(db().execute(sql("insert into DBA.ZKTempCCID (SiteID, Sys, LineNo, Module, CC_No, CC_ID, Pct, Amount, Amount1,"
                         " Amount2, Selected) select SiteID, Sys, ?, ?, CC_No, CC_ID, Pct, Amount, Amount1, Amount2, 1"
                         " from DBA.INTRCCDtl where ?",
                         lineNo, module, ofDimension(key))));
    return db().execute(sql("insert into DBA.ZKTempCCID (SiteID, Sys, LineNo, Module, CC_No, CC_ID)"
                            " select ?, ?, ?, ?, CC_No, CC_ID from DBA.GLCostCenter where CC_No=? and Closed=0"
                            " on conflict do nothing",
                            site, sys, lineNo, module, dimension));
}

/// The shares are cut off, not rounded, so that what is left for the last row never has the other sign.
template <int Places>
Status spread(const Decimal& total, std::vector<ZKTEMPCCID>& rows, Fixed<Places> ZKTEMPCCID::*field) {
    const std::optional<std::int64_t> units = total.toScaled(Places);
    if (!units) return Error{"The amount " + total.toString() + " is too large to be prorated."};
    const Decimal share = Decimal::scaled(*units / std::ssize(rows), Places);
    for (ZKTEMPCCID& row : rows) row.*field = share;
    rows.back().*field = total - share * (std::ssize(rows) - 1);
    return {};
}

/// The header form may hold a rate period that it has not stored yet.
Result<VSUMINTRANSDTL> totalsAt(int ratePeriod, const INTRANSHDR& document) {
    TRY_VALUE(totals, requireRecord<VSUMINTRANSDTL>(ofDocument(document), "The document no longer exists."));
    if (ratePeriod == document.XRPeriod) return totals;
    TRY_VALUE(home, requireRecord<ZKCOMPANY>(sql("ID=1"), "The company has no home currencies."));
    TRY_VALUE(first, convertCurrency(ratePeriod, document.CurrencyID, home.CCY1, totals.NetAmt));
    TRY_VALUE(second, convertCurrency(ratePeriod, document.CurrencyID, home.CCY2, totals.NetAmt));
    totals.NetAmt1 = first;
    totals.NetAmt2 = second;
    return totals;
}

Status prorate(const std::string& site, int sys, int lineNo, std::string module, int dimension, int ratePeriod) {
    TRY_VALUE(document, lockDocument(site, sys));
    TRY_VALUE(stored, selectedRows({site, sys, lineNo, std::move(module), dimension}));
    if (stored.empty()) return {};
    TRY_VALUE(totals, totalsAt(ratePeriod, document));
    std::vector<ZKTEMPCCID> rows = stored;
    TRY(spread(wholePercent, rows, &ZKTEMPCCID::Pct));
    TRY(spread(totals.NetAmt, rows, &ZKTEMPCCID::Amount));
    TRY(spread(totals.NetAmt1, rows, &ZKTEMPCCID::Amount1));
    TRY(spread(totals.NetAmt2, rows, &ZKTEMPCCID::Amount2));
    for (std::size_t at = 0; at < rows.size(); ++at) TRY(updateRecord(stored[at], rows[at]));
    return {};
}

/// A row was entered as a percentage when its amount is that percentage of the net amount; a prorated amount is
/// finer than its percentage. Where the percentages add up to 100 and the amounts to the net amount, the one row that
/// is not its percentage took what the others left of the net amount, which its percentage entitled it to.
std::vector<bool> enteredAsPercentages(const std::vector<ZKTEMPCCID>& rows, const Decimal& net) {
    std::vector<bool> byPercentage;
    Decimal pct;
    Decimal amount;
    for (const ZKTEMPCCID& row : rows) {
        byPercentage.push_back(row.Amount == Decimal4(net * row.Pct / wholePercent));
        pct += row.Pct;
        amount += row.Amount;
    }
    if (pct == wholePercent && amount == net && std::ranges::count(byPercentage, false) == 1)
        byPercentage.assign(rows.size(), true);
    return byPercentage;
}

Status copyToAllocation(const std::string& site, int sys, int lineNo, std::string module, int dimension) {
    const ZKTEMPCCID key{site, sys, lineNo, std::move(module), dimension};
    TRY_VALUE(document, lockDocument(site, sys));
    TRY(needsUnfinished(document));
    TRY_VALUE(rows, selectedRows(key));
    TRY(db().execute(sql("delete from DBA.INTRCCDtl where ?", ofDimension(key))));
    const std::vector<bool> byPercentage = enteredAsPercentages(rows, document.NetAmt);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const ZKTEMPCCID& row = rows[at];
        TRY(insertRecord(INTRCCDTL{site, sys, dimension, row.CC_ID, byPercentage[at], row.Pct, row.Amount, row.Amount1,
                                   row.Amount2}));
    }
    return {};
}

/// A cost centre has one share in its dimension, whoever else allocates the document at the same time.
Status needsNoOtherShare(const INTRCCDTL& share) {
    TRY_VALUE(taken, db().exists(sql("select 1 from DBA.INTRCCDtl where ? and CC_No=? and CC_ID=?", ofDocument(share),
                                     share.CC_No, share.CC_ID)));
    if (taken) return refused("Cost center " + share.CC_ID + " already exists in this allocation.");
    return {};
}

/// A share is written under its document's lock, and not at all once another user has deleted the document.
Status insertShare(const INTRCCDTL& share) {
    TRY(lockDocument(share.SiteID, share.Sys));
    TRY(needsNoOtherShare(share));
    return insertRecord(share);
}

Status updateShare(const INTRCCDTL& before, const INTRCCDTL& after) {
    TRY(lockDocument(before.SiteID, before.Sys));
    if (after.CC_No != before.CC_No || !sameText(after.CC_ID, before.CC_ID)) TRY(needsNoOtherShare(after));
    return updateRecord(before, after);
}

Status removeShare(const INTRCCDTL& share) {
    TRY(lockDocument(share.SiteID, share.Sys));
    return deleteRecord(share);
}

}  // namespace

void registerCostCentreRoutines() {
    registerRules<INTRCCDTL, insertShare, updateShare, removeShare>();
    registerProcedure<offerCostCentres>("ZK_InsCCIDTemp");
    registerProcedure<prorate>("ZK_ProrateCCID");
    registerProcedure<copyToAllocation>("ZK_CopyCCID");
}

}  // namespace stock
