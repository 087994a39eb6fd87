#pragma once

#include <vector>

#include "platform/preview/pages.h"

namespace stock::preview {

/// Cuts the strip into at least one page of at most this height.
std::vector<Pages::Page> breakIntoPages(const QTextDocument& strip, qreal pageHeight);

}  // namespace stock::preview
