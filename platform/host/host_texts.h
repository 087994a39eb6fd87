#pragma once

#include "platform/host/translator.h"

namespace stock {

/// The host's own texts, and those of a module's windows that the module's table leaves out.
extern const TRANSLATORGROUP indonesianHostTexts;

}  // namespace stock
