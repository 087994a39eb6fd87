#include "platform/records/receivables.h"

#include "platform/records/column.h"

namespace stock {

const Table& RPTRANSHDR::table() {
    using Record = RPTRANSHDR;
    static const Table table{"RPTransHdr",
                             KEY1,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(EntityID, 10), COLUMN(TrNo, 15), COLUMN(TrDate),
                              COLUMN(DueDate), COLUMN(TransCode), COLUMN(CustID, 10), COLUMN(Description, 100),
                              COLUMN(TaxInvoiceNo, 25), COLUMN(CurrencyID, 3), COLUMN(NetAmt), COLUMN(Outstanding)}};
    return table;
}
thread_local File<RPTRANSHDR> RPT{"RPT"};

}  // namespace stock
