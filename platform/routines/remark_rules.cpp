/*
 * Sets the write rules for remarks on documents and on their lines. Both inserts end in
 * insertNumbered, while updates and deletes go straight to the plain row writes.
 */
#include "platform/routines/remark_rules.h"

#include "platform/records/remarks.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

bool isOurs(std::string_view app) { return sameText(app, "IN"); }

template <class Remark>
Status insertNumbered(Remark& remark, const Sql& lastNumber) {
    // A number that the caller gave is kept; otherwise a last number of 4 gives 5.
    if (remark.Number == 0) {
        TRY_VALUE(last, db().scalar<int>(lastNumber));
        remark.Number = last + 1;
    }
    return insertRecord(remark);
}

Status insertRemark(ZKADDITIONALREMARKS& remark) {
    // The lock comes before the last number is read, so that two inserts for one document take
    // turns. Remarks of another App take no lock.
    if (isOurs(remark.App)) TRY(lockDocument(remark.SiteID, remark.Sys));
    return insertNumbered(remark, sql("select max(Number) from DBA.ZK_AdditionalRemarks where ? and App=?",
                                      ofDocument(remark), remark.App));
}

Status insertLineRemark(ZKADDITIONALREMARKSDETAIL& remark) {
    if (isOurs(remark.App)) {
        TRY_VALUE(document, lockDocument(remark.SiteID, remark.Sys));
        // Only the refusal matters here: a missing line stops the insert, and the entry read is
        // dropped.
        TRY(readEntry(document, remark.LineNo));
    }
    return insertNumbered(remark, sql("select max(Number) from DBA.ZK_AdditionalRemarksDetail where ? and App=?",
                                      ofLine(remark), remark.App));
}

template <class Remark, auto Insert>
void registerInsert() {
    registerRules<Remark, Insert, updateRecord<Remark>, deleteRecord<Remark>>();
}

}  // namespace

void registerRemarkRules() {
    registerInsert<ZKADDITIONALREMARKS, insertRemark>();
    registerInsert<ZKADDITIONALREMARKSDETAIL, insertLineRemark>();
}

}  // namespace stock
