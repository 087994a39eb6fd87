/*
 * Takes a snapshot of the buffer before pick() runs and restores it unless GLOBALRESPONSE is then
 * Response::Completed.
 */
#include "platform/siblings/choice.h"

namespace stock {

void pickFromBuffer(PickList list, FieldRef order) {
    FILEMANAGER& file = list.file;
    const FILEMANAGER::Snapshot before = file.snapshot();
    list.sortedBy = order;
    list.startsAt = order.get();
    pick(list);
    if (GLOBALRESPONSE != Response::Completed) file.restore(before);
}

}  // namespace stock
