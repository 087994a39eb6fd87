/*
 * Lets the user pick the tax customer of a transfer. One function describes the list with its
 * joins, sorts and filter; SELECTCUSTOMER_TRF opens it and, on each row, refreshes the credit
 * status and decides which buttons may be used. The status text is a single string that the row
 * handler writes and the details panel is built on.
 */
#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/host/pick_list.h"
#include "platform/records/customers.h"
#include "platform/records/documents.h"
#include "src/document/window_rights.h"
#include "src/transfer/location/pick_lists.h"
#include "src/windows/customer_details.h"

namespace stock {
namespace {

PickList customers(std::string& creditStatus) {
    // Row 1 of ART is read first because its caption becomes the heading of the GroupA column.
    ART.find(1);
    // Without a caption the column's header is empty.
    const ListColumn groupA = column(ART.GroupA_Caption, ARC11.Description, "@s40", 16);
    // A customer passes if its GL group is tied to at least one entity granted to the current
    // login. The condition is switched by ZRV_Customer_UserLimited.
    const Sql ofLoginsEntities = sql("exists (select 1 from DBA.ARGLGroupDtl held join DBA.LoginEntities granted"
                                     " on granted.EntityID=held.EntityID where held.ID=ARG.ID and granted.LoginID=?)",
                                     GLO.CURRENTLOGIN);
    // The ARG join must stay as long as the entity filter refers to ARG.ID, and ARC11 supplies
    // both the GroupA column and its sort. The search text starts as the tax customer already in
    // the header.
    return {.name = "SelectCustomer_Trf",
            .title = "Select Customer",
            .file = ARC7,
            .joins = {{ZKC2, sql("ZKC2.CountryID=ARC7.CountryID")},
                      {ARA5, sql("ARA5.AreaID=ARC7.AreaID")},
                      {ARS5, sql("ARS5.SalesRepID=ARC7.SalesRepID")},
                      {ARG, sql("ARG.ID=ARC7.GL_GroupID")},
                      {ARC11, sql("ARC11.GroupA_ID=ARC7.GroupA_ID")},
                      {ARC8, sql("ARC8.GroupB_ID=ARC7.GroupB_ID")},
                      {ARC9, sql("ARC9.GroupC_ID=ARC7.GroupC_ID")},
                      {ARC10, sql("ARC10.GroupD_ID=ARC7.GroupD_ID")}},
            .columns = {column("Cust ID", ARC7.CustID, "@s10"), column("Customer Name", ARC7.CustName, "@s50", 24),
                        column("Address", ARC7.Address, "@s200", 24), groupA},
            .sorts = {{"ID", ARC7.CustID},
                      {"Name", ARC7.CustName},
                      {"Address", ARC7.Address},
                      {"GroupA", ARC11.Description}},
            .filter = switchedBy(configNumber("ZRV_Customer_UserLimited"), ofLoginsEntities),
            .search = INT4.CustTaxTo,
            .startsInLocator = true,
            .details = customerDetails(creditStatus),
            .buttons = customerButtons()};
}

const char* creditStatusOf(const ARCUSTOMER& customer) {
    switch (customer.CreditStatus) {
        case 1: return "Normal";
        case 2: return "Doubthful";
        // Every value other than 1 and 2 ends here, 0 included.
        default: return "Account Closed";
    }
}

}  // namespace

void SELECTCUSTOMER_TRF() {
    // Declared before the window, which is built on a reference to it, so that the string outlives
    // the window.
    std::string creditStatus;
    PickWindow window(customers(creditStatus));
    WindowRights rights(window, "Access|Insert|Change|Delete", "TARCustomer");

    window.onRow([&] {
        // An empty list shows a blank status, since ARC7 then holds no listed customer to
        // describe.
        creditStatus = window.rows.empty() ? "" : creditStatusOf(ARC7);
        window["?IGNORE"].setVisible(ARC7.IgnoreCL_ == 1);
        // The two block flags work separately: with BlockAR_ 1 and BlockSO_ 0, the statement,
        // advance and outstanding buttons are disabled while sales history and outstanding orders
        // stay usable.
        window.setEnabled({"?CUSTSTATEMENT", "?ADVANCE", "?OUTSTANDING"}, ARC7.BlockAR_ != 1);
        window.setEnabled({"?SALESHISTORY", "?OUTSTANDINGORDER"}, ARC7.BlockSO_ != 1);
    });
    window.opensOnRow("?CUSTSTATEMENT", TCUSTSTATEMENT);
    window.opensOnRow("?ADVANCE", TARADVANCE);
    window.opensOnRow("?OUTSTANDING", TAR_OUTSTANDING);
    window.opensOnRow("?SALESHISTORY", TM_SOHISTORY);
    window.opensOnRow("?OUTSTANDINGORDER", TM_SOOUTSTANDING);
    window.Run();
}

}  // namespace stock
