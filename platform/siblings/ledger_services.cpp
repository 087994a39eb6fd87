// The ledger's routines as the windows call them. A failure shows its box and ends the window's current event.

#include "platform/routines/conversions.h"
#include "platform/routines/numbering.h"
#include "platform/routines/posting.h"
#include "platform/runtime/message.h"
#include "src/frame/outside_procedures.h"

namespace stock {

std::string INGETNEWTRNO(std::string_view trType, int periodId) {
    return orRefuse(drawDocumentNumber(trType, periodId));
}

void IN_POST(std::string_view siteId, int sys) { orReport(postDocument(siteId, sys)); }

// Asks for one row at most, so the answer is 1 or 0 and never the number of lines.
int INDETAILSEXIST(std::string_view siteId, int sys) {
    return orRefuse(db().exists(sql("select first 1 from DBA.INTransDtl where SiteID=? and Sys=?", siteId, sys)));
}

// The quantity counts in `from` and the result in `to`, both units of the given set. The lot form,
// for example, passes the entered unit first and the inventory unit second.
Decimal INGETCONVUNIT(std::string_view unitSetId, std::string_view from, std::string_view to, const Decimal& quantity) {
    return orRefuse(convertUnit(unitSetId, from, to, quantity));
}

Decimal INGETCONVCURR(int xrPeriod, std::string_view from, std::string_view to, const Decimal& amount) {
    return orRefuse(convertCurrency(xrPeriod, from, to, amount));
}

// Gives the same result as INGETCONVCURR, to which it passes its arguments unchanged, so a change
// there reaches the callers of both.
Decimal GETCONVCURR(int xrPeriod, std::string_view from, std::string_view to, const Decimal& amount) {
    return INGETCONVCURR(xrPeriod, from, to, amount);
}

}  // namespace stock
