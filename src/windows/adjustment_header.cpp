/*
 * Describes the header windows of debit and credit adjustments. adjustment() fills in what both
 * share, then debitHeaderWindow or creditHeaderWindow adds the parts that differ and hands the
 * whole to headerWindow. The controls are bound to shared records such as INT4 and VSU and to the
 * caller's AdjustmentShown, which must therefore live as long as the window.
 */
#include "src/windows/adjustment_header.h"

#include <utility>

#include "platform/records/customers.h"
#include "platform/records/documents.h"

namespace stock {
namespace {

// The contra account is typed as a code into shown, not into a field of INT4. The layout copies
// nothing across, so whoever runs the window has to turn the code into an account and fill
// LISTID_CODE to match.
Element identity(AdjustmentShown& shown) {
    return Form{
        Field{"Date:", dateEntry(), label("?INT4:TRTIME:PROMPT", "Time:"), timeEntry()},
        typeField(shown),
        numberField(),
        Field{"Project ID:", entry("?INT4:PROJECTID", INT4.ProjectID, "@s10"), lookupButton("?CALLLOOKUP:6")},
        Field{label("?INT4:COUNTERCOAID:PROMPT", "Contra Account ID:"),
              entry("?LOC:COACODE", shown.COACODE, "@s100").width(24), lookupButton("?CALLLOOKUP")},
        Field{"", display("?LISTID_CODE", shown.LISTID_CODE, "@s65").width(36)},
    };
}

// The note closes the form and may be an empty element. Customer name and city are display only
// and come from ARC2, so that record has to follow CustBillTo or the form shows another customer's
// details.
Element particulars(Element note) {
    return Form{
        group("?GROUPCALC",
              {check("?INT4:MANUALCALC_", "Manual Calculation", INT4.MANUALCALC_)
                   .tip("Allow manual entry of inventory value,\r\ninstead of system calculation value")}),
        group("?GROUPPL",
              {
                  Field{"Customer ID:", entry("?INT4:CUSTBILLTO", INT4.CustBillTo, "@s10"),
                        lookupButton("?CALLLOOKUP:8")},
                  Field{"", display("?ARC2:CUSTNAME", ARC2.CustName, "@s50").width(30)},
                  Field{"", display("?ARC2:CITY", ARC2.City, "@s25")},
                  Field{"TOP ID:", drop("?INT4:TOP_ID", INT4.TOP_ID, "@s10")},
              }),
        std::move(note),
    };
}

// The tax row sits in a group that starts hidden, which keeps its caption and amount together. The
// caption is a parameter because the two windows word it differently.
Element totals(const char* taxCaption) {
    return Form{
        Field{"Gross:", display("?VSU:GROSSAMT", VSU.GrossAmt, "@n-21.2")},
        Field{"Discount & Rounding:", display("?VSU:DISCRND", VSU.DiscRnd, "@n-21.2")},
        Field{"Net Amount:", display("?INT4:NETAMT", INT4.NetAmt, "@n-21.2")},
        group("", {Field{taxCaption, display("?VSU:TAXAMT", VSU.TaxAmt, "@n-21.2")}}).hidden(),
    };
}

// quantityColumns and priceColumns pick out columns of lineColumns by their field. When a quantity
// or price column is added or bound to another field, both places have to change together.
HeaderContent adjustment(AdjustmentShown& shown) {
    return {
        .title = "Update Adjustment",
        .identity = identity(shown),
        .extraFields = headerExtraFields(),
        .remarks = headerRemarksControls("?TAB8"),
        .listTip = "QMB SQL Browse in action...",
        .lineColumns =
            {
                column("No", INT2.LineNo, "@n-14", 5),
                column("Item ID", INT2.ItemID, "@s30", 16),
                column("Description", INT2.Description, "@s255", 28),
                column("Qty", VINDQC.QtyCalc, "@n-25.4", 14),
                column("Unit", VINDQC.UnitCalc, "@s10", 6),
                column("Unit Price", INT2.UnitPrice, "@n-21.2", 15),
                column("Gross Amount", INT2.GrossAmt, "@n-21.2", 17),
            },
        .quantityColumns = {VINDQC.QtyCalc},
        .priceColumns = {INT2.UnitPrice, INT2.GrossAmt},
        .ownButton = button("?CC", "&Cost Center").disabled(),
    };
}

}  // namespace

HeaderWindow debitHeaderWindow(AdjustmentShown& shown) {
    HeaderContent content = adjustment(shown);
    content.particulars = particulars({});
    content.characteristicsCaption = " Approval Characteristics ";
    content.otherReference = otherReferenceEntry();
    content.totals = totals("Tax Amount:");
    return headerWindow(shown, std::move(content));
}

// Unlike the debit window, this one leaves characteristicsCaption at its default and sets
// immediateCaption instead. The fixed asset note is part of the layout from the start but hidden.
HeaderWindow creditHeaderWindow(AdjustmentShown& shown) {
    HeaderContent content = adjustment(shown);
    content.particulars = particulars(label("?TRANSFERTOFA:TEXT", "* Transfer to Fixed Asset").hidden());
    content.otherReference = group("", {otherReferenceEntry(), lookupButton("?CALLLOOKUP9")});
    content.totals = totals("Tax Amount");
    content.immediateCaption = "ImmediateApprove";
    return headerWindow(shown, std::move(content));
}

}  // namespace stock
