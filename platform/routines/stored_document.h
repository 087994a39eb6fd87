#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/records/documents.h"

// A document as the database holds it. Whoever writes any part of one locks it first, and its stock after that.
namespace stock {

/// Waits for the document's other writers and reads its header. Call it in a transaction.
Result<INTRANSHDR> lockDocument(std::string_view site, int sys);
/// The same, but it refuses a document whose lines may no longer change.
Result<INTRANSHDR> lockEditableDocument(std::string_view site, int sys);
/// Refuses a document that is void, posted, approved or in approval.
Status needsEditable(const INTRANSHDR& document);
/// Refuses a document that is void or posted.
Status needsUnfinished(const INTRANSHDR& document);
/// "Document <number> <predicate>."
Error refusalAbout(const INTRANSHDR& document, std::string_view predicate);

/// A line as the user entered it and, on a transfer, its companion.
struct LineEntry {
    INTRANSDTL line;
    std::optional<INTRANSDTL> companion;

    /// The line or its companion.
    const INTRANSDTL& side(int lineNo) const { return lineNo == line.LineNo ? line : companion.value(); }
};

/// By the number of the line or of its companion.
Result<LineEntry> readEntry(const INTRANSHDR& document, int lineNo);

/// A document, locked, and the entry of one of its lines, as read with it.
struct LockedEntry {
    INTRANSHDR document;
    std::optional<LineEntry> entry;

    /// The entry, or the refusal that the line no longer exists.
    Result<LineEntry> takeEntry();
};
/// lockDocument() and readEntry() in one round trip where the engine can.
Result<LockedEntry> lockDocumentWithEntry(std::string_view site, int sys, int lineNo);
/// lockDocument(), and the number of its last line, 0 when it has none, in one round trip where the engine can.
Result<std::pair<INTRANSHDR, int>> lockDocumentWithLastLineNo(std::string_view site, int sys);
/// In the order of their numbers.
Result<std::vector<LineEntry>> readEntries(const INTRANSHDR& document);

/// The condition for the rows of a document.
template <class Row>
Sql ofDocument(const Row& row) {
    return sql("SiteID=? and Sys=?", row.SiteID, row.Sys);
}

/// The condition for the rows of a line.
template <class Row>
Sql ofLine(const Row& row) {
    return sql("SiteID=? and Sys=? and LineNo=?", row.SiteID, row.Sys, row.LineNo);
}

}  // namespace stock
