/*
 * Assembles what the headers of transfers share: approval checks, captions, location descriptions
 * and tax fields. `addTransferRules` is called once for a form and registers handlers that do the
 * work later, as the window opens or a document is shown. The rest serves the copying of lines
 * from another document: `prepareCopy` before it, `showCopiedLines` after it, and CopyReport to
 * collect what the user should be told.
 */
#include "src/transfer/header/transfer_rules.h"

#include <utility>

#include "platform/host/drop_list.h"
#include "platform/host/globals.h"
#include "platform/records/prices.h"
#include "platform/runtime/text.h"
#include "src/transfer/approval_checks.h"
#include "src/transfer/header/locations.h"
#include "src/transfer/header/tax_customer.h"
#include "src/transfer/header/tax_series.h"

namespace stock {
namespace {

void nameCurrencies(WINDOWMANAGER& window) {
    window["?STRING10"].setCaption("Total COGS ( " + GLO.CCY1 + " )");
    window["?STRING13"].setCaption("Total COGS ( " + GLO.CCY2 + " )");
    window["?TAXABLE:PROMPT"].setCaption("Total Taxable ( " + GLO.CCY1 + " )");
    window["?LIST"].column(INT2.COGSUnit).header = "COGS (" + GLO.CCY1 + ")";
    window["?LIST"].column(INT2.COGSUnit2).header = "COGS (" + GLO.CCY2 + ")";

    // When both currencies are the same the second total and column would repeat the first, so
    // they are hidden.
    const bool oneCurrency = sameText(GLO.CCY1, GLO.CCY2);
    window.setVisible({"?STRING13", "?VSU:COGS2"}, !oneCurrency);
    window["?LIST"].column(INT2.COGSUnit2).hidden = oneCurrency;
}

void showTaxData(HeaderForm& form, TransferShown& shown) {
    FILEDROPCLASS& priceLists = form.keep<FILEDROPCLASS>(form.window, "?PRICESTR", VINP, VINP.PriceID);
    priceLists.SetFilter("vINP:SP='S'");
    // The control shows the price list's text, while the header stores the id that is copied here
    // on a choice.
    priceLists.AddUpdateField(VINP.PriceID, INT4.PriceID);
    form.keep<FILEDROPCLASS>(form.window, "?INT4:TOP_ID", ZKTP, ZKTP.TOP_ID);

    form.onDocument([&form, &shown] {
        // A new document shows the number in one field, as does one dated before 2007; only others
        // show the separate parts.
        const bool inParts = !form.isNew() && !hasOldTaxForm();
        form.window["?TAXNOGROUP"].setVisible(inParts);
        form.window["?INT4:TAXINVOICENO"].setVisible(!inParts);
        // Split for every document, even while the parts are hidden, so that none are left from
        // the one shown before.
        shown.taxNumber = splitTaxNumber(INT4.TaxInvoiceNo);
        showTaxable(form);
    });
}

Refusal needsTaxInformationOnItsTab() {
    const Refusal refusal = needsTaxInformation();
    // The same message, aimed at the tab with the tax fields. Approval from outside the form uses
    // the plain check, as it has no tab to go to.
    return refusal ? Refusal(*refusal.message(), "?TAB8") : none;
}

}  // namespace

ApprovalRules transferApproval(Check extraValues, bool needsTaxData) {
    // The lot links and the kind's extra values are checked only in the form; the immediate
    // approval goes without them.
    ApprovalRules rules{
        .inForm = {needsFinalNumber, needsSoundLotLinks, std::move(extraValues), needsLines, needsQuantities},
        .immediate = {needsFinalNumber, needsLines, needsQuantities},
        .logCategory = "Transactions",
        .listFetchesRights = true,
    };
    if (needsTaxData) {
        rules.inForm.push_back(needsTaxInformationOnItsTab);
        rules.immediate.push_back(needsTaxInformation);
    }
    return rules;
}

void addTransferRules(HeaderForm& form, TransferShown& shown, CommonRules rules) {
    // Must be set before the next call, which reads the rules.
    rules.extraFields.fields.dateShowsTab = false;
    addCommonRules(form, rules);
    form.window.on(Stage::Init, [&form] { nameCurrencies(form.window); });
    describeLocations(form, shown);
    showTaxData(form, shown);
}

// "|" breaks the line in a message box, and it is put only between findings.
void CopyReport::add(const std::string& finding) { text_ += (text_.empty() ? "" : "|") + finding; }

void CopyReport::addCount(int lines, const char* finding) {
    if (lines > 0) add(std::to_string(lines) + " item(s) " + finding);
}

void CopyReport::show() const {
    // The qualifier is needed: inside the class a plain `show` would find this method, which takes
    // no argument.
    if (!text_.empty()) stock::show(information(text_));
}

bool prepareCopy(HeaderForm& form) {
    // Comes before the tests, so the header has been stored even when the answer is false.
    form.store();
    return !isVoid() && !hasLines();
}

void showCopiedLines(HeaderForm& form) {
    // Announced first, so that the window is redrawn after the handlers have reacted to the new
    // lines.
    form.announce(Moment::LinesChanged);
    form.window.Reset(true);
}

}  // namespace stock
