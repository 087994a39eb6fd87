/*
 * Two checks on the transfer in INT4, each returning none when it passes or a stop message when it
 * fails. The first searches the stored lines, the second reads the buffer and one link table.
 */
#include "src/transfer/approval_checks.h"

#include "platform/records/documents.h"
#include "platform/records/tax_series.h"

namespace stock {

Refusal needsSoundLotLinks() {
    const std::string item = orRefuse(
        db().scalar<std::string>(sql(
            "select first a.ItemID from DBA.INTransDtl a join DBA.INItem i on i.ItemID=a.ItemID "
            "join DBA.INLocation f on f.LocationID=a.LocationID join DBA.INLocation t on t.LocationID=a.LocationID2 "
            "where a.SiteID=? and a.Sys=? and a.TransCode=? and i.Lot_=1 and f.UseLot_=0 and t.UseLot_=1 "
            "and not exists (select 1 from DBA.INTransDtl x where x.SiteID=a.SiteID and x.Sys=a.Sys "
            "and x.LineNo=a.LineNo+1 and x.TransCode=? and x.QT=a.QT) order by a.LineNo",
            INT4.SiteID, INT4.Sys, TransCode::TransferOut, TransCode::TransferIn)),
        "");
    if (item.empty()) return none;
    return stop("A corrupt transaction link has been encountered.|Please check lot in item: " + item);
}

Refusal needsTaxInformation() {
    const bool complete = !INT4.CustTaxTo.empty() && !INT4.PriceID.empty() && !INT4.TOP_ID.empty();
    File<ZK_INTAXINVOICESET> link;
    // The link is looked up only when one of the three fields is empty.
    if (complete || !link.findBy(link.FK_ENT_TRTYPE, INT4.EntityID, INT4.TrType)) return none;
    return stop("Access denied !|Tax information is not completed.");
}

}  // namespace stock
