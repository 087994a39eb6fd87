/*
 * Takes the contra account of a header by typed code or from a list, and stores a replacement at
 * once. Both ways meet in take(), which either keeps the account and changes its list or has
 * replaceBy() test the new one and store() write it. The steps share the global records: INT4 is
 * the document, INRP the list entry and GLC7 the account. isUsable() must run before replaceBy(),
 * which reads the account that it left in GLC7.
 */
#include "src/adjustment/header/contra_account.h"

#include <optional>
#include <utility>

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/records/accounts.h"
#include "platform/records/cost_centres.h"
#include "src/accounting/account_lists.h"
#include "src/document/header/field_rule.h"
#include "src/document/header/lines_gate.h"
#include "src/document/state.h"

namespace stock {
namespace {

using ListEntry = INRP_CONTRAACCLIST;

constexpr const char* codeControl = "?LOC:COACODE";

// With the setting at 0 every list is open; otherwise INRU must hold the pair of list and login.
bool isOpenToLogin(const ListEntry& entry) {
    return configNumber("LimitAdjCoaByUser") == 0 || INRU.find(entry.ListID, GLO.CURRENTLOGIN);
}

// At 1 the account must belong to the header's entity, at 0 to the range from GLO.ENTITY1 to
// GLO.ENTITY2. Any other value refuses every account.
bool isOfRightEntity(const GLCOA& account) {
    const int toHeader = configNumber("IN_Filter_Contra_to_Hdr_Entity");
    if (toHeader == 1) return sameText(account.EntityID, INT4.EntityID);
    return toHeader == 0 && textBetween(account.EntityID, GLO.ENTITY1, GLO.ENTITY2);
}

bool servesInventory(const ListEntry& entry) { return upper(entry.Module_).find("IN") != std::string::npos; }

bool hasDefaultCostCentre(int account) {
    return orHalt(db().exists(sql("select 1 from DBA.GLCOACC where CC_ID='0' and COAID=?", account)));
}

bool hasDimensions(int account) { return account != 0 && CCD.findBy(CCD.COA_ID, account); }

class ContraAccount {
public:
    ContraAccount(HeaderForm& form, AdjustmentShown& shown, ContraRules rules)
        : form_(form), shown_(shown), rules_(std::move(rules)) {
        form.onDocument([this] { showAccount(); });
        // Approval does not disable the two controls; only posting does.
        form.on(Moment::StoredDocument, [&form] { form.window.setEnabled({codeControl, "?CALLLOOKUP"}, !isPosted()); });
        form.on(Moment::EntityChosen, [this] { dropIfOfOtherEntity(); });
        onEntry(form.window, codeControl, shown.COACODE, [this](const std::string& code) { return takeCode(code); });
        form.window.onAccept("?CALLLOOKUP", [this] { return takePick(); });
    }

private:
    void showAccount() {
        GLC7.find(INT4.CounterCOAID);
        shown_.COACODE = GLC7.Code;
        // Falls back to the list's ID alone when it has no entry for this account, so that a
        // description can still be shown.
        if (!INRP.find(INT4.ContraListID, INT4.CounterCOAID)) INRP.find(INT4.ContraListID);
        shown_.LISTID_CODE = INT4.ContraListID.empty() ? "" : INT4.ContraListID + " - " + INRP.Description;
        form_.window["?CC"].setEnabled(hasDimensions(INT4.CounterCOAID));
        if (rules_.feedsFixedAssets) form_.window["?TRANSFERTOFA:TEXT"].setVisible(INT4.TransferToFA == 1);
    }

    void setAccount(const ListEntry& entry) const {
        INT4.CounterCOAID = entry.COAID;
        INT4.ContraListID = entry.ListID;
        if (rules_.feedsFixedAssets) INT4.TransferToFA = entry.TransferToFA;
    }

    /// A new document without its account is not complete, and is not saved so: OK waits for another account, as
    /// after a change of type.
    void dropIfOfOtherEntity() {
        // Without a record of the account there is no entity to compare, so nothing is dropped.
        if (!GLC7.find(INT4.CounterCOAID) || sameText(GLC7.EntityID, INT4.EntityID)) return;
        setAccount({});
        showAccount();
        form_.isNew() ? closeGate(form_) : closeLines(form_);
        form_.window.select(codeControl);
    }

