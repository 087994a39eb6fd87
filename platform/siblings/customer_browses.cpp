// What the receivables module shows of the customer in ARCUSTOMER, within the user's entities. Nothing can be changed.
#include "platform/host/globals.h"
#include "platform/host/pick_list.h"
#include "platform/records/customers.h"
#include "platform/records/outstanding.h"
#include "platform/records/receivables.h"
#include "platform/runtime/language.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr int figureWidth = 16;

// Only the title is translated; the customer's number and name are added as they stand in ARC7, so
// the customer must be in that buffer before a list is opened.
std::string titled(std::string_view title) { return translated(title) + " - " + ARC7.CustID + " " + ARC7.CustName; }

// Shared by the three lists over RPT. The given filter is joined with "and" to the conditions on
// customer and entity, so it can narrow the list but never reach another customer's rows. Both
// ends of the entity range are included.
void showReceivables(const char* name, const char* title, const Sql& filter) {
    pick({.name = name,
          .title = titled(title),
          .file = RPT,
          .columns = {column("Date", RPT.TrDate, "@d6-"), column("No", RPT.TrNo, "@s15"),
                      column("Description", RPT.Description, "@s100", 30), column("Due Date", RPT.DueDate, "@d6-"),
                      column("Ccy", RPT.CurrencyID, "@s3"), column("Amount", RPT.NetAmt, "@n-21.2", figureWidth),
                      column("Outstanding", RPT.Outstanding, "@n-21.2", figureWidth)},
          .filter =
              sql("RPT.CustID=? and RPT.EntityID between ? and ?", ARC7.CustID, GLO.ENTITY1, GLO.ENTITY2) && filter});
}

// The counterpart over VSOH, with the same conditions on customer and entity. Its columns include
// the line number, item and unit price of an order.
void showSalesOrders(const char* name, const char* title, const Sql& filter) {
    pick({.name = name,
          .title = titled(title),
          .file = VSOH,
          .columns = {column("Date", VSOH.TRDate, "@d6-"), column("No", VSOH.TRNo, "@s15"),
                      column("Line No", VSOH.LineNo, "@n-7"), column("Item ID", VSOH.ItemID, "@s30", 16),
                      column("Description", VSOH.Description, "@s250", 25),
                      column("Qty", VSOH.QT, "@n-21.2", figureWidth),
                      column("Outstanding", VSOH.QTOutStanding, "@n-21.2", figureWidth),
                      column("Unit", VSOH.UnitID, "@s5"), column("Ccy", VSOH.CurrencyID, "@s3"),
                      column("Unit Price", VSOH.UnitPrice, "@n-21.2", figureWidth)},
          .filter =
              sql("VSOH.CustID=? and VSOH.EntityID between ? and ?", ARC7.CustID, GLO.ENTITY1, GLO.ENTITY2) && filter});
}

}  // namespace

// Passes no condition of its own, so rows of every TransCode are listed.
void TCUSTSTATEMENT() { showReceivables("TCustStatement", "Customer Statement", {}); }

void TARADVANCE() { showReceivables("TARAdvance", "Advances", sql("RPT.TransCode=?", ReceivableCode::Advance)); }

// Compares with <> and not with >, so an invoice with -50 outstanding is listed too, and only
// those at exactly 0 are left out.
void TAR_OUTSTANDING() {
    showReceivables("TAR_Outstanding", "Outstanding Invoices",
                    sql("RPT.TransCode=? and RPT.Outstanding<>0", ReceivableCode::Invoice));
}

void TM_SOHISTORY() { showSalesOrders("TM_SOHistory", "Sales History", {}); }

// Here only quantities above 0 count: a line at -2 is left out, unlike a negative amount in
// TAR_OUTSTANDING().
void TM_SOOUTSTANDING() { showSalesOrders("TM_SOOutstanding", "Outstanding Orders", sql("VSOH.QtyOutStanding>0")); }

}  // namespace stock
