#include "src/accounting/allocation.h"

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/runtime/text.h"
#include "src/document/state.h"

namespace stock::allocation {

bool isLocked() { return isPosted() || periodClosed() || isVoid(); }

Message unbalanced() { return warning("Cost Center total must be same with header Net Amount"); }

void hideRepeatedCurrency(Window& window, std::string secondAmount) {
    if (sameText(GLO.CCY1, GLO.CCY2)) window.hide({std::move(secondAmount), "?GLO:CCY2"});
}

void deleteWorkRows() {
    const Status deleted = db().execute(sql("Delete from DBA.ZKTempCCID where ? and Module='IN'", ofDocument()));
    if (!deleted) show(stepError("Delete ZKTempCCID", deleted.error()));
}

}  // namespace stock::allocation
