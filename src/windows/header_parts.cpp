/*
 * Assembles a document header's window from a frame common to the kinds and the parts that a kind
 * supplies in HeaderContent. headerWindow stacks the tabs, the lines list, the block under it and
 * the closing buttons, then returns the definition together with the tables its rules need. The
 * small field makers at the end are for the kinds to put into their content. Document entries are
 * bound to INT4, and values outside the records come from HeaderShown.
 */
#include "src/windows/header_parts.h"

#include <utility>

#include "platform/host/list_layout.h"
#include "platform/records/currencies.h"
#include "platform/records/documents.h"

namespace stock {
namespace {

constexpr int noteLength = 500;

// The ID entry is disabled, which leaves the lookup button for choosing a rate. Dates and type
// come from ZKX3, so that record must hold the period named in INT4.XRPeriod, or the tab shows the
// dates of another one.
Element exchangeRateTab(HeaderShown& shown) {
    const Form rates{
        Field{"Exchange Rate ID:", entry("?INT4:XRPERIOD", INT4.XRPeriod, "@n-14").disabled(),
              lookupButton("?CALLLOOKUP:7")},
        Field{"Dates/Type:", display("?ZKX3:DATE1", ZKX3.Date1, "@d6-"), label("", "to"),
              display("?ZKX3:DATE2", ZKX3.Date2, "@d6-"), display("?ZKX3:XRTYPE", ZKX3.XRType, "@s5")},
        Field{"Standard Exchange Rate:", display("?LOC:STDRATECOM", shown.STDRATECOM, "@n21.2")},
        Field{"Currency Rate:", display("?LOC:CURRRATECOM", shown.CURRRATECOM, "@n21.2")},
    };
    return tab("?TAB:2", "&Exchange Rate", {Row{box("?GROUP1", "Commercial", {rates}), stretch()}, stretch()});
}

// The caption serves twice: "Header Note" gives the tab "&Header Note" and the label "Header
// Note:". The label's name is the control's with :PROMPT added, as in ?INT4:HEADERNOTE:PROMPT.
Element noteTab(std::string name, const std::string& caption, const std::string& control, std::string& note) {
    return tab(std::move(name), "&" + caption,
               {label(control + ":PROMPT", caption + ":"), textBox(control, note, noteLength).height(4)});
}

// The Approve button starts disabled and the characteristics box hidden, so they stay out of use
// until a rule changes them by name.
Element approvalTab(HeaderShown& shown, std::string characteristicsCaption, std::string listTip) {
    const Element approvers = list("?LIST:2",
                                   {
                                       iconColumn("A", INT6.Approved, Icon::Yes),
                                       column("Group No", INT6.GroupNo, "@n3"),
                                       column("Approver No", INT6.ApproverNo, "@n-7"),
                                       column("Approver ID", INT6.ApproverID, "@s12"),
                                       column("Approved Date", INT6.ApprovedDate, "@d6-"),
                                   })
                                  .height(4)
                                  .tip(std::move(listTip));
    const Element characteristics = box("?GROUP3", std::move(characteristicsCaption),
                                        {
                                            label("?STRING28", "Sequential"),
                                            label("?STRING29", "Partial"),
                                            label("?STRING30", "Approval Description"),
                                        })
                                        .hidden();
    return tab("?TAB9", "&Approval",
               {
                   Row{approvers, Column{characteristics, Buttons{button("?APPROVE", "Approve").disabled(), stretch()},
                                         stretch()}},
                   Form{Field{"Entity ID:", drop("?INT4:ENTITYID", INT4.EntityID, "@s10").disabled(),
                              display("?LOC:ENTITYSTR", shown.ENTITYSTR, "@s50")}},
               });
}

// The identity and particulars stand side by side in columns of their own, so a kind may give them
// different numbers of rows.
Element tabs(HeaderShown& shown, const HeaderContent& content) {
    return sheet("?CURRENTTAB",
                 {
                     tab("?TAB:1", "&ID",
                         {Row{Column{content.identity, stretch()}, Column{content.particulars, stretch()}, stretch()}}),
                     content.ownTab,
                     exchangeRateTab(shown),
                     noteTab("?TAB:10", "Header Note", "?INT4:HEADERNOTE", INT4.HeaderNote),
                     noteTab("?TAB:11", "Footer Note", "?INT4:FOOTERNOTE", INT4.FooterNote),
                     extraFieldsTab(content.extraFields),
                     headerRemarksTab(content.remarks, content.listTip),
                     approvalTab(shown, content.characteristicsCaption, content.listTip),
                 });
}

// Insert, change and delete start disabled, like the lines list itself. The kind's own button is
// placed as it was made, so a kind that wants it disabled at first has to do that itself.
Element underTheLines(const HeaderContent& content) {
    const Column buttonsAndReferences{
        Buttons{addButton("?INSERT").disabled(), editButton("?CHANGE").disabled(), deleteButton("?DELETE").disabled(),
                content.ownButton, stretch()},
        Form{
            Field{"Qty Control Total:", display("?INT4:CONTROLTOTAL", INT4.ControlTotal, "@n-25.4")},
            Field{"Manual Ref.:", entry("?INT4:TRMANUALREF", INT4.TrManualRef, "@s25")},
            Field{label("?INT4:TRMANUALREF:PROMPT:2", "Other Ref.:"), content.otherReference},
        },
    };
    return Row{buttonsAndReferences, stretch(), box("?SHEET3", "", {content.totals})};
}

}  // namespace

HeaderWindow headerWindow(HeaderShown& shown, HeaderContent content) {
    const Column all{
        tabs(shown, content),
        list("?LIST", content.lineColumns).height(7).disabled().tip(content.listTip),
        underTheLines(content),
        Buttons{check("?LOC:IMMEDIATEAPPROVE", content.immediateCaption, shown.IMMEDIATEAPPROVE), stretch(), okButton(),
                cancelButton()},
    };
    // The parts are moved out only now, because tabs() and underTheLines() above still read the
    // content; moved earlier, the extra fields and remarks tabs would be built from emptied
    // tables. The table that drew the tab is the one the rules get, so their control names agree.
    return {{std::move(content.title), all},
            std::move(content.extraFields),
            std::move(content.remarks),
            std::move(content.quantityColumns),
            std::move(content.priceColumns)};
}

Element dateEntry() { return entry("?INT4:TRDATE", INT4.TrDate, "@d6-"); }

Element timeEntry() { return entry("?INT4:TRTIME", INT4.TrTime, "@t4"); }

// Bound to the description in shown.TRTYPE and not to a field of INT4, so a choice made here still
// has to be carried over to the record.
Element typeField(HeaderShown& shown) {
    return Field{label("?INT4:TRTYPE:PROMPT", "Type:"), drop("?LOC:TRTYPE", shown.TRTYPE, "@s40").width(30)};
}

// Disabled, so the number can be read here but not typed.
Element numberField() { return Field{"No:", entry("?INT4:TRNO", INT4.TrNo, "@s15").disabled()}; }

Element otherReferenceEntry() { return entry("?INT4:TRMANUALREF2", INT4.TrManualRef2, "@s25"); }

}  // namespace stock
