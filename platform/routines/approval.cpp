/*
 * Keeps a document's approver rows and the approval flags on its header in step. The write rules
 * lock the document, make the write, recount the marks and store the flags that result, with the
 * fixed assets following the same change. Building the list picks the set detail that covers the
 * amount, replaces the rows by its users and records the detail in the header. The first approval
 * compares that record with the amount as it then stands.
 */
#include "platform/routines/approval.h"

#include <algorithm>

#include "platform/records/transaction_types.h"
#include "platform/routines/fixed_assets.h"
#include "platform/routines/outstanding_rules.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"

namespace stock {
namespace {

using Approver = INTRANSHDRAPPROVAL;

/// The detail of the type's approval set that covers the amount; 0 when there is none.
Result<int> termsFor(std::string_view trType, const Decimal& amount) {
    // The highest threshold that the amount reaches wins: with details from 0, 1000 and 5000, an
    // amount of -1200 is looked up as 1200 and gets the detail from 1000.
    return db().scalar<int>(sql(
        "select first d.ApprovalDtlID from DBA.ZKApprovalSetDtl d join DBA.ZKTrType t on t.ApprovalSetID=d.ApprovalSetID "
        "where t.TrType=? and d.FromAmount<=? order by d.FromAmount desc",
        trType, Decimal4(amount.abs())));
}

/// Lines are stored before the rows are built anew; in between, a large amount must not pass on a small one's terms.
Status needsCurrentApprovers(const INTRANSHDR& document) {
    TRY_VALUE(terms, termsFor(document.TrType, approvalAmountOf(document)));
    if (terms == document.ApprovalDtlID) return {};
    return refusalAbout(document, "now needs other approvers.|Open and save it, then approve again");
}

// A detail that is not partial finds no minimum and so needs every approver. The minimum is capped
// at the number of rows: a set that asks for 3 is satisfied by 2 when it has but 2 approvers.
Result<int> approvalsNeeded(const INTRANSHDR& document, int approvers) {
    TRY_VALUE(minimum,
              db().scalar<int>(sql("select Minimal from DBA.ZKApprovalSetDtl where ApprovalDtlID=? and Partial_=1",
                                   document.ApprovalDtlID)));
    return minimum > 0 ? std::min(minimum, approvers) : approvers;
}

// Expects the header as it was before the approver write, and reads the rows as they are after it.
Status followApprovers(const INTRANSHDR& stored) {
    TRY_VALUE(approvers, selectRecords<Approver>(ofDocument(stored)));
    TRY_VALUE(needed, approvalsNeeded(stored, static_cast<int>(approvers.size())));
    const auto given = std::ranges::count(approvers, 1, &Approver::Approved);
    INTRANSHDR wanted = stored;
    wanted.ApprovalBegun = given > 0;
    // Without rows both `given` and `needed` are 0, so the test for at least one mark is what
    // keeps such a document unapproved.
    wanted.Approved = given > 0 && given >= needed;
    // The terms are compared at the first mark alone; further marks build on an approval that has
    // already begun.
    if (wanted.ApprovalBegun && !stored.ApprovalBegun) TRY(needsCurrentApprovers(stored));
    // Approval can be lost by unmarking or removing a row, and also by adding one that raises the
    // number needed.
    if (stored.Approved && !wanted.Approved) TRY(needsNoReceipt(stored));
    TRY(followWithFixedAssets(stored, wanted));
    return updateRecord(stored, wanted);
}

Status writeApprover(const Approver& approver, const std::function<Status()>& write) {
    TRY_VALUE(document, lockDocument(approver.SiteID, approver.Sys));
    TRY(needsUnfinished(document));
    TRY(write());
    return followApprovers(document);
}

Status insertApprover(const Approver& approver) {
    return writeApprover(approver, [&] { return insertRecord(approver); });
}

Status updateApprover(const Approver& before, const Approver& after) {
    // The lock is taken by the old row's document, before the row is looked up again.
    return writeApprover(before, [&]() -> Status {
        // The rows may have been built anew, with somebody else at this number.
        TRY_VALUE(stored, requireRecord<Approver>(sql("? and ApproverNo=? and ApproverID=?", ofDocument(before),
                                                      before.ApproverNo, before.ApproverID),
                                                  "Approval list changed, Please approve again!"));
        // The update starts from the row just read under the lock, since `before` may be older
        // than what is stored.
        return updateRecord(stored, withChanges(stored, before, after));
    });
}

Status removeApprover(const Approver& approver) {
    return writeApprover(approver, [&] { return deleteRecord(approver); });
}

Status rebuild(const INTRANSHDR& stored, std::string_view trType, const Decimal& amount) {
    TRY_VALUE(terms, termsFor(trType, amount));
    TRY_VALUE(users, selectRecords<ZKAPPROVALSETUSERS>(sql("ApprovalDtlID=? order by ApproverNo", terms)));
    TRY(db().execute(sql("delete from DBA.INTransHdrApproval where ?", ofDocument(stored))));
    // Rows are numbered from 1 without gaps, in the order of the set's own numbers.
    int number = 0;
    for (const ZKAPPROVALSETUSERS& user : users)
        TRY(insertRecord(Approver{.SiteID = stored.SiteID,
                                  .Sys = stored.Sys,
                                  .ApproverNo = ++number,
                                  .ApproverID = user.ApproverID,
                                  .GroupNo = user.GroupNo}));
    INTRANSHDR wanted = stored;
    wanted.ApprovalDtlID = terms;
    return updateRecord(stored, wanted);
}

}  // namespace

void registerApprovalRules() { registerRules<Approver, insertApprover, updateApprover, removeApprover>(); }

Decimal approvalAmountOf(const INTRANSHDR& document) {
    return document.isTransfer() ? document.COGS1 : document.NetAmt;
}

Status buildApprovers(std::string_view site, int sys, std::string_view trType, const Decimal& amount) {
    return db().transaction([&]() -> Status {
        TRY_VALUE(document, lockDocument(site, sys));
        // A document that may no longer be edited keeps its rows, and the caller gets success
        // instead of the refusal.
        return needsEditable(document) ? rebuild(document, trType, amount) : Status();
    });
}

}  // namespace stock
