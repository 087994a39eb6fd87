#pragma once

#include <string>
#include <string_view>

// A user's preserved values are kept per login in the database, or for the whole workstation in IN.INI. The setting
// ZRV_UserLimited says which.
namespace stock {

/// As line forms and pick lists read it: the login's own value only when ZRV_UserLimited is exactly 1.
std::string preservedValue(std::string_view key, std::string_view fallback);

/// As browses read it: the login's own value when ZRV_UserLimited is anything but 0. Each store has its fallback.
std::string browsePreservedValue(std::string_view key, std::string_view loginFallback, std::string_view fileFallback);

/// The warehouses whose locations a user is offered; both ends are included.
struct WarehouseRange {
    std::string low;
    std::string high;
};
WarehouseRange preservedWarehouseRange();

/// Whether the location lists cover the user's whole entity range.
bool locationsSpanEntities();

/// Copies the settings that a document browse hands on to its forms into GLO.USEFORMSET, GLO.PICTUREPRICE and
/// GLO.LOCATIONID_IS_PROJECTID.
void loadBrowseSettings();

}  // namespace stock
