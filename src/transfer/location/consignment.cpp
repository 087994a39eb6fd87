/*
 * Tells whether a location lies in a consignment warehouse, and asks database functions for an
 * item's price and for the value held there.
 */
#include "src/transfer/location/consignment.h"

#include "platform/host/globals.h"

namespace stock {

Destination destinationOf(std::string_view locationId) {
    File<INLOCATION> location;
    File<INWAREHOUSE> warehouse;
    if (!location.find(locationId)) return {};
    // A location whose warehouse is missing or ordinary still exists, but has no dealer.
    if (!warehouse.find(location.WarehouseID) || !warehouse.isConsignment()) return {.exists = true};
    return {.exists = true, .dealer = location.record()};
}

std::optional<INLOCATION> consignmentLocation(std::string_view locationId) { return destinationOf(locationId).dealer; }

Result<Decimal> consignmentPrice(const INLOCATION& location, std::string_view itemId, int xrPeriod) {
    return db().scalar<Decimal>(sql("select DBA.IN_ConsignmentPrice(?, ?, ?)", xrPeriod, location.LocationID, itemId));
}

Result<Fixed<2>> creditRemaining(const INLOCATION& location, int xrPeriod) {
    TRY_VALUE(held, db().scalar<Decimal>(sql("select DBA.IN_ConsignmentValue(?, ?, ?)", xrPeriod, location.LocationID,
                                             GLO.CURRENTPERIOD)));
    // The result may be negative: a limit of 1000 with 1200.50 held gives -200.50. A failed query
    // returns its error before this line.
    return Fixed<2>(location.CreditLimit - held);
}

}  // namespace stock
