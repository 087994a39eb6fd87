#pragma once

#include <string_view>

#include "platform/database/database.h"
#include "platform/database/sql.h"
#include "platform/runtime/message.h"

// What state the document in the header buffer is in. Each rule puts its own lock together from these: no one test
// fits all. A question to the database that fails abandons the event.
namespace stock {

/// The condition for its own row, or for the rows that hang on it.
Sql ofDocument();

// As the buffer has it.
bool isApproved();
bool isPosted();
bool isVoid();
/// Its number is empty, or still the ":" number that the database gave to the new row.
bool isUnnumbered();

// As the database has it now.
bool approvalBegun();
/// What approvalBegun() asks, to be asked together with other questions (ReadAhead).
Database::Query approvalBegunQuery();
bool hasLines();
/// The current period has status 1 or 2. Reads it into ZKP.
bool periodClosed();
/// The current period has status 0. Reads it into ZKP; a period that is missing is not open.
bool periodOpen();

/// Refuses an edit when the stored document is approved, in approval or void, whatever the buffer says. The wording
/// has "%" for the word "approved" or "voided": "Cannot insert detail to % transaction".
Refusal editGuard(std::string_view wording);
/// What editGuard() asks.
Database::Query editGuardQuery();

// The document context, from which the sibling forms learn what they work on.
void publishDocument();
void publishLine();

}  // namespace stock
