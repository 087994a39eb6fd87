#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/database.h"
#include "src/document/line/form.h"

// The locations of a line and their entries.
namespace stock {

/// Where a form keeps one of the line's two locations.
struct LocationSide {
    const char* entry;
    std::string INTRANSDTL::*field;
    INLOCATION LineForm::*accepted;
    std::string LineVariables::*description;
};

/// That of an adjustment, and From on a transfer.
inline constexpr LocationSide ownLocation{"?INT2:LOCATIONID", &INTRANSDTL::LocationID, &LineForm::location,
                                          &LineVariables::LOCDESC1};
inline constexpr LocationSide toLocation{"?INT2:LOCATIONID2", &INTRANSDTL::LocationID2, &LineForm::location2,
                                         &LineVariables::LOCDESC2};

/// Judges a location that is to replace the accepted one. One that does not exist has nothing but the typed id.
struct LocationCheck {
    using Judge = std::function<Refusal(LineForm& form, const INLOCATION& chosen)>;
    /// What the judge asks the database of the location with this id, so that all the checks ask it at once.
    using Reads = std::function<std::vector<Database::Query>(const std::string& id)>;

    template <std::convertible_to<Judge> Function>
    LocationCheck(Function judge, Reads reads = {}) : judge(std::move(judge)), reads(std::move(reads)) {}
    Refusal operator()(LineForm& form, const INLOCATION& chosen) const { return judge(form, chosen); }

    Judge judge;
    Reads reads;
};

struct LocationEntry {
    LocationSide side;
    const char* lookupButton;
    std::function<void()> pickList;
    std::vector<LocationCheck> checks;
    /// Runs when the location has passed, the line's lots are gone and its quantity is 0 again.
    Rule accepted;
    /// What `accepted` asks the database of the location with this id.
    LocationCheck::Reads acceptedReads;
};

void addLocationEntry(LineForm& form, const LocationEntry& entry);
/// Opens the entry's pick list and has the choice checked.
void pickLocation(LineForm& form, const LocationEntry& entry);

/// Takes the location that stands in the line for the accepted one, unchecked; none if it does not exist.
void loadLocation(LineForm& form, const LocationSide& side);
/// Has the line's location checked as if it had been typed.
void recheckLocation(LineForm& form);

/// Whether the location exists and is not blocked, and lies in a warehouse that `suits` and that the login may use.
bool qualifies(const INLOCATION& location, const std::function<bool(const INWAREHOUSE&)>& suits);
/// What qualifies() asks the database.
std::vector<Database::Query> qualifyingReads(const std::string& id);
Message unqualified(const INLOCATION& location);
/// Refuses while approval has begun, and then also leaves Cancel as the only way out.
extern const LocationCheck needsApprovalNotBegun;

}  // namespace stock
