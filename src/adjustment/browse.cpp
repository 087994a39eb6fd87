/*
 * Runs the browse shared by the credit and debit adjustments and supplies two of the checks that
 * their tables list. The table from the caller becomes a DocumentBrowse, to which the contra
 * account and a report name are added before its window runs.
 */
#include "src/adjustment/browse.h"

#include <utility>

#include "platform/records/accounts.h"
#include "platform/records/journals.h"
#include "platform/records/setup.h"

namespace stock {

void browseAdjustments(BrowseTable table) {
    DocumentBrowse browse(std::move(table),
                          "Access|Insert|Change|Delete|Post/Unpost||Print||Void|Price||Approve|Preview|"
                          "Print2|Print3|Print4|Print5|Reprint|RestrictChangeNo");
    browse.rows.AddRelation(GLC7, sql("GLC7.COAID=INT4.CounterCOAID"));
    browse.reportNames.bind("INT4:ProjectID", INT4.ProjectID);
    browse.window.Run();
}

Refusal needsSystemErrorAccount() {
    File<GLCOA> account;
    if (!ZKE.find(INT4.EntityID) || account.find(ZKE.SystemErrorCOAID)) return none;
    return Message{"Error : Field System Error Account in Entities has not been set", "Post Inventory Transaction",
                   MessageIcon::Stop};
}

Check needsJournalNotPosted(std::string title) {
    // The closure owns its title, so the check can be kept in a table after this call has
    // returned.
    return [title = std::move(title)]() -> Refusal {
        // A document with no journal under its number passes, as does one whose journal is still
        // unposted.
        if (!GLT6.findBy(GLT6.INDEX_1, INT4.TrNo) || GLT6.JournalPosted != 1) return none;
        return Message{"Error : Cannot unpost because computer generated journal in G/L has been posted.", title,
                       MessageIcon::Stop};
    };
}

}  // namespace stock
