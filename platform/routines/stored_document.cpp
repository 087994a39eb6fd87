#include "platform/routines/stored_document.h"

#include "platform/routines/rows.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

Result<std::vector<LineEntry>> readEntriesWhere(const Sql& condition) {
    TRY_VALUE(lines, selectRecords<INTRANSDTL>(sql("? order by LineNo", condition)));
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

}  // namespace

Result<INTRANSHDR> lockDocument(std::string_view site, int sys) {
    TRY(db().lock("document " + clipped(site) + " " + std::to_string(sys)));
    return requireRecord<INTRANSHDR>(sql("SiteID=? and Sys=?", site, sys), "The document no longer exists.");
}

Result<INTRANSHDR> lockEditableDocument(std::string_view site, int sys) {
    TRY_VALUE(document, lockDocument(site, sys));
    TRY(needsEditable(document));
    return std::move(document);
}

Status needsEditable(const INTRANSHDR& document) {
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
    const int reach = document.isTransfer() ? 1 : 0;
    TRY_VALUE(entries, readEntriesWhere(
                           sql("? and LineNo between ? and ?", ofDocument(document), lineNo - reach, lineNo + reach)));
    for (LineEntry& entry : entries)
        if (entry.line.LineNo == lineNo || (entry.companion && entry.companion->LineNo == lineNo))
            return std::move(entry);
    return refused("The line no longer exists.");
}

Result<std::vector<LineEntry>> readEntries(const INTRANSHDR& document) {
    return readEntriesWhere(ofDocument(document));
}

}  // namespace stock
