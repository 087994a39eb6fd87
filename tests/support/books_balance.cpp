/*
 * Checks the stored stock books against a table of rules, each paired with a query that selects
 * the rows breaking it. expectBooksBalance puts the shared `movements` text in front of each
 * query, runs it, and turns every row that comes back into a test failure. That text gives the
 * queries two sources: `moves`, the lines of documents that are not void, with a sign for their
 * direction, and `lotMoves`, their lots with the sign applied. Codes 5 and 22 add to stock and
 * other codes take from it, so a quantity of -2 under another code raises stock by 2.
 */
#include "tests/support/books.h"
#include "tests/support/company.h"

namespace stock {
namespace {

/// The lines that count, with their quantity and cost as the stock sees them, and the same for their lots.
constexpr std::string_view movements = R"(
    with moves as (
        select d.SiteID, d.Sys, d.LineNo, d.ItemID, d.LocationID, d.PeriodID, d.Qty as LineQty,
            if d.TransCode in (5, 22) then 1.0 else -1.0 endif as Direction, d.COGS1, d.COGS2
        from DBA.INTransDtl d join DBA.INTransHdr h on h.SiteID = d.SiteID and h.Sys = d.Sys
        where h.Void_ = 0 and d.ItemID <> '' and d.LocationID <> ''),
    lotMoves as (
        select m.ItemID, m.LocationID, t.LotID, t.Qty * m.Direction as Qty
        from moves m join DBA.INTransLot t on t.SiteID = m.SiteID and t.Sys = m.Sys and t.LineNo = m.LineNo
        join DBA.INLocation l on l.LocationID = m.LocationID join DBA.INItem i on i.ItemID = m.ItemID
        where l.UseLot_ = 1 and i.Lot_ <> 0) )";

/// What must hold, and a query that names the rows for which it does not.
struct Invariant {
    // Completes the sentence "It must hold that ..." in the failure message, so it is worded as a
    // clause with no capital and no full stop.
    std::string_view rule;
    // Goes straight after the `with` clause, so it has to start at its `select` and may use
    // `moves` and `lotMoves`. It must give two columns that can be read as strings, which is why
    // Sys is cast to varchar where it is selected. An empty result means that the rule holds.
    std::string_view offenders;
};

// Many of these compare two sides by stacking them with `union all`, one side negated, and keeping
// groups whose sum is not zero. Ten in for 50, four out for 20 and a holding of 6 worth 30 give 10
// - 4 - 6 = 0 and 50 - 20 - 30 = 0. A plain join would miss a row that exists on one side only;
// here it stands alone and shows up. A transfer is a line with code 21 followed by its companion,
// code 22, at the next LineNo. Header totals leave the companion out, or a transfer would count
// twice.
constexpr Invariant invariants[] = {
    {"a balance is the sum of the lines up to its period", R"(
        select b.ItemID, b.LocationID from DBA.INItemBalance b
        where b.EndQty <> isnull((select sum(m.LineQty * m.Direction) from moves m
            where m.ItemID = b.ItemID and m.LocationID = b.LocationID and m.PeriodID <= b.PeriodID), 0))"},
    {"a line has a balance in its period and every later one", R"(
        select m.ItemID, m.LocationID from moves m join DBA.ZKPeriod p on p.PeriodID >= m.PeriodID
        where not exists (select 1 from DBA.INItemBalance b
            where b.ItemID = m.ItemID and b.LocationID = m.LocationID and b.PeriodID = p.PeriodID))"},
    {"stock is below zero only where that is allowed", R"(
        select b.ItemID, b.LocationID from DBA.INItemBalance b join DBA.INLocation l on l.LocationID = b.LocationID
        join DBA.INItem i on i.ItemID = b.ItemID where b.EndQty < 0 and l.AllowMinus = 0 and i.ItemType <> 3
        union all
        select b.LotID, b.LocationID from DBA.INLotBalance b join DBA.INLocation l on l.LocationID = b.LocationID
        where b.Qty < 0 and l.AllowMinus = 0)"},
    {"a holding is value in, less value out, plus variances", R"(
        select ItemID, LocationID from (
            select ItemID, LocationID, LineQty * Direction as Qty, COGS1 * Direction as V1, COGS2 * Direction as V2
            from moves
            union all select ItemID, LocationID, 0.0, Amount1, Amount2 from DBA.INVariance
            union all select ItemID, LocationID, -Qty, -Value1, -Value2 from DBA.INHolding) x
        group by ItemID, LocationID having sum(Qty) <> 0 or sum(V1) <> 0 or sum(V2) <> 0)"},
    {"no stock has no value, and value has the sign of the stock", R"(
        select ItemID, LocationID from DBA.INHolding
        where Qty <= 0 and (Value1 > 0 or Value2 > 0) or Qty >= 0 and (Value1 < 0 or Value2 < 0))"},
    {"layers add up to the stock on hand", R"(
        select ItemID, LocationID from (
            select ItemID, LocationID, Qty, Value1, Value2 from DBA.INFIFOBalance
            union all
            select h.ItemID, h.LocationID, -h.Qty, -h.Value1, -h.Value2 from DBA.INHolding h
            join DBA.INItem i on i.ItemID = h.ItemID where h.Qty > 0 and i.ValueMtd in ('FIFO', 'LIFO')) x
        group by ItemID, LocationID having sum(Qty) <> 0 or sum(Value1) <> 0 or sum(Value2) <> 0
        union all
        select ItemID, LocationID from DBA.INFIFOBalance where Qty < 0 or Value1 < 0 or Qty = 0 and Value1 <> 0)"},
    {"the layers of a line add up to it", R"(
        select m.ItemID, m.LocationID from moves m join DBA.INItem i on i.ItemID = m.ItemID
        where i.ValueMtd in ('FIFO', 'LIFO') and abs(m.LineQty) <> isnull((select sum(f.QT) from DBA.INTransFIFODtl f
            where f.SiteID = m.SiteID and f.Sys = m.Sys and f.LineNo = m.LineNo), 0))"},
    {"a lot balance is the sum of its lot rows", R"(
        select LotID, LocationID from (
            select ItemID, LocationID, LotID, Qty, 1 as Entries from lotMoves
            union all select ItemID, LocationID, LotID, -Qty, -Entries from DBA.INLotBalance) x
        group by ItemID, LocationID, LotID having sum(Qty) <> 0 or sum(Entries) <> 0)"},
    {"the lots of a line add up to it", R"(
        select m.ItemID, m.LocationID from moves m
        join DBA.vSumINTransLot t on t.SiteID = m.SiteID and t.Sys = m.Sys and t.LineNo = m.LineNo
        where t.TotalQty <> m.LineQty)"},
    {"a transfer line and its companion move the same", R"(
        select d.SiteID, d.ItemID from DBA.INTransDtl d where d.TransCode = 21 and not exists (
            select 1 from DBA.INTransDtl c
            where c.SiteID = d.SiteID and c.Sys = d.Sys and c.LineNo = d.LineNo + 1 and c.TransCode = 22
              and c.ItemID = d.ItemID and c.LocationID = d.LocationID2 and c.QT = d.QT and c.Qty = d.Qty
              and c.COGS1 = d.COGS1 and c.COGS2 = d.COGS2))"},
    {"a header's totals are those of its lines", R"(
        select SiteID, cast(Sys as varchar(20)) from (
            select SiteID, Sys, GrossAmt, QT, COGS1, COGS2 from DBA.INTransDtl where TransCode <> 22
            union all select SiteID, Sys, -NetAmt, -ControlTotal, -COGS1, -COGS2 from DBA.INTransHdr) x
        group by SiteID, Sys having sum(GrossAmt) <> 0 or sum(QT) <> 0 or sum(COGS1) <> 0 or sum(COGS2) <> 0)"},
    {"a document's flags fit each other and its approvers", R"(
        select h.SiteID, h.TrNo from DBA.INTransHdr h
        where h.Posted > h.Approved or h.Approved > h.ApprovalBegun or h.Void_ = 1 and h.ApprovalBegun = 1
           or h.ApprovalBegun <> isnull((select max(a.Approved) from DBA.INTransHdrApproval a
                                         where a.SiteID = h.SiteID and a.Sys = h.Sys), 0)
           or h.Approved < (select min(a.Approved) from DBA.INTransHdrApproval a
                            where a.SiteID = h.SiteID and a.Sys = h.Sys))"},
    {"an approved adjustment's cost centres add up to its net amount", R"(
        select SiteID, TrNo from DBA.INTransHdr where Approved = 1 and DBA.INTransHdr_CheckCC(SiteID, Sys) <> 0)"},
    {"a journal balances", R"(
        select SiteID, cast(Sys as varchar(20)) from DBA.GLTrDtl
        group by SiteID, Sys having sum(Amount1) <> 0 or sum(Amount2) <> 0)"},
    {"a journal with a number belongs to a posted document", R"(
        select j.SiteID, j.SourceTrNo from DBA.GLTrHdr j where j.SourceTrNo <> '' and j.JournalPosted = 0
          and not exists (select 1 from DBA.INTransHdr h where h.SiteID = j.SiteID and h.Sys = j.Sys and h.Posted = 1))"},
    {"a journal's stock accounts move as its document moved the stock's value", R"(
        select j.SiteID, j.SourceTrNo from DBA.GLTrHdr j join (
            select SiteID, Sys, COGS1 * Direction as V1, COGS2 * Direction as V2 from moves
            union all select SiteID, Sys, Amount1, Amount2 from DBA.INVariance
            union all select SiteID, Sys, -Amount1, -Amount2 from DBA.GLTrDtl
            where COAID in (select StockCOAID from DBA.INGLGroupDtl)) x
            on x.SiteID = j.SiteID and x.Sys = j.Sys
        where exists (select 1 from DBA.INGLGroupDtl)
          and not exists (select 1 from DBA.GLTrDtl e join DBA.ZKEntity n on n.SystemErrorCOAID = e.COAID
                          where e.SiteID = j.SiteID and e.Sys = j.Sys)
        group by j.SiteID, j.Sys, j.SourceTrNo having sum(x.V1) <> 0 or sum(x.V2) <> 0)"},
    {"no replenishment order or shipment is exceeded", R"(
        select TrNo, ItemID from DBA.vOrderLineBalance where TransCode = 50 and QtyOutStanding < 0
        union all
        select h.TrNo, d.ItemID from DBA.INTransHdr h join DBA.INTransDtl d on d.SiteID = h.SiteID and d.Sys = h.Sys
        where h.RO_ = 1 and d.Qty < DBA.IN_QtyOfShippedLine(h.TrNo, d.LineNo, 0))"},
    {"numbers are unique", "select TrNo, TrNo from DBA.INTransHdr where TrNo <> '' group by TrNo having count(*) > 1"},
    {"no companion is orphaned", R"(
        select c.SiteID, c.ItemID from DBA.INTransDtl c where c.TransCode = 22 and not exists (
            select 1 from DBA.INTransDtl d
            where d.SiteID = c.SiteID and d.Sys = c.Sys and d.LineNo = c.LineNo - 1 and d.TransCode = 21))"},
    {"no lot is orphaned", R"(
        select t.SiteID, t.LotID from DBA.INTransLot t
        where not exists (select 1 from DBA.INTransDtl d
                          where d.SiteID = t.SiteID and d.Sys = t.Sys and d.LineNo = t.LineNo)
           or t.Mirrored = 1 and not exists (select 1 from DBA.INTransLot s
                where s.SiteID = t.SiteID and s.Sys = t.Sys and s.LineNo = t.LineNo - 1 and s.LotID = t.LotID))"},
    {"no line, approver, cost centre, layer or lot detail is orphaned", R"(
        select d.SiteID, d.ItemID from DBA.INTransDtl d
        where not exists (select 1 from DBA.INTransHdr h where h.SiteID = d.SiteID and h.Sys = d.Sys)
        union all
        select a.SiteID, a.ApproverID from DBA.INTransHdrApproval a
        where not exists (select 1 from DBA.INTransHdr h where h.SiteID = a.SiteID and h.Sys = a.Sys)
        union all
        select c.SiteID, c.CC_ID from DBA.INTRCCDtl c
        where not exists (select 1 from DBA.INTransHdr h where h.SiteID = c.SiteID and h.Sys = c.Sys)
        union all
        select f.SiteID, f.ItemID from DBA.INTransFIFODtl f where not exists (select 1 from DBA.INTransDtl d
            where d.SiteID = f.SiteID and d.Sys = f.Sys and d.LineNo = f.LineNo)
        union all
        select t.SiteID, t.LotID from DBA.INTransLotDtl t where not exists (select 1 from DBA.INTransLot l
            where l.SiteID = t.SiteID and l.Sys = t.Sys and l.LineNo = t.LineNo and l.LotID = t.LotID)
        union all
        select j.SiteID, cast(j.Sys as varchar(20)) from DBA.GLTrDtl j
        where not exists (select 1 from DBA.GLTrHdr g where g.SiteID = j.SiteID and g.Sys = j.Sys))"},
    {"no remark is orphaned", R"(
        select r.SiteID, r.Remarks from DBA.ZK_AdditionalRemarks r where r.App = 'IN'
          and not exists (select 1 from DBA.INTransHdr h where h.SiteID = r.SiteID and h.Sys = r.Sys)
        union all
        select r.SiteID, r.Remarks from DBA.ZK_AdditionalRemarksDetail r where r.App = 'IN' and not exists (
            select 1 from DBA.INTransDtl d where d.SiteID = r.SiteID and d.Sys = r.Sys and d.LineNo = r.LineNo))"},
};

}  // namespace

