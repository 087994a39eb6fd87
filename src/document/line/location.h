#pragma once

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
using LocationCheck = std::function<Refusal(LineForm& form, const INLOCATION& chosen)>;

struct LocationEntry {
    LocationSide side;
    const char* lookupButton;
    std::function<void()> pickList;
    std::vector<LocationCheck> checks;
    /// Runs when the location has passed, the line's lots are gone and its quantity is 0 again.
    Rule accepted;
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
Message unqualified(const INLOCATION& location);
/// A LocationCheck that also leaves Cancel as the only way out.
Refusal needsApprovalNotBegun(LineForm& form, const INLOCATION& chosen);

}  // namespace stock
