/*
 * Declares the tax series windows; both forms edit a string of their caller.
 */
#pragma once

#include <string>

#include "platform/runtime/layout.h"

namespace stock {

WindowDefinition taxSeriesBrowseWindow();
WindowDefinition taxSeriesWindow(std::string& entityName);
WindowDefinition taxSeriesTypeWindow(std::string& typeDescription);

}  // namespace stock
