/*
 * Lets the user choose the document's type and entity, and keeps the two consistent. With
 * clearEntity at 1 the entity is chosen freely; otherwise it follows from the type. Both are
 * frozen once the document has lines. A chosen type also leads to a new rate period, which is why
 * the announcements in take() have a fixed order: entity, type, then the header as a whole.
 */
#include "src/document/header/transaction_type.h"

#include <utility>

#include "platform/host/drop_list.h"
#include "platform/host/globals.h"
#include "platform/records/logins.h"
#include "platform/records/setup.h"
#include "src/document/header/field_rule.h"
#include "src/document/header/rate_period.h"
#include "src/document/state.h"

namespace stock {
namespace {

constexpr const char* typeControl = "?LOC:TRTYPE";
constexpr const char* entityControl = "?INT4:ENTITYID";

/// The login's default type is on offer even without an entity.
constexpr const char* ofUsersSiteAndEntities =
    " and ZKT:SiteID=Glo:CurrentSiteID and ((ZKT:EntityID>=Glo:Entity1 and ZKT:EntityID<=Glo:Entity2)"
    " or (ZKT:EntityID='' and (Loc:ClearEntity=1 or ZKT:TrType=Glo:INTrType)))";

// The names that filter texts may use, those handed in through TypeRules included. A filter with a
// further name needs it bound here.
Bindings filterNames(HeaderForm& form) {
    return Bindings()
        .bind("Glo:CurrentSiteID", GLO.CURRENTSITEID)
        .bind("Glo:Entity1", GLO.ENTITY1)
        .bind("Glo:Entity2", GLO.ENTITY2)
        .bind("Glo:INTrType", GLO.INTRTYPE)
        .bind("Loc:ClearEntity", form.clearEntity)
        .bind("INT4:TrType", INT4.TrType);
}

void setEntity(HeaderForm& form, const std::string& entity) {
    INT4.EntityID = entity;
    ZKE.find(entity);
    form.shown.ENTITYSTR = ZKE.EntityName;
}

// With granted entities the list holds those recorded for the login; otherwise it holds the
// entities from ENTITY1 to ENTITY2, both included.
void offerEntities(HeaderForm& form, bool granted) {
    if (granted) {
        form.keep<FILEDROPCLASS>(form.window, entityControl, LGE, LGE.EntityID).AddRange(LGE.LoginID, GLO.CURRENTLOGIN);
    } else {
        form.keep<FILEDROPCLASS>(form.window, entityControl, ZKE, ZKE.EntityID)
            .SetFilter("ZKE:EntityID>=Glo:Entity1 and ZKE:EntityID<=Glo:Entity2", filterNames(form));
    }
}

void addEntity(HeaderForm& form) {
    const auto enableIfFree = [&form] {
        // Asks form.clearEntity at each call, because readSettings() fills it only at Init, after
        // the mechanisms have been added.
        form.window[entityControl].setEnabled(form.clearEntity == 1 && !form.isLocked());
    };
    form.onDocument(enableIfFree);
    form.on(Moment::Locked, enableIfFree);
    form.on(Moment::Unlocked, enableIfFree);
    form.window.on(EventKind::GainFocus, [&form, enableIfFree] {
        enableIfFree();
        // Approval may have begun since the document was opened. Only this control is disabled
        // then; the form's lock stays as it is.
        if (form.window[entityControl].enabled() && approvalBegun()) form.window[entityControl].disable();
    });
    form.rights.without("Entity ID", {.hides = {"?INT4:ENTITYID:PROMPT", entityControl, "?LOC:ENTITYSTR"}});

    onEntry(form.window, entityControl, INT4.EntityID, [&form](const std::string& wanted) -> Refusal {
        // The database is asked for lines only if the entity differs. Accepting the same one again
        // passes, refreshes its name and announces EntityChosen once more.
        if (wanted != INT4.EntityID && hasLines()) return stop("Cannot change entity. This transaction has detail(s)");
        setEntity(form, wanted);
        form.announce(Moment::EntityChosen);
        return none;
    });
}

// Owns the drop list of types and the rules around it. Its handlers hold `this`, so it must
// neither move nor die before the form; HeaderForm::keep() sees to that.
class TypeChoice {
public:
    TypeChoice(HeaderForm& form, TypeRules rules)
        : form_(form), rules_(std::move(rules)), types_(form.window, typeControl, ZKTU, ZKT.Description) {
        types_.AddRelation(ZKT, sql("ZKT.TrType=ZKTU.TrType"));
        types_.AddRange(ZKTU.LoginID, GLO.CURRENTLOGIN);
        types_.AddUpdateField(ZKTU.TrType, INT4.TrType);
        // A new document is offered the types open to the user. A stored one gets a list of its
        // own type alone, enough to show the description.
        types_.SetFilter(
            form.isNew() ? rules_.offered + ofUsersSiteAndEntities : rules_.stored + " and ZKT:TrType=INT4:TrType",
            filterNames(form));
        form.on(Moment::NewDocument, [this] { takeDefault(); });
        form.on(Moment::StoredDocument, [this] { showStored(); });
        onEntry(form.window, typeControl, INT4.TrType, [this](const std::string& wanted) { return take(wanted); });
    }

private:
    void setType(const std::string& id) {
        ZKT.find(id);
        // The form holds a copy, so later searches in ZKT do not change the document's type.
        form_.type = ZKT.record();
        INT4.TrType = ZKT.TrType;
        types_.Reset();
    }

