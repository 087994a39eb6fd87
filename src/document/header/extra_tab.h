#pragma once

#include "src/document/extra_fields.h"
#include "src/document/header/header_form.h"

namespace stock {

struct ExtraTabRules {
    ExtraFieldRules fields;
    /// The date has the right "ExtField6".
    bool dateHasRight = true;
    /// Otherwise they are locked only in a document that is locked when it opens.
    bool lockedByApproval = true;
};

/// The header's extra fields with their rights and locks. OK asks for the mandatory ones.
void addExtraTab(HeaderForm& form, const ExtraTabRules& rules);

/// Silently returns to the first mandatory field that is empty.
Check needsExtraValues(const DocumentKind& kind);
/// The same, unless the document is approved or void.
Check needsExtraValuesUntilApproved(const DocumentKind& kind);

}  // namespace stock
