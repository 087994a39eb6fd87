#pragma once

#include "platform/host/translator.h"

namespace stock {

/// The English texts of the module's windows with their Indonesian.
extern const TRANSLATORGROUP TranslationTable;
/// The titles, prompts and headers of the module's windows that the table leaves out.
extern const TRANSLATORGROUP indonesianWindowTexts;

}  // namespace stock
