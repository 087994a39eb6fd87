/*
 * Turns the login's rights into restrictions on a window's controls. FetchRights() reads the
 * rights into a bit mask, and ApplyRights() then asks each registered case whether it applies and
 * lays the result over the controls. This runs on admission, on regained focus and, without a new
 * fetch, after every event. The handlers capture this object, so it must live as long as the
 * window runs.
 */
#include "src/document/window_rights.h"

#include <algorithm>

#include "platform/runtime/text.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// One slot for each bit of mask_; a higher slot would shift by the full width of the mask, which
// is undefined.
constexpr std::size_t slotCount = 32;

std::string actionList(const std::vector<std::string>& slots) {
    std::string joined = slots.front();
    // Empty slots are joined too, so every action keeps its position and with it its bit.
    for (std::size_t slot = 1; slot < slots.size(); ++slot) joined += "|" + slots[slot];
    return joined;
}

}  // namespace

bool isSupervisor() { return ds_CurrentLevel(AppNumQueue) == supervisorLevel; }

WindowRights::WindowRights(WINDOWMANAGER& window, std::string_view actions, std::string_view accessName)
    : window_(window),
      accessName_(accessName.empty() ? window.procedureName() : accessName),
      slots_(split(actions, '|')) {
    slots_.resize(slotCount);
    window.on(Stage::Admit, [this]() -> Refusal {
        FetchRights();
        if (granted("Access")) return none;
        ds_SecwinMessage("AccessRestricted");
        return silently();
    });
    window.on(EventKind::GainFocus, [this] { FetchRights(); });
    window.on(EventKind::AlertKey, [this] { RightsHotKey(); });
    window.on(Stage::AfterEvent, [this] { ApplyRights(); });
}

bool WindowRights::granted(std::string_view action) const {
    const auto slot = std::find(slots_.begin(), slots_.end(), action);
    if (slot == slots_.end()) halt({accessName_ + " has no action " + std::string(action) + "."});
    // The slot's index is the shift: in "Access|Insert|Change", "Change" is slot 2 and is granted
    // when the mask holds 4.
    return (mask_ >> (slot - slots_.begin()) & 1U) != 0;
}

void WindowRights::without(std::string action, Restriction restriction) {
    restrictWhile([this, action = std::move(action)] { return !granted(action); }, std::move(restriction));
}

void WindowRights::fetchAfterEventsOf(std::string_view control) {
    // Looked up once here, so that each later event costs only a comparison of pointers.
    const Control* concerned = &window_[control];
    window_.on(Stage::AfterEvent, [this, concerned] {
        if (window_.event().control == concerned) FetchRights();
    });
}

void WindowRights::restrictWhile(std::function<bool()> applies, Restriction restriction) {
    // A name that the window lacks should show for every user, not only for one without the right.
    for (const ControlNames* names : {&restriction.hides, &restriction.disables, &restriction.makesReadOnly})
        for (const std::string& name : *names) window_[name];
    for (const auto& [list, field] : restriction.hidesColumns) window_[list].column(field);
    cases_.push_back({std::move(applies), std::move(restriction)});
}

void WindowRights::FetchRights() {
    mask_ = ds_Allowed(AppNumQueue, 0, accessName_);
    ApplyRights();
}

void WindowRights::ApplyRights() {
    std::vector<const Restriction*> inForce;
    for (Case& each : cases_) {
        if (!each.stuck && !each.applies()) continue;
        // A lasting case is no longer asked once it has applied; for the others this stays false,
        // and they are asked again next time.
        each.stuck = each.restriction.lastsTheOpening;
        inForce.push_back(&each.restriction);
    }
    // Before the first pass inForce_ holds no list, which differs even from an empty one, so that
    // pass always goes through.
    if (inForce_ == inForce) return;
    inForce_ = inForce;

    // Everything is cleared first, so that a lifted restriction disappears and those in force add
    // up on a shared control.
    for (Control* control : window_.controls()) control->withheld = {};
    for (const Restriction* restriction : inForce) {
        for (const std::string& name : restriction->hides) window_[name].withheld.sight = true;
        for (const std::string& name : restriction->disables) window_[name].withheld.use = true;
        for (const std::string& name : restriction->makesReadOnly) window_[name].withheld.typing = true;
        for (const auto& [list, field] : restriction->hidesColumns) window_[list].withheld.columns.push_back(field);
    }
}

void WindowRights::RightsHotKey() {
    if (window_.event().key == Key::CtrlF8) ds_SetAccess(AppNumQueue, accessName_, actionList(slots_));
}

}  // namespace stock
