#pragma once

#include "platform/host/settings_file.h"
#include "platform/host/translator.h"
#include "platform/runtime/error_handler.h"

// The module is ready as soon as the library is loaded, and tidies up when it is unloaded.
namespace stock {

namespace MORVESTAKE {
/// Adopts the host's error handler and settings file, and starts the sibling modules. A null argument leaves the
/// module's own object in place. Only the first call counts.
void INIT(ERRORCLASS* errors, INICLASS* settings);
/// Stops the sibling modules. Only the first call counts.
void KILL();
}  // namespace MORVESTAKE

/// Has the module's windows open in Indonesian from now on.
void MRVSKTRANSLATOR();

/// The translator that every window of the module uses.
TRANSLATORCLASS& moduleTranslator();
/// The host's settings file once INIT has been given one; until then the module's own.
const INICLASS& moduleSettingsFile();

}  // namespace stock
