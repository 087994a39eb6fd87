#pragma once

#include <string>

#include "src/document/browse/browse.h"

namespace stock {

/// Preview, Print and Print2 to Print5, with the captions that the company has given them.
void offerReports(DocumentBrowse& browse);

/// A button for a further form of the document, whose report id is `offset` after the kind's first. The report finds
/// the document through its parameters alone, and printing it leaves no mark.
void offerForm(DocumentBrowse& browse, const std::string& button, int offset, const std::string& titleEnding);

}  // namespace stock
