/*
 * Maintains the tax invoice series, each known by entity and branch, and the transaction types
 * tied to it. The browse opens the form of a series, which lists its types and opens the form of a
 * type through editTypeOf. ZKT4 hands the series from one form to the next, while a copy of the
 * stored row keeps the key under which its types are found. Both forms check on saving that no
 * type ends up in two branches of one entity.
 */
#include "src/accounting/tax_series.h"

#include "platform/host/browse.h"
#include "platform/host/drop_list.h"
#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/setup.h"
#include "platform/records/tax_series.h"
#include "platform/records/transaction_types.h"
#include "platform/runtime/language.h"
#include "platform/runtime/text.h"
#include "src/document/window_rights.h"
#include "src/windows/tax_series.h"

namespace stock {
namespace {

/// Within an entity a transaction type belongs to one branch, this one aside.
constexpr std::string_view exemptBranch = "0";

Message typeIsTaken() {
    return warning("This transaction type has been used in another branch code with the same entityid");
}

/// Whether a row that meets the condition ties its type to a branch of the series' entity.
bool isTaken(const Sql& condition) {
    // The exemption works both ways: a series of the exempt branch may use any type, and rows of
    // that branch do not take a type away from others.
    if (sameText(ZKT4.BranchCode, exemptBranch)) return false;
    return orRefuse(db().exists(sql("select 1 from DBA.ZK_INTaxInvoiceSet where EntityID=? and BranchCode<>? and ?",
                                    ZKT4.EntityID, exemptBranch, condition)),
                    "Count ZKTaxInvoiceNo");
}

Sql ofSeries(const ZKTAXINVOICENO& series) {
    return sql("EntityID=? and BranchCode=?", series.EntityID, series.BranchCode);
}

/// A series takes its types along to another entity or branch.
Refusal needsItsTypesFree(const ZKTAXINVOICENO& stored) {
    if (!ZKT4.changed(ZKT4.EntityID) && !ZKT4.changed(ZKT4.BranchCode)) return none;
    const Sql own = ofSeries(stored);
    // The types still stand under the old key at this point, so the series' own rows must be left
    // out, or it would block itself. When a series with type T moves from branch 1 to 2, its row
    // under 1 is passed over, while a row for T under branch 3 of that entity refuses the move.
    if (!isTaken(sql("not (?) and TrType in (select TrType from DBA.ZK_INTaxInvoiceSet where ?)", own, own)))
        return none;
    return {typeIsTaken(), "?ZKT4:BRANCHCODE"};
}

/// Types are stored at once, so they go under the series as it is stored, whatever has been typed since.
void editTypeOf(const ZKTAXINVOICENO& stored) {
    // The form of a type copies its key from ZKT4, so the stored record takes its place during the
    // call. If branch 1 has been overtyped with 2 but not saved, a new type goes under 1 and still
    // belongs to the series if the change is dropped. What was typed is put back afterwards.
    const ZKTAXINVOICENO typed = std::exchange(ZKT4.record(), stored);
    call(GLOBALREQUEST, FTZK_INTAXINVOICESET);
    ZKT4.record() = typed;
}

Refusal needsFreeType(std::string& shownType) {
    if (ZKINTS.TrType.empty()) return silently("?TRTYPEDESC_");
    // An unchanged type passes without a query, because isTaken does not leave out the row being
    // edited.
    if (!ZKINTS.changed(ZKINTS.TrType) || !isTaken(sql("TrType=?", ZKINTS.TrType))) return none;
    // The entry shows a description while the record holds the type, so both are cleared together.
    ZKINTS.TrType.clear();
    shownType.clear();
    return {typeIsTaken(), "?TRTYPEDESC_"};
}

}  // namespace

void TZK_INTAXINVOICENO() {
    WINDOWMANAGER window("TZK_INTaxInvoiceNo", taxSeriesBrowseWindow());
    WindowRights rights(window, "Access|Insert|Change|Delete");
    rights.without("Insert", {.disables = {"?INSERT"}});
    rights.without("Change", {.disables = {"?CHANGE"}});
    rights.without("Delete", {.disables = {"?DELETE"}});

    QMBSQL1 series(window, "?LIST", ZKT4);
    series.InitUpdate({.form = FZK_INTAXINVOICENO});
    series.InitSelect();
    window.Run();
}

void FZK_INTAXINVOICENO() {
    std::string entityName;
    WINDOWMANAGER window("fZK_INTaxInvoiceNo", taxSeriesWindow(entityName));
    window.updates({ZKT4});
    const bool isNew = window.openRequest() == Request::Insert;
    // Copied before the user can type anything; the list, editTypeOf and the check on saving all
    // rely on it as the stored state.
    const ZKTAXINVOICENO stored = ZKT4.record();

    FILEDROPCLASS entities(window, "?LOC:ENTITYSTR", ZKE, ZKE.EntityName);
    entities.AddUpdateField(ZKE.EntityID, ZKT4.EntityID);
    window.addHistory("?LOC:ENTITYSTR", ZKT4.EntityID);

    QMBSQL1 types(window, "?LIST", ZKINTS);
    types.AddRelation(ZKT, sql("ZKT.TrType=ZKINTS.TrType"));
    // Listed by the stored key, so typing another entity or branch does not make the types vanish
    // before the series is saved.
    types.SetGlobalFilter(
        [&] { return sql("ZKINTS.EntityID=? and ZKINTS.BranchCode=?", stored.EntityID, stored.BranchCode); });
    types.InitUpdate({.form = [&] { editTypeOf(stored); }});

    window.on(Stage::Init, [&] {
        ZKT4.SiteID = GLO.CURRENTSITEID;
        window["?CURRENTTAB"].setCaption(translated("Tax Invoice Site. ") + GLO.CURRENTSITEID);
        window["?TAB:2"].setVisible(!isNew);
    });
    // A new series has no types yet that could clash, so only a change is checked.
    if (!isNew) window.on(Stage::AcceptAll, [&] { return needsItsTypesFree(stored); });
    window.Run();
}

void FTZK_INTAXINVOICESET() {
    std::string shownType;
    WINDOWMANAGER window("fTZK_INTaxInvoiceSet", taxSeriesTypeWindow(shownType));
    window.updates({.file = ZKINTS, .insertTitle = "Record will be Added", .changeTitle = "Record will be Changed"});

    FILEDROPCLASS types(window, "?TRTYPEDESC_", ZKT, ZKT.Description);
    types.SetFilter("ZKT:TransCode = " + std::to_string(TransCode::Transfer));
    types.AddUpdateField(ZKT.TrType, ZKINTS.TrType);
    window.addHistory("?TRTYPEDESC_", ZKINTS.TrType);
    window.setHistoryKey(Key::CtrlH);

    // ZKT4 holds the stored series here, since editTypeOf has put it there for the time of the
    // call.
    window.on(Stage::PrimeFields, [] {
        ZKINTS.EntityID = ZKT4.EntityID;
        ZKINTS.BranchCode = ZKT4.BranchCode;
    });
    window.on(Stage::AcceptAll, [&] { return needsFreeType(shownType); });
    window.Run();
}

}  // namespace stock
