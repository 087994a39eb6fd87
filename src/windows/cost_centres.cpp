/*
 * Lays out the windows that divide an adjustment's amount over cost centres: the allocation, the
 * editor of one line, the chooser of several cost centres and the list of templates. The functions
 * only return definitions and calculate nothing. Percentages, amounts and totals reach the screen
 * through shared records and through the values that the caller passes by reference, so those
 * values must outlive the window and be kept up to date by the code that runs it.
 */
#include "src/windows/cost_centres.h"

#include "platform/host/globals.h"
#include "platform/host/list_layout.h"
#include "platform/records/accounts.h"
#include "platform/records/allocations.h"
#include "platform/records/cost_centres.h"
#include "platform/records/documents.h"

namespace stock {
namespace {

/// The search bar of a list that offers no other order.
Element locatorBar() {
    // Works on the finished search bar by hiding each control with SORT in its name. The match is
    // case-sensitive and looks at direct children only, so a sort control inside a nested group
    // would stay visible. The controls are hidden rather than removed, so they remain part of the
    // window.
    Element bar = searchBar("@s40");
    for (Element& control : bar.children)
        if (control.traits.name.find("SORT") != std::string::npos) control.traits.hidden = true;
    return bar;
}

// clang-format off
WindowDefinition allocationLineWindow(Element costCentre) {
    // The two line windows differ only in the control for the cost centre, which the caller
    // supplies. The amount is entered in the document's currency; its counterparts in CCY1 and
    // CCY2 are read-only and have to be filled by code. Nothing here ties the Percentage box to
    // the Pct and Amount entries, so that too is up to the code behind the window.
    return {"Cost Center Detail", Column{
        Form{
            Field{"CC No:", display("?INT7:CC_NO", INT7.CC_No, "@n-14").width(6)},
            std::move(costCentre),
            Field{label("", ""), check("?INT7:PCT_", "Percentage", INT7.Pct_)},
            Field{"Pct:", entry("?INT7:PCT", INT7.Pct, "@n-10.3")},
            Field{"Amount:", entry("?INT7:AMOUNT", INT7.Amount, "@n-25.4"),
                             display("?INT4:CURRENCYID", INT4.CurrencyID, "@s3")},
            Field{label("", ""), entry("?INT7:AMOUNT1", INT7.Amount1, "@n-25.4").readOnly(),
                                 display("?GLO:CCY1", GLO.CCY1, "@s3")},
            Field{label("", ""), entry("?INT7:AMOUNT2", INT7.Amount2, "@n-25.4").readOnly(),
                                 display("?GLO:CCY2", GLO.CCY2, "@s3")},
        },
        Buttons{okButton(), cancelButton()},
    }};
}

}  // namespace

// The left list holds the rows of VCC, and the right one the INT7 lines with their totals below.
// The prompt, entry and lookup for the template start hidden, which fits usesTemplate at its
// default of 0. If the window opens with the box already ticked, the code that runs it has to show
// them.
WindowDefinition allocationWindow(AllocationValues& values) {
    return {"Cost Center for Adjustment", Column{
        Form{
            Field{label("?CODE:PROMPT", "Account Code:"), display("?GLC7:CODE", GLC7.Code, "@s100").width(28)},
            Field{label("?DESCRIPTION:PROMPT", "Description:"),
                  display("?GLC7:LONGDESC", GLC7.LongDesc, "@s100").width(60)},
            Field{label("?PROMPT3", "Amount:"),
                  display("?VSU:NETAMT", VSU.NetAmt, "@n21.2"), display("?INT4:CURRENCYID", INT4.CurrencyID, "@s3"),
                  display("?VSU:NETAMT1", VSU.NetAmt1, "@n21.2"), display("?GLO:CCY1", GLO.CCY1, "@s3"),
                  display("?VSU:NETAMT2", VSU.NetAmt2, "@n21.2"), display("?GLO:CCY2", GLO.CCY2, "@s3")},
        },
        Row{
            check("?LOC:TPL_", "Use Template", values.usesTemplate),
            label("?LOC:TPL:PROMPT", "Template ID:").hidden(),
            entry("?LOC:TPL", values.templateId, "@s10").hidden(),
            lookupButton("?CALLLOOKUP").hidden(),
            stretch(),
        },
        Row{
            Column{
                list("?LIST", {column("CC No", VCC.cc_no, "@n-14", 6), column("Description", VCC.description, "@s25", 20)}),
                Buttons{button("?SHOWALL", "&Show All"), stretch()},
            },
            Column{
                list("?LIST:2", {
                    column("CC ID", INT7.CC_ID, "@s10"),
                    column("CC Description", GLC8.Description, "@s40", 26),
                    column("Pct", INT7.Pct, "@n10.2", 8),
                    column("Amount", INT7.Amount, "@n-21.4"),
                }),
                Row{
                    addButton("?INSERT"), editButton("?CHANGE"), deleteButton("?DELETE"),
                    stretch(),
                    group("?PANEL1", {
                        label("?STRING11", "TOTAL :"),
                        display("?LOC:TPCT", values.totalPct, "@n10.2").width(8),
                        display("?LOC:TAMOUNT", values.totalAmount, "@n21.4"),
                    }),
                },
            },
        },
        Buttons{exitButton("?CLOSE")},
    }};
}

// The drop list is bound to the caller's description, not to INT7.CC_ID. The chosen text must be
// translated into an ID before the line is saved, and an existing ID into its description before
// the window opens.
WindowDefinition allocationLineByDescriptionWindow(std::string& description) {
    return allocationLineWindow(Field{label("?INT7:CC_ID:PROMPT", "CC ID:"), drop("?LOC:CCID", description, "@s40")});
}

// Here the entry writes INT7.CC_ID directly. The description beside it comes from GLC8 and is
// right only while that record matches the ID.
WindowDefinition allocationLineByIdWindow() {
    return allocationLineWindow(Field{"CC ID:", entry("?INT7:CC_ID", INT7.CC_ID, "@s10"), lookupButton("?CALLLOOKUP"),
                                      display("?GLC8:DESCRIPTION", GLC8.Description, "@s40").width(30)});
}

// The list shows work rows of ZKTCC, while the box below edits copies in values. A typed
// percentage therefore does not alter the row until code carries it over, for which ?SAVECHANGE is
// the button. The amount is read-only and skipped, which leaves the percentage as the one entry in
// the box. The total percentage is held as Fixed<3> but shown with two decimals, so the screen can
// differ slightly from the stored figure.
WindowDefinition costCentreChooserWindow(ChooserValues& values) {
    Element ok = okButton();
    ok.traits.caption = "&OK";
    return {"Choose CC ID", Column{
        locatorBar(),
        list("?LIST", {
            iconColumn("S", ZKTCC.Selected, Icon::Yes),
            column("CC ID", ZKTCC.CC_ID, "@s10"),
            column("Description", GLC8.Description, "@s40"),
            column("Pct", ZKTCC.Pct, "@n-10.3"),
            column("Amount", ZKTCC.Amount, "@n-19.4"),
        }).tip("Insert selects or deselects the highlighted row."),
        Row{
            label("?PROMPT7", "*Double click to select or deselect each CC ID"),
            stretch(),
            group("?PANEL1", {
                label("?PROMPT6", "TOTAL"),
                display("?_TOTPCT", values.totalPct, "@n-8.2"), label("?PROMPT5", "%"),
                display("?_TOTAMT", values.totalAmount, "@n-21.4"),
            }),
        },
        box("?GROUP1", "", {Form{
            Field{label("?PROMPT2", "CC ID"), display("?ZKTCC:CC_ID", ZKTCC.CC_ID, "@s10"),
                                              display("?GLC8:DESCRIPTION", GLC8.Description, "@s40")},
            Field{label("?PROMPT3", "Pct"), entry("?_PCT", values.pct, "@n-8.3"),
                  label("?PROMPT4", "Amount"), entry("?_AMOUNT", values.amount, "@n-19.4").readOnly().skipped(),
                  button("?SAVECHANGE", "&Save changes and go to the next row")},
        }}),
        Buttons{button("?PRORATE", "&Prorate"), stretch(), ok, cancelButton()},
    }};
}

// The upper list holds templates and the lower one the lines of a template, so the ZKC6 rows have
// to follow the highlighted ZKC5 row. The CC_No column shows a description from GLC5, not a
// number.
WindowDefinition allocationTemplatesWindow() {
    return {"Select Cost Center Template", Column{
        locatorBar(),
        list("?LIST", {column("Template ID", ZKC5.TemplateID, "@s10"), column("Description", ZKC5.Description, "@s25")}).height(6),
        list("?LIST:2", {
            column("CC_No", GLC5.Description, "@s25"),
            column("CC_Description", GLC8.Description, "@s40"),
            column("Percentage", ZKC6.Pct, "@n10.2"),
        }).height(6),
        Buttons{selectButton(), exitButton()},
    }};
}
// clang-format on

}  // namespace stock