    // For a type without an entity the result is the current entity if fallsBack is set, and empty
    // if not.
    std::string entityOfType(bool fallsBack) const {
        return fallsBack && form_.type.EntityID.empty() ? GLO.CURRENTENTITYID : form_.type.EntityID;
    }

    // If the default type is on offer and belongs to entity E1, the document gets E1, or the
    // current entity when clearEntity is 1. If it is not on offer, the type stays empty and the
    // entity is the current one. TypeChosen is not announced, so rules that read form.type on
    // NewDocument, as numbering does, must be added after this one.
    void takeDefault() {
        const bool offered = types_.offers(GLO.INTRTYPE);
        setType(offered ? GLO.INTRTYPE : "");
        setEntity(form_,
                  offered && form_.clearEntity != 1 ? entityOfType(rules_.defaultFallsBack) : GLO.CURRENTENTITYID);
    }

    void showStored() {
        form_.window[typeControl].disable();
        ZKT.find(INT4.TrType);
        form_.type = ZKT.record();
        // Shows the entity stored with the document, which may differ from that of its type.
        setEntity(form_, INT4.EntityID);
    }

    Refusal take(const std::string& wanted) {
        types_.Reset();
        const bool holdsLines = hasLines();
        // The same type may be accepted again over existing lines. It then sets the entity anew
        // and announces the choice, but leaves the rate period alone below.
        if (holdsLines && wanted != INT4.TrType)
            return {stop("Cannot change transaction type because this transaction has detail(s)"), typeControl};
        setType(wanted);
        if (form_.clearEntity != 1) {
            setEntity(form_, entityOfType(rules_.choiceFallsBack));
            form_.announce(Moment::EntityChosen);
        }
        form_.announce(Moment::TypeChosen);
        // Without a date no period can be looked up, and a document with lines keeps the period it
        // has.
        if (INT4.TrDate.empty() || holdsLines) return none;
        // Searches by the rate type of form_.type, so setType() must have run. The result is not
        // needed: the type has been accepted, and HeaderChanged is due whether or not the period
        // moved.
        chooseRatePeriod(form_);
        form_.announce(Moment::HeaderChanged);
        return none;
    }

    HeaderForm& form_;
    TypeRules rules_;
    FILEDROPCLASS types_;
};

}  // namespace

void addTypeAndEntity(HeaderForm& form, TypeRules rules) {
    offerEntities(form, rules.offersGrantedEntities);
    form.keep<TypeChoice>(form, std::move(rules));
    addEntity(form);
}

}  // namespace stock
