/*
 * Shows, checks and edits the extra fields of a document. The set-up record gives the captions,
 * and a usage table says which fields a transaction uses; a field is shown when it has both. A
 * field tied to a list takes its value from that list, and the list's buffer supplies the
 * description beside it. Captions and values are reached through references to shared buffers, so
 * the set-up must be read before captions are tested.
 */
#include "src/document/extra_fields.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/text.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr int setupRow = 1;

using FieldIds = std::vector<std::tuple<std::string>>;

Result<FieldIds> usedFields(const ExtraFieldTable& table, std::string_view transactionName) {
    return db().rows<std::string>(sql("select ID from ? where Transcode=?", table.usage, transactionName));
}

bool isAmong(const ExtraField& field, const FieldIds& ids) {
    return std::ranges::any_of(ids, [&](const auto& id) { return sameText(std::get<0>(id), field.id); });
}

bool hasCaption(const ExtraField& field) { return !field.caption.get().empty(); }
bool isTiedToList(const ExtraText& field) { return field.usesList == 1; }

// The usage table is queried last, and only for a tied field that is blank.
bool isMissing(const ExtraText& field, const ExtraFieldTable& table, std::string_view transactionName) {
    return isTiedToList(field) && field.value.get().isBlank() &&
           isAmong(field, orRefuse(usedFields(table, transactionName)));
}

}  // namespace

// transactionName_ is a view, so the text behind kind.transactionName must outlive this object.
ExtraFields::ExtraFields(WINDOWMANAGER& window, const DocumentKind& kind, ExtraFieldTable table, ExtraFieldRules rules)
    : window_(window), transactionName_(kind.transactionName), table_(std::move(table)), rules_(rules) {
    window.on(Stage::Init, [this] { layOut(); });
    window.on(Stage::NextRecord, [this] { layOut(); });
    // The handlers keep references to elements of table_.texts, so that list must not be changed
    // after construction.
    for (const ExtraText& field : table_.texts) {
        window.onAccept(field.entry, [this, &field] { return validate(field, false); });
        window.onAccept(field.lookupButton, [this, &field] { return pick(field); });
    }
}

void ExtraFields::offerEditAfterApproval() {
    window_.on(Stage::Open, [this] {
        window_["?EDITEXTRA"].setVisible(hasCaptions() && isApproved() && !isVoid() &&
                                         window_.openRequest() != Request::View);
    });
    window_.onAccept("?EDITEXTRA", [this] { editAfterApproval(); });
}

ControlNames ExtraFields::controls() const {
    ControlNames names;
    for (const ExtraText& field : table_.texts) names.insert(names.end(), {field.entry, field.lookupButton});
    for (const ExtraField& field : table_.others) names.push_back(field.entry);
    return names;
}

bool ExtraFields::hasCaptions() const {
    const auto showsTab = [this](const ExtraField& field) {
        // With dateShowsTab off, a form whose sole caption belongs to a date field shows no tab.
        return hasCaption(field) && (rules_.dateShowsTab || field.value.type() != Type::Date);
    };
    return std::ranges::any_of(table_.texts, showsTab) || std::ranges::any_of(table_.others, showsTab);
}

void ExtraFields::layOut() {
    // Must come first: the captions tested below belong to the set-up.
    ZKS.find(setupRow);
    window_[rules_.keepsEmptyTab ? table_.group : table_.tab].setVisible(hasCaptions());
    // Without captions no field can be shown, so the query is skipped.
    const FieldIds used = hasCaptions() ? orReport(usedFields(table_, transactionName_)) : FieldIds();
    const auto showIfUsed = [&](const ExtraField& field) {
        const bool shown = hasCaption(field) && isAmong(field, used);
        window_.setVisible({field.captionControl, field.entry}, shown);
        return shown;
    };
    for (const ExtraField& field : table_.others) showIfUsed(field);
    for (const ExtraText& field : table_.texts) {
        // An entry is required only while it is shown. A tied field that has a caption but is not
        // used by this transaction stays hidden and does not block the form.
        const bool fromList = showIfUsed(field) && isTiedToList(field);
        window_[field.entry].setRequired(fromList);
        window_.setVisible({field.lookupButton, field.description}, fromList);
    }
    describeValues();
}

void ExtraFields::describeValues() const {
    for (const ExtraText& field : table_.texts) {
        // A blank value clears the list's buffer, so that no description remains from the record
        // before.
        if (field.value.get().isBlank())
            field.list.get().clear();
        else
            field.list.get().find(field.value.get());
    }
}

Refusal ExtraFields::validate(const ExtraText& field, bool mayBeBlocked) const {
    if (!isTiedToList(field)) return none;
    const Value wanted = field.value.get();
    // The value is cleared before the search and set again only on success, so a refused entry
    // ends up empty.
    field.value.clear();
    // A blocked row counts as not found unless mayBeBlocked is set.
    if (field.list.get().find(wanted) && (mayBeBlocked || field.listRow.get().Blocked != 1)) {
        // Stores the ID as the list row has it, not as it was typed.
        field.value.set(field.listRow.get().ID);
        return none;
    }
    field.list.get().clear();
    return silently();
}

Refusal ExtraFields::pick(const ExtraText& field) {
    // Puts the present value into the list row before the lookup opens.
    field.listRow.get().ID = field.value.get().asText();
    if (window_.lookUp(field.pickList)) field.value.set(field.listRow.get().ID);
    // Runs after a cancelled lookup too, so the old value is checked again. If its row has since
    // been blocked, it is cleared unless keepsBlockedPick is set.
    return validate(field, rules_.keepsBlockedPick);
}

void ExtraFields::editAfterApproval() {
    publishLine();
    call(Request::Change, [this] { FIN_EDITEXTRAFIELDS(transactionName_); });
    // Reads the line again after the edit window, so that the descriptions below follow the stored
    // values.
    INT2.fetch();
    describeValues();
}

Refusal needsMandatoryValues(const ExtraFieldTable& table, const DocumentKind& kind) {
    for (const ExtraText& field : table.texts)
        if (isMissing(field, table, kind.transactionName)) return silently(field.entry);
    // Fields are tested in table order, so the user is sent to the first one missing and meets the
    // next at the following attempt.
    return none;
}

Refusal needsExtraFields(const DocumentKind& kind) {
    // Unlike needsMandatoryValues, this check reads the set-up itself before it tests captions.
    ZKS.find(setupRow);
    const ExtraFieldTable table = headerExtraFields();
    for (const ExtraText& field : table.texts)
        if (hasCaption(field) && isMissing(field, table, kind.transactionName))
            return stop("Access denied !|One or more extra fields has not been set.");
    return none;
}

}  // namespace stock
