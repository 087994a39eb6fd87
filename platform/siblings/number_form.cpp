/*
 * Gives a stored document another number through a record of its own, apart from the INT4 buffer
 * that names it. The document is read and checked when the window prepares its update, and its
 * lock state is tested again on the locked record as part of saving. Once saved, the new number is
 * copied back to INT4.
 */
#include "platform/host/window_manager.h"
#include "platform/routines/stored_document.h"
#include "platform/siblings/locked_document.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// clang-format off
WindowDefinition numberWindow(std::string& oldNumber, std::string& newNumber) {
    return {"Change No", Column{
        Form{
            Field{"Old No:", display("?OLDTRNO", oldNumber, "@s15")},
            Field{"New No:", entry("?TRNO", newNumber, "@s15").required()},
        },
        Buttons{okButton(), cancelButton()},
    }};
}
// clang-format on

Refusal needsFreeNumber(const INTRANSHDR& document) {
    if (document.hasTemporaryNumber()) return {warning("A number cannot begin with a colon."), "?TRNO"};
    // The document itself is left out of the search, so accepting its present number unchanged is
    // no clash.
    if (orRefuse(db().exists(
            sql("select 1 from DBA.INTransHdr where TrNo=? and not (?)", document.TrNo, ofDocument(document)))))
        return {warning("Transaction No already exists"), "?TRNO"};
    return none;
}

}  // namespace

void CHANGETRNO() {
    File<INTRANSHDR> document;
    std::string oldNumber;
    const auto needsStillUnlocked = [&]() -> Status {
        TRY_VALUE(stored, lockDocument(document.SiteID, document.Sys));
        return needsUnlocked(stored);
    };

    // Set here because the window always changes an existing document, whatever request the caller
    // was running.
    GLOBALREQUEST = Request::Change;
    WINDOWMANAGER window("ChangeTrNo", numberWindow(oldNumber, document.TrNo));
    window.updates({.file = document, .changeTitle = "", .writesAlong = needsStillUnlocked});
    window.on(Stage::PrimeUpdate, [&] {
        if (!document.find(INT4.SiteID, INT4.Sys)) abandon(stop("The document no longer exists."));
        orRefuse(needsUnlocked(document));
        // Copied now, because the entry writes straight into document.TrNo and the old number
        // would be lost.
        oldNumber = document.TrNo;
    });
    window.on(Stage::AcceptAll, [&] { return needsFreeNumber(document); });
    window.on(Stage::Saved, [&] {
        // INT4 still holds the old number, as the change was saved through another record.
        INT4.TrNo = document.TrNo;
        INT4.keepOutOfStore(INT4.TrNo);
    });
    window.Run();
}

}  // namespace stock
