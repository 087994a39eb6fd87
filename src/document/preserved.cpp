/*
 * Looks up a user's saved settings in one of two stores, chosen anew on each read by the number
 * that userLimited() fetches.
 */
#include "src/document/preserved.h"

#include "platform/host/configuration.h"
#include "platform/host/globals.h"
#include "platform/host/settings_file.h"

namespace stock {
namespace {

constexpr std::string_view section = "Preserved";

int userLimited() { return configNumber("ZRV_UserLimited"); }

std::string ofLogin(std::string_view key, std::string_view fallback) {
    return GETPRESERVED("IN", GLO.CURRENTLOGIN, key, fallback, section);
}

std::string ofWorkstation(std::string_view key, std::string_view fallback) {
    INIMGR2.INIT(".\\IN.INI");
    return INIMGR2.TRYFETCH(section, key, fallback);
}

}  // namespace

std::string preservedValue(std::string_view key, std::string_view fallback) {
    // The two readers part on numbers other than 0 and 1: at 2 this one reads the workstation's
    // file, while browsePreservedValue() reads the login's own value.
    return userLimited() == 1 ? ofLogin(key, fallback) : ofWorkstation(key, fallback);
}

std::string browsePreservedValue(std::string_view key, std::string_view loginFallback, std::string_view fileFallback) {
    return userLimited() != 0 ? ofLogin(key, loginFallback) : ofWorkstation(key, fileFallback);
}

WarehouseRange preservedWarehouseRange() {
    return {preservedValue("IN:RangeLoc1", "0"), preservedValue("IN:RangeLoc2", "zzzz")};
}

bool locationsSpanEntities() { return numberIn(preservedValue("SO_Lookup_Tervaxo", "0")) == 1; }

void loadBrowseSettings() {
    // A login without a value of its own keeps whatever GLO.USEFORMSET already holds, whereas a
    // workstation without one sets it to 0.
    GLO.USEFORMSET = numberIn(browsePreservedValue("Glo:UseFormSet", std::to_string(GLO.USEFORMSET), "0"));
    GLO.PICTUREPRICE = configNumber("Glo:PicturePrice", 2);
    GLO.LOCATIONID_IS_PROJECTID = configNumber("IN_LocationID_Is_ProjectID");
}

}  // namespace stock
