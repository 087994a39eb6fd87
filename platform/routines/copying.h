#pragma once

// The routines that fill a stored transfer from what it serves. Each copies only what is outstanding, from the
// header's From location to its To location, all or nothing.
//
//   NoResultCall DBA.IN_CopyRO2ROT(SiteID, Sys, OrderNo)
//       A replenishment order's lines with their remarks, as far as the stock goes; a line without stock is skipped.
//       Where either location keeps the item's lots, the line comes without a quantity, for its lots to be entered.
//   NoResultCall DBA.IN_CopyCS2Trf(SiteID, Sys, simulation number)
//       A cost simulation's lines of the From location, likewise. Leaving lots are chosen, first to expire first; only
//       lots that begin at the To location are left to be entered. Into consignment the lines are priced, and one
//       that would pass the credit limit is skipped.
//   NoResultCall DBA.IN_CopyROT2ROR(SiteID, Sys, OrderNo, shipment number)
//       That shipment's lines, with the shipped lots and the remarks of their order lines.
//   NoResultCall DBA.IN_CopyROT2RORLot(SiteID, Sys, LineNo, ROTNo, ROTLineNo)
//       See takeShippedLots().
//   select DBA.IN_AutoDownloadLot(SiteID, Sys, LineNo, OrderNo, OrderLineNo, ItemID, LocationID, maximum, UnitID,
//   login)
//       Gives the stored line, which must be of that order line, item, location and unit, lots for up to `maximum`
//       inventory units. It stores the line's quantities and answers its QT.
//   NoResultCall DBA.CopyAdditionalRemarksDtl(App, SiteID, Sys, LineNo, App, SiteID, Sys, LineNo)
//       Replaces the second line's remarks by the first's.
namespace stock {

void registerCopyRoutines();

}  // namespace stock
