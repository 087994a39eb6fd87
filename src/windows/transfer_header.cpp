/*
 * Builds the header windows of the location transfer, the inter-site transfer and the inter-site
 * receipt. transfer() fills a HeaderContent with what the three share; each public function then
 * sets the identity, the particulars and the tax tab, overrides what differs for its kind, and
 * passes the content to headerWindow. Document values are bound to INT4, most totals to VSU, and
 * the rest to the caller's TransferShown.
 */
#include "src/windows/transfer_header.h"

#include <utility>

#include "platform/records/documents.h"

namespace stock {
namespace {

// The location fields use ?CALLLOOKUP and ?CALLLOOKUP:2, so the extra fields get :3 to :6. The
// exchange rate, customer tax, cost simulation and order lookups follow as :7 to :10, which leaves
// no free number for a fifth extra text.
constexpr int firstExtraLookup = 3;
constexpr int descriptionWidth = 26;

Element identity(TransferShown& shown, Element source) {
    // The source is the last part of this half: the cost simulation on a location transfer, the
    // order on the inter-site kinds.
    return Form{Field{"Date/Time:", dateEntry(), timeEntry()}, typeField(shown), numberField(), std::move(source)};
}

Element orderField() {
    return Field{"Order No:", entry("?INT4:ORDERNO", INT4.OrderNo, "@s15"), lookupButton("?CALLLOOKUP:10")};
}

Element costSimulation(TransferShown& shown) {
    // What is typed as "CS No" is kept in INT4.InvoiceNo, and the auto-download check in
    // INT4.CounterCOAID, so code that reads these fields must know which kind of document it has.
    // ?CSGROUP starts hidden, but the check above it does not.
    return group(
        "",
        {
            Field{"", group("?GROUPCOPYCS", {check("?LOC:COPYCS", "Copy from Cost Simulation", shown.COPYCS)})},
            group("?CSGROUP",
                  {
                      Field{"CS No:", entry("?INT4:INVOICENO", INT4.InvoiceNo, "@s15"), lookupButton("?CALLLOOKUP:9")},
                      Field{"Project ID:", entry("?INT4:PROJECTID", INT4.ProjectID, "@s10").disabled(),
                            check("?INT4:COUNTERCOAID", "Do not auto-download", INT4.CounterCOAID)},
                  })
                .hidden(),
        });
}

Element fromField(TransferShown& shown, bool readOnly, Element lookup) {
    // readOnly locks the entry alone. A caller that locks the location must also pass something
    // other than a working lookup, as the receipt does.
    return Field{"From Location ID:",
                 group("?GROUPFROMLOC",
                       {entry("?INT4:LOCATIONID", INT4.LocationID, "@s10").readOnly(readOnly), std::move(lookup),
                        display("?LOCDESC1", shown.LOCDESC1, "@s50").width(descriptionWidth)})};
}

Element toField(TransferShown& shown, Element lookup) {
    return Field{"To Location ID:",
                 group("?GROUPTOLOC", {entry("?INT4:LOCATIONID2", INT4.LocationID2, "@s10"), std::move(lookup),
                                       display("?LOCDESC2", shown.LOCDESC2, "@s50").width(descriptionWidth)})};
}

Element taxNumberField(TaxNumberParts& parts, Element generate) {
    // The whole number stands in a disabled entry, and its parts in a group that starts hidden.
    // With the separators, the parts 01, 0, 001, 24 and 00000001 read 010.001-24.00000001: 19
    // characters, which fit the 25 of the whole number's picture.
    return Field{"Tax Invoice No:", entry("?INT4:TAXINVOICENO", INT4.TaxInvoiceNo, "@s25").disabled(),
                 group("?TAXNOGROUP",
                       {
                           entry("?TAXTRCODE_", parts.TAXTRCODE_, "@s2"),
                           // Room for more than a digit, so that whatever else is typed is told to be 0 or 1.
                           entry("?TAXNUMBER_", parts.TAXNUMBER_, "@s20").width(1),
                           label("", "."),
                           entry("?BRANCHCODE_", parts.BRANCHCODE_, "@s3"),
                           label("", "-"),
                           entry("?TAXYEAR_", parts.TAXYEAR_, "@s2"),
                           label("", "."),
                           entry("?TAXSEQUENCE_", parts.TAXSEQUENCE_, "@s8"),
                       })
                     .hidden(),
                 std::move(generate)};
}

/// A form that issues no tax invoice only shows one.
Element taxTab(TransferShown& shown, bool issues, Picture submitDate) {
    // With issues false, the customer, the invoice date and the submit date are disabled, and the
    // lookup and the generate button depend on it too. Price ID and TOP ID are disabled in both
    // cases.
    const Form tax{
        Field{"Customer Tax To:", entry("?INT4:CUSTTAXTO", INT4.CustTaxTo, "@s10").disabled(!issues),
              when(issues, lookupButton("?CALLLOOKUP:8"))},
        Field{label("?INT4:PRICEID:PROMPT", "Price ID:"), drop("?PRICESTR", shown.PRICESTR, "@s10").disabled()},
        Field{"TOP ID:", drop("?INT4:TOP_ID", INT4.TOP_ID, "@s10").disabled()},
        Field{"Tax Invoice Date:", entry("?INT4:TAXINVOICEDATE", INT4.TaxInvoiceDate, "@d6-").disabled(!issues)},
        taxNumberField(shown.taxNumber, when(issues, button("?GENERATETAX", "Generate Tax Invoice").disabled())),
        Field{"Tax Submit Date:", entry("?INT4:TAXSUBMITDATE", INT4.TaxSubmitDate, submitDate).disabled(!issues)},
    };
    return tab("?TAB8", "Tax Invoice", {tax, stretch()});
}

/// The location transfer shows wider totals than the inter-site kinds.
Element totals(TransferShown& shown, Picture picture) {
    return Form{
        Field{label("?STRING10", "Total COGS 1:"), display("?VSU:COGS1", VSU.COGS1, picture)},
        Field{label("?STRING13", "Total COGS 2:"), display("?VSU:COGS2", VSU.COGS2, picture)},
        Field{label("?TOTALPRICE:PROMPT", "Total Price:"), display("?LOC:TOTALPRICE", shown.TOTALPRICE, picture)},
        group("?GROUPTAX",
              {Field{label("?TAXABLE:PROMPT", "Total Taxable:"), display("?VSU:TAXABLE", VSU.Taxable, picture)}}),
    };
}

HeaderContent transfer(TransferShown& shown, std::string title, std::string extraDateGroup) {
    // Hidden on the column itself, so Unit Price keeps its place in the list, and its field still
    // counts among the price columns below.
    ListColumn unitPrice = column("Unit Price", INT2.UnitPrice, "@n-21.2", 13);
    unitPrice.hidden = true;
    // The identity, particulars and own tab are left for the caller to fill. A quantity or price
    // column added to lineColumns must also be named in quantityColumns or priceColumns, or the
    // window's rules do not learn of it.
    return {
        .title = std::move(title),
        .extraFields = headerExtraFields(firstExtraLookup, std::move(extraDateGroup)),
        .remarks = headerRemarksControls("?TAB11"),
        .lineColumns =
            {
                column("Item ID", INT2.ItemID, "@s30", 16),
                column("Description", INT2.Description, "@s255", 24),
                column("Qty", VINDQC.QtyCalc, "@n-25.4", 12),
                column("Unit", VINDQC.UnitCalc, "@s10", 6),
                column("Inv Qty", INT2.Qty, "@n-25.4", 12),
                column("COGS", INT2.COGSUnit, "@n-21.2", 13),
                column("COGS2", INT2.COGSUnit2, "@n-21.2", 13),
                unitPrice,
                column("Taxable", INT2.Taxable, "@n-21.2", 13),
            },
        .quantityColumns = {VINDQC.QtyCalc, INT2.Qty},
        .priceColumns = {INT2.COGSUnit, INT2.COGSUnit2, INT2.UnitPrice, INT2.Taxable},
        .otherReference = otherReferenceEntry(),
        .totals = totals(shown, "@n-21.2"),
    };
}

}  // namespace

HeaderWindow locationTransferHeaderWindow(TransferShown& shown) {
    HeaderContent content = transfer(shown, "Update Location Transfer", "?EXTFIELDGROUP6");
    // Replaces the totals that transfer() made with the narrower picture.
    content.totals = totals(shown, "@n-25.2");
    content.identity = identity(shown, costSimulation(shown));
    content.particulars = Form{
        Field{label("?PROMPT27", "Multiple Option:"), drop("?LOC:MULTILOCATION", shown.MULTILOCATION, "@s20")},
        fromField(shown, false, lookupButton("?CALLLOOKUP")),
        toField(shown, lookupButton("?CALLLOOKUP:2")),
        Field{label("?CLREMAIN:PROMPT", "Credit Limit Remain:"), display("?LOC:CLREMAIN", shown.CLREMAIN, "@n-21.2")},
    };
    content.ownTab = taxTab(shown, true, "@d17");
    return headerWindow(shown, std::move(content));
}

HeaderWindow interSiteTransferHeaderWindow(TransferShown& shown) {
    HeaderContent content = transfer(shown, "Update Inter Site Transfer", "?GROUPEXTFIELD6");
    content.identity = identity(shown, orderField());
    content.particulars =
        Form{fromField(shown, false, lookupButton("?CALLLOOKUP")), toField(shown, room(lookupButton("")))};
    content.ownTab = taxTab(shown, true, "@d6-");
    return headerWindow(shown, std::move(content));
}

HeaderWindow interSiteReceiptHeaderWindow(TransferShown& shown) {
    HeaderContent content = transfer(shown, "Update Inter Site Receipt", "?EXTFIELD6GROUP");
    content.identity = identity(shown, orderField());
    // The roles turn round on a receipt: the source is read-only, and ?CALLLOOKUP belongs to the
    // destination, whereas on both transfers it belongs to the source. A rule tied to that name
    // has to tell the kinds apart.
    content.particulars =
        Form{fromField(shown, true, room(lookupButton(""))), toField(shown, lookupButton("?CALLLOOKUP"))};
    content.ownTab = taxTab(shown, false, "@d6-");
    // Replaces the open entry set by transfer(), so that the other reference can be read but not
    // changed on a receipt.
    content.otherReference = otherReferenceEntry().disabled();
    return headerWindow(shown, std::move(content));
}

}  // namespace stock
