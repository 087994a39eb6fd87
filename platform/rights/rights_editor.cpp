/*
 * Lets a supervisor choose, login by login, which actions of a window are allowed. The masks of
 * all logins are read when the window starts; changing the login first files the ticks under the
 * login they were shown for and then shows the chosen one. OK makes sure that users keep their own
 * access and stores the changed bits in one transaction. The slot number ties the parts together:
 * it is the place of the action's text, of its tick and of its bit in the mask.
 */
#include <array>
#include <map>

#include "platform/host/globals.h"
#include "platform/host/window_manager.h"
#include "platform/rights/rights.h"
#include "platform/runtime/text.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// One for each bit of a mask; actions beyond the 32nd get no box.
constexpr std::size_t slotCount = 32;
constexpr std::size_t boxesPerColumn = 8;
constexpr std::uint32_t accessBit = 1;

std::string boxName(std::size_t slot) { return "?ACTION:" + std::to_string(slot); }

/// A tick box for each action of a window, shown for one login at a time. OK stores the changes of all logins at once.
class RightsEditor {
public:
    RightsEditor(std::string_view application, std::string_view accessName, std::string_view actions)
        : application_(application),
          accessName_(accessName),
          actions_(split(actions, '|')),
          window_("ds_SetAccess", definition()) {
        window_.on(Stage::Admit, [this] { return needsSupervisor(); });
        window_.on(Stage::Init, [this] { readLogins(); });
        window_.onAccept("?ALL", [this] { tickAll(true); });
        window_.onAccept("?NONE", [this] { tickAll(false); });
        window_.on(EventKind::Accepted, [this] { followLogin(); });
        window_.on(Stage::AcceptAll, [this] { return keepsOwnAccess(); });
        // Asked again at OK, since the user's level may have changed while the window was open.
        window_.on(Stage::TakeCompleted, [this] { return needsSupervisor(); });
        window_.on(Stage::TakeCompleted, [this] { orRefuse(db().transaction([this] { return store(); })); });
    }

    void run() { window_.Run(); }

private:
    // Both start as the mask read at opening. Only edited follows the ticks, so the difference
    // shows what the user changed.
    struct Masks {
        std::uint32_t stored;
        std::uint32_t edited;
    };

    // An empty text leaves a gap without moving the rest: in "View||Delete" Delete is still slot
    // 2.
    bool hasAction(std::size_t slot) const { return slot < actions_.size() && !actions_[slot].empty(); }

    Element boxes() {
        Element columns = Row{};
        for (std::size_t slot = 0, count = 0; slot < slotCount; ++slot) {
            if (!hasAction(slot)) continue;
            // Counts the boxes made and not the slots, so gaps do not shorten a column; the ninth
            // box starts the second.
            if (count++ % boxesPerColumn == 0) columns.children.push_back(Column{});
            columns.children.back().children.push_back(check(boxName(slot), actions_[slot], ticks_[slot]));
        }
        for (Element& column : columns.children) column.children.push_back(stretch());
        return columns;
    }

    WindowDefinition definition() {
        // clang-format off
        return {"Access Rights", Column{
            Form{
                Field{"Window:", display("?WINDOW", accessName_, "@s30")},
                Field{"&Login:", drop("?LOGIN", chosenLogin_, "@s12")},
            },
            box("?ACTIONS", "Allowed", {boxes()}),
            Buttons{button("?ALL", "&All"), button("?NONE", "&None"), stretch(), okButton(), cancelButton()},
        }};
        // clang-format on
    }

    Refusal needsSupervisor() const {
        if (orRefuse(readRights(application_, GLO.CURRENTLOGIN, accessName_)).level == supervisorLevel) return none;
        return stop("Only a supervisor may change access rights.");
    }

    void readLogins() {
        for (const auto& [login] :
             orRefuse(db().rows<std::string>(sql("select LoginID from DBA.ZKLogin order by LoginID")))) {
            // A login without a mask for this window starts with its usual one, as readRights
            // falls back on it.
            const std::uint32_t mask = orRefuse(readRights(application_, login, accessName_)).mask;
            masks_[login] = {mask, mask};
            window_["?LOGIN"].choices.push_back(login);
            // Keeps the spelling of the database, because masks_ tells upper from lower case.
            if (sameText(login, GLO.CURRENTLOGIN)) ownLogin_ = login;
        }
        showLogin(ownLogin_);
    }

    void showLogin(const std::string& login) {
        shownLogin_ = chosenLogin_ = login;
        // A mask of 5 is binary 101 and ticks slots 0 and 2.
        for (std::size_t slot = 0; slot < slotCount; ++slot)
            ticks_[slot] = static_cast<int>(masks_[login].edited >> slot & 1);
    }

    /// Notes the ticks for the login they were shown for, which need no longer be the chosen one.
    void followLogin() {
        std::uint32_t mask = 0;
        // Takes in slots without a box as well. Their ticks came from the mask and tickAll passes
        // them over, so their bits come through unchanged.
        for (std::size_t slot = 0; slot < slotCount; ++slot) mask |= std::uint32_t{ticks_[slot] != 0} << slot;
        masks_[shownLogin_].edited = mask;
        // Only after the mask is filed, since this overwrites the ticks.
        showLogin(chosenLogin_);
    }

    /// A "Restrict…" action takes something away, so "All" leaves it clear.
    void tickAll(bool ticked) {
        for (std::size_t slot = 0; slot < slotCount; ++slot)
            if (hasAction(slot)) ticks_[slot] = ticked && !actions_[slot].starts_with("Restrict");
    }

    /// The editor is reached only from inside the window, so there might be nobody left to give it back.
    Refusal keepsOwnAccess() {
        const Masks own = masks_[ownLogin_];
        // Refuses only when access is lost: stored 1 and edited 0 give 1, while a user who had no
        // access passes.
        if ((own.stored & ~own.edited & accessBit) == 0) return none;
        showLogin(ownLogin_);
        return {stop("You cannot take away your own access to this window."), boxName(0)};
    }

    /// Only the boxes that were turned over, so that another supervisor's changes stay.
    Status store() const {
        // Taken before the masks are read again, so that no other change falls between reading and
        // writing.
        TRY(db().lock("SecRights"));
        for (const auto& [login, masks] : masks_) {
            const std::uint32_t turned = masks.stored ^ masks.edited;
            if (turned == 0) continue;
            TRY_VALUE(now, readRights(application_, login, accessName_));
            // Stored 3 and edited 5 give turned 6. If the mask is 11 by now, 9 stays of it and 4
            // is added, so 13 is stored and the other supervisor's 8 is kept.
            TRY(storeRights(application_, login, accessName_, (now.mask & ~turned) | (masks.edited & turned)));
        }
        return {};
    }

    std::string application_;
    std::string accessName_;
    std::vector<std::string> actions_;
    std::map<std::string, Masks> masks_;
    std::string ownLogin_;
    std::string chosenLogin_;
    std::string shownLogin_;
    std::array<int, slotCount> ticks_{};
    // Declared last because its initialiser calls definition(), which uses members above it.
    WINDOWMANAGER window_;
};

}  // namespace

void ds_SetAccess(const RightsApplication& application, std::string_view accessName, std::string_view actions) {
    // The editor lives until run returns, as its handlers hold its address.
    RightsEditor(application.name, accessName, actions).run();
}

}  // namespace stock
