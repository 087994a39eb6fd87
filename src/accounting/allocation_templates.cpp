/*
 * Replaces allocation lines of the document by the shares of a template, and offers the window to
 * pick one. Typing an id and picking one both end in the accept of "?LOC:TPL", which runs
 * applyTemplate: it checks the template and the rights, asks for confirmation where lines exist,
 * and writes everything in one transaction. admitTemplate loads the template into ZKC5, and the
 * later steps read its key from there, so it has to run first. The net amounts come from VSU.
 */
#include "src/accounting/allocation_templates.h"

#include <map>

#include "platform/host/browse.h"
#include "platform/records/accounts.h"
#include "platform/records/allocations.h"
#include "platform/records/cost_centres.h"
#include "platform/records/documents.h"
#include "platform/runtime/text.h"
#include "src/accounting/allocation.h"
#include "src/accounting/cost_centres.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace allocation {
namespace {

Sql ofTemplate() { return sql("TemplateID=? and COAID=?", ZKC5.TemplateID, ZKC5.COAID); }

/// The lines of the dimensions that the template covers. Those of the others stay.
Sql replacedLines() {
    return sql("? and CC_No in (select distinct CC_No from DBA.ZKCCTplDtl where ?)", ofDocument(), ofTemplate());
}

bool hasAllocationLines(const Sql& condition) {
    return orRefuse(db().exists(sql("select 1 from DBA.INTRCCDtl where ?", condition)));
}

Refusal admitTemplate(const std::string& id, const WindowRights& rights) {
    if (!ZKC5.find(id, INT4.CounterCOAID)) return warning("Cannot find TemplateID.");
    // The delete right is needed only when lines would really go. The same condition selects the
    // lines that writeTemplateLines deletes, so check and deletion agree. With the insert right
    // alone, a template can still fill dimensions that have no lines.
    if (!rights.granted("Insert") || (!rights.granted("Delete") && hasAllocationLines(replacedLines()))) {
        ds_SecwinMessage("AccessRestricted");
        return silently();
    }
    // Asks as soon as the document has any line, even if it lies in a dimension that the template
    // leaves alone.
    return !hasAllocationLines(ofDocument()) || confirm("Change the template ?", "Warning") ? none : silently();
}

/// A template's share is a part of the net amount in each currency; the one that completes its dimension takes the
/// rest. The template's own percentages count, which are finer than those that the lines keep.
Amounts templateShare(const ZKCCTPLDTL& share, const OtherShares& others) {
    const Amounts net{VSU.NetAmt, VSU.NetAmt1, VSU.NetAmt2};
    // For a net amount of 1 and shares of 33.333, 33.333 and 33.334 percent, the first two are
    // stored as 0.3333 each. The third would round to 0.3333 as well and leave 0.0001 over; as the
    // completing share it takes 0.3334.
    if (completes(share.Pct, net.amount, others)) return leftOf(net, others);
    return {percentOf(net.amount, share.Pct), percentOf(net.amount1, share.Pct), percentOf(net.amount2, share.Pct)};
}

// Must run inside a transaction: the old lines are already deleted when reading the template or
// inserting a line can still fail.
Status writeTemplateLines() {
    TRY(db().execute(sql("delete DBA.INTRCCDtl where ?", replacedLines())));
    TRY_VALUE(shares, selectRecords<ZKCCTPLDTL>(sql("? order by LineNo", ofTemplate())));
    std::map<int, OtherShares> dimensions;
    for (const ZKCCTPLDTL& share : shares) {
        // The first share of a dimension creates an empty entry. Each share sees only those
        // written before it, so the one that reaches 100 percent in the order of LineNo takes the
        // rest.
        OtherShares& others = dimensions[share.CC_No];
        const Amounts amounts = templateShare(share, others);
        File<INTRCCDTL> line;
        line.record() = {.SiteID = INT4.SiteID,
                         .Sys = INT4.Sys,
                         .CC_No = share.CC_No,
                         .CC_ID = share.CC_ID,
                         .Pct_ = 1,
                         .Pct = share.Pct,
                         .Amount = amounts.amount,
                         .Amount1 = amounts.amount1,
                         .Amount2 = amounts.amount2};
        TRY(line.insert());
        // Adds the rounded amounts, as the lines hold them, but the template's unrounded
        // percentage. The rest is exact only because of the former, and the sum reaches 100 only
        // because of the latter.
        others = {others.count + 1, others.pct + share.Pct, others.amounts + amounts};
    }
    return {};
}

Refusal applyTemplate(WINDOWMANAGER& window, const WindowRights& rights, std::string& id) {
    // `id` is the window's own value, so clearing it on a refusal empties the entry.
    id = upper(clipped(id));
    if (Refusal refusal = admitTemplate(id, rights)) {
        id.clear();
        return refusal;
    }
    const Status written = db().transaction(writeTemplateLines);
    // Reloads before the result is looked at, so the list shows what is stored even behind an
    // error message.
    window.Reset(true);
    if (!written) return Message{written.error().message, "File Error", MessageIcon::Exclamation};
    return none;
}

}  // namespace

void addTemplates(WINDOWMANAGER& window, const WindowRights& rights, AllocationValues& values) {
    // The handlers keep references, so the window, the rights and the values must live until the
    // window has finished.
    window.onAccept("?LOC:TPL_", [&] {
        window.setVisible({"?LOC:TPL:PROMPT", "?LOC:TPL", "?CALLLOOKUP"}, values.usesTemplate != 0);
        window.Reset();
    });
    window.onAccept("?CALLLOOKUP", [&] {
        ZKC5.TemplateID = values.templateId;
        if (window.lookUp(SELECTIN_ZKCCTPL)) values.templateId = ZKC5.TemplateID;
        window.Reset();
        window.postAccept("?LOC:TPL");
    });
    window.onAccept("?LOC:TPL", [&] { return applyTemplate(window, rights, values.templateId); });
}

}  // namespace allocation

void SELECTIN_ZKCCTPL() {
    WINDOWMANAGER window("SelectIN_ZKCCTpl", allocationTemplatesWindow());
    QMBSQL1 templates(window, "?LIST", ZKC5);
    templates.SetGlobalFilter([] { return sql("ZKC5.COAID=?", GLC7.COAID); });
    templates.InitLocator({{"Template ID", ZKC5.TemplateID}});
    templates.InitSelect();

    QMBSQL1 shares(window, "?LIST:2", ZKC6);
    shares.AddRelation(GLC8, sql("GLC8.CC_No=ZKC6.CC_No and GLC8.CC_ID=ZKC6.CC_ID"));
    shares.AddRelation(GLC5, sql("GLC5.No_=GLC8.CC_No"));
    shares.follow(templates);
    shares.SetGlobalFilter([] { return sql("ZKC6.TemplateID=? and ZKC6.COAID=?", ZKC5.TemplateID, ZKC5.COAID); });
    window.onAccept("?LOCATOR", [&] {
        // Text is searched for only while the list is sorted by a text column; in any other order
        // the entry has no effect.
        if (shares.sortField().type() == Type::Text) shares.locate(window["?LOCATOR"].shownValue());
    });
    window.Run();
}

}  // namespace stock
