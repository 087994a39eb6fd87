/*
 * Builds the part that header forms have in common by adding each mechanism to the form in a fixed
 * order, with the kind's rules passed to those that take them. It also stamps the user on a
 * changed document.
 */
#include "src/document/header/common_rules.h"

#include "platform/host/globals.h"
#include "src/document/header/document_date.h"
#include "src/document/header/numbering.h"
#include "src/document/header/opening.h"
#include "src/document/header/rate_period.h"
#include "src/document/remarks.h"

namespace stock {
namespace {

void stampChange(const HeaderForm& form) {
    // A new or viewed document is not stamped.
    if (form.window.request() != Request::Change) return;
    stampLines();
    INT4.Changed_by = GLO.CURRENTLOGIN;
}

}  // namespace

void addCommonRules(HeaderForm& form, const CommonRules& rules) {
    addOpening(form, rules.viewOnly);
    // The extra tab and the numbering register their checks of OK in this order, so moving a call
    // changes which refusal the user meets first.
    addExtraTab(form, rules.extraFields);
    addTypeAndEntity(form, rules.type);
    addLinesList(form, rules.lines);
    addLinesGate(form, rules.gate);
    addNumbering(form);
    addRatePeriod(form, rules.ratePeriodSuspendsLines);
    addDocumentDate(form);
    addApproval(form, rules.approval);
    form.keep<RemarksList>(form.window, form.rights, remarksOfDocument(form.layout.remarks));
    form.locks({"?INT4:TRMANUALREF", "?INT4:HEADERNOTE", "?INT4:FOOTERNOTE"});
    form.window.on(Stage::TakeCompleted, [&form] { stampChange(form); });
}

}  // namespace stock
