/*
 * Guards the link between a credit adjustment and the fixed asset transactions made from its
 * lines. The type checks ask a database function about the document in INT4, while the release and
 * posting checks look for additions through hasAddition. Each check reads the database afresh, so
 * it sees what other users have stored.
 */
#include "src/adjustment/credit/fixed_assets.h"

#include <string>

#include "platform/records/documents.h"
#include "src/document/state.h"

namespace stock {
namespace {

bool hasAddition(const Sql& condition) {
    // An addition is tied to the document by its number, which a line keeps in FA_No; lines with
    // an empty FA_No have none.
    const Sql madeFromLines =
        sql("Transcode=1 and TRNo in (select FA_No from DBA.INTransDtl where ? and FA_No<>'')", ofDocument());
    return orRefuse(db().exists(sql("select 1 from DBA.FA_Trans where ?", madeFromLines && condition)));
}

Result<int> validity() { return db().scalar<int>(sql("select DBA.FA_ValidityTRType(?, ?)", INT4.SiteID, INT4.Sys)); }

std::string invalidType() { return "Access denied !|Fixed Asset Type for Entity " + INT4.EntityID + " is not valid."; }

}  // namespace

Refusal needsValidFixedAssetType() {
    if (orRefuse(validity()) == 0) return warning(invalidType());
    return none;
}

// Hands the refusal back as a Status, so that the caller's transaction can fail with it.
Status keepsValidFixedAssetType() {
    TRY_VALUE(valid, validity());
    if (valid == 0) return refused(invalidType());
    return {};
}

Refusal needsFixedAssetsReleased() {
    // An approved addition refuses outright, before the user is asked about giving up any others.
    if (isApproved() && hasAddition(sql("Approved=1")))
        return stop("Cannot unapprove! Fixed Asset transaction has been approved.");
    // The empty condition matches an addition in any state. If the user declines, the refusal is
    // silent because the question has already explained it.
    if (hasAddition({}) &&
        !confirm(
            "Are you sure you want to unapprove this transaction?|It has some Fixed Asset transactions and they will be void as the result.",
            "Warning"))
        return silently();
    return none;
}

Refusal needsFixedAssetsNotPosted() {
    if (!hasAddition(sql("Posted=1"))) return none;
    return Message{"Error : Cannot unpost because fixed assets additional has been posted. |Please Unposting first!.",
                   "Unposting IN Credit Adjustment", MessageIcon::Exclamation};
}

}  // namespace stock
