/*
 * Draws tax-invoice numbers from counters in the database and takes them apart and together again.
 * The document's date decides between the old and the new form; each form supplies a Source that
 * says which series to use and how to write the number. `drawTaxNumber` finds the Source first,
 * then runs `drawFrom` in one transaction, which holds the series, checks for duplicates and
 * raises the counter. The DrawnTaxNumber it returns is what `giveBack` needs to undo the draw.
 */
#include "src/transfer/header/tax_series.h"

#include <algorithm>
#include <functional>

#include "platform/host/configuration.h"
#include "platform/records/customers.h"
#include "platform/records/documents.h"
#include "platform/records/tax_series.h"
#include "src/document/state.h"

namespace stock {
namespace {

constexpr int firstYearOfNewForm = 2007;
constexpr const char* oldFormBranch = "0";
constexpr const char* alreadyUsed = "TaxInvoiceNo already exists";
constexpr const char* notLinked =
    "Cannot create tax invoice number: this transaction type must be linked to a specific tax numbering sequence.";
constexpr const char* updateFailed = "Update DBA.ZKTaxInvoiceNo error = ";

/// Where a document draws from, and how it writes what it draws.
struct Source {
    std::string entity;
    std::string branch;
    /// A counter below it counts as this.
    int firstSequence = 0;
    // Called inside the transaction, after the series has been read, since the old form takes its
    // prefix from that row.
    std::function<std::string(const ZKTAXINVOICENO& series, int sequence)> write;
};

bool entitiesShareSeries() { return configNumber("IN_MultiEntityTax") != 0; }

// With shared series they belong to one configured entity, otherwise to the document's own.
std::string taxEntity() { return entitiesShareSeries() ? configText("IN_DefaultEntityTax") : INT4.EntityID; }

/// Where a number may not occur twice.
Sql sameNumberSpace() { return entitiesShareSeries() ? Sql() : sql("EntityID=?", INT4.EntityID); }

Result<bool> transfersHave(const std::string& number, const Sql& space, const Sql& amongTransfers) {
    // `space` and `amongTransfers` narrow the search; an empty one adds no condition.
    return db().exists(sql("select 1 from DBA.INTransHdr where TransCode=? and ?", TransCode::Transfer,
                           sql("TaxInvoiceNo=?", number) && space && amongTransfers));
}

Result<bool> receivablesHave(const std::string& number, const Sql& space) {
    return db().exists(sql("select 1 from DBA.RPTransHdr where TransCode in (3, 4, 13, 14, 34) and ?",
                           sql("TaxInvoiceNo=?", number) && space));
}

// Returns `nullopt_t`, so a function with an optional result can show the reason and give up in
// one statement.
std::nullopt_t refuse(const char* reason) {
    show(stop(reason));
    return std::nullopt;
}

std::optional<Source> oldFormSource() {
    const Sql linked = sql("select 1 from DBA.ZK_INTaxInvoiceSet where TrType=? and EntityID=? and BranchCode=?",
                           INT4.TrType, INT4.EntityID, oldFormBranch);
    if (!orRefuse(db().exists(linked), "Count ZK_INTaxInvoiceNo")) return refuse(notLinked);
    return Source{taxEntity(), oldFormBranch, 1, [](const ZKTAXINVOICENO& series, int sequence) {
                      // With prefix "A" and sequence 12 this writes "A0000012".
                      return series.PrefixStr + Picture("@n07").format(sequence);
                  }};
}

std::optional<Source> newFormSource() {
    if (!ARC7.find(INT4.CustTaxTo)) return std::nullopt;
    const std::string code = cut(ARC7.TaxTransactionCode, 2);
    if (code.empty()) return refuse(" Cannot create tax invoice number: Missing customer tax code.");

    const std::string entity = taxEntity();
    // The lowest branch code linked to the type, leaving out the old form's branch. The order
    // makes the choice the same each time.
    const Sql firstBranch = sql(
        "select first BranchCode from DBA.ZK_INTaxInvoiceSet where TrType=? and EntityID=? and BranchCode<>? order by BranchCode",
        INT4.TrType, entity, oldFormBranch);
    const std::string branch = orRefuse(db().scalar<std::string>(firstBranch), "Count ZKTaxInvoiceNo");
    // No row gives an empty branch, which means that the type is not linked.
    if (branch.empty()) return refuse(notLinked);
    // Two digits with a leading zero: 2007 becomes "07".
    const std::string year = Picture("@n02").format(INT4.TrDate.year() % 100);
    // Captures by value, because the function is called after these locals are gone. Code "01",
    // branch "000", year "24" and sequence 57 give "010.000-24.00000057"; the "0" after the code
    // is the status digit of a new number.
    return Source{entity, branch, 0, [=](const ZKTAXINVOICENO&, int sequence) {
                      return composeTaxNumber({code, "0", branch, year, Picture("@n08").format(sequence)});
                  }};
}

/// `failedStep` names, for the box, what was being done when a statement failed.
Status drawFrom(const Source& source, const Sql& space, std::optional<DrawnTaxNumber>& drawn,
                std::string_view& failedStep) {
    drawn.reset();
    // Writing the row holds it against every other writer until the counter is raised.
    const Sql ofSeries = sql("EntityID=? and BranchCode=?", source.entity, source.branch);
    // Set before a write and cleared before the reads, so that the box blames the update only when
    // the update failed.
    failedStep = updateFailed;
    TRY(db().execute(sql("update DBA.ZKTaxInvoiceNo set LastNo=LastNo where ?", ofSeries)));
    failedStep = {};
    TRY_VALUE(series, selectRecords<ZKTAXINVOICENO>(ofSeries));
    if (series.empty()) return {};

    // LastNo is the next number to give out, not the last one given. In the old form a counter of
    // 0 counts as 1: the document gets 1 and the counter becomes 2. In the new form 0 is itself
    // given out.
    const int sequence = std::max(series.front().LastNo, source.firstSequence);
    const std::string number = source.write(series.front(), sequence);
    TRY_VALUE(amongTransfers, transfersHave(number, space, {}));
    // Leaving with a refusal makes the transaction fail, so the counter is not raised.
    if (amongTransfers) return refused(alreadyUsed);
    TRY_VALUE(amongReceivables, receivablesHave(number, space));
    if (amongReceivables) return refused(alreadyUsed);
    // Filled in before the counter is raised. If that update fails, `drawTaxNumber` sees the
    // failed status and returns nothing, whatever is in here.
    drawn = {source.entity, source.branch, sequence, number};
    failedStep = updateFailed;
    return db().execute(sql("update DBA.ZKTaxInvoiceNo set LastNo=? where ?", sequence + 1, ofSeries));
}

}  // namespace

// 31 December 2006 still has the old form, 1 January 2007 the new one.
bool hasOldTaxForm() { return INT4.TrDate < Date::of(firstYearOfNewForm, 1, 1); }

// The marks tell where the parts end, since a branch may have fewer than three characters.
TaxNumberParts splitTaxNumber(const std::string& number) {
    // The places of the marks in a number with a three-character branch. "010.000-24.00000057" has
    // its dot at 3 and its dash at 7, and splits into "01", "0", "000", "24" and "00000057".
    constexpr std::size_t usualDot = 3, usualDash = 7, yearLength = 2, sequenceLength = 8;
    std::size_t dot = number.find('.');
    std::size_t dash = number.rfind('-');
    // Falls back to the usual places when the marks cannot be used. A missing dot is `npos`, which
    // is above any dash, so the last test catches it; a dot at 0 would make `dot - 1` wrap round.
    if (dot == 0 || dash == std::string::npos || dash < dot) {
        dot = usualDot;
        dash = usualDash;
    }
    const auto part = [&](std::size_t first, std::size_t length) {
        // `substr` throws when it starts beyond the end, so the start is limited to the size. A
        // short number gives empty parts instead.
        return number.substr(std::min(first, number.size()), length);
    };
    // The sequence is counted from the end and does not depend on the marks; a number shorter than
    // eight characters is taken whole.
    return {part(0, dot - 1), part(dot - 1, 1), part(dot + 1, dash - dot - 1), part(dash + 1, yearLength),
            part(number.size() - std::min(number.size(), sequenceLength), sequenceLength)};
}

std::string composeTaxNumber(const TaxNumberParts& parts) {
    return parts.TAXTRCODE_ + parts.TAXNUMBER_ + "." + parts.BRANCHCODE_ + "-" + parts.TAXYEAR_ + "." +
           parts.TAXSEQUENCE_;
}

std::optional<DrawnTaxNumber> drawTaxNumber() {
    // Settled before the transaction, so the boxes that explain a missing link or code appear
    // while no row is held.
    const std::optional<Source> source = hasOldTaxForm() ? oldFormSource() : newFormSource();
    if (!source) return std::nullopt;
    const Sql space = sameNumberSpace();
    std::optional<DrawnTaxNumber> drawn;
    std::string_view failedStep;
    // The body returns only a status; the number and the failed step come out through the
    // references.
    const Status outcome = db().transaction([&] { return drawFrom(*source, space, drawn, failedStep); });
    if (outcome) return drawn;
    const Error& error = outcome.error();
    // A refusal is a reason for the user and stands alone; a database error gets the name of the
    // step in front.
    show(error.kind == Error::Kind::Refused ? stop(error.message) : plainBox(std::string(failedStep) + error.message));
    return std::nullopt;
}

void giveBack(const DrawnTaxNumber& drawn) {
    // The document itself may have been stored with the number under another status digit. A receivables document that
    // took the number meanwhile would refuse every later draw of it.
    const Sql holders = sql("select 1 from DBA.INTransHdr where TaxInvoiceNo=? or (? and TaxInvoiceNo<>'') union all "
                            "select 1 from DBA.RPTransHdr where TaxInvoiceNo=?",
                            drawn.number, ofDocument(), drawn.number);
    // After drawing 57 the counter is 58, and it goes back to 57 only if it is still 58. If
    // someone has drawn 58 meanwhile it is 59, no row matches, and 57 stays unused without a
    // message.
    const Status lowered = db().execute(sql(
        "update DBA.ZKTaxInvoiceNo set LastNo=LastNo-1 where EntityID=? and BranchCode=? and LastNo=? and not exists (?)",
        drawn.entity, drawn.branch, drawn.sequence + 1, holders));
    if (!lowered) show(plainBox(updateFailed + lowered.error().message));
}

Refusal needsUnusedTaxNumber(const std::string& number) {
    const Sql space = sameNumberSpace();
    // Leaves out the document's own row, so typing its present number again is no duplicate. Only
    // transfers are limited to the site; receivables are searched in the whole number space.
    const Result<bool> amongTransfers = transfersHave(number, space, sql("SiteID=? and Sys<>?", INT4.SiteID, INT4.Sys));
    if (!amongTransfers) return plainBox("Check duplicate TaxNo = " + amongTransfers.error().message);
    if (*amongTransfers) return stop(alreadyUsed);
    const Result<bool> amongReceivables = receivablesHave(number, space);
    if (!amongReceivables) return stepError({}, amongReceivables.error());
    return *amongReceivables ? stop(alreadyUsed) : none;
}

}  // namespace stock
