#pragma once

#include "platform/host/translator.h"

namespace stock {

/// The texts of the host's menu and boxes, of the rights editor and of the sibling modules.
extern const TRANSLATORGROUP indonesianHostTexts;

}  // namespace stock
