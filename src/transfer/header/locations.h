#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/records/locations.h"
#include "src/document/header/header_form.h"
#include "src/windows/transfer_header.h"

// The From and To locations of a transfer's header. Each kind has its own list of checks for each.
namespace stock {

using LocationCheck = std::function<Refusal(const INLOCATION&)>;

/// From or To.
struct HeaderLocation {
    const char* control;
    std::string& id;
    std::string& description;

    /// Accepts the location if it exists, is not blocked and passes the checks. A refusal returns to the entry.
    Refusal take(const std::string& wanted, const std::vector<LocationCheck>& checks) const;
    void clear() const;
};

HeaderLocation fromLocation(TransferShown& shown);
HeaderLocation toLocation(TransferShown& shown);
/// Shows the descriptions of each document's locations.
void describeLocations(HeaderForm& form, TransferShown& shown);

/// Silently: its warehouse exists, lies in the user's preserved range, is of a site and entity that the login may use,
/// and `fits`.
LocationCheck needsUsersWarehouse(std::function<bool(const INWAREHOUSE&)> fits);
/// The same for a location that the user did not choose, which the login's sites and entities do not restrict.
LocationCheck needsWarehouseInRange(std::function<bool(const INWAREHOUSE&)> fits);
bool isOfDocumentsSiteAndEntity(const INWAREHOUSE& warehouse);
Refusal needsNoLines(const INLOCATION&);
/// It is not the location at the other end.
LocationCheck differsFrom(const std::string& otherEnd);

/// Looks at the lines gate, unless the location was refused with a message.
Refusal thenGate(HeaderForm& form, Refusal outcome);

}  // namespace stock
