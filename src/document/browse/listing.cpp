#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "src/document/browse/mechanisms.h"
#include "src/document/preserved.h"

namespace stock {
namespace {

Sql visibleToUser(const DocumentKind& kind) {
    return sql("INT4.SiteID between ? and ? and INT4.EntityID between ? and ?", GLO.SITEID1, GLO.SITEID2, GLO.ENTITY1,
               GLO.ENTITY2) &&
           sql("INT4.PeriodID=? and INT4.TransCode=?", GLO.CURRENTPERIOD, kind.transCode) &&
           // A header stored before its type was chosen, as when the program stopped at once, stays with whoever
           // began it, who can find it and delete it.
           sql("(exists (select 1 from DBA.ZKTrTypeUsers granted where granted.TrType=INT4.TrType and "
               "granted.LoginID=?) or (isnull(INT4.TrType, '')='' and INT4.Created_by=?))",
               GLO.CURRENTLOGIN, GLO.CURRENTLOGIN) &&
           sql("INT4.Mf=0 and INT4.MfRet=0");
}

void setColumns(Control& list, const BrowseTable& table) {
    list.column(INT4.ControlTotal).picture = table.kind.showsFourPlaces() ? "@n-25.4" : "@n-25.2";
    list.column(INT4.TrManualRef2).hidden = configNumber(table.otherRefKey) == 0;
}

}  // namespace

void listDocuments(DocumentBrowse& browse, const Sql& ofKind) {
    browse.window.on(Stage::Init, loadBrowseSettings);
    browse.window.on(Stage::Init, [&] { setColumns(browse.window["?LIST"], browse.table); });
    // The list keeps the ranges and the period that it was opened with.
    browse.rows.SetGlobalFilter([filter = visibleToUser(browse.table.kind) && ofKind] { return filter; });
    browse.rows.InitLocator(browse.table.layout.sorts, INT4.TrNo);
    browse.rows.InitSelect();
}

}  // namespace stock
