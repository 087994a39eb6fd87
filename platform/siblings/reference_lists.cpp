/*
 * Offers the pick lists for projects, customers, exchange rates and the values of extra fields.
 * Each passes a global file buffer and the column that identifies its rows to pickFromBuffer, so
 * the choice comes back in that buffer and no value is returned. Limits such as customer groups
 * and the currency pair are read from GLO, which must be set before the call.
 */
#include "platform/host/globals.h"
#include "platform/records/currencies.h"
#include "platform/records/customers.h"
#include "platform/records/extra_fields.h"
#include "platform/records/setup.h"
#include "platform/siblings/choice.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// Works for any record with ID, Description and Blocked. The filter names Blocked without a
// prefix, because the buffer differs from call to call.
template <class Record>
void pickValue(const char* name, File<Record>& values) {
    pickFromBuffer(
        {.name = name,
         .title = "Select Value",
         .file = values,
         .columns = {column("ID", values.ID, "@s80", 25), column("Description", values.Description, "@s255", 50)},
         .filter = sql("Blocked=0")},
        values.ID);
}

}  // namespace

void SELECTZKPROJECTS_SHIP() {
    pickFromBuffer(
        {.name = "SelectZKProjects_Ship",
         .title = "Select Project",
         .file = ZKP2,
         .columns = {column("Project ID", ZKP2.ProjectID, "@s30", 20), column("Name", ZKP2.ProjectName, "@s100", 50)},
         .filter = sql("ZKP2.ProjectClosed=0")},
        ZKP2.ProjectID);
}

void SELECTBILLTOCUSTOMER() {
    pickFromBuffer(
        {.name = "SelectBillToCustomer",
         .title = "Select Customer",
         .file = ARC2,
         .columns = {column("Customer ID", ARC2.CustID, "@s30", 16), column("Name", ARC2.CustName, "@s100", 35),
                     column("City", ARC2.City, "@s50", 20), column("Ccy", ARC2.CurrencyID, "@s3")},
         .filter = sql("ARC2.BlockAR_=0 and ARC2.CustGroupID between ? and ?", GLO.FROMCUSTGROUP, GLO.TOCUSTGROUP)},
        ARC2.CustID);
}

void SELECTVIEWXRRATE(int xrPeriod) {
    // A separate record looks up the type of the current period, so that ZKX3 keeps just the
    // period number set below. If the period is found, only periods of its type are listed,
    // otherwise those of all types.
    File<ZKXRPERIOD> current;
    ZKX3.XRPeriod = xrPeriod;
    pickFromBuffer(
        {.name = "SelectViewXRRate",
         .title = "Select Exchange Rate",
         .file = ZKX3,
         .joins = {{ZKX4, sql("ZKX4.XRPeriod=ZKX3.XRPeriod and ZKX4.CCY1=? and ZKX4.CCY2=?", GLO.CCY1, GLO.CCY2)}},
         .columns = {column("Period", ZKX3.XRPeriod, "@n-7"), column("Type", ZKX3.XRType, "@s10"),
                     column("From", ZKX3.Date1, "@d6-"), column("To", ZKX3.Date2, "@d6-"),
                     column("Rate", ZKX4.Rate, "@n-21.4", 16)},
         .filter = current.find(xrPeriod) ? sql("ZKX3.XRType=?", current.XRType) : Sql()},
        ZKX3.XRPeriod);
}

void TZKHEADER1() { pickValue("TZKHeader1", ZKH); }
void TZKHEADER2() { pickValue("TZKHeader2", ZKH2); }
void TZKHEADER3() { pickValue("TZKHeader3", ZKH3); }
void TZKHEADER4() { pickValue("TZKHeader4", ZKH4); }
void TZKDETAIL1() { pickValue("TZKDetail1", ZKD1); }
// From here the number in the name is one behind the buffer: 2P uses ZKD3, 3P uses ZKD4 and 4P
// uses ZKD5. The extra fields form relies on these same pairs.
void TZKDETAIL2P() { pickValue("TZKDetail2P", ZKD3); }
void TZKDETAIL3P() { pickValue("TZKDetail3P", ZKD4); }
void TZKDETAIL4P() { pickValue("TZKDetail4P", ZKD5); }

}  // namespace stock
