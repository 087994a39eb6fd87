/*
 * Shows the document's lines and surrounds the line form with the work that the header needs.
 * Before the form opens, the guard may refuse the request, and then the header is stored. After it
 * closes, LinesChanged rereads the header and its totals, and LineFormClosed follows. The queries
 * for both steps are also named in advance, so they must match what the steps really ask.
 */
#include "src/document/header/lines_list.h"

#include "platform/host/browse.h"
#include "platform/host/globals.h"
#include "src/document/state.h"

namespace stock {
namespace {

Refusal guardLineEdit(HeaderForm& form, Request request) {
    if (request == Request::Delete) return editGuard("Cannot delete detail from % transaction");
    // The line form itself locks a line that may only be looked at.
    if (request != Request::Insert) return none;
    // The kind's own checks come first, so their message wins over that of the edit guard.
    if (Refusal refusal = firstRefusal(form.lineInsertChecks)) return refusal;
    return editGuard("Cannot insert detail to % transaction");
}

/// The guard's question, and that of the header's store when it has nothing to write: whether the row is still there.
std::vector<Database::Query> guardReads(Request request) {
    // A change asks neither question: guardLineEdit() lets it through unasked.
    if (request != Request::Insert && request != Request::Delete) return {};
    std::vector<Database::Query> reads{editGuardQuery()};
    if (!INT4.changed())
        if (auto stillThere = INT4.rowExistsQuery()) reads.push_back(std::move(*stillThere));
    return reads;
}

/// Whether the lines may have changed, by what the form knows without asking.
bool linesMayChange(const HeaderForm& form) { return !form.onlyShows() && !isApproved() && !isVoid(); }

void afterLineForm(HeaderForm& form) {
    // The period is tested only here, so in a closed period the totals are named in advance but
    // LinesChanged is not announced.
    if (linesMayChange(form) && periodOpen()) form.announce(Moment::LinesChanged);
    form.announce(Moment::LineFormClosed);
}

void addRights(HeaderForm& form) {
    form.rights.without("Insert", {.hides = {"?INSERT"}});
    form.rights.without("Change", {.hides = {"?CHANGE"}});
    form.rights.without("Delete", {.hides = {"?DELETE"}});
    Restriction prices{.hides = {"?SHEET3"}};
    // The right covers the price sheet and the price columns of the list together.
    for (FieldRef column : form.layout.priceColumns) prices.hidesColumns.push_back({"?LIST", column});
    form.rights.without("Price", prices);
}

}  // namespace

void addLinesList(HeaderForm& form, const LineListRules& rules) {
    QMBSQL1& lines = form.keep<QMBSQL1>(form.window, "?LIST", INT2);
    lines.AddRelation(VINDQC, sql("VINDQC.SiteID=INT2.SiteID and VINDQC.Sys=INT2.Sys and VINDQC.LineNo=INT2.LineNo"));
    lines.readWholeOnlyHighlighted();
    // Given as a function, so that the document's keys are taken from INT4 when the filter is
    // needed and not while the form is being built.
    lines.SetGlobalFilter([] {
        return sql("INT2.SiteID=? and INT2.Sys=? and INT2.TransCode<>?", INT4.SiteID, INT4.Sys, TransCode::TransferIn);
    });
    lines.InitUpdate({
        .form = rules.lineForm,
        .guard =
            [&form, stamps = rules.stampsOnDelete](Request request) {
                const ReadAhead asked(guardReads(request));
                // A refused request returns before anything is written. If the store fails, the
                // event is abandoned and the lines are not stamped.
                if (Refusal refusal = guardLineEdit(form, request)) return refusal;
                form.store();
                if (request == Request::Delete && stamps) stampLines();
                return none;
            },
        .after = [&form](Request, Response) { afterLineForm(form); },
        .afterAsks =
            [&form](Request, Response) {
                return linesMayChange(form) ? form.totalsQueries() : std::vector<Database::Query>();
            },
    });
    form.on(Moment::LinesChanged, [&form] { form.rereadWithTotals(); });
    addRights(form);
}

// Looks at the rows the list holds now, so the answer is as old as the list's last reading.
bool listsLines(const HeaderForm& form) { return !form.window["?LIST"].page.rows.empty(); }

void stampLines() {
    orReport(db().execute(sql("update DBA.INTransDtl set Changed_by=? where ?", GLO.CURRENTLOGIN, ofDocument())));
}

}  // namespace stock
