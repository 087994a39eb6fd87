/*
 * Builds the browse windows of the five document kinds, together with the orders in which each can
 * be sorted. The public functions choose a title, columns and extra controls; adjustmentLayout or
 * transferLayout then joins state columns, common header columns and the kind's own columns, and
 * browseWindow places the list among the buttons. Apart from the contra account, which comes from
 * GLC7, the columns read INT4.
 */
#include "src/windows/document_browse.h"

#include <utility>

#include "platform/host/list_layout.h"
#include "platform/host/pick_list.h"
#include "platform/records/accounts.h"
#include "platform/records/documents.h"

namespace stock {
namespace {

using Columns = std::vector<ListColumn>;
using Sorts = std::vector<SortChoice>;

// clang-format off
Columns stateColumns(bool withTips, HeaderAlignment approvalHeader = HeaderAlignment::AsValues) {
    // Without tips the columns get an empty tip text. approvalHeader affects the last column
    // alone, and of the callers only the credit browse changes it.
    return {iconColumn("V", INT4.Void_, Icon::Void, withTips ? "Void Status" : ""),
            iconColumn("P", INT4.Posted, Icon::Yes, withTips ? "Post Status" : ""),
            iconColumn("Pr", INT4.Printed, Icon::Printed, withTips ? "Print Status" : ""),
            headerAligned(approvalHeader, iconColumn("A", INT4.Approved, Icon::Yes, withTips ? "Approve Status" : ""))};
}

/// As wide as their icons, whatever the user drags.
Columns fixedWidths(Columns columns) {
    for (ListColumn& each : columns) each.resizable = false;
    return columns;
}

// The amount is INT4.NetAmt for each kind; only its header varies, "Net Amount" for adjustments
// and "Total Cost" for transfers. Entity ID has to stay first, because transferLayout freezes one
// column after the states.
Columns headerColumns(const char* amount) {
    return {column("Entity ID", INT4.EntityID, "@s10", 6),
            column("Site ID", INT4.SiteID, "@s10", 6),
            column("Date", INT4.TrDate, "@d6-"),
            column("No", INT4.TrNo, "@s15"),
            column("Manual Ref.", INT4.TrManualRef, "@s25", 12),
            column("Other Ref.", INT4.TrManualRef2, "@s25", 14),
            column("Ccy", INT4.CurrencyID, "@s3"),
            column(amount, INT4.NetAmt, "@n-21.2", 16)};
}

ListColumn controlTotalColumn() { return column("Qty Control Total", INT4.ControlTotal, "@n-25.2", 12); }

/// What a kind's window holds besides the controls of every browse, where it holds them: its empty groups, which the
/// rights hide and show, and its own buttons. Tab follows the order of the controls.
struct Extras {
    Element beforeLocator;
    Element afterLocator;
    Element afterSelect;
    Element afterPrints;
    Element last;
};

// Each slot of Extras is moved into one fixed place, and a slot that the caller leaves out
// contributes an empty element. Since the slots decide the Tab order, moving a group to another
// slot changes how the user steps through the window.
WindowDefinition browseWindow(std::string title, Element list, Extras extras) {
    return {std::move(title), Column{
        searchBar({.beforeLocator = std::move(extras.beforeLocator), .afterLocator = std::move(extras.afterLocator)}),
        sheet("?SHEET1", {tab("?TAB1", "General", {std::move(list)})}).skipped(),
        Buttons{
            updateButtons(), selectButton(),
            std::move(extras.afterSelect),
            stretch(),
            button("?PREVIEW", "Pre&view"),
            button("?APPROVE", "&Approve"),
            group("?GROUP1", {button("?PRINT", "Print")}),
            button("?POST", "&Post"),
            exitButton(),
        },
        Buttons{
            group("?GROUP3", {button("?PRINT2_", "Print2"), button("?PRINT3", "Print3"),
                              button("?PRINT4", "Print4"), button("?PRINT5", "Print5")}),
            std::move(extras.afterPrints),
            stretch(),
            button("?VOID", "Void"),
            button("?CHANGETRNO", "Change No"),
            std::move(extras.last),
        },
    }};
}

/// Holds nothing; the rights hide it without Reprint.
Element reprintGroup() { return group("?GROUPREPRINT", {}); }

/// Holds nothing.
Element secondGroup() { return group("?GROUP2", {}); }

Element printTaxButton() { return button("?PRINTTAX", "Print Tax Inv"); }

// The seven common orders come first and the kind's own follow. The entity caption is a parameter
// because the kinds spell it differently, "Entity ID" or "EntityID".
Sorts headerSorts(const char* entity, const char* amount, const Sorts& further) {
    Sorts sorts{{entity, INT4.EntityID}, {"Site ID", INT4.SiteID}, {"Date", INT4.TrDate}, {"No", INT4.TrNo},
                {"Manual Ref", INT4.TrManualRef}, {"Ccy", INT4.CurrencyID}, {amount, INT4.NetAmt}};
    sorts.insert(sorts.end(), further.begin(), further.end());
    return sorts;
}

// The sort choices are listed by hand here, so a column added to own needs an entry of its own
// below. "Manual Ref 2" sorts by the column that is headed "Other Ref.".
BrowseLayout adjustmentLayout(std::string title, const Columns& states, Extras extras) {
    const Columns own{controlTotalColumn(),
                      column("Project ID", INT4.ProjectID, "@s10"),
                      column("Contra Account", GLC7.Code, "@s100", 14)};
    return {browseWindow(std::move(title), browseList(states + headerColumns("Net Amount") + own), std::move(extras)),
            headerSorts("Entity ID", "Net Amount",
                        {{"Manual Ref 2", INT4.TrManualRef2}, {"Qty Control Total", INT4.ControlTotal},
                         {"Project ID", INT4.ProjectID}, {"Contra Account", GLC7.Code}})};
}

// The kind's own columns go in front of the control total and the two locations.
BrowseLayout transferLayout(std::string title, const char* entitySort, Columns own, Extras extras) {
    own = own + Columns{controlTotalColumn(),
                        column("From Location", INT4.LocationID, "@s10"),
                        column("To Location", INT4.LocationID2, "@s10")};
    Sorts sorts;
    // The sorts are taken from own, so this has to run after the shared columns are appended. An
    // inter-site kind gets Order No, the control total and both locations, four choices after the
    // common seven, eleven in all; a location transfer has ten.
    for (const ListColumn& each : own) sorts.push_back({each.header, each.field});
    const Columns states = fixedWidths(stateColumns(false));
    // The states and the entity stay in sight beside whatever the user scrolls to.
    const int frozen = static_cast<int>(states.size()) + 1;
    // Replaces whatever the caller put in this slot, so a transfer kind has to place its extras in
    // one of the other four.
    extras.last = printTaxButton();
    // Four states and the entity make five frozen columns.
    return {browseWindow(std::move(title), browseList(states + headerColumns("Total Cost") + own).frozen(frozen),
                         std::move(extras)),
            headerSorts(entitySort, "Total Cost", sorts)};
}

Columns orderNumberColumn() { return {column("Order No", INT4.OrderNo, "@s15", 12)}; }
// clang-format on

}  // namespace

// The two empty groups share one unnamed group, because the last slot takes a single element.
BrowseLayout debitBrowseLayout() {
    return adjustmentLayout("Debit Adjustment", stateColumns(true),
                            {.last = group("", {secondGroup(), reprintGroup()})});
}

BrowseLayout creditBrowseLayout() {
    return adjustmentLayout("Credit Adjustment", stateColumns(false, HeaderAlignment::Left),
                            {.afterSelect = secondGroup(), .afterPrints = reprintGroup()});
}

// The empty braces mean no columns beyond those that transfers share, so this browse has no Order
// No.
BrowseLayout locationTransferBrowseLayout() {
    return transferLayout("Location Transfer", "Entity ID", {}, {.afterLocator = reprintGroup()});
}

BrowseLayout interSiteTransferBrowseLayout() {
    return transferLayout("Inter Site Transfer", "EntityID", orderNumberColumn(), {.beforeLocator = reprintGroup()});
}

// Differs from the inter-site transfer only in its title and in the place of the reprint group,
// here after the extra print buttons instead of before the locator.
BrowseLayout interSiteReceiptBrowseLayout() {
    return transferLayout("Inter Site Receipt", "EntityID", orderNumberColumn(), {.afterPrints = reprintGroup()});
}

}  // namespace stock
