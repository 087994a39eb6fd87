/*
 * Makes and removes the fixed-asset additions that belong to the lines of a credit adjustment.
 * followWithFixedAssets compares the header before and after a change and acts when the outcome of
 * makesFixedAssets differs. FA_No on the line is the link to its addition, and additionsOf follows
 * it for the removal and for both checks.
 */
#include "platform/routines/fixed_assets.h"

#include "platform/records/accounts.h"
#include "platform/routines/numbering.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"

namespace stock {
namespace {

constexpr int additionCode = 1;

bool makesFixedAssets(const INTRANSHDR& document) {
    return document.TransCode == TransCode::Credit && document.TransferToFA == 1 && document.Approved == 1;
}

Sql additionsOf(const INTRANSHDR& document) {
    return sql("Transcode=? and TRNo in (select FA_No from DBA.INTransDtl where ?)", additionCode,
               ofDocument(document));
}

Status makeAdditions(const INTRANSHDR& document) {
    TRY_VALUE(lines,
              db().rows<int>(sql("select LineNo from DBA.INTransDtl where ? order by LineNo", ofDocument(document))));
    for (const auto& [lineNo] : lines) {
        TRY_VALUE(count, nextInSeries("Fixed asset"));
        const FA_TRANS addition{"IN-FA-" + std::to_string(count), additionCode};
        TRY(insertRecord(addition));
        TRY(db().execute(sql("update DBA.INTransDtl set FA_No=? where ? and LineNo=?", addition.TRNo,
                             ofDocument(document), lineNo)));
    }
    return {};
}

Status removeAdditions(const INTRANSHDR& document) {
    TRY_VALUE(taken, db().exists(sql("select 1 from DBA.FA_Trans where ? and (Approved=1 or Posted=1)",
                                     additionsOf(document))));
    if (taken) return refusalAbout(document, "has an approved fixed-asset addition");
    TRY(db().execute(sql("delete from DBA.FA_Trans where ?", additionsOf(document))));
    // FA_No is cleared last because additionsOf searches through it; cleared sooner, the delete
    // would find no additions.
    return db().execute(sql("update DBA.INTransDtl set FA_No='' where ?", ofDocument(document)));
}

}  // namespace

Status followWithFixedAssets(const INTRANSHDR& stored, const INTRANSHDR& wanted) {
    // An approved document that stays so keeps its additions, and a second store does not make
    // them twice.
    if (makesFixedAssets(stored) == makesFixedAssets(wanted)) return {};
    return makesFixedAssets(wanted) ? makeAdditions(wanted) : removeAdditions(stored);
}

// An addition that is approved but not posted does not count here, though it does stop
// removeAdditions.
Result<bool> hasPostedFixedAssets(const INTRANSHDR& document) {
    return db().exists(sql("select 1 from DBA.FA_Trans where ? and Posted=1", additionsOf(document)));
}

}  // namespace stock
