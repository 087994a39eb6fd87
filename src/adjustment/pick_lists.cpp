/*
 * Chooses the item picker for the line in INT2 by line kind, then project, then entry mode, so an
 * earlier match keeps the later ones from being considered.
 */
#include "src/adjustment/pick_lists.h"

#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "platform/records/setup.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// Debit and credit adjustments each have their own setting; another transaction code gives 0.
int entryMode() {
    if (INT4.TransCode == TransCode::Debit) return GLO.DBADJBC;
    return INT4.TransCode == TransCode::Credit ? GLO.CRADJBC : 0;
}

}  // namespace

void IN_CHOOSE_ITEM3() {
    if (INT2.LineItemKind != "N") return SELECTSERVICEITEM2(entryMode());
    if (ZKP2.find(INT4.ProjectID) && ZKP2.ProjectItemsOnly == 1)
        return SELECTZKPROJECTITEM_SHIP(INT4.ProjectID, entryMode());
    if (entryMode() == EntryBy::Barcode) return SELECTITEM_BARCODE();
    TINITEM();
}

}  // namespace stock