    std::optional<ListEntry> pick(const std::string& code, bool searchesForCode) {
        INRP.Code = code;
        // Leaving the list without a choice gives nullopt, which takePick() passes over and
        // takeCode() refuses.
        if (!form_.window.lookUp([&] { SELECT_CONTRAACCLIST_FILTER(ContraSort::Code, searchesForCode ? 0 : 1); }))
            return std::nullopt;
        return INRP.record();
    }

    Refusal takePick() {
        const std::optional<ListEntry> picked = pick(shown_.COACODE, false);
        // A void document still lets the user open the list, but the choice is then ignored.
        return picked && !isVoid() ? take(*picked) : none;
    }

    /// An account that stands in several lists has the user choose one.
    Refusal takeCode(const std::string& code) {
        if (isVoid() || !INRP.findBy(INRP.FK_TO_GLCOA2, code) || !isUsable(INRP.COAID)) return silently(codeControl);
        const auto entries = orHalt(selectRecords<ListEntry>(sql("COAID=? and Locate(Module_, 'IN')>0", INRP.COAID)));
        // An account with one inventory entry is taken directly, and one with two or more opens
        // the list. With none, the entry found by the code goes on, and replaceBy() still puts it
        // to servesInventory().
        if (entries.size() < 2) return take(entries.empty() ? ListEntry(INRP) : entries.front());
        const std::optional<ListEntry> picked = pick(code, true);
        return picked ? take(*picked) : silently(codeControl);
    }

    /// Leaves the account in GLC7.
    bool isUsable(int account) const {
        // Ordinary accounts have SystemAcc_ 0. If the rules name class 3, accounts of 0 and 3 pass
        // and one of 5 is refused; if they name 0, only ordinary accounts pass.
        return GLC7.find(account) && GLC7.Blocked == 0 &&
               (GLC7.SystemAcc_ == 0 || GLC7.SystemAcc_ == rules_.systemAccount);
    }

    Refusal take(const ListEntry& entry) {
        // Tested again even after takeCode(), because the user may have picked another account
        // from the list than the one typed. It also loads GLC7 for replaceBy().
        if (!isUsable(entry.COAID)) return silently(codeControl);
        if (entry.COAID == INT4.CounterCOAID) return keepAccount(entry);
        const Refusal refusal = replaceBy(entry);
        form_.announce(Moment::HeaderChanged);
        return refusal;
    }

    /// Another list of the same account. One that decides otherwise whether the stock becomes a fixed asset is
    /// stored at once, so that approval and the fixed assets see what the form shows.
    Refusal keepAccount(const ListEntry& entry) {
        if (rules_.feedsFixedAssets && entry.TransferToFA != INT4.TransferToFA) return store(entry, false);
        setAccount(entry);
        showAccount();
        return none;
    }

    Refusal replaceBy(const ListEntry& entry) {
        if (!isOfRightEntity(GLC7) || !servesInventory(entry) || !isOpenToLogin(entry)) return silently(codeControl);
        if (isApproved() && hasDefaultCostCentre(entry.COAID))
            return {warning("Cannot replace because this COAID has default \"0\" Cost Center ID."), codeControl};
        return store(entry, true);
    }

    /// A new account takes the cost centres of the old one away.
    Refusal store(const ListEntry& entry, bool dropsCostCentres) {
        const FILEMANAGER::Snapshot before = INT4.snapshot();
        const Status stored = db().transaction([&]() -> Status {
            // Makes no difference on a first run; should the body run again, it starts from the
            // same record.
            INT4.restore(before);
            setAccount(entry);
            TRY(INT4.store());
            // Runs after the store, so that it judges the document with its new account, and
            // inside the transaction, so that its error takes the store back.
            if (isApproved() && rules_.keepsApproval) TRY(rules_.keepsApproval());
            if (!dropsCostCentres) return {};
            return db().execute(sql("delete from DBA.INTRCCDtl where ?", ofDocument()));
        });
        if (!stored) {
            // The transaction undoes only the database; the record in memory has to be put back by
            // hand, or the form would go on with an account that was not stored.
            INT4.restore(before);
            return {fileError(stored.error()), codeControl};
        }
        showAccount();
        return none;
    }

    HeaderForm& form_;
    AdjustmentShown& shown_;
    ContraRules rules_;
};

}  // namespace

void addContraAccount(HeaderForm& form, AdjustmentShown& shown, ContraRules rules) {
    // The handlers capture `this`, so the object must live as long as they can be called. The form
    // keeps it for that.
    form.keep<ContraAccount>(form, shown, std::move(rules));
}

}  // namespace stock
