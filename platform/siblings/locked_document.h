#pragma once

#include "platform/records/documents.h"

namespace stock {

/// Refuses a document that is approved, in approval, void, or in a closed period.
Status needsUnlocked(const INTRANSHDR& document);

/// Reads the line that the document context names. When it is gone, the caller's event is abandoned.
void readContextLine(File<INTRANSDTL>& line);

/// On a locked document or line, turns GLOBALREQUEST from a change into a view, and abandons an insert or a delete.
void onlyShowIfLocked(const INTRANSDTL& line);

}  // namespace stock
