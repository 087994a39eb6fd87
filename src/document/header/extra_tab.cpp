/*
 * Builds the header's extra fields from the layout's table, then adds the check of OK, the lock
 * and the rights that govern them.
 */
#include "src/document/header/extra_tab.h"

#include "src/document/state.h"

namespace stock {

void addExtraTab(HeaderForm& form, const ExtraTabRules& rules) {
    const ExtraFieldTable& table = form.layout.extraFields;
    const ControlNames controls = form.keep<ExtraFields>(form.window, form.kind, table, rules.fields).controls();
    form.onOk(needsExtraValuesUntilApproved(form.kind));
    if (rules.lockedByApproval) {
        form.locks(controls);
    } else {
        // The form's constructor registered openDocument() for this stage, so the lock is known by
        // now. A lock that comes later leaves these controls enabled.
        form.window.on(Stage::Open, [&form, controls] { form.window.setEnabled(controls, !form.isLocked()); });
        form.on(Moment::Unlocked, [&form, controls] { form.window.enable(controls); });
    }

    form.rights.without("ExtraField", {.disables = {table.group}});
    // Rights are numbered by place in the table, texts before others, so reordering it reassigns
    // them. A date that is skipped uses up no number: the next field takes it.
    int number = 0;
    const auto hideWithoutRight = [&](const ExtraField& field) {
        form.rights.without("ExtField" + std::to_string(++number), {.hides = {field.group}});
    };
    for (const ExtraField& field : table.texts) hideWithoutRight(field);
    for (const ExtraField& field : table.others)
        if (rules.dateHasRight || field.value.type() != Type::Date) hideWithoutRight(field);
}

Check needsExtraValues(const DocumentKind& kind) {
    return [&kind] { return needsMandatoryValues(headerExtraFields(), kind); };
}

Check needsExtraValuesUntilApproved(const DocumentKind& kind) {
    return [check = needsExtraValues(kind)] { return isApproved() || isVoid() ? none : check(); };
}

}  // namespace stock