// Goes through the whole table even when some rules are broken, so one call shows the full extent
// of the damage. One wrong write often breaks several rules: a line changed without its lots,
// balance or header total can appear under each of these. It returns void because the ASSERT
// inside it leaves by a plain `return`.
void expectBooksBalance() {
    // The names bind by position, so they must stay in the order in which Invariant declares its
    // fields. Rules are reported in table order.
    for (const auto& [rule, offenders] : invariants) {
        // The statement is joined from constants in this file only and takes no parameters. Keep
        // it so: a value that comes from a test belongs in a bound `?`, as in sql(). Both parts
        // are made into strings first because two string views cannot be added.
        const auto rows =
            db().rows<std::string, std::string>(Sql::trusted(std::string(movements) + std::string(offenders)));
        // A query that fails to run has no rows to read, so this stops the function here rather
        // than going on to `*rows`. The rules after it are then not checked, and the message names
        // the rule whose query failed.
        ASSERT_TRUE(succeeded(rows)) << rule;
        // Each row is a failure of its own and does not end the loop. A wrong EndQty of BOLT at
        // MAIN-A reads "It must hold that a balance is the sum of the lines up to its period, but
        // see BOLT MAIN-A". The period is not selected, so the same pair appears once for each
        // period that is wrong. The second column is not a place in every rule: it may be a
        // document number, a lot or an item.
        for (const auto& [what, where] : *rows)
            ADD_FAILURE() << "It must hold that " << rule << ", but see " << what << " " << where;
    }
}

}  // namespace stock
