#pragma once

#include "platform/host/translator.h"

namespace stock {

/// The texts of the host's menu and boxes, of the rights editor and of the sibling modules. A text that a window of the
/// module shows belongs to the module's translations, even where a sibling's window shows it too: the module's windows
/// stay in English until the host adds them, whatever language the host speaks.
extern const TRANSLATORGROUP indonesianHostTexts;

}  // namespace stock
