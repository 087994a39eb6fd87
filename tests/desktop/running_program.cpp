/*
 * Starts the main window within the test and walks its menu by keyboard: from the top, one Down
 * for each entry of programMenu() until the title matches. A workplace that cannot be entered or
 * an unknown title throws.
 */
#include "tests/desktop/running_program.h"

#include <stdexcept>

namespace stock {

RunningProgram::RunningProgram(Typist& user, const Options& options) : user_(user) {
    const Result<Workplace> workplace = enterWorkplace(options);
    if (!workplace) throw std::runtime_error(workplace.error().message);
    user_.turnTo(menu_.emplace(*workplace, programMenu()));
}

QWidget& RunningProgram::open(std::string_view entry) {
    user_.turnTo(*menu_).keys("{Esc}{Home}");
    for (const MenuEntry& each : programMenu()) {
        if (each.title == entry) return user_.keys("{Enter}").window();
        user_.keys("{Down}");
    }
    throw std::runtime_error("The menu has no entry " + std::string(entry));
}

}  // namespace stock
