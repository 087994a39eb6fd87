#pragma once

#include "src/document/line/form.h"
#include "src/document/line/lot_panel.h"

// What the line forms of all transfers share.
namespace stock {

/// Primes the line with the header's locations, shows its item and side tabs, and wants a quantity at OK.
void addTransferBasics(LineForm& form);
/// Add it last. `fixes` and `disables` are the kind's own controls.
void addTransferLock(LineForm& form, ControlNames fixes = {}, ControlNames disables = {});

/// Takes both locations of the line for the accepted ones.
void loadLocations(LineForm& form);
/// The price is that of an inventory unit.
void valueTransferLine();
/// Where the second unit is the line's or the inventory unit, its quantity is that unit's.
void alignSecondaryQuantity(const LineForm& form);

bool servesOrder();
bool servesSimulation();
/// The limit, or less if the cost-simulation line that the line serves has less outstanding. `own` is what the stored
/// line has already taken of that.
Decimal4 cappedBySimulation(const Decimal& limit, const Decimal& own);
inline constexpr std::string_view beyondOrder = "Maximum outstanding order quantity = ";

/// A line's lots are entered on one side. Between two lot locations the database mirrors those that leave.
struct LotSides {
    LotPanel leaving;
    LotPanel arriving;

    /// The side for the accepted item and locations; null when the line has no lots.
    LotPanel* of(const LineForm& form, bool mayLeave = true);
};

}  // namespace stock
