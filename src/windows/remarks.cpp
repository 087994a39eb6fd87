/*
 * Builds the remarks tabs of header and line forms from one shared layout, with ZKAR behind the
 * header's list and ZKAD behind the line's.
 */
#include "src/windows/remarks.h"

#include <utility>

#include "platform/host/list_layout.h"
#include "platform/records/remarks.h"

namespace stock {
namespace {

// The number and the remarks must be fields of one record, since together they make up a list row.
Element remarksTab(const RemarksControls& names, std::string caption, int& number, std::string& remarks,
                   std::string listTip = {}) {
    return tab(names.tab, std::move(caption),
               {list(names.list, {column("No", number, "@n-14", 5), column("Remarks", remarks, "@s255", 70)})
                    .height(4)
                    .tip(std::move(listTip)),
                childListButtons(names.buttonSuffix)});
}

}  // namespace

Element headerRemarksTab(const RemarksControls& names, std::string listTip) {
    return remarksTab(names, "Remarks", ZKAR.Number, ZKAR.Remarks, std::move(listTip));
}

Element lineRemarksTab(const RemarksControls& names) {
    return remarksTab(names, "Additional Remarks", ZKAD.Number, ZKAD.Remarks);
}

}  // namespace stock
