/*
 * Lists ledger accounts, either all that are open to the user or those that may serve as contra
 * account of the document in INT4. The lists are built from small conditions joined with "and", so
 * each one can only narrow the choice. The contra lists start from INRP and join the account
 * itself as GLC7, where blocking, entity and system class are tested. INT4 and GLO must therefore
 * be filled before a list opens.
 */
#include "src/accounting/account_lists.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/host/pick_list.h"
#include "platform/records/accounts.h"
#include "platform/records/documents.h"

namespace stock {
namespace {

/// The one class of system account that can be a contra account, though not of a debit adjustment.
constexpr int issuingSystemAccount = 7;

Sql inUsersEntities() { return sql("GLC7.EntityID between ? and ?", GLO.ENTITY1, GLO.ENTITY2); }

// With the setting at 0 the user's range of entities applies. Any other value replaces that range
// by the entity of the document, under the control of switchedBy.
Sql ofContraEntity() {
    const int toHeader = configNumber("IN_Filter_Contra_to_Hdr_Entity");
    return toHeader == 0 ? inUsersEntities() : switchedBy(toHeader, sql("GLC7.EntityID=?", INT4.EntityID));
}

Sql grantedToLogin() {
    return switchedBy(configNumber("ZRV_CounterAcc_UserLimited"),
                      sql("exists (select 1 from DBA.LoginEntities granted"
                          " where granted.EntityID=GLC7.EntityID and granted.LoginID=?)",
                          GLO.CURRENTLOGIN));
}

// A debit adjustment is limited to class 0, while other kinds may also use class 7.
Sql usableByKind() {
    if (INT4.TransCode == TransCode::Debit) return sql("GLC7.SystemAcc_=0");
    return sql("GLC7.SystemAcc_ in (0, ?)", issuingSystemAccount);
}

// Locate gives the position of IN within the module text, so an account of several modules
// qualifies too: in 'GL,IN' it is 4, which is above zero.
PickList contraAccounts(const char* name) {
    return {.name = name,
            .title = "Select COAID",
            .file = INRP,
            .joins = {{GLC7, sql("GLC7.COAID=INRP.COAID")}},
            .columns = {column("Account Code", INRP.Code, "@s100", 20), column("COAID", INRP.COAID, "@n-14"),
                        column("Description", INRP.Description, "@s50")},
            .sorts = {{"Account Code", INRP.Code}, {"Account ID", INRP.COAID}, {"Description", INRP.Description}},
            .filter = sql("GLC7.Blocked=0 and Locate(INRP.Module_, 'IN')>0") && ofContraEntity() && grantedToLogin()};
}

}  // namespace

void SELECTCOAID() {
    pick({.name = "SelectCOAID",
          .title = "Select COAID",
          .file = GLC7,
          .columns = {column("Account Code", GLC7.Code, "@s100", 20), column("Account ID", GLC7.COAID, "@n-14"),
                      column("Description", GLC7.LongDesc, "@s100", 50)},
          .filter = sql("GLC7.Blocked=0") && inUsersEntities()});
}

void SELECT_CONTRAACCLIST() { pick(contraAccounts("Select_ContraAccList")); }

void SELECT_CONTRAACCLIST_FILTER(int SortColumn, int NoPreset) {
    PickList list = contraAccounts("Select_ContraAccList_Filter");
    // Added to the conditions already in the list, so the entity and login limits still hold. The
    // database function judges each row by its ListID for the current login.
    list.filter = list.filter && usableByKind() && sql("DBA.IsValidLimitAdjByUser(INRP.ListID, ?)=1", GLO.CURRENTLOGIN);
    if (NoPreset == 0) {
        if (SortColumn == ContraSort::AccountId) list.sortedBy = INRP.COAID;
        if (SortColumn == ContraSort::Description) list.sortedBy = INRP.Description;
        // The search text must suit the sorted column: the document's contra account number when
        // sorting by account ID, otherwise the code in the INRP buffer. A NoPreset other than 0
        // skips both the sorting and the search.
        list.search = SortColumn == ContraSort::AccountId ? std::to_string(INT4.CounterCOAID) : INRP.Code;
    }
    pick(list);
}

}  // namespace stock
