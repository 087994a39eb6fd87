/*
 * Sets up and runs the browse of transfers of one RO_ kind, adding a tax invoice button to the
 * common document browse. The button is hidden without its right, enabled row by row, and checked
 * again when pressed. That press also fills the TaxInvoice values to which the report names are
 * bound.
 */
#include "src/transfer/browse.h"

#include "platform/host/configuration.h"
#include "src/document/browse/report_buttons.h"

namespace stock {
namespace {

constexpr int taxReportOffset = 5;
constexpr int firstYearOfNewTaxForm = 2007;

/// What the tax invoice's parameters can ask for, beside the header's fields.
struct TaxInvoice {
    std::string entity;
    int isOldForm = 0;
};

Refusal prepare(TaxInvoice& invoice) {
    if (INT4.TaxInvoiceNo.empty()) return silently();
    invoice.entity = configNumber("IN_MultiEntityTax") != 0 ? configText("IN_DefaultEntityTax") : INT4.EntityID;
    // Gives 1 for a document of 2006 and 0 for one of 2007.
    invoice.isOldForm = INT4.TrDate.year() < firstYearOfNewTaxForm;
    return none;
}

void offerTaxInvoice(DocumentBrowse& browse, TaxInvoice& invoice, TaxInvoicePrinting printing) {
    browse.rights.without("PrintTax", {.hides = {"?PRINTTAX"}});
    browse.reportNames.bind("Loc:Entity", invoice.entity).bind("Loc:OldNew", invoice.isOldForm);
    browse.onRow([&browse, printing] {
        // Leaves the button as it stands; the line below would disable it, since the row is not
        // Current.
        if (browse.row == RowState::PeriodNotOpen && printing == TaxInvoicePrinting::AlsoInClosedPeriod) return;
        browse.window["?PRINTTAX"].setEnabled(browse.row == RowState::Current && !INT4.TaxInvoiceNo.empty());
    });
    // A document without a number has no tax invoice to print, even where the button stayed enabled.
    browse.onAction("?PRINTTAX", [&] { return prepare(invoice); });
    offerForm(browse, "?PRINTTAX", taxReportOffset, "Tax");
}

}  // namespace

void browseTransfers(BrowseTable table, TaxInvoicePrinting taxInvoice,
                     const std::vector<std::pair<const char*, FieldRef>>& reportNames) {
    // Taken before the table is moved into the browse below.
    const Sql ofKind = sql("INT4.RO_=?", table.kind.RO_);
    // Declared before the browse, and so destroyed after it, because the button's handler refers
    // to it.
    TaxInvoice invoice;
    // The empty slots in the action list hold their places: "Void" stays bit 8 and "PrintTax" bit
    // 18.
    DocumentBrowse browse(std::move(table),
                          "Access|Insert|Change|Delete|Post/Unpost||Print||Void|Price||Approve|Preview|"
                          "Print2|Print3|Print4|Print5|Reprint|PrintTax|RestrictChangeNo",
                          ofKind);
    browse.reportNames.bind("INT4:RO_", INT4.RO_);
    for (const auto& [name, field] : reportNames) browse.reportNames.bind(name, field);
    offerTaxInvoice(browse, invoice, taxInvoice);
    browse.window.Run();
}

}  // namespace stock
