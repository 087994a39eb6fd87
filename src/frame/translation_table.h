#pragma once

#include "platform/host/translator.h"

namespace stock {

/// The English texts of the module's windows with their Indonesian.
extern const TRANSLATORGROUP TranslationTable;

}  // namespace stock
