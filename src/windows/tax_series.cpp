/*
 * Defines the windows for maintaining tax invoice number series: a browse over the series, a form
 * for one series, and a small form for a transaction type. The browse and the main form work on
 * ZKT4, while the type list inside the form draws on ZKINTS and ZKT. Entity and transaction type
 * are picked as texts that the caller owns, so the caller has to translate between such a text and
 * what the records store.
 */
#include "src/windows/tax_series.h"

#include "platform/host/list_layout.h"
#include "platform/records/tax_series.h"
#include "platform/records/transaction_types.h"

namespace stock {

// clang-format off
WindowDefinition taxSeriesBrowseWindow() {
    // The site stands above the list and not in a column, so rows of different sites could not be
    // told apart here. SimpleLastNo has no column either, although the form lets it be edited.
    return {"Browse Tax Invoice No Records...", Column{
        display("?ZKT4:SITEID", ZKT4.SiteID, "@s10"),
        browseList({
            column("Entity ID", ZKT4.EntityID, "@s10"),
            column("Branch Code", ZKT4.BranchCode, "@s3"),
            column("Tax ID", ZKT4.TaxID, "@s40", 20),
            column("Company Name", ZKT4.CompanyName, "@s100", 25),
            column("Company Address", ZKT4.CompanyAddress, "@s100", 25),
            column("PrefixStr", ZKT4.PrefixStr, "@s15"),
            column("Last No", ZKT4.LastNo, "@n-14", 9),
            column("Tax Reg No", ZKT4.TaxRegNo, "@s40", 20),
            column("Tax Reg Date", ZKT4.TaxRegDate, "@d6-"),
            column("Author Line 1", ZKT4.AuthorLine1, "@s40", 20),
            column("Author Line 2", ZKT4.AuthorLine2, "@s40", 20),
        }),
        Buttons{updateButtons(), selectButton(), stretch(), exitButton()},
    }};
}

WindowDefinition taxSeriesWindow(std::string& entityName) {
    // The entity drop is bound to entityName, which must therefore outlive the window. No control
    // here writes ZKT4.EntityID, so choosing another name does not by itself change the record.
    // The branch code is the one entry marked as required.
    return {"Update the ZKTaxInvoiceNo File", Column{
        sheet("?CURRENTTAB", {
            tab("?TAB:1", "Tax Invoice No.", {Form{
                Field{"Entity ID:", drop("?LOC:ENTITYSTR", entityName, "@s50")},
                Field{"Branch Code:", entry("?ZKT4:BRANCHCODE", ZKT4.BranchCode, "@s3").required()},
                Field{"Company Name:", entry("?ZKT4:COMPANYNAME", ZKT4.CompanyName, "@s100").width(50)},
                Field{"Company Address:", entry("?ZKT4:COMPANYADDRESS", ZKT4.CompanyAddress, "@s100").width(50)},
                Field{"Prefix Str:", entry("?ZKT4:PREFIXSTR", ZKT4.PrefixStr, "@s15")},
                Field{"Last No:", entry("?ZKT4:LASTNO", ZKT4.LastNo, "@n-14")},
                Field{"Simple Last No:", entry("?ZKT4:SIMPLELASTNO", ZKT4.SimpleLastNo, "@n-14")},
                Field{"Tax ID:", entry("?ZKT4:TAXID", ZKT4.TaxID, "@s40")},
                Field{"Tax Reg No:", entry("?ZKT4:TAXREGNO", ZKT4.TaxRegNo, "@s40")},
                Field{"Tax Reg Date:", entry("?ZKT4:TAXREGDATE", ZKT4.TaxRegDate, "@d6-")},
                Field{"Author Line 1:", entry("?ZKT4:AUTHORLINE1", ZKT4.AuthorLine1, "@s40")},
                Field{"Author Line 2:", entry("?ZKT4:AUTHORLINE2", ZKT4.AuthorLine2, "@s40")},
            }}),
            tab("?TAB:2", "Tr Type", {
                list("?LIST", {column("TrType", ZKINTS.TrType, "@s5"), column("Description", ZKT.Description, "@s40")}),
                Buttons{button("?INSERT", "Add"), button("?CHANGE", "Edit"), button("?DELETE", "Delete"), stretch()},
            }),
        }),
        Buttons{okButton(), cancelButton()},
    }};
}

WindowDefinition taxSeriesTypeWindow(std::string& typeDescription) {
    // The drop works on typeDescription alone; no field of a record is bound in this window.
    return {"Update Records...", Column{
        sheet("?CURRENTTAB", {
            tab("?TAB:1", "Tr Type", {Form{
                Field{"Transaction Type :", drop("?TRTYPEDESC_", typeDescription, "@s40")},
            }}),
        }),
        Buttons{okButton(), cancelButton()},
    }};
}
// clang-format on

}  // namespace stock
