#include "app/menu.h"

namespace stock {

std::vector<MenuEntry> programMenu() {
    return {
    };
}

}  // namespace stock
