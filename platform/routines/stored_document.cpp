/*
 * Locks and reads stored documents, and holds the checks on their state that must pass before a
 * change. The locking functions go through lockDocumentReading, which takes a lock named after the
 * document before it reads the header and, if asked, some lines. Lines are returned as entries, in
 * which the incoming line of a transfer is joined to its outgoing line.
 */
#include "platform/routines/stored_document.h"

#include "platform/routines/rows.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

/// Lines in the order of their numbers, each companion with its line.
std::vector<LineEntry> entriesOf(std::vector<INTRANSDTL> lines) {
    std::vector<LineEntry> entries;
    for (INTRANSDTL& line : lines) {
        if (line.TransCode != TransCode::TransferIn) {
            entries.push_back({std::move(line)});
        } else if (!entries.empty() && entries.back().line.companionNo() == line.LineNo) {
            entries.back().companion = std::move(line);
        }
    }
    return entries;
}

Result<std::vector<LineEntry>> readEntriesWhere(const Sql& condition) {
    TRY_VALUE(lines, selectRecords<INTRANSDTL>(sql("? order by LineNo", condition)));
    return entriesOf(std::move(lines));
}

/// The lines as far from the line as its companion may lie: one on each side on a transfer.
Sql aroundLine(std::string_view site, int sys, int lineNo, int reach) {
    return sql("SiteID=? and Sys=? and LineNo between ? and ? order by LineNo", site, sys, lineNo - reach,
               lineNo + reach);
}

std::optional<LineEntry> entryAmong(std::vector<LineEntry> entries, int lineNo) {
    // Either number of a pair finds the whole entry, so asking for the companion also returns its
    // line.
    for (LineEntry& entry : entries)
        if (entry.line.LineNo == lineNo || (entry.companion && entry.companion->LineNo == lineNo))
            return std::move(entry);
    return std::nullopt;
}

Error lineIsGone() { return refused("The line no longer exists."); }

/// Locks the document, and reads its header and the rows of `lines` in one round trip where the engine can.
Result<std::pair<INTRANSHDR, std::vector<INTRANSDTL>>> lockDocumentReading(std::string_view site, int sys,
                                                                           const Sql& lines) {
    // The lock comes first, since rows read earlier could still be changed by the writer it waits
    // for.
    TRY(db().lock("document " + clipped(site) + " " + std::to_string(sys)));
    const TableRead reads[] = {{&INTRANSHDR::table(), sql("SiteID=? and Sys=?", site, sys)},
                               {&INTRANSDTL::table(), lines}};
    // An empty `lines` asks for the header alone. There is then no second answer, so the return
    // below must test for that again.
    TRY_VALUE(answers, selectRowsTogether(std::span(reads).first(lines.empty() ? 1 : 2)));
    if (answers[0].empty()) return refused("The document no longer exists.");
    return std::pair(recordsOf<INTRANSHDR>(answers[0]).front(),
                     lines.empty() ? std::vector<INTRANSDTL>() : recordsOf<INTRANSDTL>(answers[1]));
}

}  // namespace

Result<INTRANSHDR> lockDocument(std::string_view site, int sys) {
    TRY_VALUE(locked, lockDocumentReading(site, sys, Sql()));
    return std::move(locked.first);
}

Result<LockedEntry> lockDocumentWithEntry(std::string_view site, int sys, int lineNo) {
    // Whether the document is a transfer is known only once it is read.
    TRY_VALUE(locked, lockDocumentReading(site, sys, aroundLine(site, sys, lineNo, 1)));
    // A missing line does not fail here: the caller still gets the locked header, and takeEntry()
    // gives the refusal.
    return LockedEntry{std::move(locked.first), entryAmong(entriesOf(std::move(locked.second)), lineNo)};
}

Result<std::pair<INTRANSHDR, int>> lockDocumentWithLastLineNo(std::string_view site, int sys) {
    TRY_VALUE(locked, lockDocumentReading(site, sys,
                                          sql("SiteID=? and Sys=? and LineNo=(select max(LineNo) from "
                                              "DBA.INTransDtl where SiteID=? and Sys=?)",
                                              site, sys, site, sys)));
    // A document without lines gives 0: max() over no rows is null, which equals no LineNo, so no
    // row comes back.
    const int lastNo = locked.second.empty() ? 0 : locked.second.front().LineNo;
    return std::pair(std::move(locked.first), lastNo);
}

Result<LineEntry> LockedEntry::takeEntry() {
    if (!entry) return lineIsGone();
    // Moves the entry out but leaves the optional set, so a second call would return an emptied
    // entry and no refusal.
    return std::move(*entry);
}

Result<INTRANSHDR> lockEditableDocument(std::string_view site, int sys) {
    TRY_VALUE(document, lockDocument(site, sys));
    TRY(needsEditable(document));
    return std::move(document);
}

Status needsEditable(const INTRANSHDR& document) {
    // Comes first, so a document both approved and posted is refused as posted.
    TRY(needsUnfinished(document));
    if (document.Approved) return refusalAbout(document, "is approved");
    if (document.ApprovalBegun) return refusalAbout(document, "is being approved");
    return {};
}

Status needsUnfinished(const INTRANSHDR& document) {
    if (document.Void_) return refusalAbout(document, "is void");
    if (document.Posted) return refusalAbout(document, "is posted");
    return {};
}

Error refusalAbout(const INTRANSHDR& document, std::string_view predicate) {
    const std::string subject = document.hasFinalNumber() ? "Document " + document.TrNo : "The document";
    return refused(subject + " " + std::string(predicate) + ".");
}

Result<LineEntry> readEntry(const INTRANSHDR& document, int lineNo) {
    // With the header at hand the reach can be exact: neighbours are read only for a transfer.
    TRY_VALUE(lines, selectRecords<INTRANSDTL>(
                         aroundLine(document.SiteID, document.Sys, lineNo, document.isTransfer() ? 1 : 0)));
    std::optional<LineEntry> entry = entryAmong(entriesOf(std::move(lines)), lineNo);
    if (!entry) return lineIsGone();
    return std::move(*entry);
}

Result<std::vector<LineEntry>> readEntries(const INTRANSHDR& document) {
    return readEntriesWhere(ofDocument(document));
}

}  // namespace stock
